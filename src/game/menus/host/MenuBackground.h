#pragma once
// The menu host's moving background: the menu parallax ("MenuParallax.plist") seen through what
// the host asks of it, its simulated position and its cut at the window's right edge. When the
// layout cannot be read, a sky of the game's palette stands in.
#include "orrery/nodes/CCNode.h"

namespace pello {

class MenuBackground : public Object {
  public:
    // The parallax scene of the layout file (ParallaxMenuBackground), or else the sky.
    static Ref<MenuBackground> backgroundFromFile(const std::string& fileName);

    virtual CCNode* node() const = 0;
    virtual void setSimulatedPosition(CGPoint position) = 0;
    virtual CGPoint simulatedPosition() const = 0;
    virtual void cutToTheRightOfScreenX(float x) = 0;
};

} // namespace pello
