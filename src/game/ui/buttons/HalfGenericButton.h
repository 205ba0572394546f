#pragma once
// Consumable list cells: the standard button with the "ConsumablesMenuButton" artwork.
#include "game/ui/buttons/WendmoorsGenericButton.h"

namespace pello {

class HalfGenericButton : public WendmoorsGenericButton {
  public:
    PELLO_GENERIC_BUTTON_CONSTRUCTORS(HalfGenericButton)

    std::string buttonPrefix() const override { return "ConsumablesMenuButton"; }
};

} // namespace pello
