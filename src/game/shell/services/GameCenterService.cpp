#include "game/shell/services/GameCenterService.h"

#include "game/shell/services/GameCenterLocalPlayer.h"

namespace pello {

namespace {
GameCenterService*& installed() {
    static GameCenterService* service = nullptr;
    return service;
}
} // namespace

GameCenterService* GameCenterService::current() {
    if (GameCenterService* service = installed()) return service;
    return GameCenterLocalPlayer::localPlayer();
}

void GameCenterService::install(GameCenterService* service) {
    installed() = service;
}

} // namespace pello
