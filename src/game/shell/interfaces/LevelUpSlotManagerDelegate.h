#pragma once
// What a slot reward of the level-up list asks of the consumables screen's slot buttons. Slots
// are numbered 0 to 2; the two that can be locked are 1 and 2.
#include <functional>

namespace pello {

class LevelUpSlotManagerDelegate {
  public:
    virtual ~LevelUpSlotManagerDelegate() = default;
    // Whether slot 1 or 2 is still locked; any other number answers false.
    virtual bool isSlotLocked(int slot) = 0;
    virtual bool hasSlotsToUnlock() = 0;
    // Opens the first locked slot and answers its number, or -1 when none is locked.
    virtual int unlockOneSlot() = 0;
    // The slot button of that number (1 to 3) plays its unlock animation, then calls `ended`;
    // other numbers do nothing.
    virtual void startUnlockAnimationForIndex(int button, std::function<void()> ended) = 0;
};

} // namespace pello
