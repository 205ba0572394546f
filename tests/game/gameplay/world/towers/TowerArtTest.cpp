/*
 * Builds towers from the bundle's real sheet and theme list and checks the sprites that come out:
 * which pictures, where, how stretched and at what depth. The fixture loads the sheet, a test then
 * loads one design or the whole list, and the towers it adds keep their art in a sprite batch.
 * Parts are found by z order: the lift at 1000, its left cap at 1001, and in the front's top row
 * left pillar, wall and right pillar at 900, 899 and 898, with 10 less for each lower row. A tower
 * unit is 43 pixels and an art unit 52, so sizes are converted by 43 / 52.
 */
#include "world/TowerTestSupport.h"

#include "foundation/Text.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/towers/TowerResources.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureAtlas.h"
#include "platform/window/Screenshot.h"

#include <filesystem>
#include <set>

namespace {

// Towers drawn with the built bundle's "towers" sheet and one chosen design of theme 1.
class TowerArtTest : public TowerRunTest {
  protected:
    void SetUp() override {
        TowerRunTest::SetUp();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        resources->createResources("globalResources");
        resources->processResources();
        Resource* sheet = resources->getResource("towers");
        // Without the built bundle there is no art to check. A skip in SetUp also keeps the test's
        // body from running.
        if (!sheet || !std::filesystem::exists(Utils::sharedResourcePath("themeVisuals.plist")))
            GTEST_SKIP() << "the bundle is not built";
        // The reference is counted first, then the sheet's state is stepped until
        // processStateChange returns true, ten times at most. The texture check that follows
        // catches a sheet that did not get that far.
        sheet->incRefCount();
        for (int i = 0; i < 10 && !sheet->processStateChange(); ++i) {
        }
        ASSERT_TRUE(TowerResources::textureOfResource("towers"));
        Manager::sharedManager()->splitFrames();
    }
    // Theme 1 holds only its design `index` (0: one-unit two-picture pillars and a two-unit wall).
    void useDesign(int index) {
        // With a single design in theme 1 a draw has only one outcome, so the tests can name exact
        // pictures and counts. A failed ASSERT ends this helper but not the test that called it.
        std::optional<Value> root = PropertyList::readFile(Utils::sharedResourcePath("themeVisuals.plist"));
        ASSERT_TRUE(root && root->dictionary());
        Array* designs = root->dictionary()->arrayForKey("Theme1");
        ASSERT_TRUE(designs && designs->count() > std::size_t(index));
        ThemeManager::sharedThemeManager()->readThemesFromDictionary(
            Dictionary::create({{"Theme1", Value(Array::create({(*designs)[std::size_t(index)]}))}}).get());
    }
    // The sprites come in the order of the batch's children, so a wall column gives left, centre
    // and right, with the stretched strip at index 1. The cast relies on a batch node taking only
    // sprites as children.
    static std::vector<CCSprite*> spritesAt(Tower* tower, int z) {
        std::vector<CCSprite*> out;
        for (Object* child : *tower->visuals()->children())
            if (auto* sprite = static_cast<CCSprite*>(child); sprite->zOrder() == z) out.push_back(sprite);
        return out;
    }
    // Two frames count as the same when their rectangles on the sheet are equal. A name the cache
    // does not know gives false.
    static bool shows(CCSprite* sprite, const std::string& frameName) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return frame && sprite->displayedFrame()->rectInPixels() == frame->rectInPixels();
    }
};

} // namespace

TEST_F(TowerArtTest, AnEightUnitTowerHasOneWidenedColumnBetweenItsEdgePillars) {
    useDesign(0);
    Tower* tower = addTower(100, 8, 5);
    ASSERT_TRUE(tower->visuals());
    // The art hangs from the run's front layer and not from the tower, so it has to be found
    // through visuals().
    EXPECT_EQ(tower->visuals()->parent(), static_cast<CCNode*>(run_->frontLayer()));
    // 8 x 43 / 52 = 6.6 art units: pillar 1, then one column of wall (2 + 2.6) and pillar 1.
    std::vector<CCSprite*> leftPillar = spritesAt(tower, 900), area = spritesAt(tower, 899),
                           rightPillar = spritesAt(tower, 898);
    ASSERT_EQ(leftPillar.size(), 1u);
    ASSERT_EQ(area.size(), 3u) << "left, centre and right of the wall";
    ASSERT_EQ(rightPillar.size(), 1u);
    EXPECT_TRUE(shows(leftPillar[0], "theme1APillar1.png"));
    EXPECT_TRUE(shows(rightPillar[0], "theme1APillar2.png"));
    EXPECT_FLOAT_EQ(leftPillar[0]->position().x, 100);
    EXPECT_FLOAT_EQ(leftPillar[0]->position().y, 5 * 43);
    // What the column must grow by, in art units: 6.615 less 1 for the left pillar and 3 for one
    // wall and the right pillar leaves 2.615, or 136 pixels. The 7-pixel centre strip takes all of
    // it and becomes 143 wide, a scale of about 20.4.
    float extra = 8 * 43 / 52.0f - 1 - 3;
    CCSprite* centre = area[1];
    EXPECT_NEAR(centre->scaleX(), (7 + extra * 52) / 7, 1e-3);
    // The pillar is placed by its left edge: 100 + 344 - 52 = 392.
    EXPECT_NEAR(rightPillar[0]->position().x, 100 + 8 * 43 - 52, 0.01f)
        << "the right pillar ends at the edge";
    // 5 x 43 / 52 = 4.1 art units: five rows down the whole height, each 10 further back.
    for (int row = 1; row < 5; ++row) {
        EXPECT_EQ(spritesAt(tower, 900 - 10 * row).size(), 1u) << row;
        EXPECT_EQ(spritesAt(tower, 899 - 10 * row).size(), 3u) << row;
    }
    // The fifth row has its left pillar at 860, so a sprite at 850 would mean a sixth.
    EXPECT_TRUE(spritesAt(tower, 850).empty());
}

