// The scene transitions under a running director on a 320 x 480 headless window: the life cycle
// the two scenes see, touch dispatch, the hand-over, and where each transition leaves the scenes.
#include "orrery/DirectorTestFixture.h"

#include "foundation/objects/AutoreleasePool.h"
#include "orrery/extras/nodes/CCRenderTexture.h"

#include "orrery/extras/grids/CCGrid3D.h"
#include "orrery/extras/grids/CCTiledGrid3D.h"
#include "orrery/extras/transitions/CCTransition.h"
#include "orrery/extras/transitions/CCTransitionFade.h"
#include "orrery/extras/transitions/CCTransitionFlip.h"
#include "orrery/extras/transitions/CCTransitionTiles.h"
#include "orrery/nodes/CCCamera.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/touch/CCTouchDelegateProtocol.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/window/UITouch.h"

#include <functional>
#include <string>
#include <vector>

namespace {
// A scene that writes its name and the message into a shared log before passing the call on to
// CCScene, so the log shows the order in which the messages arrive. The log is not owned and has
// to outlive the scene.
class ProbeScene : public CCScene {
  public:
    ProbeScene(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEnter() override {
        log_->push_back(name_ + ".onEnter");
        CCScene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(name_ + ".onEnterTransitionDidFinish");
        CCScene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log_->push_back(name_ + ".onExit");
        CCScene::onExit();
    }
    void cleanup() override {
        log_->push_back(name_ + ".cleanup");
        CCScene::cleanup();
    }

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

// Counts calls of ccTouchesBegan, not single touches. With the one-finger taps used here the two
// are the same.
struct TouchCounter : Object, CCStandardTouchDelegate {
    void ccTouchesBegan(const TouchSet&, UIEvent*) override { ++count; }
    int count = 0;
};

// Starts each test with scene A running and one frame drawn, with B made but not yet shown, and
// with an empty log.
class TransitionTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        a = makeRef<ProbeScene>(&log, "A");
        b = makeRef<ProbeScene>(&log, "B");
        director->runWithScene(a.get());
        frame();
        // Drops what A logged while it was started, so the lists compared in the tests begin with
        // the transition.
        log.clear();
    }
    void TearDown() override {
        // The fixture's handles go first, so the base class tears down with no scene kept alive
        // from here.
        a = nullptr;
        b = nullptr;
        DirectorTest::TearDown();
    }
    // Moves wallSeconds on by one step before drawing. Durations can thus be counted in frames:
    // 0.2 s is 12 frames, 1 s is 60.
    void frame(double dt = 1.0 / 60) {
        wallSeconds += dt;
        director->drawScene();
    }
    // Frames until the running scene is `scene`, at most `limit`.
    int framesUntilRunning(CCScene* scene, int limit = 400) {
        int frames = 0;
        // Gives up at the limit without failing. 400 frames are over 6 s, far more than the
        // longest transition here, so a caller that ignores the count finds out from its next
        // expectation.
        while (director->runningScene() != scene && frames < limit) {
            frame();
            ++frames;
        }
        return frames;
    }
    std::vector<std::string> log;
    Ref<ProbeScene> a, b;
};

// Checks what the transitions move, scale, turn or hide. A camera that is not dirty is one that
// has been put back to its resting place; name says which case failed.
void expectAtRest(CCScene* scene, const std::string& name) {
    EXPECT_EQ(scene->position(), (CGPoint{0, 0})) << name;
    EXPECT_EQ(scene->scaleX(), 1.0f) << name;
    EXPECT_EQ(scene->scaleY(), 1.0f) << name;
    EXPECT_EQ(scene->rotation(), 0.0f) << name;
    EXPECT_FALSE(scene->camera()->dirty()) << name;
    EXPECT_TRUE(scene->visible()) << name;
}

using Maker = std::function<Ref<CCTransitionScene>(float, CCScene*)>;
// Wraps the typed factory so that transitions of different classes fit one table. The typed handle
// lives until the end of the return expression, by which time the base-class handle holds the
// object.
template <class T> Maker plain() {
    return [](float d, CCScene* s) { return Ref<CCTransitionScene>(CCTransitionScene::make<T>(d, s).get()); };
}
// The same for transitions that also take an orientation, which is fixed when the table is built.
template <class T> Maker oriented(int orientation) {
    return [orientation](float d, CCScene* s) {
        return Ref<CCTransitionScene>(CCTransitionSceneOriented::make<T>(d, s, orientation).get());
    };
}
} // namespace

