#pragma once
// The base of the engine's scene transitions. The director asks only whether a scene is one:
// switching to a transition leaves the outgoing scene running (the transition exits it), and
// switching away from one does not enter the incoming scene (the transition already did).
#include "orrery/nodes/CCScene.h"

class CCTransitionScene : public CCScene {
  public:
    CCTransitionScene() = default;
};
