/*
 * Tests the game's buttons at three levels: the menu items that receive touches, the three-piece
 * background frames, and the complete buttons built from both. The fixture paints a small button
 * sheet, cuts it into pieces and puts an empty menu and layer into the scene. A test then places a
 * button with setupPosition, which adds the item to the menu, and sends touches through
 * ccTouchBegan and ccTouchEnded. Results are read back from frame visibility, item rectangles,
 * click counters and the list of sounds.
 */
#include "UITestSupport.h"

#include "game/shell/data/LocalizationManager.h"
#include "game/ui/buttons/AbsorbMenuItem.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/buttons/NewsFeedGenericButton.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/frames/HorizontalStrechFrame.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/support/ccSelector.h"
#include "support/LogCapture.h"

namespace {

class ButtonTest : public UITest {
  protected:
    void SetUp() override {
        // The base set-up runs first, since the lines below already use its image helpers and
        // scene_.
        UITest::SetUp();
        // Button art: end pieces 40 wide, a centre 6 wide, 80 high, for each state.
        CCTexture2D* texture = writeImage("buttons.png", 86, 240);
        // These three names are the background prefixes for the normal, highlighted and disabled
        // states. The buttons look their pieces up by them, so a changed name leaves a state
        // without art.
        const char* states[] = {"GenericButton", "GenericButtonHL", "GenericButtonDisabled"};
        for (int i = 0; i < 3; ++i) {
            addFrame(texture, std::string(states[i]) + ".png", CGRectMake(0, 80.0f * i, 86, 80));
            // The source frame must be registered before it is split, because splitFrame finds it
            // by name. Cutting 86 at 40 and 46 gives pieces 40, 6 and 40 wide.
            HorizontalStrechFrame::splitFrame(std::string(states[i]) + ".png", 40, 46);
        }
        menu = CCMenu::menuWithNothing();
        // With position and anchor both at zero, menu coordinates equal scene coordinates, so a
        // touch at (160, 240) hits a button placed at (160, 240).
        menu->setPosition(CGPointZero);
        menu->setAnchorPoint(CGPointZero);
        layer = CCNode::node();
        scene_->addChild(layer);
        scene_->addChild(menu);
    }
    // The layer carries the button's visuals and the menu its touch item. Both are handed to
    // setupPosition, and the tests look at them separately.
    Ref<CCMenu> menu;
    Ref<CCNode> layer;
};

TEST_F(ButtonTest, DefaultTextSizeIsFortyTwoTimesTheScaleCutDown) {
    deviceScale = 0.9375f;
    // 42 x 0.9375 is 39.375, and the fraction is dropped.
    EXPECT_EQ(WendmoorsGenericButton::defaultFontSize(), 39);
    deviceScale = 1;
    EXPECT_EQ(WendmoorsGenericButton::defaultFontSize(), 42);
    deviceScale = 2;
    EXPECT_EQ(WendmoorsGenericButton::defaultFontSize(), 84);
}

TEST_F(ButtonTest, LayoutSizesTheButtonAroundItsContentAndShowsTheNormalBackground) {
    Ref<CCNode> content = CCNode::node();
    content->setContentSize(CGSizeMake(200, 50));
    Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithTopContent(content);
    button->setupPosition(CGPointMake(160, 240), CGPointMake(0.5f, 0.5f), layer, menu);
    // Without an explicit size the button adds 30 on each side of its content and 10 above and
    // below: 200 + 60 by 50 + 20.
    EXPECT_EQ(button->contentSize(), CGSizeMake(260, 70));
    // The item is centred on (160, 240), so its lower left corner is 160 - 130 = 30 and 240 - 35 =
    // 205.
    EXPECT_EQ(button->menuItem()->rect(), CGRectMake(30, 205, 260, 70));
    // The content's position is relative to the button, at half of 260 x 70.
    EXPECT_EQ(content->position(), CGPointMake(130, 35));
    EXPECT_TRUE(button->normalFrame()->visible());
    EXPECT_FALSE(button->hlFrame()->visible());
    EXPECT_FALSE(button->disableFrame()->visible());
    // The background covers the button: pieces scaled to 70 high, the centre filling the rest.
    CCSprite* left = button->normalFrame()->leftSprite();
    ASSERT_TRUE(left);
    EXPECT_FLOAT_EQ(left->scaleY(), 70.0f / 80);
    // The right piece is placed by its outer edge, so its x equals the button's full width.
    EXPECT_FLOAT_EQ(button->normalFrame()->rightSprite()->position().x, 260);

    button->disable();
    EXPECT_FALSE(button->normalFrame()->visible());
    EXPECT_TRUE(button->disableFrame()->visible());
    // Disabling must reach the menu item as well as the picture, otherwise a greyed button would
    // still take touches.
    EXPECT_FALSE(button->menuItem()->isEnabled());
    button->enable();
    EXPECT_TRUE(button->normalFrame()->visible());
    EXPECT_FALSE(button->disableFrame()->visible());
}

TEST_F(ButtonTest, APressShowsTheHighlightAndTheReleaseFiresTheInvocation) {
    Ref<HexagonGenericButton> hexagon = HexagonGenericButton::genericButtonWithText("Hi");
    EXPECT_EQ(hexagon->buttonPrefix(), "GenericHexagonButton");
    Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithText("Go");
    button->setupPosition(CGPointMake(160, 240), CGPointMake(0.5f, 0.5f), layer, menu, CGSizeMake(200, 80));
    int clicks = 0;
    bool highlightedDuringPress = false;
    // The lambda captures the local counter by reference, so the invocation must not fire after
    // this test's scope has ended.
    button->setClickInvocation(Invocation::create(nullptr, "go", [&](Object*, const std::vector<Value>&) {
        ++clicks;
        return Value();
    }));
    Ref<UITouch> touch = touchAt(160, 240);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    // The highlight exists only between press and release, so it is recorded here and checked
    // after the touch has ended.
    highlightedDuringPress = button->hlFrame()->visible() && !button->normalFrame()->visible();
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_TRUE(highlightedDuringPress);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->normalFrame()->visible());
    EXPECT_FALSE(button->hlFrame()->visible());

