/*
 * Drives the left and right tap areas with made touches and posted notifications, then steps
 * frames and looks at the button visuals. Touches start flashes and highlights; notifications
 * about jumps, towers and deaths dim, redden or reset the buttons. Since these changes are
 * animated, a test has to run enough frames before it checks an end state. The permissions live in
 * a shared manager, which is why the fixture resets them on both sides of a test.
 */
#include "game/gameplay/controls/AutoTapArea.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/shell/resources/Resource.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "platform/window/UITouch.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

class AutoTapAreaTest : public ScreenTest {
  protected:
    // The order matters: the sheet is loaded before the areas are made, because their button
    // visuals come from its frames. The permissions are opened first, so the tests start with both
    // jump and lift allowed.
    void SetUp() override {
        ScreenTest::SetUp();
        GameControlsManager::sharedGameControlsManager()->enableAll();
        ResourceManager::sharedResourceManager()->createResources("globalResources");
        Resource* sheet = ResourceManager::sharedResourceManager()->getResource("RunnerUI");
        ASSERT_NE(sheet, nullptr);
        sheet->load();
        scene = CCScene::node();
        director->runWithScene(scene.get());
        frame();
        left = AutoTapArea::areaWithParent(scene.get(), AutoTapArea::Left, 1001);
        right = AutoTapArea::areaWithParent(scene.get(), AutoTapArea::Right, 1001);
        ASSERT_NE(left->buttonVisuals(), nullptr) << "the sheet has the button frames";
        ASSERT_NE(right->buttonVisualsHL(), nullptr);
    }
    // The areas are prepared for deletion while the scene still exists, and the references are
    // dropped after that. Permissions are opened again because one test narrows them in the shared
    // manager.
    void TearDown() override {
        left->prepareDeletion();
        right->prepareDeletion();
        left = right = nullptr;
        scene = nullptr;
        GameControlsManager::sharedGameControlsManager()->enableAll();
        ScreenTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // A tap at x (view points) on the area.
    static void tap(AutoTapArea* area, float x) {
        // The Ref keeps the touch alive through both calls. No frame passes between touch and
        // release, so the tap takes no animation time.
        Ref<UITouch> touch = makeRef<UITouch>(nullptr, CGPointMake(x, 200), 0.0);
        area->notifyTouchesBegan(TouchSet{touch.get()}, nullptr);
        area->notifyTouchesEnd(TouchSet{touch.get()}, nullptr);
    }
    static void postCanJump(bool can) {
        NotificationCenter::defaultCenter()->post("CAN_JUMP", BooleanNumber::of(can));
    }
    // A node may have no child array at all, which counts as zero.
    static unsigned childCount(CCNode* node) { return node->children() ? node->children()->count() : 0; }
    static bool isWhite(CCSprite* sprite) {
        ccColor3B c = sprite->color();
        return c.r == 255 && c.g == 255 && c.b == 255;
    }

    Ref<CCScene> scene;
    Ref<AutoTapArea> left;
    Ref<AutoTapArea> right;
};

TEST_F(AutoTapAreaTest, EachAreaCoversItsHalfInsetByTwentyPoints) {
    float w = float(kWidth);
    EXPECT_EQ(left->contentSize().width, w / 2);
    EXPECT_EQ(left->contentSize().height, float(kHeight));
    EXPECT_EQ(left->position().x, 20.0f);
    EXPECT_EQ(right->position().x, w - 20.0f);
    EXPECT_EQ(left->position().y, 20.0f);
    EXPECT_TRUE(left->isPointOnSide(CGPointMake(0, 0)));
    // The middle line belongs to both areas: w / 2 is accepted by the left one here and by the
    // right one below, and a point to either side of it is refused by one of them.
    EXPECT_TRUE(left->isPointOnSide(CGPointMake(w / 2, 0)));
    EXPECT_FALSE(left->isPointOnSide(CGPointMake(w / 2 + 1, 0)));
    EXPECT_TRUE(right->isPointOnSide(CGPointMake(w / 2, 0)));
    EXPECT_TRUE(right->isPointOnSide(CGPointMake(w, 0)));
    EXPECT_FALSE(right->isPointOnSide(CGPointMake(w / 2 - 1, 0)));
    EXPECT_EQ(left->buttonVisuals()->position().x, 38.0f);
    EXPECT_EQ(right->buttonVisuals()->position().x, -42.0f);
    // Half size is the highlight's resting state; it grows to full size while the button is held.
    EXPECT_FLOAT_EQ(right->buttonVisualsHL()->scale(), 0.5f);
}

TEST_F(AutoTapAreaTest, TheJumpButtonDimsWhenNoJumpIsLeftAndFlashesOnlyWhileOneIs) {
    // The area already has children of its own, so flashes are counted as a difference from this
    // number.
    unsigned resting = childCount(left.get());
    tap(left.get(), 10);
    EXPECT_EQ(childCount(left.get()), resting + 1) << "a flash";
    // At sixty frames a second, 26 frames last about 0.43 s, just past the flash's 0.4 s. The
    // other waits leave a similar small margin.
    frames(26);
    EXPECT_EQ(childCount(left.get()), resting) << "the flash removes itself after 0.4 s";

    // The tap that used the last jump: dimmed in 0.05 s, it still flashes once, then no more.
    postCanJump(false);
    frames(4);
    EXPECT_EQ(left->buttonVisuals()->opacity(), AutoTapArea::kDimmedOpacity);
    EXPECT_TRUE(left->markDisable());
    // Dimming merely marks the button. This tap still flashes and turns canJumpFlag off, and from
    // then on taps show nothing until CAN_JUMP is posted with true.
    tap(left.get(), 10);
    EXPECT_EQ(childCount(left.get()), resting + 1);
    EXPECT_FALSE(left->canJumpFlag());
    // Lets the last flash remove itself, so that the next count can be compared with the resting
    // one.
    frames(26);
    tap(left.get(), 10);
    EXPECT_EQ(childCount(left.get()), resting) << "no flash until a jump is possible again";
    tap(right.get(), 300);
    EXPECT_EQ(childCount(left.get()), resting) << "taps on the other half are not the jump button's";

    postCanJump(true);
    frames(7);
    EXPECT_EQ(left->buttonVisuals()->opacity(), 255) << "back to full in 0.1 s";
    tap(left.get(), 10);
    EXPECT_EQ(childCount(left.get()), resting + 1);
}

TEST_F(AutoTapAreaTest, AForbiddenJumpNeverFlashes) {
    // Allowing the lift this way takes the jump permission away, and the flash depends on that
    // permission.
    GameControlsManager::sharedGameControlsManager()->enableLift();
    unsigned resting = childCount(left.get());
    tap(left.get(), 10);
    EXPECT_EQ(childCount(left.get()), resting);
}

TEST_F(AutoTapAreaTest, TheLiftButtonLightsWhileHeldTurnsRedWhenItsTowerLeavesAndDimsOnDeath) {
    // This touch is never ended, so the button counts as held, and the same touch is used again
    // for the second press.
    Ref<UITouch> touch = makeRef<UITouch>(nullptr, CGPointMake(300, 200), 0.0);
    right->notifyTouchesBegan(TouchSet{touch.get()}, nullptr);
    frames(13);
    EXPECT_FLOAT_EQ(right->buttonVisualsHL()->scale(), 1.0f) << "lit in 0.2 s";

    NotificationCenter::defaultCenter()->post("TOWER_LEFT_SCREEN");
    // Fifteen frames stop part of the way through the tint; the sixteen after them bring it to its
    // final colour, about half a second in all at sixty frames a second.
    frames(15);
    EXPECT_FALSE(isWhite(right->buttonVisuals())) << "on its way to red";
    frames(16);
    ccColor3B red = right->buttonVisuals()->color();
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 80);
    EXPECT_EQ(red.b, 80);
    EXPECT_EQ(right->buttonVisualsHL()->color().g, 80);

    // The next touch on the right half whitens it again.
    right->notifyTouchesBegan(TouchSet{touch.get()}, nullptr);
    // Checked without running a frame: the white returns at once, while the red was faded in.
    EXPECT_TRUE(isWhite(right->buttonVisuals()));
    EXPECT_TRUE(isWhite(right->buttonVisualsHL()));

    NotificationCenter::defaultCenter()->post("DIE_ANY");
    frames(13);
    EXPECT_FLOAT_EQ(right->buttonVisualsHL()->scale(), 0.5f) << "any death takes the highlight down";
}
