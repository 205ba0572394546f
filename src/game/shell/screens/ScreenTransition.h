#pragma once
// The fading switch between screens: covers the running screen with black, drops it, optionally
// loads a resource state one step per frame, builds the new screen through a bound call, and
// uncovers it. Made once by the menu manager and reused for every switch.
#include "foundation/objects/Callable.h"
#include "orrery/nodes/CCScene.h"

#include <string>

namespace pello {

// A scene that takes the transition's frame time while the transition draws it (the screens'
// plain scenes do not).
class TickingScene {
  public:
    virtual ~TickingScene() = default;
    virtual void tick(float dt) = 0;
};

class ScreenTransition : public CCScene {
  public:
    enum State { kStateFadingIn = 0, kStateBuilding = 1, kStateFadingOut = 2, kStateIdle = 4 };
    static constexpr float kCoverFadeDuration = 0.4f;
    static constexpr float kTextFadeDuration = 0.3f;
    static constexpr int kTextTag = 1;

    static Ref<ScreenTransition> create();
    ScreenTransition();

    // Starts a switch whose bound call answers the new screen's layer, after changing to the
    // resource state (empty for none), showing the text (none for no text) while loading. A
    // request made after the transition has become the running scene, before it has ended, is
    // refused (logged): the switch under way would otherwise take the transition as its old scene.
    // Answers whether the switch was started.
    bool invoke(Invocation* call) { return invoke(call, "", nullptr); }
    bool invoke(Invocation* call, const std::string& resourceState) {
        return invoke(call, resourceState, nullptr);
    }
    bool invoke(Invocation* call, const std::string& resourceState, const std::string* text);

    void draw() override;
    // Every frame during a switch: runs the callback once the cover's fade has ended, then passes
    // the frame time to the scene drawn under the cover.
    void tick(float dt);
    // Gives `scene` the frame time when it takes it.
    void callTick(CCScene* scene, float dt);
    // Unschedules every step of the sequence.
    void forceStop();
    // Drops a switch in progress and the screens it holds (the pending call holds the menu
    // manager, which holds this transition): for a game object that goes away mid-switch.
    void abandon();

    CCScene* oldScene() const { return oldScene_.get(); }
    CCScene* targetScene() const { return targetScene_.get(); }
    int state() const { return state_; }
    CCNode* colorLayer() const { return colorLayer_.get(); }
    CCNode* textHolder() const { return delegateNode_; }

  private:
    void firstStageComplete();
    void barFadeInComplete();
    void doLoad(float dt);
    void doCall(float dt);
    void transitionOut(float dt);
    void secondStageComplete();
    // A node that passes its opacity to its children: the UI toolkit's, from the service table.
    static Ref<CCNode> makeOpacityHolder();

    Ref<Invocation> invocation_;
    std::string resourceState_;
    Ref<CCNode> colorLayer_;
    Ref<CCScene> oldScene_;
    Ref<CCScene> targetScene_;
    void (ScreenTransition::*callback_)() = nullptr;
    bool visitOldScene_ = false;
    int state_ = kStateIdle;
    CCNode* delegateNode_ = nullptr; // a child of the transition, which holds it
};

} // namespace pello
