/*
 * Keeps one tree of saved values, sorted by player and then by record identifier, and builds live
 * achievement and score objects from the description tables on top of it. The saved tree must be
 * read before the tables, because each table pass ends by filling its objects from the records
 * under lastPlayerId_. Changing the player therefore means saving, switching that id and
 * rebuilding both lists, in an order that depends on who was there before. Reporting to the
 * service ends with a save, which copies the live objects back into the tree and writes it out. A
 * banner leaves the pool when it is shown and goes back when its animation reports completion.
 */
#include "game/progression/achievements/GKGameCenterSubmitter.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "game/progression/achievements/AchievementPopup.h"
#include "game/progression/achievements/LocalGameServiceView.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/services/GameCenterService.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCScene.h"
#include "platform/system/Application.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace pello {

namespace {
struct TestTables {
    Ref<Dictionary> achievements;
    Ref<Dictionary> leaderboards;
    // Tells supplied tables from none. With just the achievements supplied, leaderboards stays
    // null and readTable() answers null for it instead of turning to the bundle.
    bool set = false;
};

TestTables& tablesForTesting() {
    static TestTables tables;
    return tables;
}

// The Manager answers whether achievements may count; it cannot name this module's interface.
class ManagerDataSource : public GKGameCenterSubmitterDataSource {
  public:
    // Answers no while there is no Manager. The check comes first, so that asking does not reach
    // for sharedManager() too early.
    bool areAchievementsEnabled() const override {
        return Manager::isInitialized() && Manager::sharedManager()->areAchievementsEnabled();
    }
};

// One stateless object serves whichever submitter exists; dataSource_ is a plain pointer, so its
// target has to live on by itself.
ManagerDataSource& managerDataSource() {
    static ManagerDataSource source;
    return source;
}

bool isGameCenterPossible() {
    return Manager::isInitialized() && Manager::sharedManager()->isGameCenterPossible();
}

bool isLocalPlayerAuthenticated() {
    return Manager::isInitialized() && Manager::sharedManager()->isLocalPlayerAuthenticated();
}

void setLocalPlayerAuthenticated(bool value) {
    if (Manager::isInitialized()) Manager::sharedManager()->setIsLocalPlayerAuthenticated(value);
}

// The dictionary under `key`, replaced by an empty one (logged) when it is something else.
Dictionary* dictionaryIn(Dictionary* parent, const std::string& key, std::size_t capacity = 4) {
    const Value& value = parent->valueForKey(key);
    if (Dictionary* found = value.dictionary()) return found;
    // An absent key is the ordinary case for a new player or record and is filled in silently; a
    // value of another type is worth a warning because it is about to be replaced.
    if (!value.isNil())
        logLine(LogLevel::Warning, "Achievements: \"%s\" in %s is not a dictionary; started empty",
                key.c_str(), GKGameCenterSubmitter::kFileName);
    Ref<Dictionary> made = Dictionary::create();
    made->reserve(capacity);
    parent->set(key, Value(made));
    // The caller gets a borrowed pointer: the parent's entry keeps the new dictionary alive once
    // `made` is gone, so the pointer is good until that entry is replaced or removed.
    return made.get();
}

// The type of each value the submitter writes into a record; keys it does not know are left as
// they are. An integer stands for a real (a time that happened to be whole).
bool recordValueFits(const std::string& key, const Value& value) {
    static const std::pair<const char*, Value::Type> kTypes[] = {{"complete", Value::Type::Bool},
                                                                 {"submited", Value::Type::Bool},
                                                                 {"wasStarted", Value::Type::Bool},
                                                                 {"customValue", Value::Type::Integer},
                                                                 {"currentCount", Value::Type::Integer},
                                                                 {"isStarted", Value::Type::Integer},
                                                                 {"lastSubmittedScore", Value::Type::Integer},
                                                                 {"currentScore", Value::Type::Integer},
                                                                 {"currentTime", Value::Type::Real},
                                                                 {"leaderboard", Value::Type::String}};
    for (const auto& [name, type] : kTypes) {
        if (key != name) continue;
        // The allowance goes one way. A currentTime saved as 30 passes although it is an integer,
        // but a currentCount of 2.5 does not fit and is removed.
        return value.type() == type || (type == Value::Type::Real && value.type() == Value::Type::Integer);
    }
    return true;
}

// Removes every value of `file` that is not of the type the submitter writes there, so that the
// rest reads as it was saved; answers where the first one was, or nothing when all fit.
std::string removeMistypedAchievementValues(Dictionary* file) {
    std::string first;
    auto note = [&first](const std::string& where) {
        if (first.empty()) first = where;
    };
    // Keys gathered before removing: a dictionary is not changed while walked.
    auto removeWhere = [](Dictionary* dictionary,
                          const std::function<bool(const std::string&, const Value&)>& bad) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : *dictionary)
            if (bad(key, value)) keys.push_back(key);
        for (const std::string& key : keys)
            dictionary->remove(key);
    };
    // Keys that are present are visited and no others, so a file that lacks one of these three
    // does not count as damaged; dictionaryIn() adds a missing section later.
    removeWhere(file, [&](const std::string& key, const Value& value) {
        bool bad = (key == "lastPlayer" && !value.string()) ||
                   ((key == "achData" || key == "leaderboardData") && !value.dictionary());
        if (bad) note("\"" + key + "\"");
        return bad;
    });
    // Sections of the wrong type are gone by now. The walk goes down through player, record and
    // value and removes as little as it can: text under currentCount costs that one value, while a
    // record that is not a dictionary goes whole.
    for (const char* section : {"achData", "leaderboardData"}) {
        Dictionary* players = file->dictionaryForKey(section);
        if (!players) continue;
        removeWhere(players, [&](const std::string& player, const Value& records) {
            if (Dictionary* byId = records.dictionary()) {
                removeWhere(byId, [&](const std::string& id, const Value& record) {
                    if (Dictionary* values = record.dictionary()) {
                        removeWhere(values, [&](const std::string& key, const Value& value) {
                            bool bad = !recordValueFits(key, value);
                            if (bad) note("\"" + key + "\" of " + id);
                            return bad;
                        });
                        // The record stays even when values were taken out of it, or when nothing
                        // is left in it.
                        return false;
                    }
                    note("the record of " + id);
                    return true;
                });
                return false;
            }
            note("the records of " + player);
            return true;
        });
    }
    return first;
}
} // namespace

