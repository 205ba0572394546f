#pragma once
// The main menu as far as the front end exists yet: the sky, the game's logo and a play control
// that starts a standard run.
#include "orrery/nodes/CCLayer.h"

namespace pello {

class MainMenu : public CCLayer {
  public:
    static Ref<MainMenu> node() { return makeAutoreleased<MainMenu>(); }
    MainMenu();
    // The control that starts a standard run (a child of the menu).
    CCNode* playItem() const { return playItem_; }

  private:
    void addPlayControl(CGSize win);
    CCNode* playItem_ = nullptr;
};

} // namespace pello
