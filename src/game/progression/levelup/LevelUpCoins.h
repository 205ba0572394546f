#pragma once
// A level-up reward of coins only. It cannot fail, which makes it the entry that may end the list
// and the one paid when no other entry of the list can be applied.
#include "game/progression/levelup/LevelUpObject.h"

namespace pello {

class LevelUpCoins : public LevelUpObject, public LevelUpCoinsProtocol {
  public:
    static constexpr const char* kClassName = "LevelUpCoins";
    const char* className() const override { return kClassName; }

    void executeLevelUp(BankInterface* bank, CCNode* target, std::function<void(int coins)> succeeded,
                        std::function<void()> failed) override;
    void presentPopupForCoins();
    void dismissPopupWithSuccess();

  private:
    std::function<void(int)> succeeded_;
    bool showing_ = false;
};

} // namespace pello
