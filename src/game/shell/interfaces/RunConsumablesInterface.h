#pragma once
// What the run asks of the consumables manager (run progression, Manager::consumablesManager):
// the value of a consumable for the revive boost, and the clearing of the active consumables
// when the player restarts a run.
#include <string>

namespace pello {

class RunConsumablesInterface {
  public:
    virtual ~RunConsumablesInterface() = default;
    // The named consumable's value at its current level; false when the manager has no such
    // consumable (the value is then left alone).
    virtual bool valueForCurrentLevelOfConsumable(const std::string& name, float* value) const = 0;
    virtual void clearActiveConsumables() = 0;
};

} // namespace pello