// The result is what gkId() is compared with and what keys the saved records, so a bare table name
// has to pass through here before a lookup.
std::string GKGameCenterSubmitter::processGameKitName(const std::string& name) {
    return Utils::getBundleId() + "." + name;
}

void GKGameCenterSubmitter::setTablesForTesting(Ref<Dictionary> achievements, Ref<Dictionary> leaderboards) {
    TestTables& tables = tablesForTesting();
    // Worked out before the moves below, which may leave both arguments empty.
    tables.set = achievements || leaderboards;
    tables.achievements = std::move(achievements);
    tables.leaderboards = std::move(leaderboards);
}

GKGameCenterSubmitter* GKGameCenterSubmitter::allocateSharedInstance() {
    auto* submitter = new GKGameCenterSubmitter();
    submitter->init();
    return submitter;
}

void GKGameCenterSubmitter::init() {
    // Set before the file is read: readSavedState() keeps this id when the file names no player,
    // and the two table passes then read the records of whichever id remains.
    lastPlayerId_ = kNoLoginPlayerId;
    readSavedState();
    initAchievementData();
    initLeaderboardData();
    GameCenterService* service = GameCenterService::current();
    // The player may have signed in before this object was there to be notified. When it is the
    // player the file already names, the records just read are the right ones and no switch is
    // needed.
    if (service->isAuthenticated() && service->playerID() != lastPlayerId_) authenticationChanged();
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // The Manager may be making this submitter from its own start, before it can be asked whether
    // the platform has the service: the question is put when the notification comes.
    center->addObserver(this, "submitGameCenter", [this](const Notification&) {
        if (isGameCenterPossible()) resubmitAchievements();
    });
    center->addObserver(this, GameCenterService::kAuthenticationDidChange, [this](const Notification&) {
        if (isGameCenterPossible()) authenticationChanged();
    });
    // Leaving reports to the service and saves; terminating just saves.
    center->addObserver(this, UIApplicationWillResignActiveNotification,
                        [this](const Notification& n) { applicationLeaving(n); });
    center->addObserver(this, UIApplicationWillTerminateNotification,
                        [this](const Notification& n) { applicationTerminating(n); });
    // The scheduler's own timer runs whatever the scene, in menus and runs alike.
    CCScheduler::sharedScheduler()->scheduleSelector(
        SEL_SCHEDULE(this, "tick:", [this](float dt) { tick(dt); }), this, kTickSeconds, false);
    // Until this line dataSource_ is null and canUpdateAchievements() answers no.
    dataSource_ = &managerDataSource();
    if (service->isAuthenticated()) {
        // The answer may arrive after the submitter is gone, so the callback holds it weakly and
        // checks before use.
        WeakRef<GKGameCenterSubmitter> self(this);
        service->loadAchievements([self](int error, const std::vector<Ref<GKAchievement>>& loaded) {
            if (GKGameCenterSubmitter* submitter = self.get(); submitter && error == 0)
                submitter->initAchievementDataWithGKAchievements(loaded);
        });
    }
}

