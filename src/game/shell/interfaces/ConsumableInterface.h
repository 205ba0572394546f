#pragma once
// A consumable (Boost, Magnet, JewelBox, Amplifier, Revive) as the run, the screens, the shop and
// the missions see it. The run progression's consumables implement it; the run's game layer asks
// it for its value when a run starts with it equipped.
#include "game/shell/interfaces/UnlockableProtocol.h"

#include <string>

namespace pello {

class ConsumableInterface : public UnlockableProtocol {
  public:
    static constexpr int kMaxLevel = 4;

    // The table key in lower case: "boost", "magnet", "jewelbox", "amplifier", "revive".
    virtual const std::string& name() const = 0;
    virtual const std::string& iconName() const = 0;
    // 0 (locked) to 4.
    virtual int currentLevel() const = 0;
    // Equipped for the coming run.
    virtual bool active() const = 0;
    virtual void setActive() = 0;
    virtual void reset() = 0;
    // At the run's start: posts "USE_CONSUMABLE" and the kind's event, hooks into the run, and
    // marks the consumable active.
    virtual void activate() = 0;
    // The name that the events carry under "consumable".
    virtual std::string notificationName() const = 0;

    // The value of a level (a level outside the table reads the last value) and of the current one.
    virtual float valueForLevel(int level) const = 0;
    virtual float valueForCurrentLevel() const = 0;
    // The value as the player reads it (a fraction as a whole percent).
    virtual float readableValue(float value) const = 0;
    virtual float upgradeIncrementValue() const = 0;

    // Texts (localised; a missing text shows its key).
    virtual std::string nameText() const = 0;
    virtual std::string genericDescriptionText() const = 0;
    virtual std::string unlockDescriptionText() const = 0;
    virtual std::string valueDescritionTextForLevel(int level) const = 0;
    virtual std::string valueDescritionText() const = 0;
    virtual std::string upgradeIncrementText() const = 0;
};

} // namespace pello