TEST_F(TransitionTest, ReplaceSendsEachSceneEveryLifeCycleMessageOnce) {
    Ref<CCTransitionScene> t = CCTransitionScene::make<CCTransitionMoveInR>(0.5f, b.get());
    ASSERT_TRUE(t);
    director->replaceScene(t.get());
    frame();
    EXPECT_EQ(director->runningScene(), t.get());
    // While the transition runs B has entered, but A has not left yet: its onExit waits for the
    // hand-over.
    EXPECT_EQ(log, (std::vector<std::string>{"B.onEnter"}));
    // The incoming scene starts one window width, 320, to the right.
    EXPECT_EQ(b->position(), (CGPoint{320, 0}));
    int frames = framesUntilRunning(b.get());
    // Half a second is 30 frames; the bound leaves room for the frames around the swap.
    EXPECT_LT(frames, 60);
    // A leaves before B hears that the transition is finished, and A's cleanup comes last. It is
    // cleaned up because replaceScene gives it up for good.
    EXPECT_EQ(log, (std::vector<std::string>{"B.onEnter", "A.onExit", "B.onEnterTransitionDidFinish",
                                             "A.cleanup"}));
    expectAtRest(b.get(), "B");
    EXPECT_EQ(a->position(), (CGPoint{0, 0}));
}

TEST_F(TransitionTest, PushKeepsTheOutgoingSceneWithoutCleanup) {
    // A stays on the director's stack below, so the log must end without A.cleanup, unlike after
    // replaceScene.
    director->pushScene(CCTransitionScene::make<CCTransitionFade>(0.3f, b.get()).get());
    framesUntilRunning(b.get());
    EXPECT_EQ(log, (std::vector<std::string>{"B.onEnter", "A.onExit", "B.onEnterTransitionDidFinish"}));
    director->popScene();
    frame();
    EXPECT_EQ(director->runningScene(), a.get());
    // The fade hid A on the way out; it has to be visible again when the pop brings it back.
    expectAtRest(a.get(), "A");
}

TEST_F(TransitionTest, TouchesAreOffFromConstructionUntilTheHandOver) {
    Ref<TouchCounter> counter = makeRef<TouchCounter>();
    CCTouchDispatcher* dispatcher = CCTouchDispatcher::sharedDispatcher();
    // The dispatcher is shared, so the counter is taken off again at the end of the test.
    dispatcher->addStandardDelegate(counter.get(), 0);
    Ref<UITouch> touch = makeRef<UITouch>(nullptr, CGPointMake(10, 10), 0.0);
    // Hands one touch straight to the dispatcher. The count goes up only if the dispatcher is
    // passing events on.
    auto tap = [&] { dispatcher->touchesBegan({touch}, nullptr); };

    // Touches are off as soon as the transition is made, before the director has seen it.
    Ref<CCTransitionScene> t = CCTransitionScene::make<CCTransitionSlideInL>(0.25f, b.get());
    tap();
    EXPECT_EQ(counter->count, 0) << "made";
    director->replaceScene(t.get());
    // Lets go of the test's handle, so the transition's lifetime is not stretched past the
    // hand-over from here.
    t = nullptr;
    // Taps after each frame. The taps before the swap must not count, and the one in the swap's
    // own frame must, which ends the loop with a count of exactly 1.
    while (director->runningScene() != b.get()) {
        frame();
        tap();
        if (director->runningScene() != b.get()) {
            EXPECT_EQ(counter->count, 0);
        }
    }
    EXPECT_EQ(counter->count, 1) << "the frame of the hand-over already hears";

    // A transition made and dropped, or refused, leaves touches on.
    {
        // Made with makeRef instead of a factory, so no autorelease pool holds a further count and
        // the closing brace lets the transition go.
        Ref<CCTransitionFade> dropped = makeRef<CCTransitionFade>();
        ASSERT_TRUE(dropped->initWithDuration(1, a.get()));
        tap();
        EXPECT_EQ(counter->count, 1) << "made, not run";
    }
    frame();
    tap();
    EXPECT_EQ(counter->count, 2);
    director->replaceScene(CCTransitionScene::make<CCTransitionFade>(1, a.get()).get());
    frame();
    // With a transition already running, a second one is refused with an empty handle. Several may
    // be made while none is running, as the factory test at the end does.
    EXPECT_FALSE(CCTransitionScene::make<CCTransitionFade>(1, b.get())) << "one at a time";
    // A transition replaced before its end gives the touches back as it goes.
    Ref<CCScene> plainScene = makeRef<CCScene>();
    // The fade lasts 1 s and has drawn a single frame, so it cannot have reached its own
    // hand-over. The touches come back because it is replaced.
    director->replaceScene(plainScene.get());
    frame();
    frame();
    tap();
    EXPECT_EQ(counter->count, 3);
    dispatcher->removeDelegate(counter.get());
}

