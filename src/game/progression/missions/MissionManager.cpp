/*
 * Holds the missions made from the table, keeps up to kActiveCount of them active and shows a
 * popup when one completes. init builds the missions, then loadOrDraw brings back the saved
 * selection or draws a new one. fetchNewMissions levels up the old selection, draws again and
 * saves. Completion travels the other way: a mission calls showPopup, and the popup reports back
 * through popupAnimationComplete. missions_ must outlive the raw pointers used during a draw, and
 * isLoading_ must be set around loading so that finished missions stay quiet.
 */
#include "game/progression/missions/MissionManager.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/missions/MissionPopup.h"
#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/utils/BundleUtils.h"
#include "orrery/director/CCDirector.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Services.h"

#include <algorithm>

namespace pello {

namespace {
Ref<Dictionary>& tableForTesting() {
    static Ref<Dictionary> table;
    return table;
}
} // namespace

MissionManager::MissionManager() {
    // Reachable while it is being made: the missions' completion during the first load asks it.
    MissionManagerInterface::instance_ = this;
}

MissionManager::~MissionManager() {
    // The request's handlers capture this, so the request is cancelled before the members go.
    if (remoteTable_) remoteTable_->cancel();
    NotificationCenter::defaultCenter()->removeObserver(this);
    for (const Ref<MissionPopup>& popup : bakery_)
        popup->setDelegate(nullptr);
    if (MissionManagerInterface::instance_ == this) MissionManagerInterface::instance_ = nullptr;
}

MissionManager* MissionManager::allocateSharedInstance() {
    auto* manager = new MissionManager();
    manager->init();
    return manager;
}

MissionManager* MissionManager::existingManager() {
    // Gives null when there is no manager or when the instance is another implementation of the
    // interface.
    return dynamic_cast<MissionManager*>(MissionManagerInterface::instance_);
}

void MissionManager::setTableForTesting(Ref<Dictionary> table) {
    tableForTesting() = std::move(table);
}

std::string MissionManager::localizedText(const std::string& key) {
    return LocalizationManager::sharedLocalizationManager()->textForKey(key);
}

std::string MissionManager::getDescriptionTextWithIndex(unsigned missionId) {
    return localizedText("msn_" + std::to_string(missionId) + "_start");
}

std::string MissionManager::getCompletedTextWithIndex(unsigned missionId) {
    return localizedText("msn_" + std::to_string(missionId) + "_end");
}

void MissionManager::init() {
    // The missions must exist before loadOrDraw selects among them, and the popups are made first
    // because a draw can complete a mission and show one.
    createMissions();
    initMissionPopup();
    loadOrDraw();
    NotificationCenter::defaultCenter()->addObserver(this, events::RESTART,
                                                     [this](const Notification&) { restart(); });
}

void MissionManager::createMissions() {
    // A table set for testing is used as it is, without the bundle checks and the built-in
    // replacement below.
    Ref<Dictionary> table = tableForTesting();
    if (!table) {
        std::string path = Utils::bundlePathForResource(kTableName, "plist");
        if (path.empty()) {
            logLine(LogLevel::Error, "MissionsList.plist: the bundle has no mission table; no missions");
            return;
        }
        // A damaged table would leave the player without missions and draw over the saved ones.
        table = BuiltInDefaults::bundleTable(kTableName);
        if (!table) {
            logLine(LogLevel::Error, "MissionsList.plist: the table cannot be read; no missions");
            return;
        }
        missions_ = missionsFromTable(table);
        // A table that can be read but gives no mission is replaced once by the built-in one; if
        // that is missing too, the list stays empty.
        if (missions_.empty()) {
            Ref<Dictionary> builtIn =
                BuiltInDefaults::replacingUnusable(kTableName, "gives no usable mission");
            if (builtIn) missions_ = missionsFromTable(builtIn);
        }
        return;
    }
    missions_ = missionsFromTable(table);
}

std::vector<Ref<MYMission>> MissionManager::missionsFromTable(const Dictionary* table) {
    std::vector<Ref<MYMission>> missions;
    Array* entries = table ? table->arrayForKey("missions") : nullptr;
    if (!entries) {
        logLine(LogLevel::Error, "MissionsList.plist: the table has no \"missions\" list; no missions");
        return missions;
    }
    int position = -1;
    for (const Value& value : *entries) {
        // Counted before the checks, so the position in a log message matches the table even after
        // entries were left out: the third entry is 2.
        ++position;
        Dictionary* entry = value.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "MissionsList.plist: an entry is not a dictionary; left out");
            continue;
        }
        // The id indexes the mission's savegame record and texts: a mission without a usable one
        // would share another mission's record.
        TableEntryReader reader(entry, kTableName, "missions " + std::to_string(position));
        if (reader.has("mission_id") &&
            !tableNumberWithin(entry->valueForKey("mission_id"), 0, Savegame::kMaximumRecordId - 1)) {
            reader.reportUnusable("mission_id", "a record index within 0..4095");
            continue;
        }
        // An entry of unknown type gives null and is left out; the others keep their table order,
        // which activateInitMissions relies on.
        if (Ref<MYMission> mission = MYMission::missionWithDictionary(entry)) missions.push_back(mission);
    }
    return missions;
}

