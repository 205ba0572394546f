/*
 * Feeds made touches to the two control schemes and records which requests reach their delegate.
 * The split scheme gives one half of the screen to jumping and the other to the lift, while the
 * swipe scheme raises the lift on touch and jumps on an upward stroke. A request also has to pass
 * the permissions in the shared manager. The saved game decides which half jumps and which scheme
 * a run creates, so tests set it before making the controls or the run.
 */
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/controls/SplitScreenGameControls.h"
#include "game/gameplay/controls/SwipeGameControls.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "platform/window/UITouch.h"

#include "game/shell/ScreenTestSupport.h"

#include <string>
#include <vector>

using namespace pello;

namespace {
// Writes down each request as a word, so a test can compare both the number and the order of
// calls. "raise" and "lower" stand for the two platform gravity requests. It derives from Object
// so that a Ref can own it, which the last test uses to let it die early.
class RecordingDelegate : public Object, public GameControlsDelegate {
  public:
    void notifyPlayerJump() override { calls.push_back("jump"); }
    void notifyPlatformsGravityChanged() override { calls.push_back("raise"); }
    void changeGravityOfMovingPlatform() override { calls.push_back("lower"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;
} // namespace

class GameControlsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameControlsManager::sharedGameControlsManager()->enableAll();
        delegate = makeRef<RecordingDelegate>();
    }
    // The Manager is shared between tests, so a game layer must not stay registered there after
    // its test.
    void TearDown() override {
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    // A touch at (x, y) in view points (y grows downward).
    static Ref<UITouch> touchAt(float x, float y) {
        return makeRef<UITouch>(nullptr, CGPointMake(x, y), 0.0);
    }
    static void move(UITouch* touch, float x, float y) {
        // Changes the touch in place and tells nobody; a test has to call ccTouchesMoved
        // afterwards for the controls to see it.
        touch->update(UITouchPhase::Moved, CGPointMake(x, y), 0.1);
    }
    static TouchSet set(UITouch* touch) { return TouchSet{touch}; }
    float width() const { return float(kWidth); }

    Ref<RecordingDelegate> delegate;
};

TEST_F(GameControlsTest, SplitHalvesFollowTheJumpType) {
    struct Row {
        int jumpType;
        float x;
        Calls began;
        Calls ended;
    };
    // Jump type 0 puts the jump on the left half and 1 swaps the halves. The last two rows pin the
    // border: 159 is still left and 160 is already right. A jump is requested on touch alone,
    // while the lift is raised on touch and lowered on release.
    const Row rows[] = {
        {0, 10, {"jump"}, {}},  {0, 300, {"raise"}, {"lower"}}, {1, 10, {"raise"}, {"lower"}},
        {1, 300, {"jump"}, {}}, {0, 159, {"jump"}, {}},         {0, 160, {"raise"}, {"lower"}},
    };
    for (const Row& row : rows) {
        // Saved before the controls are made, so the row's type is in force for them from the
        // start.
        Savegame::sharedSavegame()->setJumpType(row.jumpType);
        Ref<SplitScreenGameControls> controls = SplitScreenGameControls::controlsWithDelegate(delegate.get());
        Ref<UITouch> touch = touchAt(row.x, 100);
        delegate->calls.clear();
        controls->ccTouchesBegan(set(touch.get()), nullptr);
        EXPECT_EQ(delegate->calls, row.began) << "jump type " << row.jumpType << " x " << row.x;
        delegate->calls.clear();
        controls->ccTouchesEnded(set(touch.get()), nullptr);
        EXPECT_EQ(delegate->calls, row.ended) << "jump type " << row.jumpType << " x " << row.x;
        // Both halves must have forgotten the touch once it ends, or a later row would start with
        // a stale finger.
        EXPECT_EQ(controls->leftTouchCount() + controls->rightTouchCount(), 0u);
    }
}

TEST_F(GameControlsTest, ATouchKeepsTheHalfItBeganOnAndEachFingerActsByItself) {
    Ref<SplitScreenGameControls> controls = SplitScreenGameControls::controlsWithDelegate(delegate.get());
    Ref<UITouch> wanderer = touchAt(10, 100);
    controls->ccTouchesBegan(set(wanderer.get()), nullptr);
    // The touch now lies on the lift half. If the side were worked out again at release, a "lower"
    // would follow.
    move(wanderer.get(), 300, 100);
    controls->ccTouchesMoved(set(wanderer.get()), nullptr);
    controls->ccTouchesEnded(set(wanderer.get()), nullptr);
    EXPECT_EQ(delegate->calls, Calls{"jump"}) << "ended as a left touch: no lowering";

    delegate->calls.clear();
    Ref<UITouch> one = touchAt(200, 100);
    Ref<UITouch> two = touchAt(250, 50);
    controls->ccTouchesBegan(TouchSet{one.get(), two.get()}, nullptr);
    EXPECT_TRUE(controls->touchIsOnRightSide(one.get()));
    controls->ccTouchesEnded(TouchSet{one.get(), two.get()}, nullptr);
    // Two fingers on the lift half give two requests each way. The lift is not held back until the
    // last finger leaves, so the delegate must cope with repeats.
    EXPECT_EQ(delegate->calls, (Calls{"raise", "raise", "lower", "lower"}));
}

TEST_F(GameControlsTest, PermissionsGateEachRequestAndCancellingStillLowersTheLift) {
    GameControlsManager* permissions = GameControlsManager::sharedGameControlsManager();
    // These calls replace the permissions and do not add to them: this one leaves the jump alone,
    // enableDoubleJump gives both jumps without the lift, and enableLift takes the jumps away
    // again.
    permissions->enableJump();
    EXPECT_TRUE(permissions->jumpEnabled());
    EXPECT_FALSE(permissions->doubleJumpEnabled());
    EXPECT_FALSE(permissions->liftEnabled());
    Ref<SplitScreenGameControls> controls = SplitScreenGameControls::controlsWithDelegate(delegate.get());
    Ref<UITouch> lift = touchAt(300, 100);
    controls->ccTouchesBegan(set(lift.get()), nullptr);
    controls->ccTouchesEnded(set(lift.get()), nullptr);
    EXPECT_TRUE(delegate->calls.empty()) << "the lift half does nothing, on touch or release";

    permissions->enableDoubleJump();
    EXPECT_TRUE(permissions->jumpEnabled() && permissions->doubleJumpEnabled() &&
                !permissions->liftEnabled());
    permissions->enableLift();
    EXPECT_TRUE(!permissions->jumpEnabled() && permissions->liftEnabled());

    // The run's controls lower a raised lift even though the lift is now forbidden.
    Ref<GameLayer> run = GameLayer::sceneFromFile("");
    // cancelControls takes no argument, so it can reach these controls only if a run holds them.
    run->setControls(controls.get());
    permissions->enableAll();
    controls->ccTouchesBegan(set(lift.get()), nullptr);
    // Drops the "raise" from the touch above, so the comparison sees nothing but what cancelling
    // causes.
    delegate->calls.clear();
    permissions->cancelControls();
    // The lift was raised by a touch that has not ended. Without this request it would stay up, as
    // a release is ignored once the lift is forbidden.
    EXPECT_EQ(delegate->calls, Calls{"lower"});
    EXPECT_FALSE(permissions->jumpEnabled() || permissions->doubleJumpEnabled() ||
                 permissions->liftEnabled());
    run->destroyData();
}

TEST_F(GameControlsTest, ASwipeJumpsOnlyUpwardsBeyondTheThresholdAndOncePerTouch) {
    struct Row {
        float scale;
        float dx, dy; // view points, y downward
        bool jumps;
    };
    // The squared distance from the start, in view points, must be greater than 576 times the
    // device scale. At scale 2 the limit is 1152, so 34 points (1156) pass where 33 do not.
    // Sideways movement counts towards the distance, but the stroke must also go up: 30 across and
    // 5 down makes 925 and still gives no jump.
    const Row rows[] = {
        {1, 0, -24, false},                    // exactly 576: not beyond
        {1, 0, -25, true},  {1, 0, 40, false}, // downward
        {1, 20, -15, true},                    // 400 + 225 = 625 > 576
        {1, 30, 5, false},                     // long but not upward
        {2, 0, -33, false},                    // 1089 <= 1152
        {2, 0, -34, true},
    };
    for (const Row& row : rows) {
        // Set before the controls are made, so the row's scale holds for their whole life.
        deviceScale = row.scale;
        Ref<SwipeGameControls> controls = SwipeGameControls::controlsWithDelegate(delegate.get());
        Ref<UITouch> touch = touchAt(100, 200);
        delegate->calls.clear();
        controls->ccTouchesBegan(set(touch.get()), nullptr);
        move(touch.get(), 100 + row.dx, 200 + row.dy);
        controls->ccTouchesMoved(set(touch.get()), nullptr);
        // The touch itself raises the lift in every row; the jump is added when the stroke
        // qualifies.
        Calls expected = row.jumps ? Calls{"raise", "jump"} : Calls{"raise"};
        EXPECT_EQ(delegate->calls, expected) << row.scale << " " << row.dx << "," << row.dy;
        // A second upward stroke of the same touch does not jump again.
        move(touch.get(), 100 + row.dx, 100 + row.dy);
        controls->ccTouchesMoved(set(touch.get()), nullptr);
        // Rows that have not jumped are left out, because this longer stroke may rightly be their
        // first jump.
        if (row.jumps) {
            EXPECT_EQ(delegate->calls, expected);
        }
        delegate->calls.clear();
        controls->ccTouchesEnded(set(touch.get()), nullptr);
        EXPECT_EQ(delegate->calls, Calls{"lower"});
        // Releasing resets the swipe state, so that the next touch can jump again and measures
        // from its own start.
        EXPECT_TRUE(controls->canMakeSwipe());
        EXPECT_EQ(controls->startTouchPosition().x, 0.0f);
    }
}

TEST_F(GameControlsTest, ACancelledSwipeLowersNothingAndForbiddenJumpsStayOnTheGround) {
    Ref<SwipeGameControls> controls = SwipeGameControls::controlsWithDelegate(delegate.get());
    Ref<UITouch> touch = touchAt(100, 200);
    controls->ccTouchesBegan(set(touch.get()), nullptr);
    controls->ccTouchesCancelled(set(touch.get()), nullptr);
    // Unlike a release, a cancelled touch sends no "lower", yet it does make the next swipe
    // possible.
    EXPECT_EQ(delegate->calls, Calls{"raise"});
    EXPECT_TRUE(controls->canMakeSwipe());

    GameControlsManager::sharedGameControlsManager()->enableLift();
    delegate->calls.clear();
    controls->ccTouchesBegan(set(touch.get()), nullptr);
    // A stroke of 100 points upward is far beyond the threshold, so the missing jump can come only
    // from the permission.
    move(touch.get(), 100, 100);
    controls->ccTouchesMoved(set(touch.get()), nullptr);
    EXPECT_EQ(delegate->calls, Calls{"raise"});
}

TEST_F(GameControlsTest, TheRunMakesTheControlsOfTheSavedTypeAndAGoneRunGetsNoRequests) {
    // Type 0 gives the split scheme and type 3 the swipe scheme. The type is saved before the run
    // is made, because the run creates its controls from it.
    Savegame::sharedSavegame()->setControlType(0);
    Ref<GameLayer> split = GameLayer::sceneFromFile("");
    EXPECT_NE(dynamic_cast<SplitScreenGameControls*>(split->controls()), nullptr);
    split->destroyData();
    Savegame::sharedSavegame()->setControlType(3);
    Ref<GameLayer> swipe = GameLayer::sceneFromFile("");
    EXPECT_NE(dynamic_cast<SwipeGameControls*>(swipe->controls()), nullptr);
    swipe->destroyData();

    // Declared outside the block so that the controls outlive their delegate.
    Ref<SplitScreenGameControls> orphan;
    {
        Ref<RecordingDelegate> shortLived = makeRef<RecordingDelegate>();
        orphan = SplitScreenGameControls::controlsWithDelegate(shortLived.get());
        EXPECT_NE(orphan->delegate(), nullptr);
    }
    // The controls do not keep their delegate alive: once the last Ref is gone, delegate() gives
    // null and not a dangling pointer.
    EXPECT_EQ(orphan->delegate(), nullptr);
    Ref<UITouch> touch = touchAt(10, 10);
    orphan->ccTouchesBegan(set(touch.get()), nullptr); // no delegate: nothing to call, no crash
    // The touch is still counted without a delegate, so tracking fingers does not depend on
    // someone receiving the requests.
    EXPECT_EQ(orphan->leftTouchCount(), 1u);
}
