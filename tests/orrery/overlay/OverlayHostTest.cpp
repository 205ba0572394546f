// The overlay host: draws what the stand-ins show over the scene, takes every touch while an
// alert, a sheet, a presented controller or a web view is up (the game's handlers get none), turns
// taps on its buttons and links into the stand-ins' presses, and lets touches through again
// afterwards. A picker's list scrolls under a dragging finger and its search field takes typed
// text. Drawn trees slide without being drawn again, their spinners turn, and views draw in the
// tree's order.
#include "orrery/LayerTestStage.h"

#include "foundation/events/RunLoop.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/overlay/OverlayHost.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/invites/PickerViewController.h"
#include "platform/system/MainQueue.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIViewAnimation.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Stands for the game's menus: a targeted handler at the menus' priority that claims every touch.
class GameHandler : public Object, public CCTargetedTouchDelegate {
  public:
    bool ccTouchBegan(UITouch*, UIEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class Recorder : public Object,
                 public UIAlertViewDelegate,
                 public UIActionSheetDelegate,
                 public SKStoreProductViewControllerDelegate,
                 public UIWebViewDelegate {
  public:
    void alertViewClickedButtonAtIndex(UIAlertView*, int i) override {
        events.push_back("alert " + std::to_string(i));
    }
    void actionSheetClickedButtonAtIndex(UIActionSheet*, int i) override {
        events.push_back("sheet " + std::to_string(i));
    }
    void actionSheetCancel(UIActionSheet*) override { events.push_back("sheet cancel"); }
    void productViewControllerDidFinish(SKStoreProductViewController*) override {
        events.push_back("store done");
    }
    bool webViewShouldStartLoadWithRequest(UIWebView*, const std::string& address,
                                           UIWebViewNavigationType) override {
        events.push_back("web " + address);
        return address.find("appStore") == std::string::npos; // the page itself loads, its store link not
    }
    std::vector<std::string> events;
};

// A picker of six sections "A" to "F" of six rows each, with a search field and a section index,
// that records what the player does.
class ListPicker : public PickerViewController {
  public:
    ListPicker() {
        PickerLayout layout;
        layout.searchBarHeight = 48;
        setLayout(layout);
        std::vector<PickerSection> sections;
        std::vector<std::string> titles;
        for (char letter = 'A'; letter <= 'F'; ++letter) {
            PickerSection section{std::string(1, letter), {}};
            for (int row = 0; row < 6; ++row) {
                PickerRow look;
                look.name = section.title + std::to_string(row);
                section.rows.push_back(look);
            }
            sections.push_back(section);
            titles.push_back(section.title);
        }
        setSections(sections);
        setSectionIndex(titles);
    }
    void tapRow(int section, int row) override {
        events.push_back("tap " + std::to_string(section) + " " + std::to_string(row));
    }
    void scrollEnded() override { events.push_back("scrolled to " + std::to_string(firstEntry())); }
    void changeSearchText(const std::string& text) override {
        PickerViewController::changeSearchText(text);
        events.push_back("search " + text);
    }
    std::vector<std::string> events;
};
} // namespace

class OverlayHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
        RunLoop::main()->setClock(&clock);
        CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(game.get(), -128, true);
    }
    void TearDown() override { RunLoop::main()->setClock(nullptr); }

    // One frame: the scene, then the overlay over it, as the director draws them.
    void frame() {
        AutoreleasePool event;
        MainQueue::pump();
        stage.drawFrame();
        OverlayHost::shared()->advanceFrame();
        stage.drawOver(OverlayHost::shared());
    }
    void tap(CGPoint scenePoint) {
        Ref<UITouch> touch = stage.touchAtScene(scenePoint);
        stage.began(touch.get());
        stage.ended(touch.get());
    }
    // The centre of a panel's place, in the scene.
    CGPoint centreOfHit(int panel, int hit) {
        OverlayPanel* p = OverlayHost::shared()->panels().at(std::size_t(panel));
        CGRect area = p->hits().at(std::size_t(hit)).area;
        return p->convertToWorldSpace(
            CGPointMake(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
    }
    void wait(double seconds) {
        clock.advance(seconds);
        RunLoop::main()->runOnce();
        frame();
    }

    LayerTestStage stage;
    ManualClock clock;
    AutoreleasePool pool;
    Ref<GameHandler> game = makeRef<GameHandler>();
    Ref<Recorder> recorder = makeRef<Recorder>();
};

TEST_F(OverlayHostTest, AnAlertIsDrawnOverTheSceneAndTakesEveryTouchUntilPressed) {
    stage.scene()->addChild(CCLayerColor::layerWithColor(ccc4(0, 200, 0, 255), 1024, 768).get());
    frame();
    EXPECT_EQ(stage.pixel(20, 20).g, 200) << "the scene alone";
    EXPECT_FALSE(OverlayHost::shared()->isShowingAnything());
    tap(CGPointMake(20, 20));
    EXPECT_EQ(game->began, 1);

    Ref<UIAlertView> alert = UIAlertView::alertWithTitle("No internet", "Please connect and try again!",
                                                         recorder.get(), "OK", {"Retry"});
    alert->show();
    frame();
    EXPECT_LT(stage.pixel(20, 20).g, 200) << "the scene is dimmed";
    int panelPixels = 0;
    for (int x = 312; x < 712; ++x) {
        ccColor4B p = stage.pixel(x, 384);
        panelPixels += p.b > p.g + 10 ? 1 : 0;
    }
    EXPECT_GT(panelPixels, 200) << "the alert's blue panel is in the middle";

    tap(CGPointMake(20, 20)); // beside the alert: taken, and nothing happens
    EXPECT_EQ(game->began, 1) << "the game gets no touch while the alert is up";
    frame();
    EXPECT_TRUE(alert->isVisible());

    ASSERT_EQ(OverlayHost::shared()->panels().size(), 1u);
    tap(centreOfHit(0, 1)); // "Retry"
    frame();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"alert 1"}));
    EXPECT_FALSE(OverlayHost::shared()->isShowingAnything());
    EXPECT_EQ(stage.pixel(20, 20).g, 200) << "gone from the picture";
    tap(CGPointMake(20, 20));
    EXPECT_EQ(game->began, 2) << "touches reach the game again";
}