GKGameCenterSubmitter::~GKGameCenterSubmitter() {
    // The observers and the timer captured a plain `this`, so they must be gone before the members
    // are.
    NotificationCenter::defaultCenter()->removeObserver(this);
    // The check keeps shutdown from creating a scheduler just to unsubscribe from it.
    if (CCScheduler::hasInstance()) CCScheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this);
    for (const Ref<AchievementPopup>& popup : bakery_)
        popup->setDelegate(nullptr);
    // The view was handed this object when it was made, so it must not stay in the scene
    // afterwards.
    if (openView_) openView_->removeFromParentAndCleanup(true);
}

void GKGameCenterSubmitter::clearCache() {
    // Asks first, so that emptying the pool does not create a submitter. poolMade_ stays set, so
    // initAchievementPopup() will not refill the pool; showPopup() makes a banner when it finds
    // none.
    if (isInitialized()) sharedGKGameCenterSubmitter()->bakery_.clear();
}

std::string GKGameCenterSubmitter::savePath() {
    return Paths::join(Utils::documentsFolderPath(), kFileName);
}

Ref<Dictionary> GKGameCenterSubmitter::readFile(const std::string& path, bool* mustNotReplace,
                                                bool* repaired) {
    // No file is the normal first start: neither flag is set, so the state starts empty and may be
    // saved.
    if (!Paths::fileExists(path) || Paths::isDirectory(path)) return nullptr;
    // Asked before reading, because a failed read by itself would not tell a locked file from a
    // damaged one, and a damaged one is moved aside below.
    if (::access(path.c_str(), R_OK) != 0) {
        // Not damage: the player's state is there, and fixing the permission brings it back.
        if (mustNotReplace) *mustNotReplace = true;
        logLine(LogLevel::Error,
                "Achievements: %s cannot be opened (%s); it is left as it is, and the achievements are "
                "not saved this session",
                path.c_str(), std::strerror(errno));
        return nullptr;
    }
    Ref<Dictionary> read = Utils::dictionaryWithContentsOfFile(path, 2);
    // The wrong values are taken out of `read` itself. From here on, a null `read` means the file
    // could not be parsed, and a non-empty `mistyped` means it parsed but lost values; the two are
    // told apart in the messages below.
    std::string mistyped = read ? removeMistypedAchievementValues(read.get()) : std::string();
    if (read && mistyped.empty()) return read;
    // A damaged file is kept for inspection rather than overwritten at the next save; so is every
    // earlier damaged copy (numbered).
    std::string error;
    std::string aside = FileUtils::moveAside(path, &error);
    // With the original still in its place, a save would overwrite it, hence the flag. The values
    // that fit are still answered, so the session can go on from them in memory.
    if (aside.empty()) {
        if (mustNotReplace) *mustNotReplace = true;
        if (read)
            logLine(LogLevel::Error,
                    "Achievements: %s holds values of the wrong type (first %s) and cannot be moved aside "
                    "(%s); it is left as it is, the rest of it is read, and the achievements are not saved "
                    "this session",
                    path.c_str(), mistyped.c_str(), error.c_str());
        else
            logLine(LogLevel::Error,
                    "Achievements: %s cannot be read and cannot be moved aside (%s); it is left as it is, "
                    "and the achievements start empty and are not saved this session",
                    path.c_str(), error.c_str());
        return read;
    }
    if (read) {
        // What fits is kept: only the wrong values start afresh, and the file is written again
        // without them at once, so that the next start reads it clean.
        if (repaired) *repaired = true;
        logLine(LogLevel::Error,
                "Achievements: %s holds values of the wrong type (first %s); kept as %s, and those values "
                "start afresh",
                path.c_str(), mistyped.c_str(), aside.c_str());
        return read;
    }
    logLine(LogLevel::Error, "Achievements: %s cannot be read; kept as %s, and the achievements start empty",
            path.c_str(), aside.c_str());
    return nullptr;
}

