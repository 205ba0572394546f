#pragma once
// What offers a consumable to the consumables screen's slots: the list row of a consumable. The
// slots hold the container (an Object) while its consumable sits in one of them.
#include "foundation/Geometry.h"
#include "game/shell/interfaces/ConsumableInterface.h"

namespace pello {

class ConsumableContainerProtocol {
  public:
    virtual ~ConsumableContainerProtocol() = default;
    virtual ConsumableInterface* consumable() const = 0;
    virtual void setConsumable(ConsumableInterface* consumable) = 0;
    // Where the container's icon is, in world space: the equip flight starts there.
    virtual CGPoint iconWorldPosition() = 0;
    // The selection was refused or failed: back to the unselected look.
    virtual void abortSelection() = 0;
    // The consumable left its slot: back to the unselected look.
    virtual void removedConsumable() = 0;
    // Sent every frame while the consumable sits in a slot.
    virtual void forceSelection() = 0;
};

} // namespace pello
