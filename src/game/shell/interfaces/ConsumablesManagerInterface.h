#pragma once
// What the run, the screens, the shop, the level-ups and the missions ask of the consumables
// manager (run progression). `Manager::initConsumablesManager` makes it through the service table
// (GameServices::consumablesManager); until then there is none.
#include "game/shell/interfaces/ConsumableInterface.h"

#include <string>
#include <vector>

namespace pello {

class ConsumablesManagerInterface {
  public:
    virtual ~ConsumablesManagerInterface() = default;
    // The consumable under its table key ("Boost", case-sensitive), or none.
    virtual ConsumableInterface* getConsumableWithName(const std::string& key) const = 0;
    // Amplifier, JewelBox, Boost, Revive, Magnet: the consumables screen's order. The manager
    // keeps its consumables for its whole life.
    virtual std::vector<ConsumableInterface*> getAllConsumables() const = 0;
    virtual std::vector<ConsumableInterface*> getActiveConsumables() const = 0;
    virtual void clearActiveConsumables() = 0;
    virtual bool existsUnlockedConsumables() const = 0;
    // One level up (saved); takes no coins.
    virtual void increaseLevelOfConsumable(ConsumableInterface* consumable) = 0;

    // The central game object's manager, or none before the consumables screen made it.
    static ConsumablesManagerInterface* ofManager();
};

} // namespace pello
