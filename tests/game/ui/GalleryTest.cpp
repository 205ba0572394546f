// Every widget of the toolkit on one screen, drawn from the built bundle's own art, texts and
// boxes; the picture is saved as build/ui-gallery.png for people to look at.
#include "UITestSupport.h"

#include "game/ui/buttons/BlueGenericButton.h"
#include "game/ui/buttons/HalfGenericButton.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/buttons/NewsFeedGenericButton.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/table/CCTable.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/media/TextRenderer.h"
#include "support/LogCapture.h"

namespace {

// Uses the art, fonts and descriptions of the built bundle instead of images painted by the test,
// so it also checks that they fit the code.
class GalleryTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        // The bundle path is set before anything is looked up, since the resource path and the
        // font folder below are derived from it.
        Paths::setBundle(std::string(PELLO_BINARY_DIR) + "/bundle");
        CustomBundle bundle(CustomBundle::deviceSuffix());
        std::string sheet = bundle.sharedResourcePath("UIButtons.plist");
        // Skipping in SetUp also keeps the test body from running, so a build without the bundle
        // reports a skip and not a failure.
        if (!std::filesystem::exists(sheet)) GTEST_SKIP() << "the bundle is not built";
        TextRenderer::addFontFolder(Paths::bundle());
        // The sheet's frames must be in the cache before splitFrames cuts the button backgrounds
        // out of them.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
        ASSERT_TRUE(Manager::sharedManager()->splitFrames());
    }
};

