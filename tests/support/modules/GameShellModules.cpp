// The shell's part of the game's modules, as src/app/GameModules.cpp installs it (see
// support/GameModulesForTests.h).
#include "coins/social/SocialManagersGateway.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/SavegameAnalyticsHost.h"
#include "support/GameModulesForTests.h"

namespace pello {
namespace {
const GameModulesForTests shellModules(
    TestResetLayer::GameShell,
    [](GameServices& services) {
        services.gameCenterService.provide<GameCenterLocalPlayer>(
            [] { return Ref<GameCenterLocalPlayer>(GameCenterLocalPlayer::localPlayer()); });
        services.analyticsHost.provide<SavegameAnalyticsHost>(
            [] { return Ref<SavegameAnalyticsHost>(SavegameAnalyticsHost::shared()); });
    },
    [] {
        // The free-coins module reaches the social network and the invitations through these.
        registerSocialManagers();
    });
} // namespace
} // namespace pello