TEST_F(OverlayHostTest, ASheetsButtonsPressAndATapBesideItCancels) {
    for (bool beside : {false, true}) {
        recorder->events.clear();
        Ref<UIActionSheet> sheet =
            UIActionSheet::sheetWithTitle("Invite friends!", recorder.get(), "cancel", {"Facebook", "SMS"});
        sheet->showInView(nullptr);
        frame();
        OverlayPanel* panel = OverlayHost::shared()->panels().at(0);
        // The sheet's own area, then its three buttons in index order.
        ASSERT_EQ(panel->hits().size(), 4u);
        tap(beside ? CGPointMake(512, 760) : centreOfHit(0, 2)); // "SMS"
        frame();
        EXPECT_EQ(recorder->events, (std::vector<std::string>{beside ? "sheet cancel" : "sheet 1"}));
        EXPECT_EQ(game->began, 0);
    }
}

TEST_F(OverlayHostTest, TheStoreSheetSlidesUpAndItsDoneButtonTellsTheDelegate) {
    Ref<SKStoreProductViewController> store = makeRef<SKStoreProductViewController>();
    store->setDelegate(recorder.get());
    UIWindow::keyWindow()->rootViewController()->presentViewController(store.get(), true);
    frame();
    OverlayPanel* panel = OverlayHost::shared()->panels().at(0);
    EXPECT_FLOAT_EQ(panel->position().y, -768) << "below the screen as it starts";
    wait(0.15);
    EXPECT_FLOAT_EQ(OverlayHost::shared()->panels().at(0)->position().y, -384);
    wait(0.2);
    EXPECT_FLOAT_EQ(OverlayHost::shared()->panels().at(0)->position().y, 0);
    tap(CGPointMake(512, 300)); // on the sheet, on nothing
    tap(centreOfHit(0, 0));     // Done
    frame();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"store done"}));
    EXPECT_EQ(game->began, 0);
}

