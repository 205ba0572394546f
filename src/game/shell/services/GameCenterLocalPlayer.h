#pragma once
// The game service's local player on a system without the game service: the player signs in at
// once as the user of this machine, and the achievements and best scores reported for them are
// kept in the user's data folder ("GameCenter.plist"), written atomically at each report.
#include "foundation/Dictionary.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pello {

class GameCenterLocalPlayer {
  public:
    // The error codes the completion can report; 0 is success.
    static constexpr int kErrorNone = 0;
    static constexpr int kErrorNotSupported = 16;
    static constexpr int kErrorStoreUnavailable = 2;

    static GameCenterLocalPlayer* localPlayer();
    // The service's classes exist on this system (the stand-in always does).
    static bool classExists() { return true; }

    // Signs the player in and calls the completion with an error code (0 on success) before it
    // returns. It fails only when the data folder cannot be made.
    void authenticateWithCompletionHandler(const std::function<void(int error)>& completion);
    bool isAuthenticated() const { return authenticated_; }
    std::string playerID() const;

    // Keeps the highest percentage per achievement and the highest value per score category.
    // NO (logged) before sign-in or when the store cannot be written.
    bool reportAchievement(const std::string& identifier, double percentComplete);
    bool reportScore(const std::string& category, int64_t value);
    double achievementPercent(const std::string& identifier) const;
    int64_t bestScore(const std::string& category) const;

    static std::string storePath();
    // Signs out and forgets what was read (tests).
    void reset();

  private:
    void loadStore();
    bool writeStore();

    bool authenticated_ = false;
    Ref<Dictionary> store_;
};

} // namespace pello
