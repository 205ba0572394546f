#pragma once
// An entry of the level-up list: the coins it pays and what every kind shares when it runs. The
// coins read from the table stay as they are; each showing raises them through the active
// level-up skill into the coins of that showing only, so an entry handed out again pays the same.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/interfaces/BankInterface.h"
#include "game/shell/interfaces/LevelUpProtocols.h"

#include <string>

namespace pello {

class ProgressManager;
class RewardPopup;

class LevelUpObject : public LevelUpEntry {
  public:
    static constexpr int kDefaultCoins = 1000;
    // The z at which a reward pop-up sits on its screen.
    static constexpr int kPopupZ = 1001;

    // Reads "coins" (absent or 0: 1000); the kinds read "index" too. `manager` is not held (it
    // lives for the process); without one the level is raised on the shared savegame.
    virtual void initObjWithValues(const Dictionary* values, ProgressManager* manager);

    // The name that the table's "type" gives this kind.
    virtual const char* className() const = 0;

    // The table's coins, and the coins of the current showing (the table's coins until shown).
    int coinsAwarded() const { return coinsAwarded_; }
    int coinsOfShowing() const { return coinsOfShowing_; }
    RewardPopup* popup() const { return popup_.get(); }

  protected:
    // The coins of a new showing: the table's coins, raised by the active level-up skill.
    int raiseCoinsForShowing();
    // Puts the pop-up on the target at kPopupZ; false (and logged) without a target or pop-up.
    bool presentPopup(CCNode* target, RewardPopup* popup);
    void payCoins();
    void performCharacterLevelUp();
    void exitPopup();

    int coinsAwarded_ = kDefaultCoins;
    int coinsOfShowing_ = kDefaultCoins;
    ProgressManager* progressManager_ = nullptr; // not held: the manager outlives its entries
    BankInterface* bank_ = nullptr;              // the process's bank
    WeakRef<CCNode> target_;                     // not held: the pop-up is its child
    WeakRef<RewardPopup> popup_;                 // not held: the pop-up holds this entry
};

} // namespace pello