void GKGameCenterSubmitter::readSavedState() {
    bool repaired = false;
    saveData_ = readFile(Utils::sharedResourcePath(kFileName), &savingRefused_, &repaired);
    if (!saveData_) {
        saveData_ = Dictionary::create();
        saveData_->set("achData", Value(Dictionary::create()));
        saveData_->set("leaderboardData", Value(Dictionary::create()));
        saveData_->set("lastPlayer", Value(lastPlayerId_));
    }
    // These two pointers own nothing and point into saveData_. Whoever replaces that tree, or
    // either section in it, must fetch them again.
    achievementSaveData_ = dictionaryIn(saveData_.get(), "achData");
    leaderboardSaveData_ = dictionaryIn(saveData_.get(), "leaderboardData");
    const Value& last = saveData_->valueForKey("lastPlayer");
    // A missing or empty name leaves the id as init() set it, so the state is then kept under
    // kNoLoginPlayerId.
    if (const std::string* player = last.string(); player && !player->empty()) lastPlayerId_ = *player;
    if (repaired && !savingRefused_ && !Utils::writeDictionaryInBackground(saveData_.get(), savePath()))
        logLine(LogLevel::Error, "Achievements: the repaired state could not be saved; it is tried again at "
                                 "the next save");
}

Ref<Dictionary> GKGameCenterSubmitter::readTable(const char* name) const {
    const TestTables& tables = tablesForTesting();
    if (tables.set)
        return std::string(name) == kAchievementsTable ? tables.achievements : tables.leaderboards;
    std::string path = Utils::bundlePathForResource(name, "plist");
    if (path.empty()) {
        logLine(LogLevel::Warning, "%s: the bundle has no such table", name);
        return nullptr;
    }
    Ref<Dictionary> table = Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table) logLine(LogLevel::Error, "%s: the table cannot be read", name);
    return table;
}

// Rebuilds the objects from nothing, so progress held in the old ones and not yet saved is lost. A
// caller that wants it kept calls saveAchievementData() first, under the id it belongs to.
void GKGameCenterSubmitter::initAchievementData() {
    activeAchievements_.clear();
    timedAchievements_.clear();
    Ref<Dictionary> table = readTable(kAchievementsTable);
    if (!table) return;
    for (const auto& [key, value] : *table) {
        // Each step passes a null on, so an entry that is no dictionary, one without params and
        // one whose name is not text all end in the same warning, and the rest of the table is
        // still read.
        Dictionary* entry = value.dictionary();
        Dictionary* params = entry ? entry->dictionaryForKey("params") : nullptr;
        const std::string* named = params ? params->valueForKey("name").string() : nullptr;
        std::string name = named ? *named : std::string();
        if (!params || name.empty()) {
            logLine(LogLevel::Warning,
                    "AchievementsDescription.plist: entry \"%s\" has no params with a name; left out",
                    key.c_str());
            continue;
        }
        std::string identifier = processGameKitName(name);
        // Two objects with one identifier would share one saved record, and the later one would
        // overwrite the earlier at each save.
        if (achievement(identifier)) {
            logLine(LogLevel::Warning,
                    "AchievementsDescription.plist: \"%s\" named twice; the second is left out",
                    name.c_str());
            continue;
        }
        Ref<Achievement> made = Achievement::factoryAlloc(entry->stringForKey("class"), identifier, params);
        if (!made) continue;
        // A timed achievement sits in both lists: activeAchievements_ has it saved and reported,
        // and timedAchievements_ gives it the clock.
        if (auto* timed = dynamic_cast<TimedAchievement*>(made.get())) {
            timedAchievements_.push_back(Ref(timed));
            // Makes room as the list grows, so that tick() can copy it without allocating.
            tickWalk_.reserve(timedAchievements_.size());
        }
        // The bare table name, without the bundle prefix, because imageForIdentifier() adds the
        // ending to it: "runner" gives "runner.png".
        made->setImageName(name);
        activeAchievements_.push_back(made);
    }
    readPlayerAchievementState();
}

