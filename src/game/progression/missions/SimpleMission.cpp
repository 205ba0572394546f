/*
 * Keeps a running count against a whole-number target and completes the mission when the count
 * reaches it. Table entries give one target for each of the levels 0 to 4 and a list for level 5,
 * from which one is drawn at random. The target is settled on first request and kept until the
 * level changes; descriptions, saving and activation all go through that same request.
 */
#include "game/progression/missions/SimpleMission.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/TextTemplate.h"
#include "game/progression/missions/CountedText.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/data/SavegameMissionInfo.h"
#include "game/shell/data/TableEntryReader.h"

#include <cmath>

namespace pello {

void SimpleMission::setupLevelsWithDictionary(Dictionary* entry) {
    // A target is a count still to reach: one that is no count of at least 1 would complete the
    // mission at once (or never), so that level is taken as missing.
    TableEntryReader reader(entry, MissionManager::kTableName, "mission " + identifier());
    for (int i = 0; i < kLevelCount; ++i) {
        std::string key = "level_" + std::to_string(i);
        const Value& value = entry->valueForKey(key);
        // A missing level or a text (any text) is how the table says the mission has no such level.
        levels_[i] = value.isNil() || value.string() ? -1 : reader.readInt(key, -1, 1, kMostMissionTarget);
    }
    level5_.clear();
    if (Array* targets = entry->arrayForKey("level_5")) {
        for (const Value& target : *targets) {
            if (const std::string* text = target.string()) {
                // An empty text is an unused slot and is passed over without a warning.
                if (text->empty()) continue;
            }
            std::optional<double> count = tableNumberWithin(target, 1, kMostMissionTarget);
            if (!count) {
                logLine(LogLevel::Warning,
                        "%s has a \"level_5\" target that is no count within 1..%d; left out",
                        reader.place().c_str(), kMostMissionTarget);
                continue;
            }
            level5_.push_back(static_cast<int>(*count));
        }
    }
    currentLevel_ = 0;
    // Starts at the first level that has a target; with none, the level ends at 5 and the target
    // comes from the level 5 list.
    while (currentLevel_ < kLevelCount && levels_[currentLevel_] == -1)
        ++currentLevel_;
}

// Levels 0 to 4 need their own target, while any higher level the base class accepts needs a
// non-empty level 5 list.
bool SimpleMission::isOfLevel(int level) const {
    if (!MYMission::isOfLevel(level)) return false;
    if (level < kLevelCount) return level >= 0 && levels_[level] != -1;
    return !level5_.empty();
}

int SimpleMission::getValueForCurrentLevel() {
    // Without this guard every call at level 5 could draw a different target, so the text and the
    // completion check would disagree.
    if (!initialized_ || changedLevel_) {
        if (currentLevel_ >= kLevelCount) {
            maxCount_ = level5_.empty() ? -1 : level5_[Random::arc4random() % level5_.size()];
        } else {
            maxCount_ = levelTarget(currentLevel_);
        }
        initialized_ = true;
        changedLevel_ = false;
    }
    return maxCount_;
}

void SimpleMission::addToCount(float amount) {
    if (!countingAllowed()) return;
    currentCount_ += amount;
    checkForCompletion();
}

void SimpleMission::count(const Notification&) {
    addToCount(1.0f);
}

void SimpleMission::checkForCompletion() {
    // Before the target is settled it may still be -1, which a count of 0 would already reach.
    if (initialized_ && currentCount_ >= float(maxCount_)) markAsCompleted();
}

void SimpleMission::reset(const Notification*) {
    // A completed mission keeps its count.
    if (!isCompleted_) currentCount_ = 0;
}

void SimpleMission::skip() {
    currentCount_ = float(maxCount_);
    MYMission::skip();
}

void SimpleMission::levelUp() {
    if (!isCompleted_ && !wasSkipped_) return;
    isCompleted_ = isActive_ = wasSkipped_ = false;
    currentLevel_ += 1;
    // Makes the next target request settle a new value, which happens below when the record is
    // saved.
    changedLevel_ = true;
    deactivate();
    if (currentLevel_ > kLevelCount - 1) {
        // Level 5 repeats: a further level-up gives 6, is set back to 5 and draws again. Without a
        // level 5 list the mission stays at level 4 and its next allowed player level becomes -1.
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

std::string SimpleMission::description() const {
    // Asking for the target may settle it, hence the cast in a const method.
    int target = const_cast<SimpleMission*>(this)->getValueForCurrentLevel();
    std::string text =
        fillFormat(countedFormat(descriptionFormat_, "msn_" + std::to_string(missionId_) + "_start", target),
                   std::to_string(target));
    if (currentCount_ > 0) {
        // Rounds to the nearest whole number: target 10 and count 3.4 give int(7.1) = 7 to go.
        int toGo = int(float(target) - currentCount_ + 0.5f);
        text += TextTemplate::fill(MissionManager::localizedText("pauseMenu_toGo"), {TextArgument(toGo)});
    }
    return text;
}

std::string SimpleMission::completedDescription() const {
    int target = const_cast<SimpleMission*>(this)->getValueForCurrentLevel();
    return fillFormat(
        countedFormat(completedDescriptionFormat_, "msn_" + std::to_string(missionId_) + "_end", target),
        std::to_string(target));
}

void SimpleMission::saveIntoInfo(SavegameMissionInfo* info) {
    // The record holds whole counts, so a fraction is dropped: 3.7 is saved as 3.
    info->setCurrentCount(int32_t(std::trunc(currentCount_)));
    info->setMaxCount(getValueForCurrentLevel());
}

void SimpleMission::loadWithInfo(SavegameMissionInfo* info) {
    currentCount_ = float(info->currentCount());
    maxCount_ = info->maxCount();
}

} // namespace pello