void MissionManager::loadOrDraw() {
    Savegame* savegame = Savegame::sharedSavegame();
    int ids[kActiveCount] = {savegame->selectedMission1Id(), savegame->selectedMission2Id(),
                             savegame->selectedMission3Id()};
    // -1 stands for an empty slot, as save writes it.
    if (ids[0] == -1 && ids[1] == -1 && ids[2] == -1) {
        // No mission was active when the game last saved (a draw that found none, a mission table
        // that could not be read), but the records may hold progress: a draw from the table's
        // starting levels would save level 0 over it.
        isLoading_ = true;
        loadStoredRecords();
        activateMissions();
        isLoading_ = false;
        save();
        return;
    }
    load();
    // Set by load when each saved id was found in the table; one missing id is enough for a new
    // draw.
    if (!hasActiveList_) {
        logLine(LogLevel::Warning,
                "Missions: the saved missions %d, %d, %d are not in the table; drawing new ones", ids[0],
                ids[1], ids[2]);
        // load has already restored the levels from the records, so this draw starts from them.
        activateMissions();
        save();
    }
}

MYMission* MissionManager::getActiveMission(int index) const {
    // An index past a short selection gives null, which save turns into -1.
    if (index < 0 || std::size_t(index) >= activeMissions_.size()) return nullptr;
    return activeMissions_[std::size_t(index)].get();
}

MYMission* MissionManager::getMissionWithIdentifier(const std::string& identifier) const {
    MYMission* found = nullptr;
    // No early exit: with duplicate identifiers the last mission in the table wins.
    for (const Ref<MYMission>& mission : missions_)
        if (mission->identifier() == identifier) found = mission.get();
    return found;
}

bool MissionManager::activateMissionsWithIdentifiers(const std::string* first, const std::string* second,
                                                     const std::string* third) {
    if (!first || !second || !third) return false;
    MYMission* chosen[kActiveCount] = {getMissionWithIdentifier(*first), getMissionWithIdentifier(*second),
                                       getMissionWithIdentifier(*third)};
    // Checked for the whole set before activating, so a missing mission leaves the present
    // selection as it was.
    for (MYMission* mission : chosen)
        if (!mission) return false;
    std::vector<Ref<MYMission>> active;
    for (MYMission* mission : chosen) {
        mission->doActivate();
        active.emplace_back(mission);
    }
    activeMissions_ = std::move(active);
    hasActiveList_ = true;
    return true;
}

std::vector<MYMission*> MissionManager::gatherPossibleMissionsForLevel(int level) const {
    std::vector<MYMission*> found;
    for (const Ref<MYMission>& mission : missions_) {
        // The base isOfLevel compares with the mission's own current level, so a mission that
        // reached level 3 is found at 3 and not at 0.
        if (mission->canBeSeen() && mission->isOfLevel(level) && !mission->isCompleted() &&
            !mission->isActive() && mission->done())
            found.push_back(mission.get());
    }
    return found;
}

std::vector<MYMission*> MissionManager::clearMissionArray(const std::vector<MYMission*>& candidates,
                                                          const std::vector<MYMission*>& others) {
    std::vector<MYMission*> kept;
    for (MYMission* candidate : candidates) {
        bool clash = std::any_of(others.begin(), others.end(), [&](const MYMission* other) {
            // Two missions without a start event compare equal and clash as well.
            return other->eventStart() == candidate->eventStart();
        });
        if (!clash) kept.push_back(candidate);
    }
    return kept;
}