void GKGameCenterSubmitter::readPlayerAchievementState() {
    // A record that does not exist yet is created empty by the lookup, so readState() is handed a
    // dictionary for new achievements too.
    for (const Ref<Achievement>& each : activeAchievements_)
        each->readState(getActiveAchievementData(each->gkId()));
}

void GKGameCenterSubmitter::initLeaderboardData() {
    activeLeaderboardScores_.clear();
    Ref<Dictionary> table = readTable(kLeaderboardsTable);
    if (!table) return;
    Array* entries = table->arrayForKey("leaderboards");
    if (!entries) {
        logLine(LogLevel::Warning, "LeaderboardsDescription.plist: no \"leaderboards\" list; no scores");
        return;
    }
    // Counts skipped entries as well, so the number in the warning is the entry's index in the
    // table, starting from 0.
    int position = -1;
    for (const Value& value : *entries) {
        ++position;
        Dictionary* entry = value.dictionary();
        const std::string* named = entry ? entry->valueForKey("leaderboardId").string() : nullptr;
        std::string name = named ? *named : std::string();
        if (name.empty()) {
            logLine(LogLevel::Warning,
                    "LeaderboardsDescription.plist: entry %d has no text in \"leaderboardId\"; left out",
                    position);
            continue;
        }
        std::string identifier = processGameKitName(name);
        // The first entry of a name wins and later ones are dropped without a message.
        if (score(identifier)) continue;
        // An event that is no text would record the score of a notification no one posts.
        std::string event = entry->valueForKey("event").isNil()
                                ? std::string()
                                : TableEntryReader(entry, kLeaderboardsTable, name).readString("event", "");
        activeLeaderboardScores_.push_back(
            GKPersistentScore::gkPersistentScoreWithLeaderboard(identifier, this, event));
    }
    readPlayerLeaderboardsState();
}

void GKGameCenterSubmitter::readPlayerLeaderboardsState() {
    for (const Ref<GKPersistentScore>& each : activeLeaderboardScores_)
        each->readState(getActiveLeaderboardData(&each->gkId()));
}

void GKGameCenterSubmitter::initAchievementDataWithGKAchievements(
    const std::vector<Ref<GKAchievement>>& loaded) {
    // Identifiers the table does not know are passed over.
    for (const Ref<GKAchievement>& each : loaded)
        if (Achievement* active = achievement(each->identifier())) active->setGkAchievement(each.get());
    // Achievements the service did not mention get a fresh report object, because
    // resubmitAchievements() skips those that have none. One attached earlier is left alone.
    for (const Ref<Achievement>& each : activeAchievements_)
        if (!each->gkAchievement())
            each->setGkAchievement(GKAchievement::achievementWithIdentifier(each->gkId()).get());
}

Dictionary* GKGameCenterSubmitter::getLocalPlayerAchievementData() {
    // Not a pure read: an empty section is added the first time an id is asked for. The answer
    // follows lastPlayerId_, so a pointer fetched before a change of player still leads to the
    // former player's records.
    return dictionaryIn(achievementSaveData_, lastPlayerId_);
}

Dictionary* GKGameCenterSubmitter::getActiveAchievementData(const std::string& identifier) {
    return dictionaryIn(getLocalPlayerAchievementData(), identifier);
}

Dictionary* GKGameCenterSubmitter::getLocalPlayerLeaderboardData() {
    return dictionaryIn(leaderboardSaveData_, lastPlayerId_);
}

Dictionary* GKGameCenterSubmitter::getActiveLeaderboardData(const std::string* identifier) {
    if (!identifier) {
        logLine(LogLevel::Error, "ERROR!! leaderboard id should not be nil");
        return nullptr;
    }
    return dictionaryIn(getLocalPlayerLeaderboardData(), *identifier);
}

