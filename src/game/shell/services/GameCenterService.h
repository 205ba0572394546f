#pragma once
// The platform's game service as the game uses it: the signed-in player, their achievements and
// best scores. Completions are called on the main thread. The program provides the local service
// (GameCenterLocalPlayer) as GameServices::gameCenterService; a test replaces it there.
#include "foundation/objects/Ref.h"
#include "game/shell/services/GKAchievement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pello {

class GameCenterService {
  public:
    // Posted whenever the signed-in player changes (sign-in, sign-out, another player).
    static constexpr const char* kAuthenticationDidChange = "GKPlayerAuthenticationDidChangeNotificationName";

    using Completion = std::function<void(int error)>;
    using AchievementsCompletion = std::function<void(int error, const std::vector<Ref<GKAchievement>>&)>;

    virtual ~GameCenterService() = default;

    // The service table's game service, else (no table decided it) the local one. Not held: the
    // provider keeps its service for as long as its table is installed.
    static GameCenterService* current();

    virtual bool isAuthenticated() const = 0;
    virtual std::string playerID() const = 0;
    // The name the player is shown by; empty when the service knows none.
    virtual std::string alias() const { return playerID(); }
    // The signed-in player's achievements as the service keeps them.
    virtual void loadAchievements(const AchievementsCompletion& completion) = 0;
    virtual void submitAchievement(const std::string& identifier, double percent,
                                   const Completion& completion) = 0;
    virtual void submitScore(const std::string& category, int64_t value, const Completion& completion) = 0;
    // Forgets the signed-in player's achievements (not their scores).
    virtual void resetAchievements(const Completion& completion) = 0;
};

} // namespace pello
