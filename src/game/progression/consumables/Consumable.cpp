/*
 * Keeps one consumable's level, its value at each level and its upgrade prices, and makes the shop
 * texts from them. initWithNameAndInfo must run first: it sets the name that keys the table, the
 * savegame and the texts, and fills the level values that later calls index. The level runs from
 * 0, which is locked, to kMaxLevel, and levelUp saves each step at once. activate announces the
 * use and then hands the effect to doActivation.
 */
#include "game/progression/consumables/Consumable.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/progression/missions/CountedText.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/utils/NumberFormatUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace pello {

namespace {
constexpr const char* kTable = "consumables";
// A fraction read from a table is never exact (0.29 reads as 0.28999999): the slack keeps it
// showing as 29 and not 28.
constexpr double kReadingSlack = 1e-3;
// Beyond this no level value (seconds, a chance, a share) means anything.
constexpr float kMostConsumableLevelValue = 10'000.0f;

std::string text(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}

std::string lowerCase(std::string name) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}
} // namespace

void Consumable::initWithNameAndInfo(const std::string& key, const Dictionary* info) {
    // The name is set before the two loads, as both depend on it.
    name_ = lowerCase(key);
    loadGameInfo(info);
    loadPlayerInfo();
    active_ = false;
}

void Consumable::loadGameInfo(const Dictionary* info) {
    TableEntryReader reader(info, kTable, name_);
    iconName_ = reader.readString("icon", "");
    // A level's value is a duration, a chance or a share: an unusable one does nothing at that level.
    levels_ = reader.readNumbers("levels", 0.0f, kMostConsumableLevelValue, 0.0f);
    if (levels_.empty()) {
        logLine(LogLevel::Warning, "consumables.plist: \"%s\" has no level values; every level is worth 0",
                name_.c_str());
        // Keeps levels_ from ever being empty after loading; valueForLevel calls back() on it
        // without a check.
        levels_.push_back(0.0f);
    }
    unlockCost_ = reader.readPrices("unlockCost");
    // One price is expected for each step from level 0 to kMaxLevel. A short list is only logged
    // here; getUnlockCostToUpgrade deals with the gap.
    if (unlockCost_.size() < static_cast<std::size_t>(kMaxLevel))
        logLine(LogLevel::Warning, "consumables.plist: \"%s\" has %zu of its %d upgrade prices",
                name_.c_str(), unlockCost_.size(), kMaxLevel);
}

void Consumable::doLoad() {
    int level = Savegame::sharedSavegame()->getInfoForConsumableWithName(name_)->currentLevel();
    if (level < 0 || level > kMaxLevel) {
        logLine(LogLevel::Warning, "Consumable: the saved level %d of \"%s\" is out of range; read as %d",
                level, name_.c_str(), std::clamp(level, 0, static_cast<int>(kMaxLevel)));
        // The clamped level lives only in memory until the next doSave. std::clamp takes
        // references, and the cast hands it a temporary int instead of the constant itself.
        level = std::clamp(level, 0, static_cast<int>(kMaxLevel));
    }
    currentLevel_ = level;
}

void Consumable::doSave() {
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->getInfoForConsumableWithName(name_)->setCurrentLevel(currentLevel_);
    savegame->writeSavegameInfo();
}

void Consumable::activate() {
    // Listeners and the effect run other code that could release this consumable before setActive
    // is reached.
    Ref<Consumable> keep(this);
    // Posted before the effect starts, so listeners hear of the use while the consumable is not
    // yet set active by it.
    NotificationCenter::defaultCenter()->post(
        events::USE_CONSUMABLE, nullptr,
        Dictionary::create({{eventKeys::consumable, Value(notificationName())}}));
    doActivation();
    setActive();
}

void Consumable::postEvent(const char* name) const {
    NotificationCenter::defaultCenter()->post(
        name, nullptr, Dictionary::create({{eventKeys::consumable, Value(notificationName())}}));
}

RunWorld* Consumable::currentRun() {
    return Manager::isInitialized() ? RunWorld::current() : nullptr;
}

// Turns 0.29 into 29 and 0.295 also into 29: the part below a whole percent is cut, not rounded.
float Consumable::wholePercent(float fraction) {
    return static_cast<float>(std::trunc(static_cast<double>(fraction) * 100.0 + kReadingSlack));
}

// A level outside the table gets the last value. With values 5, 8 and 12, level 1 is worth 8 and
// level 4 is worth 12.
float Consumable::valueForLevel(int level) const {
    if (level >= 0 && static_cast<std::size_t>(level) < levels_.size()) return levels_[level];
    return levels_.back();
}

float Consumable::upgradeIncrementValue() const {
    // The raw values are subtracted first and the difference made readable afterwards. With 5, 8
    // and 12, level 1 gives 12 - 8 = 4; from the last listed level on, the difference is 0.
    return readableValue(valueForLevel(currentLevel_ + 1) - valueForLevel(currentLevel_));
}

std::string Consumable::nameText() const {
    return text(name_ + "_text");
}

std::string Consumable::genericDescriptionText() const {
    return text(name_ + "_desc");
}

std::string Consumable::unlockDescriptionText() const {
    return text(name_ + "_unlockDesc");
}

// The level argument is not used: the value shown is always the current level's. A locked
// consumable (level 0) has no value yet: "Flies 0 units ahead" says nothing, its unlock text does.
std::string Consumable::valueDescritionTextForLevel(int) const {
    if (currentLevel_ == 0) return unlockDescriptionText();
    float shown = readableValue(valueForCurrentLevel());
    std::string value = Utils::sharedUtils()->formattedNumberStringFromFloat(shown);
    // countedText receives the converted number, so the wording is chosen by the figure the player
    // sees.
    return TextTemplate::fill(countedText(name_ + "_value", shown), {value});
}

std::string Consumable::upgradeIncrementText() const {
    float shown = upgradeIncrementValue();
    std::string value = Utils::sharedUtils()->formattedNumberStringFromFloat(shown);
    return TextTemplate::fill(countedText(name_ + "_upgrade", shown), {value});
}

std::string Consumable::textForConsumableLevel(const ConsumableInterface* consumable) {
    if (consumable->currentLevel() == kMaxLevel) return text("consumable_maxValue");
    return std::to_string(consumable->currentLevel());
}

int Consumable::getUnlockCostToUpgrade() {
    // The price at index n buys the step from level n to n + 1. At kMaxLevel nothing is left to
    // buy, and the index stays on the last step.
    std::size_t index = static_cast<std::size_t>(currentLevel_ == kMaxLevel ? kMaxLevel - 1 : currentLevel_);
    // With a single price of 100, level 1 below kMaxLevel finds nothing at index 1, logs it and
    // falls back to 100.
    if (index < unlockCost_.size()) return unlockCost_[index];
    logLine(LogLevel::Warning, "consumables.plist: \"%s\" has no price for level %zu", name_.c_str(), index);
    // An upgrade without a price is not given away: no balance can pay it.
    return unlockCost_.empty() ? std::numeric_limits<int>::max() : unlockCost_.back();
}

// Does not charge the price. A caller must read getUnlockCostToUpgrade before this call, since the
// new level moves it on to the next price. At kMaxLevel nothing changes and nothing is saved.
void Consumable::levelUp() {
    if (currentLevel_ >= kMaxLevel) return;
    ++currentLevel_;
    doSave();
}

std::optional<std::string> Consumable::getActionString() {
    return text(isLocked() ? "shop_unlock" : "shop_upgrade");
}

} // namespace pello