void GKGameCenterSubmitter::updateScore(int64_t value, const std::string& leaderboardName) {
    std::string identifier = processGameKitName(leaderboardName);
    GKPersistentScore* found = score(identifier);
    if (!found) {
        // A leaderboard the table does not list gets its score object on first use, made without
        // an event.
        activeLeaderboardScores_.push_back(
            GKPersistentScore::gkPersistentScoreWithLeaderboard(identifier, this));
        // Taken after the push. The list holds references to the objects, so this pointer stays
        // good even if the list later moves its storage.
        found = activeLeaderboardScores_.back().get();
    }
    found->setCurrentScore(value);
}

bool GKGameCenterSubmitter::canUpdateAchievements() const {
    return dataSource_ && dataSource_->areAchievementsEnabled();
}

void GKGameCenterSubmitter::tick(float seconds) {
    // A copy: a completion's pop-up must not disturb the walk. The copy keeps its storage from
    // tick to tick, so the menus' idle frames allocate nothing.
    tickWalk_.assign(timedAchievements_.begin(), timedAchievements_.end());
    for (const Ref<TimedAchievement>& each : tickWalk_)
        each->tick(seconds);
    // Lets go of the achievements but not of the storage, so that objects replaced by a rebuild
    // are not kept alive between ticks.
    tickWalk_.clear();
}

void GKGameCenterSubmitter::saveAchievementData() {
    // Stored with the records, so that the next start reads the same player's section before any
    // sign-in is known.
    saveData_->set("lastPlayer", Value(lastPlayerId_));
    for (const Ref<Achievement>& each : activeAchievements_)
        each->saveState(getActiveAchievementData(each->gkId()));
    for (const Ref<GKPersistentScore>& each : activeLeaderboardScores_)
        each->saveState(getActiveLeaderboardData(&each->gkId()));
    // The tree in memory is brought up to date even when the file may not be written, because a
    // change of player reads its records back from that tree.
    if (savingRefused_) return; // said when the file was read
    if (!Paths::createDirectories(Utils::documentsFolderPath()) ||
        !Utils::writeDictionaryInBackground(saveData_.get(), savePath()))
        logLine(LogLevel::Error,
                "Achievements: the state could not be saved; it is tried again at the next save");
}

void GKGameCenterSubmitter::resubmitAchievements() {
    // Without a signed-in player nothing is reported, but the save at the end still happens.
    if (isLocalPlayerAuthenticated()) {
        for (const Ref<Achievement>& each : activeAchievements_) {
            GKAchievement* reported = each->gkAchievement();
            if (!reported || each->isSubmited()) continue;
            // A hidden achievement is held back until it is practically complete, so no partial
            // progress is sent for it.
            if (reported->isHidden() && each->progress() < 0.99f) continue;
            double percent = double(each->progress()) * 100.0;
            reported->setPercentComplete(percent);
            // Progress of 0.4 gives 40 percent, sent if intermediate progress is allowed and
            // otherwise held until 99.5. Progress of 0.004 gives 0.4 percent, which is too little
            // to send in either case.
            if (percent > 0.5 && (each->allowIntermediateProgress() || percent >= 99.5)) {
                // A rebuild may replace the achievement before the answer comes, so it is held
                // weakly. The progress is copied to compare later: if 0.4 was sent and the
                // achievement stands at 0.6 by then, it stays unsubmitted and the next pass sends
                // 60.
                WeakRef<Achievement> target(each.get());
                float progress = each->progress();
                reported->reportAchievementWithCompletionHandler([target, progress](int error) {
                    Achievement* done = target.get();
                    // A later gain waits for the next report.
                    if (done && error == 0 && done->progress() <= progress) done->setIsSubmited(true);
                });
            }
        }
        for (const Ref<GKPersistentScore>& each : activeLeaderboardScores_)
            each->submitScore();
    }
    // Runs signed in or not. A submitted flag set by an answer that arrives after this line
    // reaches the file with the next save.
    saveAchievementData();
}