TEST_F(TowerArtTest, ANarrowGapBetweenThePillarsGetsOnlyAStretchedCentreStrip) {
    useDesign(0);
    // 4 units = 3.3 art units: 1.3 between the pillars, no room for a wall column.
    Tower* tower = addTower(100, 4, 3);
    // The height of 3 units is 129 pixels or 2.48 art units, which takes three rows.
    for (int row = 0; row < 3; ++row) {
        std::vector<CCSprite*> strip = spritesAt(tower, 899 - 10 * row);
        ASSERT_EQ(strip.size(), 1u) << row;
        EXPECT_TRUE(shows(strip[0], "theme1AWall_center.png"));
        // In pixels the gap is 172 - 2 x 52 = 68, which the 7-pixel strip fills at a scale of
        // about 9.71. It starts where the left pillar ends, at 100 + 52 = 152.
        EXPECT_NEAR(strip[0]->scaleX(), (4 * 43 / 52.0f - 2) * 52 / 7, 1e-3);
        EXPECT_NEAR(strip[0]->position().x, 152, 0.01f);
    }
}

TEST_F(TowerArtTest, TheLiftArtRidesTheLiftWhileTheFrontStays) {
    useDesign(0);
    Tower* tower = addTower(100, 8, 5);
    LiftPlatform* lift = tower->platform();
    std::vector<CCSprite*> liftTop = spritesAt(tower, 1000);
    std::vector<CCSprite*> cap = spritesAt(tower, 1001);
    ASSERT_FALSE(liftTop.empty());
    ASSERT_EQ(cap.size(), 1u) << "the lift's left cap";
    // At least, because other nodes than these sprites may ride the lift too.
    EXPECT_GE(lift->ridingNodeCount(), liftTop.size() + cap.size());
    // The starting heights are read before any tick, so the later comparison is with the lift as
    // it was built.
    float liftY = liftTop[0]->position().y, wallY = spritesAt(tower, 899)[0]->position().y;
    float liftStart = lift->getUpBound();
    ASSERT_TRUE(tower->leftGlow());
    tick();
    EXPECT_FALSE(tower->leftGlow()->visible()) << "the glow shows only under a raised lift";
    lift->changeGravity();
    tick(10);
    // The rise is measured and not assumed: the art must have moved by just as much as the lift's
    // top. The lower limit of 20 keeps the comparison from passing on a lift that hardly moved.
    float rise = lift->getUpBound() - liftStart;
    EXPECT_GT(rise, 20);
    EXPECT_NEAR(liftTop[0]->position().y, liftY + rise, 0.01f);
    EXPECT_FLOAT_EQ(spritesAt(tower, 899)[0]->position().y, wallY);
    EXPECT_TRUE(tower->leftGlow()->visible());
    EXPECT_TRUE(tower->midGlow()->visible());
}