// Draws at random from the lowest level that still has a fitting mission, moving up when a level
// runs dry. For example, two level 0 missions on the same start event give one choice; the other
// is filtered out, and level 1 is asked for the next.
void MissionManager::activateMissions() {
    std::vector<MYMission*> previous;
    for (const Ref<MYMission>& mission : activeMissions_)
        previous.push_back(mission.get());
    std::vector<MYMission*> chosen;
    int level = 0;
    std::vector<MYMission*> candidates = gatherPossibleMissionsForLevel(level);
    bool consumableChosen = false;
    while (chosen.size() < std::size_t(kActiveCount)) {
        // Start events of the previous selection are excluded too, so the new missions count
        // something different.
        std::vector<MYMission*> drawable = clearMissionArray(clearMissionArray(candidates, chosen), previous);
        // At most one consumable mission per draw.
        if (consumableChosen)
            std::erase_if(drawable, [](const MYMission* mission) { return mission->isConsumableKind(); });
        if (drawable.empty()) {
            // The table cannot supply this level: move up, and end the draw past the highest level.
            if (++level > kHighestLevel) {
                logLine(
                    LogLevel::Warning,
                    "Missions: the table offers only %zu missions with different start events; drawing fewer "
                    "than %d",
                    chosen.size(), kActiveCount);
                break;
            }
            candidates = gatherPossibleMissionsForLevel(level);
            continue;
        }
        MYMission* mission = drawable[Random::arc4random() % drawable.size()];
        // Activated at once, so the target is known when the descriptions are compared below.
        mission->doActivate();
        chosen.push_back(mission);
        consumableChosen = consumableChosen || mission->isConsumableKind();
        std::erase(candidates, mission);
    }
    // Longer descriptions come first; the stable sort keeps the draw order between equal lengths.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const MYMission* a, const MYMission* b) { return a->compareDescLengths(*b) < 0; });
    activeMissions_.clear();
    for (MYMission* mission : chosen)
        activeMissions_.emplace_back(mission);
    hasActiveList_ = true;
}

void MissionManager::fetchNewMissions() {
    std::vector<Ref<MYMission>> old = activeMissions_;
    // Comes before the draw, which reads the level and the flags of the missions.
    for (const Ref<MYMission>& mission : old)
        mission->levelUp();
    activateMissions();
    save();
}

void MissionManager::skipActiveMissionWithIndex(int index) {
    NotificationCenter::defaultCenter()->post(events::USE_SKIP);
    if (MYMission* mission = getActiveMission(index)) {
        mission->skip();
    } else {
        logLine(LogLevel::Warning, "Missions: no active mission %d to skip", index);
    }
    Savegame::sharedSavegame()->writeSavegameInfo();
}

void MissionManager::seenMissionWithIdentifier(const std::string& identifier) {
    if (MYMission* mission = getMissionWithIdentifier(identifier)) mission->seen();
}

void MissionManager::completeMissionWithIdentifier(const std::string& identifier) {
    MYMission* mission = getMissionWithIdentifier(identifier);
    if (!mission) {
        logLine(LogLevel::Warning, "Missions: no mission \"%s\" to complete", identifier.c_str());
        return;
    }
    mission->markAsCompleted();
    showPopup(mission);
}

void MissionManager::skipMissionWithIdentifier(const std::string& identifier) {
    MYMission* mission = getMissionWithIdentifier(identifier);
    if (!mission) {
        logLine(LogLevel::Warning, "Missions: no mission \"%s\" to skip", identifier.c_str());
        return;
    }
    mission->skip();
    NotificationCenter::defaultCenter()->post(events::USE_SKIP);
}

bool MissionManager::activateInitMissions() {
    if (missions_.size() < std::size_t(kActiveCount)) {
        logLine(LogLevel::Warning, "Missions: the table has fewer than %d missions to activate",
                kActiveCount);
        return false;
    }
    // Takes the first missions in table order, with no draw and no check of levels or start
    // events.
    std::vector<Ref<MYMission>> active(missions_.begin(), missions_.begin() + kActiveCount);
    for (const Ref<MYMission>& mission : active)
        mission->doActivate();
    activeMissions_ = std::move(active);
    hasActiveList_ = true;
    return true;
}

