/*
 * Passes the jump, raise and lower requests on to the run. Each request goes out if the delegate
 * is still alive and the shared switchboard permits that action; otherwise it is dropped silently,
 * not queued.
 */
#include "game/gameplay/controls/GameControls.h"

#include "game/gameplay/controls/GameControlsDelegate.h"
#include "game/gameplay/controls/GameControlsManager.h"

namespace pello {

void GameControls::setDelegate(Object* object, GameControlsDelegate* delegate) {
    // The weak reference tells whether the object lives, and the plain pointer is handed out only
    // while it does.
    delegateObject_ = object;
    delegate_ = object ? delegate : nullptr;
}

void GameControls::requestJump() {
    GameControlsDelegate* target = delegate();
    if (target && GameControlsManager::sharedGameControlsManager()->jumpEnabled()) target->notifyPlayerJump();
}

void GameControls::requestRaise() {
    GameControlsDelegate* target = delegate();
    if (target && GameControlsManager::sharedGameControlsManager()->liftEnabled())
        target->notifyPlatformsGravityChanged();
}

void GameControls::requestLower() {
    GameControlsDelegate* target = delegate();
    if (target && GameControlsManager::sharedGameControlsManager()->liftEnabled())
        target->changeGravityOfMovingPlatform();
}

} // namespace pello
