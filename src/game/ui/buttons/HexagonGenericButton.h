#pragma once
// Message-box and pop-up buttons and list cells: the standard button with the "GenericHexagonButton" artwork.
#include "game/ui/buttons/WendmoorsGenericButton.h"

namespace pello {

class HexagonGenericButton : public WendmoorsGenericButton {
  public:
    PELLO_GENERIC_BUTTON_CONSTRUCTORS(HexagonGenericButton)

    std::string buttonPrefix() const override { return "GenericHexagonButton"; }
};

} // namespace pello
