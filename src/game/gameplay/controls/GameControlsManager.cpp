/*
 * Holds the permissions that the touch controls read at the moment of each request. The narrower
 * enable methods start from disableAll, so each call replaces the earlier set instead of adding to
 * it.
 */
#include "game/gameplay/controls/GameControlsManager.h"

#include "game/gameplay/RunWorld.h"
#include "game/gameplay/controls/SplitScreenGameControls.h"

namespace pello {

void GameControlsManager::enableAll() {
    jumpEnabled_ = doubleJumpEnabled_ = liftEnabled_ = true;
}

void GameControlsManager::disableAll() {
    jumpEnabled_ = doubleJumpEnabled_ = liftEnabled_ = false;
}

void GameControlsManager::enableJump() {
    disableAll();
    jumpEnabled_ = true;
}

void GameControlsManager::enableDoubleJump() {
    disableAll();
    // Plain jump must be on as well, since requestJump asks for jumpEnabled alone.
    jumpEnabled_ = doubleJumpEnabled_ = true;
}

void GameControlsManager::enableLift() {
    disableAll();
    liftEnabled_ = true;
}

void GameControlsManager::cancelControls() {
    disableAll();
    RunWorld* run = RunWorld::current();
    // With the lift now forbidden, requestLower would be refused, so this uses the call that skips
    // the permission.
    if (auto* controls = dynamic_cast<SplitScreenGameControls*>(run ? run->controls() : nullptr))
        controls->stopRightMovement();
}

} // namespace pello
