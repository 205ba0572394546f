#pragma once
// The transitions that take a scene apart through a grid effect or a progress timer: tiles turned
// off, split columns and rows, fading tile fronts, the page turn and the radial wipes.
#include "orrery/nodes/CCTransitionScene.h"

class CCGridAction;

// A grid of 12 rows and as many columns as the window's aspect gives (16 x 12 at 1024 x 768).
ccGridSize ccTransitionTileGrid();

class CCTransitionTurnOffTiles : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;

  protected:
    void sceneOrder() override;
};

class CCTransitionSplitCols : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    virtual Ref<CCActionInterval> action();
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;
};
class CCTransitionSplitRows : public CCTransitionSplitCols {
  public:
    Ref<CCActionInterval> action() override;
};

class CCTransitionFadeTR : public CCTransitionScene, public CCTransitionEaseScene {
  public:
    void onEnter() override;
    virtual Ref<CCActionInterval> actionWithSize(ccGridSize size);
    Ref<CCActionInterval> easeActionWithAction(CCActionInterval* action) override;

  protected:
    void sceneOrder() override;
};
class CCTransitionFadeBL : public CCTransitionFadeTR {
  public:
    Ref<CCActionInterval> actionWithSize(ccGridSize size) override;
};
class CCTransitionFadeUp : public CCTransitionFadeTR {
  public:
    Ref<CCActionInterval> actionWithSize(ccGridSize size) override;
};
class CCTransitionFadeDown : public CCTransitionFadeTR {
  public:
    Ref<CCActionInterval> actionWithSize(ccGridSize size) override;
};

class CCTransitionPageTurn : public CCTransitionScene {
  public:
    // Backwards: the incoming scene uncurls onto the outgoing one.
    static Ref<CCTransitionPageTurn> transitionWithDuration(float duration, CCScene* scene, bool backwards);
    bool initWithDuration(float duration, CCScene* scene, bool backwards);
    using CCTransitionScene::initWithDuration;
    void onEnter() override;
    Ref<CCActionInterval> actionWithSize(ccGridSize size);
    bool backwards() const { return back_; }

  protected:
    void sceneOrder() override;

  private:
    bool back_ = false;
};

inline constexpr int kSceneRadial = 0xc001;

// A snapshot of the outgoing scene wiped away by a sweeping radius over the live incoming scene.
class CCTransitionRadialCCW : public CCTransitionScene {
  public:
    void onEnter() override;
    void onExit() override;

  protected:
    void sceneOrder() override;
    virtual int radialType() const;
};
class CCTransitionRadialCW : public CCTransitionRadialCCW {
  protected:
    int radialType() const override;
};
