#pragma once
// The transitions that turn the scenes like a card, by orbiting each scene's camera: the outgoing
// scene turns away during the first half, the incoming one turns in during the second. The zoom
// variants also shrink the outgoing scene to half size and grow the incoming one from it. Made
// with CCTransitionSceneOriented::make<Class>(duration, scene, orientation).
#include "orrery/nodes/CCTransitionScene.h"

class CCTransitionFlipX : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
class CCTransitionFlipY : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
class CCTransitionFlipAngular : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
class CCTransitionZoomFlipX : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
class CCTransitionZoomFlipY : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
class CCTransitionZoomFlipAngular : public CCTransitionSceneOriented {
  public:
    void onEnter() override;
};
