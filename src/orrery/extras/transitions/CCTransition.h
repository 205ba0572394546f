#pragma once
// The transitions that move the two scenes with plain node actions: move in, slide in, roto-zoom,
// jump-zoom and shrink-grow. Each is made with CCTransitionScene::make<Class>(duration, scene).
#include "orrery/nodes/CCTransitionScene.h"

class CCTransitionRotoZoom : public CCTransitionScene {
  public:
    void onEnter() override;
};

class CCTransitionJumpZoom : public CCTransitionScene {
  public:
    void onEnter() override;
};

// The incoming scene moves in over the still outgoing one; L, R, T, B name where it comes from.
class CCTransitionMoveInL : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    virtual Ref<CCActionInterval> action();
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;
    virtual void initScenes();
};
class CCTransitionMoveInR : public CCTransitionMoveInL {
  public:
    void initScenes() override;
};
class CCTransitionMoveInT : public CCTransitionMoveInL {
  public:
    void initScenes() override;
};
class CCTransitionMoveInB : public CCTransitionMoveInL {
  public:
    void initScenes() override;
};

// Both scenes slide together by one screen, overlapping by half a point.
class CCTransitionSlideInL : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    virtual void initScenes();
    virtual Ref<CCActionInterval> action();
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;

  protected:
    void sceneOrder() override;
};
class CCTransitionSlideInR : public CCTransitionSlideInL {
  public:
    void initScenes() override;
    Ref<CCActionInterval> action() override;

  protected:
    void sceneOrder() override;
};
class CCTransitionSlideInT : public CCTransitionSlideInL {
  public:
    void initScenes() override;
    Ref<CCActionInterval> action() override;

  protected:
    void sceneOrder() override;
};
class CCTransitionSlideInB : public CCTransitionSlideInL {
  public:
    void initScenes() override;
    Ref<CCActionInterval> action() override;

  protected:
    void sceneOrder() override;
};

class CCTransitionShrinkGrow : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;
};
