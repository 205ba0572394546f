/*
 * Builds the unlock shop's list from its enciphered table and relays what the rows spend to the
 * coin counter. Each usable entry becomes an UnlockListButton with this menu as its delegate;
 * unusable entries are left out. rows_ keeps plain pointers to those buttons, so that the entrance
 * animation can reach them once the transition ends, until prepareDeletion drops them.
 */
#include "game/menus/shop/UnlockShopListMenu.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/utils/BundleUtils.h"

namespace pello {

Ref<UnlockShopListMenu> UnlockShopListMenu::node() {
    Ref<UnlockShopListMenu> menu = makeAutoreleased<UnlockShopListMenu>();
    menu->init();
    return menu;
}

bool UnlockShopListMenu::init() {
    if (!ShopListMenu::init()) return false;
    setupUnlockList();
    return true;
}

void UnlockShopListMenu::setupUnlockList() {
    const float ds = deviceScale;
    std::string path = Utils::bundlePathForResource(kTableName, "plist");
    Ref<Array> table = path.empty() ? nullptr : Decrypt::arrayByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table)
        logLine(LogLevel::Warning,
                "UnlockShopListMenu: the table \"unlockShopList\" cannot be read; the shop is empty");
    rows_.clear();
    std::vector<ListButton*> rows;
    if (table) {
        // Counts skipped entries too, so a logged position is the index in the table: if entry 0
        // is no dictionary, a missing type in the next one is reported at 1.
        int position = -1;
        for (const Value& value : *table) {
            ++position;
            Dictionary* entry = value.dictionary();
            if (!entry) {
                logLine(LogLevel::Warning,
                        "UnlockShopListMenu: an entry of \"unlockShopList\" is not a dictionary; skipped");
                continue;
            }
            if (!entry->valueForKey("type").string()) {
                TableEntryReader(entry, kTableName, std::to_string(position))
                    .reportUnusable("type", "a text");
                continue;
            }
            Ref<UnlockListButton> row = UnlockListButton::buttonWithSize(
                CGSizeMake(UnlockListButton::kWidth * ds, UnlockListButton::kHeight * ds), entry, this);
            // buttonWithSize has already logged the reason.
            if (!row) continue;
            rows_.push_back(row.get());
            rows.push_back(row.get());
        }
    }
    if (shopText_) shopText_->setString(text("unlockShopMenu_title"));
    if (!rows.empty()) setupListWithItemArray(rows);
}

void UnlockShopListMenu::transitionEnded() {
    ShopListMenu::transitionEnded();
    for (UnlockListButton* row : rows_)
        row->enterAnimation();
}

void UnlockShopListMenu::prepareDeletion() {
    // Cleared before the base class takes its turn, as the pointers do not keep the buttons alive.
    rows_.clear();
    ShopListMenu::prepareDeletion();
}

void UnlockShopListMenu::unlockedItemWithCost(int coins) {
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, false, coins);
}

} // namespace pello
