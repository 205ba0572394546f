#pragma once
// A level-up reward that upgrades a consumable by one level ("index": the level the reward brings
// the consumable to). It fails when the consumable stands at that level or above, when the level
// is beyond the consumable's maximum, or when there is no such consumable. The base has no
// consumable of its own; the five kinds name theirs.
#include "game/progression/levelup/LevelUpObject.h"
#include "game/shell/interfaces/ConsumableInterface.h"

namespace pello {

class LevelUpConsumable : public LevelUpObject, public LevelUpConsumableProtocol {
  public:
    void initObjWithValues(const Dictionary* values, ProgressManager* manager) override;

    void executeLevelUp(const ServiceObject<Object, ConsumablesManagerInterface>& consumables,
                        BankInterface* bank, CCNode* target,
                        std::function<void(int coins, const std::string& consumable)> succeeded,
                        std::function<void()> failed) override;
    void presentPopupForConsumable(ConsumableInterface* consumable);
    void dismissPopupWithSuccess(ConsumableInterface* consumable);

    // The consumable's table key ("Boost").
    const std::string& type() const { return type_; }
    int consumableLevel() const { return consumableLevel_; }

  protected:
    explicit LevelUpConsumable(std::string type) : type_(std::move(type)) {}

  private:
    std::string type_;
    int consumableLevel_ = 0;
    // The consumables manager, not held: used only while `source_` is alive.
    WeakRef<Object> source_;
    ConsumablesManagerInterface* consumables_ = nullptr;
    ConsumablesManagerInterface* consumables() const { return source_.get() ? consumables_ : nullptr; }
    std::function<void(int, const std::string&)> succeeded_;
    bool showing_ = false;
};

} // namespace pello
