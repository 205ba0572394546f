/*
 * Sells two extra slots as one upgradable item whose level is worked out from two savegame flags.
 * Prices come from the shop entry at construction, while the cached level is only a copy that
 * readLevel refreshes. An upgrade sets one flag and writes the savegame, so the next reading finds
 * the new level.
 */
#include "game/progression/consumables/Slot.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"

#include <algorithm>
#include <limits>

namespace pello {

namespace {
std::string text(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}
} // namespace

Slot::Slot(const Dictionary* shopEntry) {
    setLevel(shopEntry);
}

void Slot::setLevel(const Dictionary* shopEntry) {
    unlockCost_ = TableEntryReader(shopEntry, "unlockShopList", kName).readPrices("unlockCost");
    if (unlockCost_.size() < static_cast<std::size_t>(kMaxLevel))
        logLine(LogLevel::Warning, "unlockShopList.plist: the slot item has %zu of its %d prices",
                unlockCost_.size(), kMaxLevel);
    readLevel();
}

// The slots count in order: with only the second flag set the level is still 0.
int Slot::levelForFlags(bool unlockedSlot1, bool unlockedSlot2) {
    if (!unlockedSlot1) return 0;
    return unlockedSlot2 ? 2 : 1;
}

void Slot::readLevel() {
    Savegame* savegame = Savegame::sharedSavegame();
    currentLevel_ = levelForFlags(savegame->unlockedSlot1(), savegame->unlockedSlot2());
}

std::string Slot::unlockDescriptionText() const {
    return text("slot_unlockDesc");
}

bool Slot::isMaxValue() {
    readLevel();
    return currentLevel_ == kMaxLevel;
}

bool Slot::isLocked() {
    readLevel();
    return currentLevel_ == 0;
}

int Slot::getCurrentLevel() {
    readLevel();
    return currentLevel_;
}

std::string Slot::getShopPurchaseName() const {
    return kPurchasePrefix + std::to_string(currentLevel_);
}

int Slot::getUnlockCostToUpgrade() {
    readLevel();
    // The index is the current level, as the price is for the next one: level 0 reads price 0,
    // level 1 reads price 1. At level 2 the index is held at 1, the last price.
    std::size_t index = static_cast<std::size_t>(currentLevel_ == kMaxLevel ? kMaxLevel - 1 : currentLevel_);
    if (index < unlockCost_.size()) return unlockCost_[index];
    logLine(LogLevel::Warning, "unlockShopList.plist: the slot item has no price for level %zu", index);
    // An upgrade without a price is not given away: no balance can pay it.
    return unlockCost_.empty() ? std::numeric_limits<int>::max() : unlockCost_.back();
}

void Slot::levelUp() {
    // Reading first matters: if slot 1 was opened elsewhere since the last reading, this call
    // opens slot 2. No price is charged here.
    readLevel();
    if (currentLevel_ == kMaxLevel) return;
    ++currentLevel_;
    Savegame* savegame = Savegame::sharedSavegame();
    if (currentLevel_ == 1) savegame->setUnlockedSlot1(true);
    if (currentLevel_ == 2) savegame->setUnlockedSlot2(true);
    savegame->writeSavegameInfo();
}

std::optional<std::string> Slot::getTextForCurrLevel() {
    readLevel();
    if (currentLevel_ == kMaxLevel) return text("slot_maxValue");
    // The number shown is the slots still to open: 2 at level 0, 1 at level 1.
    return TextTemplate::fill(text("slot_levelX"), {kMaxLevel - currentLevel_});
}

std::optional<std::string> Slot::getActionString() {
    return text("shop_unlock");
}

} // namespace pello
