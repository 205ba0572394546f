#pragma once
// A level-up reward that unlocks a suit ("index": the suit's id). It fails when the suit is owned.
#include "game/progression/levelup/LevelUpObject.h"
#include "game/shell/interfaces/LevelUpSuitManagerDelegate.h"

namespace pello {

class LevelUpSuit : public LevelUpObject, public LevelUpSuitProtocol {
  public:
    static constexpr const char* kClassName = "LevelUpSuit";
    const char* className() const override { return kClassName; }
    void initObjWithValues(const Dictionary* values, ProgressManager* manager) override;

    // The data source is a LevelUpSuitManagerDelegate (the savegame).
    void executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                        std::function<void(int coins, int suitId)> succeeded,
                        std::function<void()> failed) override;
    void presentPopupForSuit(int suitId, const std::string& icon, const std::string& name,
                             const std::string& description);
    void dismissPopupWithSuccess();

    int suitId() const { return suitId_; }

  private:
    int suitId_ = 0;
    WeakRef<Object> source_; // not held
    std::function<void(int, int)> succeeded_;
    bool showing_ = false;
};

} // namespace pello
