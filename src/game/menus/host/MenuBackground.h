#pragma once
// The menu host's moving background: the menu parallax ("MenuParallax.plist") seen through what
// the host asks of it, its simulated position and its cut at the window's right edge. When the
// layout cannot be read, a sky of the game's palette stands in.
#include "orrery/nodes/CCNode.h"

namespace pello {

class MenuBackground : public Object {
  public:
    using Maker = Ref<MenuBackground> (*)(const std::string& fileName);
    // The background of the layout file, from the installed maker or else the sky.
    static Ref<MenuBackground> backgroundFromFile(const std::string& fileName);
    // Replaces the maker (tests); the default reads the parallax layout.
    static void setMaker(Maker maker);

    virtual CCNode* node() const = 0;
    virtual void setSimulatedPosition(CGPoint position) = 0;
    virtual CGPoint simulatedPosition() const = 0;
    virtual void cutToTheRightOfScreenX(float x) = 0;
};

} // namespace pello