TEST_F(TransitionTest, EveryTransitionHandsOverWithBothScenesAtRest) {
    struct Case {
        const char* name;
        Maker make;
    };
    // The orientation numbers are varied between the flips. The page turn takes a direction flag
    // instead, so it needs a lambda of its own.
    const Case cases[] = {
        {"RotoZoom", plain<CCTransitionRotoZoom>()},
        {"JumpZoom", plain<CCTransitionJumpZoom>()},
        {"MoveInL", plain<CCTransitionMoveInL>()},
        {"MoveInT", plain<CCTransitionMoveInT>()},
        {"MoveInB", plain<CCTransitionMoveInB>()},
        {"SlideInR", plain<CCTransitionSlideInR>()},
        {"SlideInT", plain<CCTransitionSlideInT>()},
        {"SlideInB", plain<CCTransitionSlideInB>()},
        {"ShrinkGrow", plain<CCTransitionShrinkGrow>()},
        {"FlipX", oriented<CCTransitionFlipX>(1)},
        {"FlipY", oriented<CCTransitionFlipY>(0)},
        {"FlipAngular", oriented<CCTransitionFlipAngular>(2)},
        {"ZoomFlipX", oriented<CCTransitionZoomFlipX>(0)},
        {"ZoomFlipY", oriented<CCTransitionZoomFlipY>(1)},
        {"ZoomFlipAngular", oriented<CCTransitionZoomFlipAngular>(1)},
        {"CrossFade", plain<CCTransitionCrossFade>()},
        {"TurnOffTiles", plain<CCTransitionTurnOffTiles>()},
        {"SplitCols", plain<CCTransitionSplitCols>()},
        {"SplitRows", plain<CCTransitionSplitRows>()},
        {"FadeTR", plain<CCTransitionFadeTR>()},
        {"FadeBL", plain<CCTransitionFadeBL>()},
        {"FadeUp", plain<CCTransitionFadeUp>()},
        {"FadeDown", plain<CCTransitionFadeDown>()},
        {"PageTurnBack",
         [](float d, CCScene* s) {
             return Ref<CCTransitionScene>(CCTransitionPageTurn::transitionWithDuration(d, s, true).get());
         }},
        {"RadialCCW", plain<CCTransitionRadialCCW>()},
        {"RadialCW", plain<CCTransitionRadialCW>()},
    };
    CCScene* from = a.get();
    // The cases form a chain: each starts from the scene the one before it brought in, so a state
    // left behind there would carry over into the next case.
    for (const Case& c : cases) {
        Ref<CCScene> to = makeRef<CCScene>();
        Ref<CCTransitionScene> t = c.make(0.2f, to.get());
        ASSERT_TRUE(t) << c.name;
        director->replaceScene(t.get());
        t = nullptr;
        int frames = framesUntilRunning(to.get());
        // 0.2 s is 12 frames; four more are allowed for the swap.
        EXPECT_LE(frames, 16) << c.name;
        expectAtRest(to.get(), c.name);
        // A grid may stay attached to the incoming scene after the transition, but it must be
        // switched off.
        if (to->grid()) {
            EXPECT_FALSE(to->grid()->active()) << c.name;
        }
        from = to.get();
        EXPECT_TRUE(CCTouchDispatcher::sharedDispatcher()->dispatchEvents()) << c.name;
    }
    EXPECT_EQ(director->runningScene(), from);
}

