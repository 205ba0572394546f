#pragma once
// Owns the five consumables, made from the enciphered table "consumables" through a fixed
// registry of the five kinds (a key that names none of them is logged and skipped). Made once,
// when the consumables screen is first built (Manager::initConsumablesManager); its set of
// consumables never changes afterwards, only their levels and active flags.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/progression/consumables/Consumable.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"

#include <string>
#include <utility>
#include <vector>

namespace pello {

class ConsumablesManager : public Object, public ConsumablesManagerInterface {
  public:
    static constexpr const char* kTableName = "consumables";

    // Reads the bundle table.
    ConsumablesManager();
    // Reads a table already at hand (tests, tools); none gives a manager without consumables.
    explicit ConsumablesManager(const Dictionary* table);

    // The table keys of the five kinds, in the screen's order.
    static const std::vector<std::string>& kindNames();
    // A new consumable of the kind that the key names ("Boost"), or none.
    static Ref<Consumable> createConsumableNamed(const std::string& key);

    void loadConsumablesFrom(const std::string& path);
    void loadConsumablesFromDictionary(const Dictionary* table);

    ConsumableInterface* getConsumableWithName(const std::string& key) const override;
    std::vector<ConsumableInterface*> getAllConsumables() const override;
    std::vector<ConsumableInterface*> getActiveConsumables() const override;
    void clearActiveConsumables() override;
    bool existsUnlockedConsumables() const override;
    void increaseLevelOfConsumable(ConsumableInterface* consumable) override;

  private:
    // In the table's key order.
    std::vector<std::pair<std::string, Ref<Consumable>>> consumables_;
};

} // namespace pello
