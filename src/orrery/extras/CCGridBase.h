#pragma once
// The base of the grid effects drawn around a node. A node asks whether its grid is active and
// brackets its drawing with beforeDraw and afterDraw; the concrete grids render the node into a
// texture and draw it deformed.
#include "foundation/Ref.h"

class CCNode;

class CCGridBase : public Object {
  public:
    bool active() const { return active_; }
    virtual void setActive(bool active) { active_ = active; }
    // Starts rendering into the grid's texture.
    virtual void beforeDraw() {}
    // Ends rendering into the texture and draws the grid for the node.
    virtual void afterDraw(CCNode* target) {}

  protected:
    bool active_ = false;
};
