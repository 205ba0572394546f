#pragma once
// The four kinds of level-up rewards as the results screen dispatches them, tested in this
// order: consumable, slot, suit, coins. An entry that cannot grant its reward calls `failed` at
// once; otherwise it shows its reward pop-up on the target node and, when the player confirms,
// pays its coins, grants the reward, raises the player's level and calls `succeeded`.
#include "foundation/objects/Object.h"
#include "game/shell/ServiceObject.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"

#include <functional>
#include <string>

class CCNode;

namespace pello {

class BankInterface;

// An entry of the level-up list (run progression).
class LevelUpEntry : public Object {};

class LevelUpConsumableProtocol {
  public:
    virtual ~LevelUpConsumableProtocol() = default;
    // `consumables` is not held (an entry skips it once gone); `succeeded` gets the coins awarded
    // and the consumable's name.
    virtual void executeLevelUp(const ServiceObject<Object, ConsumablesManagerInterface>& consumables,
                                BankInterface* bank, CCNode* target,
                                std::function<void(int coins, const std::string& consumable)> succeeded,
                                std::function<void()> failed) = 0;
};

class LevelUpSlotProtocol {
  public:
    virtual ~LevelUpSlotProtocol() = default;
    virtual void executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                                std::function<void(int coins)> succeeded, std::function<void()> failed) = 0;
};

class LevelUpSuitProtocol {
  public:
    virtual ~LevelUpSuitProtocol() = default;
    virtual void executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                                std::function<void(int coins, int suitId)> succeeded,
                                std::function<void()> failed) = 0;
};

class LevelUpCoinsProtocol {
  public:
    virtual ~LevelUpCoinsProtocol() = default;
    virtual void executeLevelUp(BankInterface* bank, CCNode* target, std::function<void(int coins)> succeeded,
                                std::function<void()> failed) = 0;
};

} // namespace pello
