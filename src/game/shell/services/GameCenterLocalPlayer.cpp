#include "game/shell/services/GameCenterLocalPlayer.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"

#include <cstdio>
#include <cstdlib>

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

std::string GameCenterLocalPlayer::playerID() const {
    if (!playerOverride_.empty()) return playerOverride_;
    const char* user = std::getenv("USER");
    return std::string("local:") + (user && *user ? user : "player");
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

void GameCenterLocalPlayer::loadStore() {
    store_ = Dictionary::create();
    storeMustNotBeReplaced_ = false;
    std::string path = storePath();
    if (!Paths::fileExists(path)) return;
    std::optional<Value> read = PropertyList::readFile(path);
    if (read && read->dictionary()) {
        store_ = Ref<Dictionary>(read->dictionary());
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
        return;
    }
    // Kept aside rather than overwritten, so that nothing the player earned is lost silently; an
    // earlier copy is never replaced (numbered ".damaged" copies).
    std::string error;
    std::string aside = FileUtils::moveAside(path, &error);
    if (aside.empty()) {
        storeMustNotBeReplaced_ = true;
        logLine(LogLevel::Warning,
                "Game service: %s cannot be read and cannot be moved aside (%s); it is left as it is and "
                "nothing is saved this session",
                path.c_str(), error.c_str());
        return;
    }
    logLine(LogLevel::Warning, "Game service: %s cannot be read; kept as %s and started afresh", path.c_str(),
            aside.c_str());
}

bool GameCenterLocalPlayer::writeStore() {
    if (storeMustNotBeReplaced_) return false; // said when it was read
    if (PropertyList::writeFile(Value(store_), storePath(), PropertyList::Format::XML)) return true;
    logLine(LogLevel::Error, "Game service: cannot write %s", storePath().c_str());
    return false;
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
}

} // namespace pello