    // A disabled button is not offered by the menu.
    button->disable();
    Ref<UITouch> second = touchAt(160, 240);
    // With its only item disabled the menu refuses the touch. A refused touch gets no matching
    // ccTouchEnded.
    EXPECT_FALSE(menu->ccTouchBegan(second, nullptr));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ForcedHighlightStaysThroughPressesAndTheButtonStaysClickable) {
    Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithText("Go");
    button->setupPosition(CGPointMake(160, 240), CGPointMake(0.5f, 0.5f), layer, menu, CGSizeMake(200, 80));
    // A forced highlight changes which background is shown but not whether the item can be
    // clicked. The usual return to the normal frame after a release must not happen here.
    button->setForceHL(true);
    int clicks = 0;
    button->setClickInvocation(Invocation::create(nullptr, "go", [&](Object*, const std::vector<Value>&) {
        ++clicks;
        return Value();
    }));
    Ref<UITouch> touch = touchAt(160, 240);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->hlFrame()->visible());
    EXPECT_FALSE(button->normalFrame()->visible());
}

TEST_F(ButtonTest, TextOperationsReachOnlyALabelContent) {
    Ref<WendmoorsGenericButton> text = WendmoorsGenericButton::genericButtonWithText("One");
    text->setString("Two");
    EXPECT_EQ(text->string(), "Two");
    Ref<WendmoorsGenericButton> icon =
        WendmoorsGenericButton::genericButtonWithIconSprite(CCSprite::sprite());
    icon->setString("Three");
    // The content is a sprite, which has no text to set, so setString leaves it alone and string()
    // does not give "Three" back.
    EXPECT_EQ(icon->string(), "");
}

