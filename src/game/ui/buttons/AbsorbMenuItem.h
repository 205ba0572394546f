#pragma once
// A huge item that does nothing when pressed: put into a menu above everything else it swallows
// every touch that no other item of the menu takes (modal boxes and pop-ups).
#include "game/ui/buttons/CallbackButtonMenuItem.h"

namespace pello {

class AbsorbMenuItem : public CallbackButtonMenuItem {
  public:
    static Ref<AbsorbMenuItem> node();
    AbsorbMenuItem();

    void absorb(Object*) {}
    void click(Object*) {}
};

} // namespace pello