TEST_F(TowerArtTest, APerfectLandingTowerShowsItsPadUntilTheFirstOrdinaryLanding) {
    useDesign(0);
    Tower* tower = addTower(100, 8, 5, Tower::TowerTypePerfectLanding);
    CCSprite* pad = tower->perfectLandingBaseSprite();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->zOrder(), Tower::kPerfectLandingZ);
    EXPECT_NEAR(pad->position().x, 100 + 4 * 43, 0.01f) << "centred on the lift";
    float share = GlobalVariables::sharedGlobalVariables()->perfectLandingPercentage();
    float endWidth = CCSpriteFrameCache::sharedSpriteFrameCache()
                         ->spriteFrameByName("PerfectLandingBaseLeft.png")
                         ->originalSizeInPixels()
                         .width;
    EXPECT_EQ(endWidth, 25) << "cut at 25";
    // With a share of a quarter this is 0.25 x (344 - 50) + 15 = 88.5 pixels. The share is taken
    // of the width between the two end pieces, while the landing zone takes it of the whole lift,
    // which gives 86, so the pad and the zone are not equally wide.
    EXPECT_NEAR(pad->contentSize().width * pad->scaleX(), share * (8 * 43 - 2 * endWidth) + 15, 0.5f);
    EXPECT_EQ(spritesAt(tower, Tower::kPerfectLandingZ).size(), 3u);
    EXPECT_TRUE(tower->perfectLandingIdleAnim());
    // After this call the tower is asked for its pad again, since the sprite held in pad may be
    // gone.
    tower->notifyUnperfectLanding();
    EXPECT_EQ(tower->perfectLandingBaseSprite(), nullptr);
    tower->notifyUnperfectLanding(); // the second time finds nothing to do
    EXPECT_EQ(tower->perfectLandingState(), 0);
}

TEST_F(TowerArtTest, EveryDesignOfEveryThemeBuildsATowerWithinItsBatch) {
    std::optional<Value> root = PropertyList::readFile(Utils::sharedResourcePath("themeVisuals.plist"));
    ASSERT_TRUE(root && root->dictionary());
    ThemeManager::sharedThemeManager()->readThemesFromDictionary(root->dictionary());
    float x = 100;
    for (int theme = 1; theme <= 3; ++theme) {
        run_->setCurrTheme(theme);
        // The widths go from 3.3 art units to 11.6, so both narrow and wide fronts are built. The
        // theme is set before the towers are added because it decides which designs they are drawn
        // from.
        for (float width : {4.0f, 7.0f, 9.0f, 14.0f}) {
            Tower* tower = addTower(x, width, 7);
            // The next tower starts 100 pixels after this one ends, so the twelve towers stand
            // clear of each other in the one run.
            x += width * 43 + 100;
            ASSERT_TRUE(tower->visuals());
            EXPECT_GT(tower->visuals()->children()->count(), 10u);
            EXPECT_FALSE(spritesAt(tower, 900).empty());
        }
    }
}

// What a tower's batch draws, in drawing order: each quad's corners, colours and texture
// coordinates, with the sprite's z order and tag.
static std::vector<std::string> drawnTowerArt(Tower* tower) {
    std::vector<std::string> out;
    CCSpriteBatchNode* batch = tower->visuals();
    batch->visit(); // brings every moved sprite's quad up to date
    CCTextureAtlas* atlas = batch->textureAtlas();
    for (uint32_t i = 0; i < atlas->totalQuads(); ++i) {
        const ccV3F_C4B_T2F_Quad& q = atlas->quads()[i];
        std::string line;
        // The %a format writes a float in hexadecimal without rounding, so two lines are equal
        // only if each coordinate is exactly the same.
        for (const ccV3F_C4B_T2F* c : {&q.bl, &q.br, &q.tl, &q.tr})
            line += Text::format("(%a %a %a %d %d %d %d %a %a)", double(c->vertices.x), double(c->vertices.y),
                                 double(c->vertices.z), c->colors.r, c->colors.g, c->colors.b, c->colors.a,
                                 double(c->texCoords.u), double(c->texCoords.v));
        // The batch keeps its descendants in the order of the atlas's quads, so index i gives the
        // sprite that quad i belongs to.
        auto* sprite = static_cast<CCSprite*>(batch->descendants()->objectAtIndex(i));
        out.push_back(line + Text::format(" z %d tag %d", sprite->zOrder(), sprite->tag()));
    }
    return out;
}

