#pragma once
// The unlock shop: one row per entry of the enciphered "unlockShopList" table (the consumables
// and the extra consumable slots), each bought level by level for coins.
#include "game/menus/shop/ShopListMenu.h"
#include "game/menus/shop/UnlockListButton.h"

#include <vector>

namespace pello {

class UnlockShopListMenu : public ShopListMenu, public UnlockListButtonDelegate {
  public:
    static constexpr const char* kTableName = "unlockShopList";

    static Ref<UnlockShopListMenu> node();
    bool init() override;
    void transitionEnded() override;
    void prepareDeletion() override;

    void setupUnlockList();
    void unlockedItemWithCost(int coins) override;

    const std::vector<UnlockListButton*>& rows() const { return rows_; }

  private:
    std::vector<UnlockListButton*> rows_; // cells of the list
};

} // namespace pello