// A button 400 wide whose right 90 lie past the screen's edge keeps its label in x 24..286.
TEST_F(ButtonTest, ALabelRoomKeepsTheLabelOnTheScreenPartOfTheButton) {
    // These ends are in the button's own coordinates, measured from its left edge. The room is 262
    // wide and its centre is (24 + 286) / 2 = 155, while the button's centre is 200.
    const float left = 24, right = 286;
    struct Case {
        float width; // the label's
        float x;     // its centre afterwards
        float scale; // its scale afterwards
    } cases[] = {
        {100, 200, 1},            // fits centred on the button: stays there
        {200, 155, 1},            // would pass the room's right end: centred on the room
        {300, 155, 262.0f / 300}, // wider than the room: made as wide as the room
    };
    for (const Case& c : cases) {
        // The content is a bare node with a fixed size, so the fitting arithmetic does not depend
        // on how wide a font draws its letters.
        Ref<CCNode> content = CCNode::node();
        content->setContentSize(CGSizeMake(c.width, 40));
        Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithTopContent(content);
        // The anchor (1, 0.5) puts the right edge at x = 1000, so the button spans 600 to 1000.
        // The label room is unaffected by that position.
        button->setupPosition(CGPointMake(1000, 300), CGPointMake(1, 0.5f), layer, menu, CGSizeMake(400, 80));
        // The room is set after setupPosition, once the button has the width that gives the label
        // its default centre.
        button->setLabelRoom(left, right);
        EXPECT_FLOAT_EQ(content->position().x, c.x) << c.width;
        EXPECT_FLOAT_EQ(content->position().y, 40) << c.width;
        EXPECT_FLOAT_EQ(content->scaleX(), c.scale) << c.width;
        // Both axes shrink together, so a label that is too wide keeps its proportions.
        EXPECT_FLOAT_EQ(content->scaleY(), c.scale) << c.width;
        const float half = c.width * content->scaleX() / 2;
        // Checks the visible ends, not just the centre. At width 200 the label covers 55 to 255;
        // at 300 it is scaled down to cover exactly 24 to 286, hence the small tolerance for float
        // rounding.
        EXPECT_GE(content->position().x - half, left - 0.01f) << c.width;
        EXPECT_LE(content->position().x + half, right + 0.01f) << c.width;
    }

    // A new text is fitted again, and a short one goes back to the button's centre at full size.
    Ref<WendmoorsGenericButton> text = WendmoorsGenericButton::genericButtonWithText("Go");
    text->setupPosition(CGPointMake(1000, 300), CGPointMake(1, 0.5f), layer, menu, CGSizeMake(400, 80));
    text->setLabelRoom(left, right);
    CCNode* label = text->topContent();
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->position().x, 200);
    text->setString("A far longer text than the button has room for on the screen");
    const float half = label->contentSize().width * label->scaleX() / 2;
    // Makes sure the text really needs shrinking with the font in use. A label narrower than 262
    // could pass the two checks below without being scaled.
    ASSERT_GT(label->contentSize().width, right - left) << "the text must be too wide to show the fault";
    EXPECT_LE(label->position().x + half, right + 0.01f);
    EXPECT_GE(label->position().x - half, left - 0.01f);
    text->setString("Go");
    EXPECT_FLOAT_EQ(label->position().x, 200);
    // The scale is worked out anew for each text. If it built on the previous one, the short text
    // would stay small.
    EXPECT_FLOAT_EQ(label->scaleX(), 1);
}

TEST_F(ButtonTest, TheNewsButtonSaysWhenTheNewsAreNotAvailable) {
    Ref<pello::NewsFeedGenericButton> news = pello::NewsFeedGenericButton::genericButtonWithText("News");
    news->setupPosition(CGPointMake(200, 100), CGPointMake(0.5f, 0.5f), layer, menu);
    const std::string offline =
        pello::LocalizationManager::sharedLocalizationManager()->textForKey("mainMenu_newsOffline");
    // Asks the button to look at the state of the news, which disables it here because no news
    // board is present.
    news->updateNewsFeedButton();
    EXPECT_FALSE(news->isEnabled()) << "no news board on this machine yet";
    EXPECT_EQ(news->string(), offline) << "a disabled news button says why";
    news->setIsEnabled(true);
    // The offline text only replaces what is shown. The button keeps its own caption and puts it
    // back when it is enabled.
    EXPECT_EQ(news->string(), "News");
    news->setIsEnabled(false);
    EXPECT_EQ(news->string(), offline);
}

TEST_F(ButtonTest, DestroyingAButtonTakesItsItemOutOfTheMenu) {
    {
        // This inner scope ends the life of the local reference, so that the menu can be inspected
        // after the button is gone.
        Ref<WendmoorsGenericButton> button = WendmoorsGenericButton::genericButtonWithText("Go");
        button->setupPosition(CGPointMake(160, 240), CGPointMake(0.5f, 0.5f), layer, menu,
                              CGSizeMake(200, 80));
        ASSERT_EQ(menu->children()->count(), 1u);
        // The layer and the autorelease pool may both hold the button. They let go here, so the
        // closing brace can release the last reference and destroy it.
        layer->removeChild(button, true);
        pool_.drain();
    }
    // The item lives in the menu, not in the layer, so removing the button from the layer is not
    // enough: its destruction has to take the item out too.
    EXPECT_EQ(menu->children()->count(), 0u);
}

