#include "app/GameModules.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/animation/AnimationServices.h"
#include "game/gameplay/player/PlayerClasses.h"
#include "game/menus/MenuMasterScene.h"
#include "game/progression/Bank.h"
#include "game/ui/DelegateToChildrenNode.h"
#include "game/ui/GameUIClasses.h"
#include "game/ui/frames/FrameSplitter.h"

namespace pello {

GameServices gameServices() {
    GameServices services;
    // One line per service: the providing class, or why this build has none.
    services.gameLayer.provide<GameLayer>();
    services.menuMasterScene.provide<MenuMasterScene>();
    services.bank.provide<Bank>();
    services.consumablesManager.declareAbsent("the consumables are not built yet");
    services.gameCenterSubmitter.declareAbsent("the game-service submitter is not built yet");
    services.progressManager.declareAbsent("the level-ups are not built yet");
    services.skillsManager.declareAbsent("the skills are not built yet");
    services.delegateToChildrenNode.provide<DelegateToChildrenNode>();
    services.frameSplitter.provide<FrameSplitter>();
    return services;
}

void registerDataNamedClasses() {
    // The message-box pieces and buttons that "MessageBoxes.plist" names.
    registerGameUIClasses();
    // The runner, which the run makes by its class name.
    registerPlayerClasses();
}

void installGameModules() {
    GameServices::install(gameServices());
    // The vector-animation cache behind the shell's animation interface.
    registerAnimationServices();
    registerDataNamedClasses();
}

} // namespace pello