// A tower that leaves the run gives its batch and sprites to the next tower; that tower must draw
// exactly what it would draw with new ones, whatever the one that left did to them (its lift raised,
// its glow shown, the perfect-landing pad used up).
TEST_F(TowerArtTest, ATowerThatLeftGivesItsArtToTheNextWhichDrawsTheSameAsWithNewArt) {
    useDesign(0);
    for (int type : {Tower::TowerTypeNormal, Tower::TowerTypePerfectLanding}) {
        SCOPED_TRACE(type);
        // The picture of unused parts (made ahead at level load, as new ones are).
        Tower* first = addTower(100, 9, 6, type);
        // Taken before anything is done to the tower, as this is what the next tower is measured
        // against.
        std::vector<std::string> fresh = drawnTowerArt(first);
        ASSERT_FALSE(fresh.empty());
        first->platform()->changeGravity();
        tick(10); // the lift rises with its riding art, the glow shows
        first->notifyUnperfectLanding();
        CCSpriteBatchNode* batch = first->visuals();
        // Holds bare addresses, just to recognise the sprites later; it keeps no references and so
        // does not hold the art in use.
        std::set<CCNode*> art;
        for (Object* child : *batch->children())
            art.insert(static_cast<CCNode*>(child));
        // It leaves as the run culls it.
        run_->unregisterPlatform(first->platform());
        run_->unregisterPhysicsObject(first);
        // The test's own references go with towers_ and the temporary ones with the pool. Only
        // after both can the tower be destroyed and its batch leave the layer, which the null
        // parent confirms.
        towers_.clear();
        pool_.drain();
        EXPECT_EQ(batch->parent(), nullptr);

        // Place, size and type are the same as before, because the compared lines hold the
        // corners' actual positions.
        Tower* next = addTower(100, 9, 6, type);
        EXPECT_EQ(next->visuals(), batch) << "the batch of the tower that left";
        for (Object* child : *next->visuals()->children())
            EXPECT_TRUE(art.count(static_cast<CCNode*>(child))) << "a sprite of the tower that left";
        EXPECT_EQ(drawnTowerArt(next), fresh);
        // This tower leaves as well, since the next type is built at the same place.
        run_->unregisterPlatform(next->platform());
        run_->unregisterPhysicsObject(next);
        towers_.clear();
        pool_.drain();
    }
}

// Towers of the three types in each theme, two of them with raised lifts, drawn over the sky and
// saved as build/tower-gallery-themeN.png for people to look at.
TEST_F(TowerArtTest, GalleryOfTheThemes) {
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    resources->createResources("CommonGame-Resources");
    resources->processResources();
    // A name the resource manager does not know is passed over and does not fail the test.
    for (const char* name : {"SFX", "Portal", "perfectLanding"}) {
        if (Resource* image = resources->getResource(name)) {
            image->incRefCount();
            for (int i = 0; i < 10 && !image->processStateChange(); ++i) {
            }
        }
    }
    std::optional<Value> root = PropertyList::readFile(Utils::sharedResourcePath("themeVisuals.plist"));
    ASSERT_TRUE(root && root->dictionary());
    ThemeManager::sharedThemeManager()->readThemesFromDictionary(root->dictionary());
    auto* scene = static_cast<CCScene*>(run_->parent());
    Ref<CCLayerGradient> sky = CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255),
                                                               ccc4(184, 236, 255, 255), CGPointMake(0, -1));
    scene->addChild(sky, -1);
    // The director can replace a scene only when one is already running; otherwise the scene has
    // to be started.
    if (director->runningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    // The run's own zoom shows the whole row; its bounds then keep all three towers visible.
    const float zoom =
        std::getenv("TOWER_GALLERY_ZOOM") ? std::stof(std::getenv("TOWER_GALLERY_ZOOM")) : 0.38f;
    run_->setRenderBox2d(false);
    run_->worldNode()->setPosition(CGPointMake(0, 70));
    // The fixed seed draws the same designs each time, so the pictures of two runs can be
    // compared.
    Random::seed(3);
    for (int theme = 1; theme <= 3; ++theme) {
        SCOPED_TRACE(theme);
        run_->setCurrTheme(theme);
        // The rows start at 60, 3060 and 6060, which keeps each theme's towers well clear of the
        // row before.
        float x = 60 + 3000.0f * float(theme - 1);
        float w = run_->winSize().width;
        // A row is 3 x 215 + 2 x 45 = 735 world pixels wide, about 279 on screen at a zoom of
        // 0.38. The screen distance in the camera position is divided by the zoom to turn it into
        // world pixels.
        run_->zoomNode()->setScale(zoom);
        run_->setCameraPos((12 - 0.1f * w) / zoom - x);
        std::vector<Tower*> row;
        const int types[] = {Tower::TowerTypeNormal, Tower::TowerTypePerfectLanding,
                             Tower::TowerTypeElectrified};
        const float heights[] = {6, 8, 5};
        for (int i = 0; i < 3; ++i) {
            row.push_back(addTower(x, 5, heights[i], types[i]));
            x += 5 * 43 + 45;
        }
        // The outer two lifts go up while the perfect-landing one in the middle stays down, so
        // each picture shows both states.
        row[0]->platform()->changeGravity();
        row[2]->platform()->changeGravity();
        tick(24);
        // Set again in case the run changed its zoom during the ticks; the frames that follow are
        // drawn with this value before the pixels are read back.
        run_->zoomNode()->setScale(zoom);
        for (int i = 0; i < 3; ++i)
            frame();
        std::string error;
        std::string path =
            std::string(PELLO_BINARY_DIR) + "/tower-gallery-theme" + std::to_string(theme) + ".png";
        // Only a picture that cannot be written fails here, since what it shows is not compared
        // with anything.
        EXPECT_TRUE(Screenshot::writePNG(path, kWidth, kHeight, Screenshot::readRGB(kWidth, kHeight), &error))
            << error;
    }
}
