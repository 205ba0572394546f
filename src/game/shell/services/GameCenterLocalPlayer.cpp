#include "game/shell/services/GameCenterLocalPlayer.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace pello {

namespace {
constexpr const char* kPlayersKey = "players";

Dictionary* childDictionary(Dictionary* parent, const std::string& key, bool make) {
    if (!parent) return nullptr;
    if (Dictionary* found = parent->dictionaryForKey(key)) return found;
    if (!make) return nullptr;
    Ref<Dictionary> made = Dictionary::create();
    parent->set(key, Value(made));
    return made.get();
}
} // namespace

GameCenterLocalPlayer* GameCenterLocalPlayer::localPlayer() {
    static GameCenterLocalPlayer player;
    return &player;
}

std::string GameCenterLocalPlayer::storePath() {
    return Paths::join(Paths::userData(), "GameCenter.plist");
}

namespace {
// The account's name, when "GameCenter.plist" can hold it as a key.
const char* storableUser() {
    const char* user = std::getenv("USER");
    return user && *user && PropertyList::unstorableText(user).empty() ? user : nullptr;
}
} // namespace

std::string GameCenterLocalPlayer::playerID() const {
    if (!playerOverride_.empty()) return playerOverride_;
    const char* user = storableUser();
    return std::string("local:") + (user ? user : "player");
}

std::string GameCenterLocalPlayer::alias() const {
    std::string id = playerID();
    if (id.rfind("local:", 0) != 0) return id;
    return storableUser() ? id.substr(6) : std::string();
}

void GameCenterLocalPlayer::authenticateWithCompletionHandler(
    const std::function<void(int error)>& completion) {
    int error = kErrorNone;
    if (!Paths::createDirectories(Paths::userData())) {
        logLine(LogLevel::Error, "Game service: cannot make the data folder %s; sign-in failed",
                Paths::userData().c_str());
        error = kErrorStoreUnavailable;
    } else {
        // The first sign-in is announced by the Manager, which then makes the submitter; later
        // changes of player are posted by signInAs and signOut.
        loadStore();
        authenticated_ = true;
    }
    if (completion) completion(error);
}

void GameCenterLocalPlayer::signInAs(const std::string& player) {
    // The name is a key of the store's file.
    if (std::string why = PropertyList::unstorableText(player); !why.empty()) {
        logLine(LogLevel::Warning, "Game service: a player name that is %s; not signed in", why.c_str());
        return;
    }
    playerOverride_ = player;
    if (!store_) loadStore();
    authenticated_ = true;
    postChange();
}

void GameCenterLocalPlayer::signOut() {
    if (!authenticated_) return;
    authenticated_ = false;
    postChange();
}

void GameCenterLocalPlayer::postChange() {
    NotificationCenter::defaultCenter()->post(kAuthenticationDidChange);
}

// Removes from a player's records every value that is not of the type the store writes there (a
// number per achievement, a whole number per score category) and every section or player that is
// not a dictionary; answers where the first one was, or nothing when all fit.
std::string GameCenterLocalPlayer::removeMistypedRecords(Dictionary* store) {
    std::string first;
    auto removeWhere = [&first](Dictionary* dictionary, const std::string& within,
                                const std::function<bool(const Value&)>& fits) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : *dictionary)
            if (!fits(value)) keys.push_back(key);
        for (const std::string& key : keys)
            dictionary->remove(key);
        if (first.empty() && !keys.empty()) first = "\"" + keys.front() + "\"" + within;
    };
    auto isDictionary = [](const Value& value) { return value.dictionary() != nullptr; };
    auto isNumber = [](const Value& value) {
        return value.type() == Value::Type::Real || value.type() == Value::Type::Integer;
    };
    auto isWhole = [](const Value& value) { return value.type() == Value::Type::Integer; };
    auto checkPlayer = [&](Dictionary* player, const std::string& within) {
        removeWhere(player, within, isDictionary);
        if (Dictionary* achievements = player->dictionaryForKey(kAchievementsKey))
            removeWhere(achievements, " in the achievements" + within, isNumber);
        if (Dictionary* scores = player->dictionaryForKey(kScoresKey))
            removeWhere(scores, " in the scores" + within, isWhole);
    };
    if (!store->contains(kPlayersKey)) {
        // The store from before players had sections.
        checkPlayer(store, "");
        return first;
    }
    removeWhere(store, "", isDictionary);
    if (Dictionary* players = store->dictionaryForKey(kPlayersKey)) {
        removeWhere(players, " among the players", isDictionary);
        for (const auto& [name, player] : *players)
            checkPlayer(player.dictionary(), " of player " + name);
    }
    return first;
}
void GameCenterLocalPlayer::loadStore() {
    store_ = Dictionary::create();
    storeMustNotBeReplaced_ = false;
    std::string path = storePath();
    // A store this process queued is read as it will be on disk, not as it was.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().waitFor(path);
    if (!Paths::fileExists(path)) return;
    std::optional<Value> read = PropertyList::readFile(path);
    Ref<Dictionary> readStore = read ? Ref<Dictionary>(read->dictionary()) : nullptr;
    std::string mistyped = readStore ? removeMistypedRecords(readStore.get()) : std::string();
    if (readStore) {
        store_ = readStore;
        // A store from before players had sections belongs to this machine's user.
        if (!store_->dictionaryForKey(kPlayersKey)) {
            Ref<Dictionary> mine = Dictionary::create();
            for (const char* key : {kAchievementsKey, kScoresKey})
                if (Dictionary* old = store_->dictionaryForKey(key)) mine->set(key, Value(old));
            Ref<Dictionary> players = Dictionary::create();
            players->set(playerID(), Value(mine));
            store_ = Dictionary::create();
            store_->set(kPlayersKey, Value(players));
        }
        if (mistyped.empty()) return;
    }
    // Kept aside rather than overwritten, so that nothing the player earned is lost silently; an
    // earlier copy is never replaced (numbered ".damaged" copies).
    std::string error;
    std::string aside = FileUtils::moveAside(path, &error);
    if (aside.empty()) {
        storeMustNotBeReplaced_ = true;
        logLine(LogLevel::Warning,
                "Game service: %s %s and cannot be moved aside (%s); it is left as it is and nothing is "
                "saved this session",
                path.c_str(), readStore ? "holds values of the wrong type" : "cannot be read", error.c_str());
        return;
    }
    if (!readStore) {
        logLine(LogLevel::Warning, "Game service: %s cannot be read; kept as %s and started afresh",
                path.c_str(), aside.c_str());
        return;
    }
    // The records that fit stay, and are written back without the others at once.
    logLine(LogLevel::Warning,
            "Game service: %s holds values of the wrong type (first %s); kept as %s, and those values start "
            "afresh",
            path.c_str(), mistyped.c_str(), aside.c_str());
    writeStore();
}

