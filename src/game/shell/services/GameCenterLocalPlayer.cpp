#include "game/shell/services/GameCenterLocalPlayer.h"

#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"

#include <cstdio>
#include <cstdlib>

namespace pello {

namespace {
constexpr const char* kAchievementsKey = "achievements";
constexpr const char* kScoresKey = "scores";

Dictionary* section(Dictionary* store, const char* key) {
    Dictionary* found = store->dictionaryForKey(key);
    if (found) return found;
    Ref<Dictionary> made = Dictionary::create();
    store->set(key, Value(made));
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
    const char* user = std::getenv("USER");
    return std::string("local:") + (user && *user ? user : "player");
}

void GameCenterLocalPlayer::authenticateWithCompletionHandler(
    const std::function<void(int error)>& completion) {
    int error = kErrorNone;
    if (!Paths::createDirectories(Paths::userData())) {
        logLine(LogLevel::Error, "Game service: cannot make the data folder %s; sign-in failed", Paths::userData().c_str());
        error = kErrorStoreUnavailable;
    } else {
        loadStore();
        authenticated_ = true;
    }
    if (completion) completion(error);
}

void GameCenterLocalPlayer::loadStore() {
    store_ = Dictionary::create();
    std::string path = storePath();
    if (!Paths::fileExists(path)) return;
    std::optional<Value> read = PropertyList::readFile(path);
    if (read && read->dictionary()) {
        store_ = Ref<Dictionary>(read->dictionary());
        return;
    }
    // Kept aside rather than overwritten, so that nothing the player earned is lost silently.
    std::string aside = path + ".unreadable";
    std::rename(path.c_str(), aside.c_str());
    logLine(LogLevel::Warning, "Game service: %s cannot be read; kept as %s and started afresh", path.c_str(), aside.c_str());
}

bool GameCenterLocalPlayer::writeStore() {
    if (PropertyList::writeFile(Value(store_), storePath(), PropertyList::Format::XML)) return true;
    logLine(LogLevel::Error, "Game service: cannot write %s", storePath().c_str());
    return false;
}

bool GameCenterLocalPlayer::reportAchievement(const std::string& identifier, double percentComplete) {
    if (!authenticated_) {
        logLine(LogLevel::Warning, "Game service: achievement %s reported before sign-in; dropped", identifier.c_str());
        return false;
    }
    Dictionary* achievements = section(store_.get(), kAchievementsKey);
    if (achievements->doubleForKey(identifier, -1) >= percentComplete) return true;
    achievements->set(identifier, Value(percentComplete));
    return writeStore();
}

bool GameCenterLocalPlayer::reportScore(const std::string& category, int64_t value) {
    if (!authenticated_) {
        logLine(LogLevel::Warning, "Game service: score for %s reported before sign-in; dropped", category.c_str());
        return false;
    }
    Dictionary* scores = section(store_.get(), kScoresKey);
    if (scores->contains(category) && scores->integerForKey(category) >= value) return true;
    scores->set(category, Value(value));
    return writeStore();
}

double GameCenterLocalPlayer::achievementPercent(const std::string& identifier) const {
    Dictionary* achievements = store_ ? store_->dictionaryForKey(kAchievementsKey) : nullptr;
    return achievements ? achievements->doubleForKey(identifier) : 0;
}

int64_t GameCenterLocalPlayer::bestScore(const std::string& category) const {
    Dictionary* scores = store_ ? store_->dictionaryForKey(kScoresKey) : nullptr;
    return scores ? scores->integerForKey(category) : 0;
}

void GameCenterLocalPlayer::reset() {
    authenticated_ = false;
    store_ = nullptr;
}

} // namespace pello
