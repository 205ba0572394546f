// The game's parallax scenes as shipped: every layer has tiles and pictures, and enough tiles to
// cover the screen at the smallest zoom of a run.
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxLayer.h"
#include "game/gameplay/parallax/ParallaxVSZNode.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"
#include "support/LogCapture.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

namespace {
// The camera zooms out to show a player high above the towers; half size is as far as a run goes.
constexpr float kSmallestZoom = 0.5f;
constexpr float kScreenWidth = 1024;
} // namespace

class ParallaxContentTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        LogCapture quiet;
        Utils::initResourceManager();
        // The sheets the global state loads at launch.
        for (const char* sheet : {"ParallaxGeneric", "ParallaxCity", "ParallaxDusk", "ParallaxNight"}) {
            auto* frames =
                dynamic_cast<FrameResource*>(ResourceManager::sharedResourceManager()->getResource(sheet));
            ASSERT_TRUE(frames) << sheet;
            CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(frames->pathToPng());
            ASSERT_TRUE(texture) << sheet;
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(frames->pathToPlist(),
                                                                                  texture);
        }
    }
    void TearDown() override {
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        VSZAnimationCache::sharedVSZAnimationCache()->unloadAnimations();
        ScreenTest::TearDown();
    }
};

TEST_F(ParallaxContentTest, EveryLayerHasPicturedTilesCoveringTheScreenAtTheSmallestZoom) {
    for (const char* file : {"Theme0Parallax.plist", "Theme4Parallax.plist", "Theme5Parallax.plist",
                             "GenericParallax.plist", "MenuParallax.plist"}) {
        LogCapture log;
        Ref<Parallax> scene = Parallax::parallaxFromFile(file);
        EXPECT_TRUE(log.text().empty()) << file << ": " << log.text();
        ASSERT_TRUE(scene->getChildByTag(Parallax::kBackgroundTag)) << file << " has no background";
        int layers = 0;
        CCArray* children = scene->children();
        for (uint32_t i = 0; children && i < children->count(); ++i) {
            auto* layer = dynamic_cast<ParallaxLayer*>(children->at<CCNode>(i));
            if (!layer) continue;
            ++layers;
            const float w = layer->tileWidth();
            ASSERT_GT(w, 1) << file << " layer " << i;
            const uint32_t count = layer->batchNode()->children()->count();
            // The first tile starts at or left of the screen's left edge, so the row must reach a
            // whole tile past the screen's width in the layer's own units.
            const float scale = 1 + layer->parallaxFactor() * (kSmallestZoom - 1);
            EXPECT_GE(float(count) * (w - 1), kScreenWidth / scale + w) << file << " layer " << i;
            for (uint32_t t = 0; t < count; ++t) {
                auto* mesh = dynamic_cast<ParallaxVSZNode*>(layer->batchNode()->children()->at<CCNode>(t));
                if (mesh) {
                    EXPECT_TRUE(mesh->texture()) << file << " layer " << i << " has a mesh without picture";
                }
            }
        }
        EXPECT_GE(layers, 3) << file;
    }
}

TEST_F(ParallaxContentTest, AValueOfAnotherTypeLeavesItsLayerOrBackgroundOutWithALineNamingTheFile) {
    std::optional<Value> shipped = PropertyList::readFile(Utils::sharedResourcePath("Theme4Parallax.plist"));
    ASSERT_TRUE(shipped && shipped->dictionary());
    Ref<Dictionary> damaged(shipped->deepCopy().dictionary());
    damaged->set("bg", Value(-1));
    Array* layers = damaged->arrayForKey("layers");
    ASSERT_EQ(layers->count(), 3u);
    (*layers)[1].dictionary()->set("count", Value("4"));
    // A copy in the documents folder is found before the bundle's.
    ASSERT_TRUE(PropertyList::writeFile(
        Value(damaged), Paths::join(Paths::documents(), "Theme4Parallax.plist"), PropertyList::Format::XML));
    LogCapture log;
    Ref<Parallax> scene = Parallax::parallaxFromFile("Theme4Parallax.plist");
    EXPECT_FALSE(scene->getChildByTag(Parallax::kBackgroundTag));
    int kept = 0;
    for (uint32_t i = 0; i < scene->children()->count(); ++i)
        kept += dynamic_cast<ParallaxLayer*>(scene->children()->at<CCNode>(i)) ? 1 : 0;
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(log.contains("Theme4Parallax.plist: 1 of its 3 layers are not usable; left out"))
        << log.text();
    EXPECT_TRUE(log.contains("Theme4Parallax.plist: its \"bg\" is not a name; no background"));
}
