/*
 * Chooses the game service anew at each call: the service table's if it yields one, else the local
 * player.
 */
#include "game/shell/services/GameCenterService.h"

#include "game/shell/GameServices.h"
#include "game/shell/services/GameCenterLocalPlayer.h"

namespace pello {

GameCenterService* GameCenterService::current() {
    if (auto made = GameServices::shared().gameCenterService.make()) return made.service;
    return GameCenterLocalPlayer::localPlayer();
}

} // namespace pello