bool GameCenterLocalPlayer::writeStore() {
    if (storeMustNotBeReplaced_) return false; // said when it was read
    std::optional<Data> bytes = PropertyList::write(Value(store_), PropertyList::Format::XML);
    if (!bytes) {
        logLine(LogLevel::Error, "Game service: the records have no property-list form; %s is not written",
                storePath().c_str());
        return false;
    }
    // The records are whole in memory, so every write carries all of them: a write that failed is
    // made good by the next one. Until one lands, reports answer that the store is unavailable, so
    // that the game reports them again.
    const bool failedBefore = writeFailed_->load();
    FileWriteQueue::shared().write(
        storePath(), std::move(*bytes), [failed = writeFailed_, path = storePath()](bool written) {
            if (!written) logLine(LogLevel::Error, "Game service: cannot write %s", path.c_str());
            failed->store(!written);
        });
    return !failedBefore;
}

Dictionary* GameCenterLocalPlayer::playerSection(const char* key) const {
    Dictionary* players = store_ ? store_->dictionaryForKey(kPlayersKey) : nullptr;
    return childDictionary(childDictionary(players, playerID(), false), key, false);
}

Dictionary* GameCenterLocalPlayer::makePlayerSection(const char* key) {
    Dictionary* players = childDictionary(store_.get(), kPlayersKey, true);
    return childDictionary(childDictionary(players, playerID(), true), key, true);
}

bool GameCenterLocalPlayer::reportAchievement(const std::string& identifier, double percentComplete) {
    if (!authenticated_) {
        logLine(LogLevel::Warning, "Game service: achievement %s reported before sign-in; dropped",
                identifier.c_str());
        return false;
    }
    Dictionary* achievements = makePlayerSection(kAchievementsKey);
    if (achievements->doubleForKey(identifier, -1) >= percentComplete) return true;
    achievements->set(identifier, Value(percentComplete));
    return writeStore();
}

bool GameCenterLocalPlayer::reportScore(const std::string& category, int64_t value) {
    if (!authenticated_) {
        logLine(LogLevel::Warning, "Game service: score for %s reported before sign-in; dropped",
                category.c_str());
        return false;
    }
    Dictionary* scores = makePlayerSection(kScoresKey);
    if (scores->contains(category) && scores->integerForKey(category) >= value) return true;
    scores->set(category, Value(value));
    return writeStore();
}

double GameCenterLocalPlayer::achievementPercent(const std::string& identifier) const {
    Dictionary* section = achievements();
    return section ? section->doubleForKey(identifier) : 0;
}

int64_t GameCenterLocalPlayer::bestScore(const std::string& category) const {
    Dictionary* section = scores();
    return section ? section->integerForKey(category) : 0;
}

void GameCenterLocalPlayer::loadAchievements(const AchievementsCompletion& completion) {
    std::vector<Ref<GKAchievement>> list;
    if (!authenticated_) {
        if (completion) completion(kErrorNotAuthenticated, list);
        return;
    }
    if (Dictionary* section = achievements()) {
        for (const auto& entry : *section) {
            Ref<GKAchievement> achievement = GKAchievement::achievementWithIdentifier(entry.first);
            achievement->setPercentComplete(entry.second.doubleValue());
            list.push_back(achievement);
        }
    }
    if (completion) completion(kErrorNone, list);
}

void GameCenterLocalPlayer::submitAchievement(const std::string& identifier, double percent,
                                              const Completion& completion) {
    bool stored = reportAchievement(identifier, percent);
    if (completion)
        completion(stored ? kErrorNone : (authenticated_ ? kErrorStoreUnavailable : kErrorNotAuthenticated));
}

void GameCenterLocalPlayer::submitScore(const std::string& category, int64_t value,
                                        const Completion& completion) {
    bool stored = reportScore(category, value);
    if (completion)
        completion(stored ? kErrorNone : (authenticated_ ? kErrorStoreUnavailable : kErrorNotAuthenticated));
}

void GameCenterLocalPlayer::resetAchievements(const Completion& completion) {
    if (!authenticated_) {
        if (completion) completion(kErrorNotAuthenticated);
        return;
    }
    makePlayerSection(kAchievementsKey)->removeAll();
    bool stored = writeStore();
    if (completion) completion(stored ? kErrorNone : kErrorStoreUnavailable);
}

void GameCenterLocalPlayer::reset() {
    authenticated_ = false;
    playerOverride_.clear();
    store_ = nullptr;
    storeMustNotBeReplaced_ = false;
    // A write still queued answers the flag it was queued with, which nothing reads any more.
    writeFailed_ = std::make_shared<std::atomic<bool>>(false);
}

} // namespace pello
