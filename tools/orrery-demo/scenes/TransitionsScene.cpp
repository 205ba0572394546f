// Every scene transition in turn between two labelled scenes, one every two seconds
// (ORRERY_DEMO_TRANSITION=CCTransitionFlipX shows only that one, back and forth). The first
// starts on the second frame and lasts 1.5 s, so frame 48 is half way through it.
#include "DemoScenes.h"
#include "ExtrasDemoSupport.h"

#include "orrery/director/CCDirector.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/extras/transitions/CCTransition.h"
#include "orrery/extras/transitions/CCTransitionFade.h"
#include "orrery/extras/transitions/CCTransitionFlip.h"
#include "orrery/extras/transitions/CCTransitionTiles.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCScene.h"

#include <cstdio>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
using Maker = std::function<Ref<CCTransitionScene>(float, CCScene*)>;
// One row of the transition table. The name does three jobs: it is compared with
// ORRERY_DEMO_TRANSITION, printed to the log and shown as the caption of the incoming scene.
struct Entry {
    const char* name;
    Maker make;
};

// Makers for transitions that need only a duration and a scene. The result is rewrapped as the
// base class so that every row has the same Maker type.
template <class T> Maker plain() {
    return [](float d, CCScene* s) { return Ref<CCTransitionScene>(CCTransitionScene::make<T>(d, s).get()); };
}
template <class T> Maker oriented(int orientation) {
    // The orientation is captured by value because the lambda outlives this call.
    return [orientation](float d, CCScene* s) {
        return Ref<CCTransitionScene>(CCTransitionSceneOriented::make<T>(d, s, orientation).get());
    };
}

// The table is built on the first call and then kept, so pointers to its rows stay valid. Its
// order is the order of showing.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = {
        {"CCTransitionRotoZoom", plain<CCTransitionRotoZoom>()},
        {"CCTransitionJumpZoom", plain<CCTransitionJumpZoom>()},
        {"CCTransitionMoveInL", plain<CCTransitionMoveInL>()},
        {"CCTransitionMoveInR", plain<CCTransitionMoveInR>()},
        {"CCTransitionMoveInT", plain<CCTransitionMoveInT>()},
        {"CCTransitionMoveInB", plain<CCTransitionMoveInB>()},
        {"CCTransitionSlideInL", plain<CCTransitionSlideInL>()},
        {"CCTransitionSlideInR", plain<CCTransitionSlideInR>()},
        {"CCTransitionSlideInT", plain<CCTransitionSlideInT>()},
        {"CCTransitionSlideInB", plain<CCTransitionSlideInB>()},
        {"CCTransitionShrinkGrow", plain<CCTransitionShrinkGrow>()},
        {"CCTransitionFlipX", oriented<CCTransitionFlipX>(1)},
        {"CCTransitionFlipY", oriented<CCTransitionFlipY>(0)},
        {"CCTransitionFlipAngular", oriented<CCTransitionFlipAngular>(1)},
        {"CCTransitionZoomFlipX", oriented<CCTransitionZoomFlipX>(0)},
        {"CCTransitionZoomFlipY", oriented<CCTransitionZoomFlipY>(1)},
        {"CCTransitionZoomFlipAngular", oriented<CCTransitionZoomFlipAngular>(0)},
        {"CCTransitionFade",
         [](float d, CCScene* s) {
             // The fade also takes a colour, here white, so plain() does not fit it.
             return Ref<CCTransitionScene>(
                 CCTransitionFade::transitionWithDuration(d, s, {255, 255, 255}).get());
         }},
        {"CCTransitionCrossFade", plain<CCTransitionCrossFade>()},
        {"CCTransitionTurnOffTiles", plain<CCTransitionTurnOffTiles>()},
        {"CCTransitionSplitCols", plain<CCTransitionSplitCols>()},
        {"CCTransitionSplitRows", plain<CCTransitionSplitRows>()},
        {"CCTransitionFadeTR", plain<CCTransitionFadeTR>()},
        {"CCTransitionFadeBL", plain<CCTransitionFadeBL>()},
        {"CCTransitionFadeUp", plain<CCTransitionFadeUp>()},
        {"CCTransitionFadeDown", plain<CCTransitionFadeDown>()},
        {"CCTransitionPageTurn",
         [](float d, CCScene* s) {
             return Ref<CCTransitionScene>(CCTransitionPageTurn::transitionWithDuration(d, s, false).get());
         }},
        {"CCTransitionRadialCCW", plain<CCTransitionRadialCCW>()},
        {"CCTransitionRadialCW", plain<CCTransitionRadialCW>()},
    };
    return all;
}