TEST_F(OverlayHostTest, ADrawnTreeSlidesWithoutBeingDrawnAgainAndItsSpinnerTurns) {
    UIView* root = UIWindow::keyWindow()->rootViewController()->view();
    Ref<UIDrawnView> waiting = makeRef<UIDrawnView>(CGRectMake(0, 0, 1024, 768));
    waiting->setBackgroundColor(0.3f, 0.3f, 0.3f, 1);
    Ref<UIActivityIndicatorView> spinner =
        makeRef<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::White, CGRectMake(492, 364, 40, 40));
    waiting->addSubview(spinner.get());
    spinner->startAnimating();
    root->addSubview(waiting.get());
    frame();
    ASSERT_EQ(OverlayHost::shared()->panels().size(), 1u);
    OverlayPanel* panel = OverlayHost::shared()->panels()[0];
    CCSprite* turning = nullptr;
    for (Object* child : *panel->children())
        if (auto* sprite = dynamic_cast<CCSprite*>(child); sprite && sprite->anchorPoint().x == 0.5f)
            turning = sprite;
    ASSERT_NE(turning, nullptr);
    // Turned about the spinner's centre (GL: 768 - 384 = 384), one spoke each twelfth of a second.
    EXPECT_EQ(turning->position(), CGPointMake(512, 384));
    EXPECT_FLOAT_EQ(turning->rotation(), 0);
    UIViewAnimation::advanceAll(1.0 / 12 + 0.001);
    frame();
    EXPECT_FLOAT_EQ(turning->rotation(), 30);

    // Half a window up: the same panel moves.
    waiting->setFrame(CGRectMake(0, -384, 1024, 768));
    frame();
    ASSERT_EQ(OverlayHost::shared()->panels().size(), 1u);
    EXPECT_EQ(OverlayHost::shared()->panels()[0], panel);
    EXPECT_EQ(panel->position(), CGPointMake(0, 384));

    // A web view added later draws over the tree.
    Ref<UIWebView> web = makeRef<UIWebView>(CGRectMake(0, 0, 512, 768));
    root->addSubview(web.get());
    frame();
    ASSERT_EQ(OverlayHost::shared()->panels().size(), 2u);
    EXPECT_EQ(OverlayHost::shared()->panels()[0], panel);
    web->removeFromSuperview();
    waiting->removeFromSuperview();
    frame();
    EXPECT_FALSE(OverlayHost::shared()->isShowingAnything());
}

TEST_F(OverlayHostTest, AWebViewsLinksAreTappableAndItTakesEveryTouchWhileShown) {
    Ref<UIWebView> web = makeRef<UIWebView>(CGRectMake(0, 0, 512, 768));
    web->setDelegate(recorder.get());
    UIWindow::keyWindow()->rootViewController()->view()->addSubview(web.get());
    web->loadHTMLString(
        "<title>More games</title><p>Our games.</p><a href=\"appStore.php?id=12345\">Get it</a>",
        "http://web.test/mobile/moregames/");
    recorder->events.clear();
    frame();
    frame();
    recorder->events.clear();
    ASSERT_EQ(OverlayHost::shared()->panels().size(), 1u);
    ASSERT_EQ(OverlayHost::shared()->panels()[0]->hits().size(), 1u);
    tap(centreOfHit(0, 0));
    frame();
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"web http://web.test/mobile/moregames/appStore.php?id=12345"}));
    EXPECT_EQ(game->began, 0);
    tap(CGPointMake(800, 400)); // right of the web view's frame: the game under the page is out of reach
    EXPECT_EQ(game->began, 0);
    frame();
    EXPECT_EQ(recorder->events.size(), 1u) << "and nothing on the page acts";
    // An invisible web view is not drawn and takes nothing.
    web->setAlpha(0);
    frame();
    EXPECT_FALSE(OverlayHost::shared()->isShowingAnything());
    tap(CGPointMake(800, 400));
    EXPECT_EQ(game->began, 1);
}

// The list (window 1024 x 768, one pixel a point): bar 64, search 48, so the first header spans
// 656 to 628 and the first row 628 to 572; the select-50 strip is the bottom 64; the index column
// is the right 44, its titles 84 apart between the arrows.
TEST_F(OverlayHostTest, APickersListScrollsUnderADraggingFingerAndItsRowsStillTakeTaps) {
    Ref<ListPicker> picker = makeRef<ListPicker>();
    UIWindow::keyWindow()->rootViewController()->presentViewController(picker.get(), false);
    frame();
    auto drag = [&](CGPoint from, const std::vector<float>& upBy) {
        Ref<UITouch> touch = stage.touchAtScene(from);
        stage.began(touch.get());
        for (float up : upBy) {
            stage.moveTo(touch.get(), CGPointMake(from.x, from.y + up));
            stage.moved(touch.get());
            frame(); // the panel is rebuilt under the finger
        }
        stage.ended(touch.get());
        frame();
    };

    // Up by 150: the header (28) and two rows (56 each) pass, the third row stays (10 < half of 56).
    drag(CGPointMake(300, 400), {5, 60, 150});
    EXPECT_EQ(picker->firstEntry(), 3);
    EXPECT_EQ(picker->events, (std::vector<std::string>{"scrolled to 3"}))
        << "no tap on the row it began on; the scroll ends once, when the finger lifts";
    picker->events.clear();
    drag(CGPointMake(300, 300), {-2000});
    EXPECT_EQ(picker->firstEntry(), 0) << "back at the top, no farther";
    picker->events.clear();

    // A finger that wobbles less than a drag still taps the row.
    drag(CGPointMake(300, 600), {4});
    EXPECT_EQ(picker->events, (std::vector<std::string>{"tap 0 0"}));
    picker->events.clear();

    // The section index still jumps: "D" is the fourth title, section 3 starts at entry 21.
    tap(CGPointMake(1002, 612 - 84 * 4 + 42));
    frame();
    EXPECT_EQ(picker->events, (std::vector<std::string>{"scrolled to 21"}));
    EXPECT_EQ(game->began, 0);
}