// True means a request was started, not that the missions have changed; that happens when the
// finish handler passes the bytes to useRemoteTable.
bool MissionManager::createMissionsFromDropbox() {
    if (remoteTable_) {
        logLine(LogLevel::Info, "Missions: a remote mission table is already on its way");
        return false;
    }
    const std::string url = Services::url(kRemoteTableHost, std::string(kTableName) + ".plist");
    if (url.empty()) {
        logLine(LogLevel::Warning, "Missions: no \"%s\" host in the services file; the missions stay",
                kRemoteTableHost);
        return false;
    }
    // The table decides what the game counts and pays: it is taken from a verified server only.
    if (url.rfind("https://", 0) != 0) {
        logLine(LogLevel::Warning, "Missions: the remote mission table at %s is not HTTPS; refused",
                HttpClient::redactedURL(url).c_str());
        return false;
    }
    remoteBytes_.clear();
    remoteStatus_ = 0;
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = 30;
    HttpConnection::Handlers handlers;
    handlers.response = [this](HttpConnection*, const HttpResponse& response) {
        remoteStatus_ = response.status;
    };
    handlers.data = [this](HttpConnection* connection, const std::string& bytes) {
        // Tested before appending, so the buffer stays within the limit; past it the handler drops
        // what has arrived and frees remoteTable_ for another attempt.
        if (remoteBytes_.size() + bytes.size() > kRemoteTableLimit) {
            logLine(LogLevel::Warning,
                    "Missions: the remote mission table is larger than %zu bytes; the missions stay",
                    kRemoteTableLimit);
            connection->cancel();
            remoteTable_ = nullptr;
            remoteBytes_.clear();
            return;
        }
        remoteBytes_ += bytes;
    };
    handlers.finish = [this](HttpConnection*) {
        // The local reference holds the connection until this handler ends, even though the member
        // gives it up.
        Ref<HttpConnection> done = std::move(remoteTable_);
        std::string bytes = std::move(remoteBytes_);
        // A moved-from string has an unspecified value, so it is emptied explicitly.
        remoteBytes_.clear();
        // An answer with another status can carry a body too, so the bytes are dropped unless it
        // was 200.
        if (remoteStatus_ != 200) {
            logLine(LogLevel::Warning,
                    "Missions: the remote mission table answered status %ld; the missions stay",
                    remoteStatus_);
            return;
        }
        useRemoteTable(bytes);
    };
    handlers.fail = [this](HttpConnection*, const HttpError& error) {
        remoteTable_ = nullptr;
        remoteBytes_.clear();
        logLine(LogLevel::Warning,
                "Missions: the remote mission table could not be fetched (%s); the missions stay",
                error.message.c_str());
    };
    remoteTable_ = HttpConnection::start(request, std::move(handlers));
    return remoteTable_ != nullptr;
}

void MissionManager::useRemoteTable(const std::string& bytes) {
    std::optional<Value> root =
        PropertyList::read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    Dictionary* table = root ? root->dictionary() : nullptr;
    if (!table) {
        logLine(LogLevel::Warning, "Missions: the remote mission table is not a property-list dictionary; "
                                   "the missions stay");
        return;
    }
    std::vector<Ref<MYMission>> missions = missionsFromTable(table);
    // The new list must be able to fill a whole selection; until this test passes, the present
    // missions stay untouched.
    if (missions.size() < std::size_t(kActiveCount)) {
        logLine(LogLevel::Warning,
                "Missions: the remote mission table has %zu readable missions, fewer than %d; "
                "the missions stay",
                missions.size(), kActiveCount);
        return;
    }
    logLine(LogLevel::Info, "Missions: %zu missions from the remote mission table", missions.size());
    // Emptied before loadOrDraw, so the old selection does not filter the new draw, and
    // hasActiveList_ can tell whether the saved ids were found in the new table.
    activeMissions_.clear();
    hasActiveList_ = false;
    // Old missions that lose their last reference here remove their observers in their destructor,
    // so they stop counting.
    missions_ = std::move(missions);
    loadOrDraw();
}

void MissionManager::processActiveMissionsForGameStart() {
    std::vector<Ref<MYMission>> active = activeMissions_;
    for (const Ref<MYMission>& mission : active)
        mission->prepareForGameStart();
}