TEST_F(GalleryTest, EveryWidgetFromTheBundle) {
    // A 720 x 1066 page scaled onto the 320 x 480 test screen.
    Ref<CCLayerGradient> sky = CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255),
                                                               ccc4(184, 236, 255, 255), CGPointMake(0, -1));
    scene_->addChild(sky);
    Ref<CCNode> page = CCNode::node();
    // 320 / 720 is about 0.444, which makes the page 474 high on a screen of 480. The positions
    // below can therefore be written in page units.
    page->setScale(320.0f / 720);
    scene_->addChild(page);
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    // Order 1 draws the menu above the page's other children, which are added at the default
    // order.
    page->addChild(menu, 1);

    Ref<WendmoorsGenericButton> play = WendmoorsGenericButton::genericButtonWithText("Play");
    play->setupPosition(CGPointMake(190, 1000), CGPointMake(0.5f, 0.5f), page, menu);
    Ref<HexagonGenericButton> ok = HexagonGenericButton::genericButtonWithText("OK");
    ok->setupPosition(CGPointMake(520, 1000), CGPointMake(0.5f, 0.5f), page, menu);
    Ref<NewsFeedGenericButton> news = NewsFeedGenericButton::genericButtonWithText("News");
    news->setupPosition(CGPointMake(190, 900), CGPointMake(0.5f, 0.5f), page, menu);
    Ref<HalfGenericButton> half = HalfGenericButton::genericButtonWithText("x3");
    half->setupPosition(CGPointMake(430, 900), CGPointMake(0.5f, 0.5f), page, menu);
    Ref<BlueGenericButton> off = BlueGenericButton::genericButtonWithText("Off");
    off->setupPosition(CGPointMake(600, 900), CGPointMake(0.5f, 0.5f), page, menu);
    // Shows the disabled background in the picture next to the normal ones.
    off->disable();
    // Without the bundle's button art the frame would have no pieces, and the picture would be
    // saved with bare labels.
    ASSERT_TRUE(play->normalFrame()->leftSprite());

    const char* names[] = {"FramedSprite1Desc", "FramedSprite2Desc", "FramedSpriteReward"};
    const CGSize sizes[] = {CGSizeMake(200, 140), CGSizeMake(160, 200), CGSizeMake(260, 100)};
    for (int i = 0; i < 3; ++i) {
        Ref<FramedSprite> framed =
            FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(names[i]);
        ASSERT_TRUE(framed) << names[i];
        framed->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        // Preference 2 rounds up to whole pieces, so a frame that tiles may come out larger than
        // the size listed for it. The centred anchor keeps it in the middle of its place.
        framed->requestSize(sizes[i], 2);
        // The centres lie at 130, 360 and 590, evenly spaced around the middle of the 720 wide
        // page.
        framed->setPosition(CGPointMake(130 + 230.0f * i, 700));
        page->addChild(framed);
    }

    Ref<CCLabelTTF> coins = CCLabelTTF::labelWithString("100", "prometheanbe.ttf", 56);
    coins->setColor(ccc3(243, 109, 0));
    coins->setPosition(CGPointMake(560, 480));
    page->addChild(coins);
    // The count takes half a second, so it ends within the frames run before the picture is taken.
    coins->runAction(InterpolateNumberLabelAction::actionWithDuration(0.5f, 100, 1100, true));

    Ref<CCTable> table = CCTable::tableWithCells(CGPointMake(200, 400), 3, CGSizeMake(300, 110), 1);
    for (int i = 0; i < 8; ++i) {
        // The cell has no block to call. It serves as a sized container for the look added below.
        Ref<CCMenuItem> cell = CCMenuItem::itemWithBlock(nullptr);
        cell->setContentSize(CGSizeMake(300, 110));
        Ref<HalfGenericButton> look =
            HalfGenericButton::genericButtonWithText("Row " + std::to_string(i + 1));
        // (150, 55) is the middle of the 300 x 110 cell. No menu is passed, so the button only
        // provides the picture and adds no touch item of its own. Its size leaves 10 free at each
        // side and 7 above and below.
        look->setupPosition(CGPointMake(150, 55), CGPointMake(0.5f, 0.5f), cell, nullptr,
                            CGSizeMake(280, 96));
        table->addCellItem(cell);
    }
    page->addChild(table);
    // Moves the view by 60, a little over half a cell, so the picture shows the table between two
    // rows.
    table->setViewPositionByDistance(60);

    frame();
    // The dictionary supplies the values for numbered tags in the box's texts, here 250 for tag 2.
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(
            Dictionary::create({{"2", 250}}));
    Ref<MessageBox> box =
        MessageBoxDescriptionCache::messageBoxWithDescriptionName("spendCoinsWarning", scene_, provider);
    ASSERT_TRUE(box);
    box->setScale(0.5f);
    // The box goes into the scene and not the page, so its own 0.5 is the only scale set on it
    // here. Its order puts it above the page.
    scene_->addChild(box, MessageBox::kZOrder);
    frames(40);
    EXPECT_EQ(coins->string(), "1,100");

    std::string error;
    std::string path = std::string(PELLO_BINARY_DIR) + "/ui-gallery.png";
    // The picture is written from the current screen contents, so this comes after the last frame.
    // On failure the error text explains why.
    EXPECT_TRUE(Screenshot::writePNG(path, kWidth, kHeight, Screenshot::readRGB(kWidth, kHeight), &error))
        << error;
}

TEST_F(GalleryTest, EveryBoxOfTheBundleOpens) {
    for (const char* name :
         {"skipConfirmation", "spendCoinsWarning", "canNotPlayWithCharacter", "canceledGameCenter"}) {
        Ref<MessageBoxLocalizationContentProvider> provider =
            MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(
                Dictionary::create({{"1", 40}}));
        // Capturing starts before the box is made and afresh for each name, so a message in the
        // log belongs to the box being checked.
        LogCapture log;
        Ref<MessageBox> box =
            MessageBoxDescriptionCache::messageBoxWithDescriptionName(name, scene_, provider);
        ASSERT_TRUE(box) << name << ": " << log.text();
        EXPECT_FALSE(box->buttons().empty());
        // A description can list a button without the widget being created, so the first entry is
        // checked for a real button as well.
        EXPECT_TRUE(box->buttons()[0]->button());
        EXPECT_FALSE(log.contains("unknown operation")) << log.text();
    }
}

} // namespace
