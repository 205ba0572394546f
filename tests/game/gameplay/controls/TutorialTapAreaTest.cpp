/*
 * Checks the tutorial's left and right tap areas in a running scene: where their arrows sit, and
 * how hiding, fading, touches and jump notices change what they show. The fixture loads the
 * pictures, starts a scene and puts both areas into it already hidden, so each test begins from
 * the same state. A test then calls an area directly or posts "CAN_JUMP", and steps frames before
 * it reads an opacity that changes over time. The controls manager is one shared object, so it is
 * fully enabled both before and after each test.
 */
#include "game/gameplay/controls/TutorialTapArea.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/shell/resources/Resource.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "platform/window/UITouch.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

class TutorialTapAreaTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameControlsManager::sharedGameControlsManager()->enableAll();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        resources->createResources("globalResources");
        resources->createResources("CommonGame-Resources");
        // Both resources are loaded before the areas are made below. A failed assertion leaves
        // SetUp at once, and the message names the resource that was not found.
        for (const char* name : {"RunnerUI", "tutorialArrows"}) {
            Resource* resource = resources->getResource(name);
            ASSERT_NE(resource, nullptr) << name;
            resource->load();
        }
        scene = CCScene::node();
        director->runWithScene(scene.get());
        frame();
        left = TutorialTapArea::tutorialAreaWithParent(scene.get(), AutoTapArea::Left, 1001);
        right = TutorialTapArea::tutorialAreaWithParent(scene.get(), AutoTapArea::Right, 1001);
        left->hide();
        right->hide();
        ASSERT_NE(left->buttonVisuals(), nullptr) << "the sheet has the button frames";
        ASSERT_NE(right->buttonVisualsHL(), nullptr);
    }
    void TearDown() override {
        // The areas are prepared for deletion while the fixture still holds them and their scene;
        // only then are the references dropped, the areas before the scene.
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
    static void postCanJump(bool can) {
        NotificationCenter::defaultCenter()->post("CAN_JUMP", BooleanNumber::of(can));
    }

    Ref<CCScene> scene;
    Ref<TutorialTapArea> left;
    Ref<TutorialTapArea> right;
};

TEST_F(TutorialTapAreaTest, EachArrowSitsInsideItsButtonAndTheRightOneIsMirrored) {
    ASSERT_NE(left->arrow(), nullptr);
    ASSERT_NE(left->arrow()->texture(), nullptr) << "the arrow's picture is loaded";
    EXPECT_EQ(left->arrow()->parent(), left.get());
    EXPECT_EQ(left->arrow()->zOrder(), TutorialTapArea::kArrowZ);
    CCSprite* button = left->buttonVisuals();
    // The distance from the button's left edge to its anchor. With an anchor of 0.5 and a width of
    // 100 it is 50, so the left arrow is expected 40 to the right of the button's position.
    float half = button->anchorPoint().x * button->contentSize().width;
    EXPECT_FLOAT_EQ(left->arrow()->position().x, button->position().x + half - 10);
    EXPECT_FLOAT_EQ(left->arrow()->position().y, button->position().y);
    EXPECT_FLOAT_EQ(left->arrow()->scaleX(), 1);

    button = right->buttonVisuals();
    half = button->anchorPoint().x * button->contentSize().width;
    // The same inset from the opposite side: with a half of 50 the arrow is at -40 from the
    // button's position, and the scale of -1 flips it.
    EXPECT_FLOAT_EQ(right->arrow()->position().x, button->position().x - half + 10);
    EXPECT_FLOAT_EQ(right->arrow()->scaleX(), -1);
}

TEST_F(TutorialTapAreaTest, AHiddenAreaStaysHiddenUntilFadedInAndFadesOutWithItsArrow) {
    for (TutorialTapArea* area : {left.get(), right.get()}) {
        EXPECT_EQ(area->buttonVisuals()->opacity(), 0);
        EXPECT_FALSE(area->arrow()->visible());
    }
    EXPECT_EQ(right->buttonVisualsHL()->opacity(), 0);
    // Whether a jump is possible is no reason to show a hidden button.
    postCanJump(false);
    postCanJump(true);
    // Gives a wrongly started fade time to show in the opacity.
    frames(10);
    EXPECT_EQ(left->buttonVisuals()->opacity(), 0);
    // The child count at rest is the baseline for both touch checks: a flash adds exactly one
    // child.
    unsigned resting = left->children()->count();
    Ref<UITouch> touch = makeRef<UITouch>(nullptr, CGPointMake(10, 200), 0.0);
    left->notifyTouchesBegan(TouchSet{touch.get()}, nullptr);
    EXPECT_EQ(left->children()->count(), resting) << "a hidden button does not flash";

    left->fadeIn();
    right->fadeIn();
    // The arrow shows as soon as the call returns, while the button's opacity needs frames to
    // arrive.
    EXPECT_TRUE(left->arrow()->visible());
    frames(20);
    EXPECT_EQ(left->buttonVisuals()->opacity(), 255) << "in 0.3 s";
    EXPECT_EQ(right->buttonVisuals()->opacity(), 255);
    EXPECT_EQ(right->buttonVisualsHL()->opacity(), 255);

    // Shown, it dims and brightens like the normal run's area.
    postCanJump(false);
    frames(4);
    EXPECT_EQ(left->buttonVisuals()->opacity(), AutoTapArea::kDimmedOpacity);
    postCanJump(true);
    frames(7);
    EXPECT_EQ(left->buttonVisuals()->opacity(), 255);
    left->notifyTouchesBegan(TouchSet{touch.get()}, nullptr);
    EXPECT_EQ(left->children()->count(), resting + 1) << "a shown one does";

    // Fading in a shown area changes nothing: the arrow stays as the step set it.
    left->hideArrow();
    left->fadeIn();
    EXPECT_FALSE(left->arrow()->visible());

    // Fading out hides the arrow at once and the button over the next frames; hide() further down
    // needs no frame for either.
    right->fadeOut();
    EXPECT_FALSE(right->arrow()->visible());
    frames(20);
    EXPECT_EQ(right->buttonVisuals()->opacity(), 0);
    EXPECT_EQ(right->buttonVisualsHL()->opacity(), 0);
    left->hide();
    EXPECT_EQ(left->buttonVisuals()->opacity(), 0);
    EXPECT_FALSE(left->arrow()->visible());
}
