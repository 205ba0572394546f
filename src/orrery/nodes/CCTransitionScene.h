#pragma once
// The base of the engine's scene transitions: a scene the director runs in place of the outgoing
// scene for a fixed time. It draws both scenes, tells them of the life cycle in the order the
// director expects (the director asks only whether a scene is a transition: switching to one
// leaves the outgoing scene entered, switching away from one does not enter the incoming scene
// again), and at `finish` hands the director over to the incoming scene.
//
// Touches are off while any transition lives: from its construction (and again when it enters)
// until its hand-over, and they come back when it exits or is destroyed, so a transition dropped,
// replaced or never run cannot leave the game deaf. One transition at a time: making one while
// another runs is refused (logged, none made). A transition never given its scenes (made without
// initWithDuration) behaves as a plain scene.
#include "orrery/actions/CCActionInterval.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/ccUtils.h"

class CCTransitionScene : public CCScene {
  public:
    // None (logged) while another transition runs.
    static Ref<CCTransitionScene> transitionWithDuration(float duration, CCScene* scene);
    CCTransitionScene() = default;
    ~CCTransitionScene() override;

    // Asserts "Argument scene must be non-nil" and "Incoming scene must be different from the
    // outgoing scene"; false when another transition runs.
    virtual bool initWithDuration(float duration, CCScene* scene);

    void draw() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Ends the animation: both scenes back at rest, the hand-over scheduled for this tick.
    void finish();
    // The hand-over: the director replaces this transition with the incoming scene.
    void setNewScene(float dt);
    void hideOutShowIn();

    CCScene* inScene() const { return inScene_.get(); }
    CCScene* outScene() const { return outScene_.get(); }
    float duration() const { return duration_; }
    bool isInSceneOnTop() const { return inSceneOnTop_; }

    // Makes a transition of class T from a duration and a scene; none when refused.
    template <class T> static Ref<T> make(float duration, CCScene* scene) {
        Ref<T> made = makeRef<T>();
        if (!made->initWithDuration(duration, scene)) return nullptr;
        return ccAutoreleased(made);
    }

  protected:
    // Chooses the draw order; the last step of construction.
    virtual void sceneOrder();

    Ref<CCScene> inScene_;
    Ref<CCScene> outScene_;
    float duration_ = 0;
    bool inSceneOnTop_ = true;
    bool sendCleanupToScene_ = false;

  private:
    void holdTouches();
    void releaseTouches();
    bool holdingTouches_ = false;
};

// The transitions whose turn has a sense (the flips).
class CCTransitionSceneOriented : public CCTransitionScene {
  public:
    static Ref<CCTransitionSceneOriented> transitionWithDuration(float duration, CCScene* scene,
                                                                 int orientation);
    bool initWithDuration(float duration, CCScene* scene, int orientation);
    using CCTransitionScene::initWithDuration;
    int orientation() const { return orientation_; }

    template <class T> static Ref<T> make(float duration, CCScene* scene, int orientation) {
        Ref<T> made = makeRef<T>();
        if (!made->initWithDuration(duration, scene, orientation)) return nullptr;
        return ccAutoreleased(made);
    }

  protected:
    int orientation_ = 0;
};

// Transitions that wrap their main action in an easing action.
class CCTransitionEaseScene {
  public:
    virtual ~CCTransitionEaseScene() = default;
    virtual Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) = 0;
};
