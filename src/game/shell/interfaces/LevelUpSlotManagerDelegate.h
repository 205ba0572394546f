#pragma once
// What a slot reward of the level-up list asks of the consumables screen's slots (front-end
// menus). Slot numbers: `isSlotLocked` takes 1 or 2 (the second or third slot), the others 1 to 3.
#include "foundation/Callable.h"

namespace pello {

class LevelUpSlotManagerDelegate {
  public:
    virtual ~LevelUpSlotManagerDelegate() = default;
    virtual bool isSlotLocked(int slot) = 0;
    virtual bool hasSlotsToUnlock() = 0;
    // Unlocks the first locked slot: its number 1 to 3, or -1 when none is locked.
    virtual int unlockOneSlot() = 0;
    // That slot plays its unlock animation, then fires the invocation; other numbers do nothing.
    virtual void startUnlockAnimationForIndex(int slot, Invocation* callback) = 0;
};

} // namespace pello