TEST_F(ButtonTest, ThreeSliceFrameStretchesTheCentreAndHidesItWhenThereIsNoRoom) {
    struct Case {
        float width, height;
        float endScaleX, endScaleY, centreScale;
        bool centreVisible;
    };
    // Each end piece is 40 x 80 and the centre 6 wide. At 300 x 80 the centre fills 300 - 80 =
    // 220. At 60 the ends need 80, so they are squeezed to 60 / 80 = 0.75 and no centre remains.
    // At exactly 80 the ends just fit and the centre is hidden as well. At height 40 everything
    // halves, the ends take 20 each and the centre fills 160.
    const Case cases[] = {
        {300, 80, 1, 1, 220.0f / 6, true},
        {60, 80, 0.75f, 1, 0, false},
        {80, 80, 1, 1, 0, false},
        {200, 40, 0.5f, 0.5f, (200 - 40.0f) / 6, true},
    };
    for (const Case& c : cases) {
        Ref<HorizontalStrechFrame> frame =
            HorizontalStrechFrame::horizontalStrechFrameWithPrefix("GenericButton");
        frame->setupPosition(CGPointZero, CGPointZero, layer, CGSizeMake(c.width, c.height));
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(frame->leftSprite()->scaleX(), c.endScaleX);
        EXPECT_FLOAT_EQ(frame->leftSprite()->scaleY(), c.endScaleY);
        EXPECT_FLOAT_EQ(frame->rightSprite()->scaleX(), c.endScaleX);
        EXPECT_FLOAT_EQ(frame->rightSprite()->position().x, c.width);
        EXPECT_EQ(frame->centerSprite()->visible(), c.centreVisible);
        // A hidden centre has no meaningful scale or position, so the zeros in the table are not
        // compared.
        if (c.centreVisible) {
            EXPECT_NEAR(frame->centerSprite()->scaleX(), c.centreScale, 1e-4);
            // The centre starts where the scaled left piece ends, at 40 for full-size ends and at
            // 20 for halved ones.
            EXPECT_FLOAT_EQ(frame->centerSprite()->position().x, 40 * c.endScaleX);
        }
    }
}

TEST_F(ButtonTest, SplittingRegistersThreePiecesOfTheSourceHeight) {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCTexture2D* texture = writeImage("wide.png", 300, 70);
    addFrame(texture, "Wide.png", CGRectMake(0, 0, 300, 70));
    // The two numbers are cut positions, not widths: the centre is 167 - 121 = 46 wide and the
    // right piece 300 - 167 = 133. The result is the prefix under which the pieces are registered.
    EXPECT_EQ(HorizontalStrechFrame::splitFrame("Wide.png", 121, 167), "Wide");
    EXPECT_EQ(cache->spriteFrameByName("WideLeft.png")->rect().size, CGSizeMake(121, 70));
    EXPECT_EQ(cache->spriteFrameByName("WideCenter.png")->rect(), CGRectMake(121, 0, 46, 70));
    EXPECT_EQ(cache->spriteFrameByName("WideRight.png")->rect(), CGRectMake(167, 0, 133, 70));
    LogCapture log;
    // A source frame that is not in the cache is reported in the log by name.
    EXPECT_EQ(HorizontalStrechFrame::splitFrame("Missing.png", 1, 2), "");
    EXPECT_TRUE(log.contains("Missing.png"));
}

// Writes clicks and selection changes into one list, so their order can be compared. It derives
// from Object to serve as a selector target.
class Recorder : public Object {
  public:
    void click(Object*) { events.push_back("click"); }
    void select(Object* sender) {
        // The cast is unchecked, so this method may only be registered with senders that are
        // CCMenuItem objects. It reads the state during the call, which shows that the item
        // changes its selection before it notifies.
        events.push_back(static_cast<CCMenuItem*>(sender)->isSelected() ? "selected" : "unselected");
    }
    std::vector<std::string> events;
};

