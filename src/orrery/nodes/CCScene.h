#pragma once
// The root node of a screen: the window's size, anchor point at its centre, the anchor point not
// placed at the position (so a scene at (0, 0) covers the window).
#include "orrery/nodes/CCNode.h"

class CCScene : public CCNode {
  public:
    static Ref<CCScene> node();
    CCScene();
};