void sayTransition(const std::string& text) {
    std::printf("orrery-demo: %s\n", text.c_str());
    // Flushed at once so that a log read through a pipe shows each line as it happens.
    std::fflush(stdout);
}

// Reports the touches that reach its scene, and when the scene has fully come in.
class TouchReport : public CCLayer {
  public:
    explicit TouchReport(std::string name) : name_(std::move(name)) { setIsTouchEnabled(true); }
    void ccTouchesBegan(const TouchSet&, UIEvent*) override { sayTransition("touch in " + name_); }
    void onEnterTransitionDidFinish() override {
        CCLayer::onEnterTransitionDidFinish();
        sayTransition("entered " + name_);
    }

  private:
    std::string name_;
};

// Builds side A (0) or side B (1). The counter runs across calls, so each scene reports under its
// own number: the opening scene is "scene 1" and the first one brought in is "scene 2".
Ref<CCScene> sideScene(int side, const std::string& caption) {
    static int made = 0;
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(makeRef<TouchReport>("scene " + std::to_string(++made)).get());
    CGSize win = CCDirector::sharedDirector()->winSize();
    int colour = side ? 3 : 0;
    Ref<CCNode> back = ExtrasDemo::panel(win, ExtrasDemo::kPalette[colour][0],
                                         ExtrasDemo::kPalette[colour][1], side ? "B" : "A", 160);
    scene->addChild(back.get());
    // If the label can't be made, the scene is still used, without a caption.
    if (auto label = CCLabelTTF::labelWithString(caption, DemoAssets::kTrueTypeFont, 32)) {
        label->setPosition({win.width * 0.4f, win.height * 0.2f});
        scene->addChild(label.get());
    }
    return DemoScenes::onScreen(scene);
}

// Starts the next transition every two seconds; lives as long as the program.
class TransitionCycle : public Object {
  public:
    TransitionCycle() {
        // Read once, on construction. When the variable is unset, only_ stays empty and every row
        // matches.
        if (const char* only = std::getenv("ORRERY_DEMO_TRANSITION")) only_ = only;
    }
    void tick(float dt) {
        elapsed_ += dt;
        // The very first start does not wait for the two seconds; started_ lets it through.
        if (started_ && elapsed_ < 2.0f) return;
        // Not before the first scene runs, nor over a running transition.
        CCScene* running = CCDirector::sharedDirector()->runningScene();
        // elapsed_ is not reset here, so the wait goes on counting during a transition. One of 1.5
        // s is followed by the next about half a second after it ends.
        if (!running || isKindOf<CCTransitionScene>(running)) return;
        elapsed_ = 0;
        started_ = true;
        const std::vector<Entry>& all = entries();
        const Entry* entry = nullptr;
        // Looks through one full round of the table, starting at next_ and wrapping at the end.
        // With 29 rows and only CCTransitionFlipX (index 11) wanted, the first search stops at k =
        // 11 and sets next_ to 12; the second stops at k = 28, as (12 + 28) % 29 is 11 again.
        for (size_t k = 0; k < all.size() && !entry; ++k) {
            const Entry& candidate = all[(next_ + k) % all.size()];
            if (only_.empty() || only_ == candidate.name) {
                entry = &candidate;
                next_ = (next_ + k + 1) % all.size();
            }
        }
        // A name that matches no row ends here, and the search is repeated two seconds later.
        if (!entry) return;
        // The opening scene is side 0, so the first one brought in is side 1 and the two keep
        // alternating.
        side_ = 1 - side_;
        Ref<CCTransitionScene> transition = entry->make(1.5f, sideScene(side_, entry->name).get());
        // next_ has already moved on, so a row that yields no transition is passed over rather
        // than tried again.
        if (!transition) return;
        sayTransition(std::string("transition ") + entry->name);
        CCDirector::sharedDirector()->replaceScene(transition.get());
    }

  private:
    std::string only_;
    size_t next_ = 0;
    int side_ = 0;
    float elapsed_ = 0;
    bool started_ = false;
};
} // namespace

Ref<CCScene> makeTransitionsScene() {
    // Static, so that the cycle outlives this call: the scheduler is given a plain pointer to it.
    // The interval of 0 asks for a call on every frame, and tick counts the seconds itself.
    static Ref<TransitionCycle> cycle = makeRef<TransitionCycle>();
    CCScheduler::sharedScheduler()->scheduleSelector(CC_SCHEDULE_SELECTOR(cycle.get(), TransitionCycle::tick),
                                                     cycle.get(), 0, false);
    return sideScene(0, "scene transitions");
}