TEST_F(ButtonTest, ItemTapCallsSelectTwiceThenTheSoundAndTheClick) {
    auto recorder = makeRef<Recorder>();
    Ref<CallbackButtonMenuItem> item = CallbackButtonMenuItem::callbackButtonMenuItemWithTarget(
        recorder, CC_SELECTOR(recorder.get(), Recorder::click),
        CC_SELECTOR(recorder.get(), Recorder::select));
    item->setClickSound("click");
    item->setBottomLeft(CGPointMake(100, 100), CGSizeMake(100, 100));
    menu->addChild(item);
    Ref<UITouch> touch = touchAt(150, 150);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    menu->ccTouchEnded(touch, nullptr);
    // Press gives "selected", release gives "unselected" and then "click", so the click handler
    // runs when the item is no longer selected.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"selected", "unselected", "click"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"play click"}));

    // Switched off, it neither changes its selection nor clicks, though the menu still finds it.
    recorder->events.clear();
    // This differs from a disabled button: the menu still accepts the touch and swallows it, but
    // the item ignores it.
    item->setCustomEnable(false);
    Ref<UITouch> second = touchAt(150, 150);
    ASSERT_TRUE(menu->ccTouchBegan(second, nullptr));
    EXPECT_FALSE(item->isSelected());
    menu->ccTouchEnded(second, nullptr);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ButtonTest, ItemRectanglesFollowPositionAnchorAndSize) {
    auto item = makeRef<CallbackButtonMenuItem>();
    item->setContentSize(CGSizeMake(100, 40));
    item->setPosition(CGPointMake(200, 100));
    // The default anchor is the middle, so the corner is 200 - 50 = 150 and 100 - 20 = 80.
    EXPECT_EQ(item->rect(), CGRectMake(150, 80, 100, 40));
    item->setBottomLeft(CGPointMake(10, 20), CGSizeMake(30, 40));
    EXPECT_EQ(item->anchorPoint(), CGPointZero);
    EXPECT_EQ(item->rect(), CGRectMake(10, 20, 30, 40));
    // The top edge 60 less the height 40 gives the bottom 20, the same rectangle as from
    // setBottomLeft.
    item->setTopLeft(CGPointMake(10, 60), CGSizeMake(30, 40));
    EXPECT_EQ(item->rect(), CGRectMake(10, 20, 30, 40));
}

TEST_F(ButtonTest, AbsorbItemTakesOnlyWhatTheButtonsLeave) {
    auto recorder = makeRef<Recorder>();
    Ref<CallbackButtonMenuItem> item = CallbackButtonMenuItem::callbackButtonMenuItemWithTarget(
        recorder, CC_SELECTOR(recorder.get(), Recorder::click));
    item->setBottomLeft(CGPointMake(100, 100), CGSizeMake(100, 100));
    menu->addChild(item, 0);
    // The order 1000 sorts the absorber behind the button at 0 in the menu's children, so the
    // button is offered a touch first.
    menu->addChild(AbsorbMenuItem::node(), 1000);
    Ref<UITouch> outside = touchAt(10, 10);
    ASSERT_TRUE(menu->ccTouchBegan(outside, nullptr));
    // The absorber takes the touch where no button lies, so it becomes the selected item.
    EXPECT_TRUE(dynamic_cast<AbsorbMenuItem*>(menu->selectedItem()));
    menu->ccTouchEnded(outside, nullptr);
    Ref<UITouch> inside = touchAt(150, 150);
    ASSERT_TRUE(menu->ccTouchBegan(inside, nullptr));
    menu->ccTouchEnded(inside, nullptr);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"click"}));
}

TEST_F(ButtonTest, ExternalSpritesSwapWhilePressed) {
    auto recorder = makeRef<Recorder>();
    Ref<CCSprite> normal = CCSprite::sprite();
    Ref<ExternalSpriteButtonMenuItem> item = ExternalSpriteButtonMenuItem::externalSpriteButtonMI(
        normal, recorder, CC_SELECTOR(recorder.get(), Recorder::click));
    item->setBottomLeft(CGPointMake(0, 0), CGSizeMake(100, 100));
    menu->addChild(item);
    // One sprite for every state: it is always shown.
    for (bool selected : {true, false}) {
        // Calls the state changes directly, without a touch, to check both while no highlight
        // sprite has been set.
        selected ? item->selected() : item->unselected();
        EXPECT_TRUE(normal->visible());
    }
    Ref<CCSprite> highlighted = CCSprite::sprite();
    // From here on there are two sprites, and the item shows one and hides the other as its state
    // changes.
    item->setHlSprite(highlighted);
    Ref<UITouch> touch = touchAt(50, 50);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    EXPECT_FALSE(normal->visible());
    EXPECT_TRUE(highlighted->visible());
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(highlighted->visible());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"click"}));
}

} // namespace
