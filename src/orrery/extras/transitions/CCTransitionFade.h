#pragma once
// The transitions through colour: a fade through a colour layer that covers the swap, and a
// cross-fade of snapshots of both scenes taken as it starts.
#include "orrery/nodes/CCTransitionScene.h"

inline constexpr int kSceneFade = int(0xFADEFADE);

class CCTransitionFade : public CCTransitionScene {
  public:
    // Black when made through CCTransitionScene::make.
    static Ref<CCTransitionFade> transitionWithDuration(float duration, CCScene* scene, ccColor3B color);
    static Ref<CCTransitionFade> transitionWithDuration(float duration, CCScene* scene);
    bool initWithDuration(float duration, CCScene* scene, ccColor3B color);
    using CCTransitionScene::initWithDuration;
    void onEnter() override;
    void onExit() override;
    ccColor4B color() const { return color_; }

  private:
    // The alpha stays 0: the layer's opacity comes from the fade-in.
    ccColor4B color_{0, 0, 0, 0};
};

class CCTransitionCrossFade : public CCTransitionScene {
  public:
    void draw() override;
    void onEnter() override;
    void onExit() override;
};