TEST_F(OverlayHostTest, APickersSearchFieldTakesTypingOnlyWhileItHasTheFocus) {
    std::vector<bool> textInput;
    TextInput::setSwitch([&textInput](bool on) { textInput.push_back(on); });
    Ref<ListPicker> picker = makeRef<ListPicker>();
    UIWindow::keyWindow()->rootViewController()->presentViewController(picker.get(), false);
    frame();
    TextInput::typed("x");
    EXPECT_TRUE(picker->events.empty()) << "no field has the focus yet";

    tap(CGPointMake(500, 680)); // the search field
    frame();
    EXPECT_TRUE(picker->isSearching());
    EXPECT_EQ(TextInput::focused(), picker.get());
    TextInput::typed("Jo");
    TextInput::typed("\xC3\xA9"); // e acute, two bytes
    TextInput::backspace();       // takes both
    TextInput::backspace();
    frame();
    EXPECT_EQ(picker->events,
              (std::vector<std::string>{"search Jo", "search Jo\xC3\xA9", "search Jo", "search J"}));
    EXPECT_EQ(picker->searchText(), "J");

    // While typing, the list does not scroll; a touch on the shade over it ends the typing.
    picker->events.clear();
    Ref<UITouch> touch = stage.touchAtScene(CGPointMake(300, 400));
    stage.began(touch.get());
    stage.moveTo(touch.get(), CGPointMake(300, 600));
    stage.moved(touch.get());
    stage.ended(touch.get());
    frame();
    EXPECT_EQ(picker->firstEntry(), 0);
    EXPECT_FALSE(picker->isSearching());
    EXPECT_EQ(TextInput::focused(), nullptr);
    TextInput::typed("z");
    EXPECT_TRUE(picker->events.empty()) << "typing after the focus left reaches nothing";
    EXPECT_EQ(picker->searchText(), "J") << "the filter stays until the text changes";

    // Return ends the typing too.
    tap(CGPointMake(500, 680));
    frame();
    TextInput::enter();
    EXPECT_FALSE(picker->isSearching());
    EXPECT_EQ(textInput, (std::vector<bool>{false, true, false, true, false}))
        << "the window's text input runs only while the field has the focus";
    TextInput::setSwitch(nullptr);
}

TEST_F(OverlayHostTest, AnEmptyPickerSaysWhyAndOffersOnlyWhatActs) {
    Ref<PickerViewController> picker = makeRef<PickerViewController>();
    picker->setTitle("Contacts");
    picker->setSelect50Title("Send to all for 0 coins");
    picker->setShowsSelect50(false);
    picker->setEmptyText("Nobody to invite.");
    UIWindow::keyWindow()->rootViewController()->presentViewController(picker.get(), false);
    frame();
    ASSERT_FALSE(OverlayHost::shared()->panels().empty());
    OverlayPanel* panel = OverlayHost::shared()->panels().back();
    std::vector<std::string> texts;
    for (Object* child : *panel->children())
        if (auto* label = dynamic_cast<CCLabelTTF*>(child)) texts.push_back(label->string());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Nobody to invite."), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Send to all for 0 coins"), texts.end());
    // Cancel is the one place that acts: Done waits for a choice, and there is nothing to scroll.
    EXPECT_EQ(panel->hits().size(), 1u);
    UIWindow::keyWindow()->rootViewController()->dismissViewControllerAnimated(false);
    frame();
}
