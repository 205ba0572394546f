#pragma once
// The main menu as far as the front end exists yet: the sky and the game's logo, without buttons.
#include "orrery/nodes/CCLayer.h"

namespace pello {

class MainMenu : public CCLayer {
  public:
    static Ref<MainMenu> node() { return makeAutoreleased<MainMenu>(); }
    MainMenu();
};

} // namespace pello
