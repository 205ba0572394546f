/*
 * Runs a mission whose goal is to use one named consumable. Setup reads levels 0 to 4 as single
 * names and level 5 as a list from which a target is drawn at random. A counted notification
 * stores the name it carries, checkForCompletion compares that name with the target, and a match
 * ends the mission through the base class. levelUp then moves to the next level that has a name
 * and writes the record. The target is cached, so a level change must set changedLevel_ before the
 * target is asked for again.
 */
#include "game/progression/missions/ConsumableMission.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/data/SavegameMissionInfo.h"
#include "game/shell/data/TableEntryReader.h"

namespace pello {

void ConsumableMission::setupLevelsWithDictionary(Dictionary* entry) {
    for (int i = 0; i < kLevelCount; ++i) {
        std::string key = "level_" + std::to_string(i);
        const Value& value = entry->valueForKey(key);
        // A level that names no consumable is no level of this mission.
        if (!value.isNil() && !value.string())
            TableEntryReader(entry, MissionManager::kTableName, "mission " + identifier())
                .readString(key, "");
        const std::string* name = value.string();
        levels_[i] = name && !name->empty() ? std::optional<std::string>(*name) : std::nullopt;
    }
    level5_.clear();
    if (Array* names = entry->arrayForKey("level_5")) {
        for (const Value& name : *names) {
            const std::string* text = name.string();
            if (text && text->empty()) continue;
            if (!text) {
                logLine(LogLevel::Warning,
                        "%s.plist: entry \"mission %s\" has a \"level_5\" target that is no "
                        "consumable's name; left out",
                        MissionManager::kTableName, identifier().c_str());
                continue;
            }
            level5_.push_back(*text);
        }
    }
    // Starts at the first level with a name: with level_0 and level_1 empty and level_2 named it
    // is 2, and with no name in 0 to 4 it is kLevelCount, the list level.
    currentLevel_ = 0;
    while (currentLevel_ < kLevelCount && !levels_[currentLevel_])
        ++currentLevel_;
}

bool ConsumableMission::isOfLevel(int level) const {
    if (!MYMission::isOfLevel(level)) return false;
    if (level < kLevelCount) return level >= 0 && levels_[level].has_value();
    return !level5_.empty();
}

std::string ConsumableMission::getValueForCurrentLevel() {
    // The choice is kept until the level changes, so repeated calls from activate and saveIntoInfo
    // do not draw a different random target.
    if (!initialized_ || changedLevel_) {
        if (currentLevel_ >= kLevelCount) {
            if (!level5_.empty()) consumableToComplete_ = level5_[Random::arc4random() % level5_.size()];
        } else if (currentLevel_ >= 0 && levels_[currentLevel_]) {
            consumableToComplete_ = *levels_[currentLevel_];
        }
        initialized_ = true;
        changedLevel_ = false;
    }
    return consumableToComplete_;
}

void ConsumableMission::count(const Notification& notification) {
    if (!countingAllowed()) return;
    currentName_ = notification.userInfo ? notification.userInfo->stringForKey("consumable") : std::string();
    checkForCompletion();
}

void ConsumableMission::checkForCompletion() {
    if (currentName_ && *currentName_ == consumableToComplete_) markAsCompleted();
}

void ConsumableMission::reset(const Notification*) {
    currentName_.reset();
}

void ConsumableMission::skip() {
    // Set before the base skip, because markAsCompleted saves the record and saveIntoInfo stores
    // this name in it.
    currentName_ = consumableToComplete_;
    MYMission::skip();
}

void ConsumableMission::levelUp() {
    if (!isCompleted_ && !wasSkipped_) return;
    isCompleted_ = isActive_ = wasSkipped_ = false;
    currentLevel_ += 1;
    changedLevel_ = true;
    // Levels without a name are passed over: leaving 2 with level_3 empty gives 4.
    while (currentLevel_ <= kLevelCount - 1 && !levels_[currentLevel_])
        currentLevel_ += 1;
    // Clears the name and the observers before the record is written below.
    deactivate();
    if (currentLevel_ > kLevelCount - 1) {
        currentLevel_ = kLevelCount;
        if (level5_.empty()) {
            currentLevel_ = kLevelCount - 1;
            nextAllowedPlayerLevel_ = -1;
        }
    }
    if (SavegameMissionInfo* info = savegameRecord()) {
        info->setCurrentLevel(currentLevel_);
        info->setNextAllowedPlayerLevel(nextAllowedPlayerLevel_);
        saveIntoInfo(info);
    }
}

std::string ConsumableMission::description() const {
    return fillFormat(descriptionFormat_, consumableToComplete_);
}

std::string ConsumableMission::completedDescription() const {
    return fillFormat(completedDescriptionFormat_, consumableToComplete_);
}

void ConsumableMission::saveIntoInfo(SavegameMissionInfo* info) {
    info->setCurrentName(currentName_);
    info->setConsumableToComplete(getValueForCurrentLevel());
}

void ConsumableMission::loadWithInfo(SavegameMissionInfo* info) {
    currentName_ = info->currentName();
    consumableToComplete_ = info->consumableToComplete();
}

} // namespace pello