void GKGameCenterSubmitter::authenticationChanged() {
    GameCenterService* service = GameCenterService::current();
    if (!service->isAuthenticated()) {
        // lastPlayerId_ is left as it is, so progress made while signed out goes on counting for
        // the player who was there last.
        setLocalPlayerAuthenticated(false);
        return;
    }
    WeakRef<GKGameCenterSubmitter> self(this);
    // Copied now, so that the answer is applied to the player it was asked for.
    std::string player = service->playerID();
    service->loadAchievements([self, player](int error, const std::vector<Ref<GKAchievement>>& loaded) {
        GKGameCenterSubmitter* submitter = self.get();
        // On an error nothing is switched: the id, the lists and the saved records remain the
        // former player's.
        if (!submitter || error != 0) return;
        if (submitter->lastPlayerId_ == kNoLoginPlayerId) {
            // What was earned before any sign-in becomes the player's.
            submitter->lastPlayerId_ = player;
            submitter->saveAchievementData();
        } else {
            // Here the save comes before the switch. The other way round, the objects still
            // holding the former player's progress would be written into the new player's records.
            submitter->saveAchievementData();
            submitter->lastPlayerId_ = player;
        }
        // Both lists are rebuilt from the records of the id just set, and the loaded reports are
        // attached afterwards because the rebuild replaces the objects they belong to.
        submitter->initAchievementData();
        submitter->initLeaderboardData();
        submitter->initAchievementDataWithGKAchievements(loaded);
        // Set last, because resubmitAchievements() reports when this is true, and by now the
        // objects hold the new player's progress.
        setLocalPlayerAuthenticated(true);
    });
}

void GKGameCenterSubmitter::resetAchievements() {
    GameCenterService* service = GameCenterService::current();
    if (!service->isAuthenticated()) return;
    WeakRef<GKGameCenterSubmitter> self(this);
    service->resetAchievements([self, service](int error) {
        if (error != 0 || !self.get()) return;
        // Loaded again after the reset, so that the rebuilt objects get the service's state from
        // after it.
        service->loadAchievements([self](int loadError, const std::vector<Ref<GKAchievement>>& loaded) {
            GKGameCenterSubmitter* submitter = self.get();
            if (!submitter || loadError != 0) return;
            // The player's records are emptied before the rebuild, so the new objects read nothing
            // back. Saving before the rebuild would write the old progress in again. Scores and
            // other players' records are not touched.
            submitter->achievementSaveData_->set(submitter->lastPlayerId_, Value(Dictionary::create()));
            submitter->initAchievementData();
            submitter->initAchievementDataWithGKAchievements(loaded);
            submitter->saveAchievementData();
            setLocalPlayerAuthenticated(true);
        });
    });
}

void GKGameCenterSubmitter::showAchievements() {
    presentView(true);
}

void GKGameCenterSubmitter::showAllLeaderboards() {
    presentView(false);
}

void GKGameCenterSubmitter::presentView(bool achievements) {
    if (!GameCenterService::current()->isAuthenticated()) {
        logLine(LogLevel::Info, "Game service: no player signed in; the view is not shown");
        return;
    }
    CCScene* scene = CCDirector::sharedDirector()->runningScene();
    if (!scene) {
        logLine(LogLevel::Warning, "Game service: no scene to show the view over");
        return;
    }
    // At most one view is open at a time, so an earlier one is closed before the new one is made.
    dismissView();
    WeakRef<GKGameCenterSubmitter> self(this);
    Ref<LocalGameServiceView> view = LocalGameServiceView::viewWithKind(
        achievements ? LocalGameServiceView::Kind::Achievements : LocalGameServiceView::Kind::Leaderboards,
        this, [self, achievements] {
            if (GKGameCenterSubmitter* submitter = self.get()) {
                if (achievements)
                    submitter->achievementViewControllerDidFinish();
                else
                    submitter->leaderboardViewControllerDidFinish();
            }
        });
    // The scene keeps the view on screen, and openView_ is what dismissView() later removes it by.
    scene->addChild(view.get(), LocalGameServiceView::kZOrder);
    openView_ = view.get();
}