bool MissionManager::allActiveMissionsCompleted() {
    // all_of is true for an empty list; this test keeps a missing selection from reading as
    // finished.
    if (!hasActiveList_) return false;
    return std::all_of(activeMissions_.begin(), activeMissions_.end(),
                       [](const Ref<MYMission>& mission) { return mission->isCompleted(); });
}

void MissionManager::save() {
    // Goes over the whole table, not just the active missions, so the levels of missions drawn
    // earlier are stored too.
    for (const Ref<MYMission>& mission : missions_) {
        // activate takes the target without subscribing to events; doActivate does that. It comes
        // before doSave so that the record gets the target of the current level.
        mission->activate();
        mission->doSave();
    }
    Savegame* savegame = Savegame::sharedSavegame();
    auto idAt = [this](int index) {
        MYMission* mission = getActiveMission(index);
        return mission ? mission->missionId() : -1;
    };
    savegame->setSelectedMission1Id(idAt(0));
    savegame->setSelectedMission2Id(idAt(1));
    savegame->setSelectedMission3Id(idAt(2));
    savegame->writeSavegameInfo();
}

void MissionManager::load() {
    // Stays set through the activation below, where a mission finished in an earlier session can
    // complete again and must not be announced twice.
    isLoading_ = true;
    for (const Ref<MYMission>& mission : missions_) {
        // The level comes back before activate takes the target for it.
        mission->doLoad();
        mission->activate();
    }
    Savegame* savegame = Savegame::sharedSavegame();
    std::string first = std::to_string(savegame->selectedMission1Id());
    std::string second = std::to_string(savegame->selectedMission2Id());
    std::string third = std::to_string(savegame->selectedMission3Id());
    activateMissionsWithIdentifiers(&first, &second, &third);
    isLoading_ = false;
}

void MissionManager::loadStoredRecords() {
    Savegame* savegame = Savegame::sharedSavegame();
    for (const Ref<MYMission>& mission : missions_) {
        int id = mission->missionId();
        // A record the savegame never held keeps the table's starting level.
        if (id < 0 || std::size_t(id) >= savegame->missionCount()) continue;
        if (!savegame->getInfoForMissionWithId(id)->validData()) continue;
        // No activate here: the targets are taken later, by doActivate for the drawn missions and
        // by save for the rest.
        mission->doLoad();
    }
}

void MissionManager::restart() {
    std::vector<Ref<MYMission>> active = activeMissions_;
    for (const Ref<MYMission>& mission : active) {
        // Missions reset by DIE_TRUE start over on a restart as well; those with other reset
        // events are left alone.
        if (mission->eventReset1() == events::DIE_TRUE || mission->eventReset2() == events::DIE_TRUE)
            mission->reset(nullptr);
    }
}

void MissionManager::initMissionPopup() {
    if (bakeryMade_) return;
    bakeryMade_ = true;
    for (int i = 0; i < kActiveCount; ++i)
        bakery_.push_back(MissionPopup::popupWithMissionManager(this));
}

void MissionManager::showPopup(MYMission* mission) {
    if (!mission) return;
    CCNode* notifications = CCDirector::sharedDirector()->notificationNode();
    if (!notifications) {
        logLine(LogLevel::Warning, "Missions: no notification node to show \"%s\"",
                mission->completedDescription().c_str());
        return;
    }
    // With the pool used up, another popup is made; it joins the pool when its animation ends, so
    // the pool can grow beyond kActiveCount.
    if (bakery_.empty()) bakery_.push_back(MissionPopup::popupWithMissionManager(this));
    // Copied before pop_back, which would otherwise drop the reference the pool held.
    Ref<MissionPopup> popup = bakery_.back();
    bakery_.pop_back();
    popup->setName(mission->completedDescription());
    notifications->addChild(popup);
    // Gets the number of popups already on show: 0 for the first, 1 for a second that arrives
    // before the first has finished.
    popup->animate(viewsInQueue_);
    viewsInQueue_ += 1;
}

void MissionManager::popupAnimationComplete(MissionPopup* popup) {
    viewsInQueue_ -= 1;
    // Holds the popup while its parent lets go of it; without this, removal could free it before
    // it returns to the pool.
    Ref<MissionPopup> keep(popup);
    if (popup->parent()) popup->removeFromParentAndCleanup(false);
    bakery_.push_back(keep);
}

} // namespace pello