TEST_F(TransitionTest, GridTransitionsPutTheirGridWhereTheyShould) {
    // 320 x 480: tile grids are 8 x 12, the page turn 12 x 16.
    EXPECT_EQ(ccTransitionTileGrid(), ccg(8, 12));
    director->replaceScene(CCTransitionPageTurn::transitionWithDuration(1, b.get(), false).get());
    frame();
    frame();
    // Turning forwards, the page that bends is the outgoing scene, so the grid is looked for on A.
    // The cast also tells a plain grid from a tiled one.
    auto* grid = dynamic_cast<CCGrid3D*>(a->grid());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->gridSize(), ccg(12, 16));
    EXPECT_TRUE(grid->active());
    framesUntilRunning(b.get());
    EXPECT_FALSE(a->grid()->active());

    Ref<CCScene> c = makeRef<CCScene>();
    Ref<CCTransitionScene> split = CCTransitionScene::make<CCTransitionSplitRows>(1, c.get());
    director->replaceScene(split.get());
    frame();
    frame();
    auto* tiled = dynamic_cast<CCTiledGrid3D*>(split->grid());
    ASSERT_TRUE(tiled) << "the split's grid is the transition's own";
    // Splitting into rows needs three strips of full width, hence one column. The incoming scene
    // stays hidden while the outgoing one is being split.
    EXPECT_EQ(tiled->gridSize(), ccg(1, 3));
    EXPECT_FALSE(c->visible());
}

TEST_F(TransitionTest, FadeCoversTheSwapAndFlipTurnsTheCameras) {
    Ref<CCTransitionFade> fade = CCTransitionFade::transitionWithDuration(1, b.get(), {255, 0, 0});
    director->replaceScene(fade.get());
    frame();
    auto* layer = dynamic_cast<CCLayerColor*>(fade->getChildByTag(kSceneFade));
    ASSERT_TRUE(layer);
    // The colour layer is a child of the transition, found by its tag, and begins fully
    // transparent.
    EXPECT_EQ(layer->opacity(), 0);
    EXPECT_FALSE(b->visible());
    // The layer covers the screen after half of the second, at 30 frames. 28/30 of 255 is 238 and
    // 29/30 is 246, so just before the middle the opacity is above 230 and the scenes are not yet
    // swapped.
    for (int i = 0; i < 29; ++i)
        frame();
    EXPECT_GT(layer->opacity(), 230);
    EXPECT_FALSE(b->visible());
    // Two more frames go past the middle, where the swap happens behind the opaque layer.
    frame();
    frame();
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(a->visible());
    framesUntilRunning(b.get());

    Ref<CCScene> c = makeRef<CCScene>();
    director->replaceScene(CCTransitionSceneOriented::make<CCTransitionFlipX>(1, c.get(), 1).get());
    frame();
    frame();
    // B is the outgoing scene now and turns first, with C hidden until the halfway point.
    EXPECT_TRUE(b->camera()->dirty());
    EXPECT_FALSE(c->visible());
    // This makes 42 of 60 frames, well past the middle, so C is shown and its own camera is
    // turning.
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_TRUE(c->visible());
    EXPECT_TRUE(c->camera()->dirty());
    framesUntilRunning(c.get());
    EXPECT_FALSE(c->camera()->dirty());
}

TEST_F(TransitionTest, FactoriesAnswerObjectsTheirCallerHoldsAfterTheEventEnds) {
    // Each convenience constructor hands one count to the pool: once it drains, the caller's
    // handle is the only holder.
    auto pool = std::make_unique<AutoreleasePool>();
    // The temporaries the factories return are gone after this statement. That leaves one count in
    // this array and one in the pool for each object.
    Ref<Object> made[] = {
        CCGrid3D::gridWithSize(ccg(2, 2)).get(),
        CCTiledGrid3D::gridWithSize(ccg(2, 2)).get(),
        CCRenderTexture::renderTextureWithWidth(4, 4).get(),
        CCTransitionScene::make<CCTransitionFade>(1, b.get()).get(),
        CCTransitionPageTurn::transitionWithDuration(1, b.get(), true).get(),
        CCTransitionFade::transitionWithDuration(1, b.get(), {1, 2, 3}).get(),
    };
    // Drains while the array still holds the objects. A count of 2 afterwards would be a leak, and
    // an object without the array's count would already be gone.
    pool->drain();
    for (const Ref<Object>& object : made) {
        ASSERT_TRUE(object);
        EXPECT_EQ(object->retainCount(), 1u) << object->description();
    }
    pool.reset();
}