void GKGameCenterSubmitter::dismissView() {
    if (!openView_) return;
    // The local reference keeps the view alive until its removal is finished, which matters when
    // the view's own callback led here. openView_ is cleared first, so a second call during the
    // removal finds nothing to do.
    Ref<CCNode> closing = openView_;
    openView_ = nullptr;
    closing->removeFromParentAndCleanup(true);
}

void GKGameCenterSubmitter::achievementViewControllerDidFinish() {
    dismissView();
}

void GKGameCenterSubmitter::leaderboardViewControllerDidFinish() {
    dismissView();
}

void GKGameCenterSubmitter::applicationLeaving(const Notification&) {
    resubmitAchievements();
}

void GKGameCenterSubmitter::applicationTerminating(const Notification&) {
    // Progress not yet reported stays marked as such in its object and goes into the file that
    // way.
    saveAchievementData();
}

void GKGameCenterSubmitter::initAchievementPopup() {
    // The pool is filled at most once in the submitter's life, even if it has been emptied since.
    if (poolMade_) return;
    poolMade_ = true;
    for (int i = 0; i < kPoolSize; ++i)
        bakery_.push_back(AchievementPopup::popupWithGKGameCenterSubmitter(this));
}

void GKGameCenterSubmitter::showPopup(const std::string& identifier) {
    if (!isGameCenterPossible()) return;
    CCNode* notifications = CCDirector::sharedDirector()->notificationNode();
    if (!notifications) {
        logLine(LogLevel::Warning, "Achievements: no notification node to show %s", identifier.c_str());
        return;
    }
    // Marked as made even without initAchievementPopup(), so that a later call to it does not add
    // a full set on top.
    poolMade_ = true;
    // A burst larger than the pool makes extra banners, and these are kept: with three idle, a
    // fourth is created, and four are idle once they have all finished.
    if (bakery_.empty()) bakery_.push_back(AchievementPopup::popupWithGKGameCenterSubmitter(this));
    Ref<AchievementPopup> popup = bakery_.back();
    bakery_.pop_back();
    // Set at each showing, because the banner may still carry the title and picture of an earlier
    // achievement.
    popup->setName(nameForIdentifier(identifier), imageForIdentifier(identifier));
    notifications->addChild(popup.get());
    // In a run the banner stays at its current x; elsewhere it is centred, at 480 in a window 960
    // wide.
    bool inRun = Manager::isInitialized() && Manager::sharedManager()->gameLayer();
    if (inRun)
        popup->animate(viewsInQueue_);
    else
        popup->animate(viewsInQueue_, Utils::winSize().width / 2);
    // Raised after animate(), so a banner waits for those ahead of it and not for itself: three
    // shown together get 0, 1 and 2 and start after 0, 2.1 and 4.2 seconds.
    viewsInQueue_ += 1;
}

void GKGameCenterSubmitter::popupAnimationComplete(AchievementPopup* popup) {
    viewsInQueue_ -= 1;
    // Taken before the removal, since the parent node may hold the last reference and the banner
    // would be destroyed before it is back in the pool.
    Ref<AchievementPopup> keep(popup);
    popup->removeFromParentAndCleanup(false);
    bakery_.push_back(keep);
}

std::string GKGameCenterSubmitter::nameForIdentifier(const std::string& identifier) const {
    Achievement* found = achievement(identifier);
    // An identifier not in the table serves as its own title, so the banner still has text to
    // show.
    return found ? found->text() : identifier;
}

std::string GKGameCenterSubmitter::imageForIdentifier(const std::string& identifier) const {
    Achievement* found = achievement(identifier);
    return (found ? found->imageName() : identifier) + ".png";
}

Achievement* GKGameCenterSubmitter::achievement(const std::string& identifier) const {
    // The match is on the full identifier with the bundle prefix. The pointer is borrowed from the
    // list and must not be kept across initAchievementData(), which replaces the objects.
    for (const Ref<Achievement>& each : activeAchievements_)
        if (each->gkId() == identifier) return each.get();
    return nullptr;
}

GKPersistentScore* GKGameCenterSubmitter::score(const std::string& identifier) const {
    // Borrowed in the same way, and good until initLeaderboardData() clears the list.
    for (const Ref<GKPersistentScore>& each : activeLeaderboardScores_)
        if (each->gkId() == identifier) return each.get();
    return nullptr;
}

} // namespace pello
