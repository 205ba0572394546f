#pragma once
// The blue kind: the standard button with the "GenericBlueButton" artwork.
#include "game/ui/buttons/WendmoorsGenericButton.h"

namespace pello {

class BlueGenericButton : public WendmoorsGenericButton {
  public:
    PELLO_GENERIC_BUTTON_CONSTRUCTORS(BlueGenericButton)

    std::string buttonPrefix() const override { return "GenericBlueButton"; }
};

} // namespace pello
