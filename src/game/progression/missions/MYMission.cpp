/*
 * Builds a mission of the kind its table entry names and runs the life cycle the kinds share.
 * missionWithDictionary makes the object and initWithDictionary fills it; doLoad then brings back
 * saved progress, and doActivate subscribes it to its events, whose handlers call the kind's count
 * and reset. Completion goes through markAsCompleted, which saves the record and then tells the
 * mission manager. The level, the flags and the next allowed player level are shared with the
 * kinds, which may change them in their own overrides.
 */
#include "game/progression/missions/MYMission.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/missions/CollectMission.h"
#include "game/progression/missions/ConsumableMission.h"
#include "game/progression/missions/DeathMission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/SimpleMission.h"
#include "game/progression/missions/TravelMission.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"

#include <functional>
#include <utility>

namespace pello {

namespace {
// The mission kinds a table entry may name.
Ref<MYMission> makeMissionOfType(const std::string& type) {
    static const std::pair<const char*, std::function<Ref<MYMission>()>> kinds[] = {
        {"SimpleMission", [] { return Ref<MYMission>(makeRef<SimpleMission>()); }},
        {"CollectMission", [] { return Ref<MYMission>(makeRef<CollectMission>()); }},
        {"DeathMission", [] { return Ref<MYMission>(makeRef<DeathMission>()); }},
        {"TravelMission", [] { return Ref<MYMission>(makeRef<TravelMission>()); }},
        {"ConsumableMission", [] { return Ref<MYMission>(makeRef<ConsumableMission>()); }},
    };
    for (const auto& [name, make] : kinds)
        if (type == name) return make();
    return nullptr;
}

// "" and absent names mean no event; a name that is no text is logged and means none too.
std::optional<std::string> eventName(const Dictionary* entry, const char* key,
                                     const std::string& identifier) {
    const Value& value = entry->valueForKey(key);
    if (!value.isNil() && !value.string())
        TableEntryReader(entry, MissionManager::kTableName, "mission " + identifier).readString(key, "");
    const std::string* name = value.string();
    if (!name || name->empty()) return std::nullopt;
    return *name;
}
} // namespace

Ref<MYMission> MYMission::missionWithDictionary(Dictionary* entry) {
    if (!entry) return nullptr;
    std::string type = entry->stringForKey("type");
    Ref<MYMission> mission = makeMissionOfType(type);
    if (!mission) {
        logLine(LogLevel::Warning, "MissionsList.plist: entry %d names no mission kind (\"%s\"); left out",
                entry->intForKey("mission_id"), type.c_str());
        return nullptr;
    }
    mission->initWithDictionary(entry);
    return mission;
}

MYMission::~MYMission() {
    // The observers registered in doActivate capture this, so they must go with the mission.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void MYMission::initWithDictionary(Dictionary* entry) {
    // gatherPossibleMissionsForLevel leaves out a mission without this flag.
    done_ = true;
    missionId_ = entry->intForKey("mission_id", 0);
    // The id is cast to unsigned for the text keys below, where -1 would become a huge number.
    if (missionId_ < 0) {
        logLine(LogLevel::Warning, "MissionsList.plist: mission id %d is negative; read as 0", missionId_);
        missionId_ = 0;
    }
    identifier_ = std::to_string(missionId_);
    shouldSaveProgress_ = entry->boolForKey("save_state", false);
    descriptionFormat_ = MissionManager::getDescriptionTextWithIndex(unsigned(missionId_));
    completedDescriptionFormat_ = MissionManager::getCompletedTextWithIndex(unsigned(missionId_));
    isActive_ = isCompleted_ = wasSkipped_ = initialized_ = changedLevel_ = false;
    eventStart_ = eventName(entry, "event_start", identifier_);
    eventReset1_ = eventName(entry, "event_reset_1", identifier_);
    eventReset2_ = eventName(entry, "event_reset_2", identifier_);
    // Comes last because a kind may use the identifier in its log messages, and may set its own
    // starting level.
    setupLevelsWithDictionary(entry);
}

void MYMission::count(const Notification&) {}
void MYMission::reset(const Notification*) {}
void MYMission::setupLevelsWithDictionary(Dictionary*) {}
void MYMission::saveIntoInfo(SavegameMissionInfo*) {}
void MYMission::loadWithInfo(SavegameMissionInfo*) {}

void MYMission::doActivate() {
    isActive_ = true;
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // Drops earlier subscriptions first, so activating twice does not count one event twice.
    center->removeObserver(this);
    if (eventStart_) center->addObserver(this, *eventStart_, [this](const Notification& n) { count(n); });
    for (const auto* name : {&eventReset1_, &eventReset2_})
        if (*name) center->addObserver(this, **name, [this](const Notification& n) { reset(&n); });
    // The target must be taken before the check, which compares loaded progress with it. A mission
    // finished in an earlier session can complete right here.
    activate();
    checkForCompletion();
}

void MYMission::deactivate() {
    isActive_ = false;
    reset(nullptr);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void MYMission::skip() {
    // Set before completing, because markAsCompleted reads it to leave out the completion event.
    wasSkipped_ = true;
    markAsCompleted();
}

void MYMission::markAsCompleted() {
    if (isCompleted_) return;
    isCompleted_ = true;
    // Saved before the manager is asked, so a completion during loading still reaches the record.
    doSave();
    MissionManager* manager = MissionManager::existingManager();
    // Completions found while loading give no popup and no event.
    if (!manager || manager->isLoading()) return;
    manager->showPopup(this);
    if (wasSkipped_) return;
    NotificationCenter::defaultCenter()->post(events::MISSION_COMPLETE);
    Savegame::sharedSavegame()->setMissionCompletedInLastRun(true);
}

void MYMission::seen() {
    // Seen at player level 7, the mission can be drawn again from level 8.
    nextAllowedPlayerLevel_ = Savegame::sharedSavegame()->playerLevel() + 1;
}

bool MYMission::canBeSeen() const {
    // 0 means that no limit has been set.
    return nextAllowedPlayerLevel_ == 0 ||
           Savegame::sharedSavegame()->playerLevel() >= nextAllowedPlayerLevel_;
}

int MYMission::compareDescLengths(const MYMission& other) const {
    std::size_t mine = description().size();
    std::size_t theirs = other.description().size();
    if (mine > theirs) return -1;
    return mine == theirs ? 0 : 1;
}

SavegameMissionInfo* MYMission::savegameRecord() const {
    return Savegame::sharedSavegame()->getInfoForMissionWithId(missionId_);
}

void MYMission::doSave() {
    SavegameMissionInfo* info = savegameRecord();
    if (!info) return;
    info->setCurrentLevel(currentLevel_);
    info->setNextAllowedPlayerLevel(nextAllowedPlayerLevel_);
    // Unfinished progress is written only for missions that save their state; a completed mission
    // writes it in either case.
    if (shouldSaveProgress_ || isCompleted_) saveIntoInfo(info);
    // The record now holds this mission's progress, as one read from the savegame does.
    info->validateData();
}

void MYMission::doLoad() {
    SavegameMissionInfo* info = savegameRecord();
    if (!info) return;
    int level = info->currentLevel();
    // Levels 0 to 5 are accepted, 5 being the list level of ConsumableMission. A value such as 6
    // leaves the present level in place, while the rest of the record is still loaded.
    if (level < 0 || level > 5) {
        logLine(LogLevel::Warning, "Savegame: mission %d has level %d; kept at %d", missionId_, level,
                currentLevel_);
    } else {
        // Makes a kind that caches its target take it anew for the loaded level.
        if (level != currentLevel_) changedLevel_ = true;
        currentLevel_ = level;
    }
    nextAllowedPlayerLevel_ = info->nextAllowedPlayerLevel();
    loadWithInfo(info);
}

bool MYMission::countingAllowed() {
    if (Savegame::sharedSavegame()->showedTutorial()) return true;
    // Without a tutorial manager the tutorial counts as unfinished.
    if (!TutorialManager::isInitialized()) return false;
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    return tutorial->finishedTutorial() && !tutorial->isReplaying();
}

std::string MYMission::fillFormat(const std::string& format, const std::string& argument) {
    return TextTemplate::fill(format, {TextArgument(argument)});
}

} // namespace pello
