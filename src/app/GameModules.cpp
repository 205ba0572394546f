#include "app/GameModules.h"

#include "coins/AnalyticsMixpanel.h"
#include "coins/social/SocialManagersGateway.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxPreloader.h"
#include "game/gameplay/player/PlayerClasses.h"
#include "game/gameplay/world/level/WorldClasses.h"
#include "game/gameplay/world/towers/TowerClasses.h"
#include "game/menus/host/MenuClasses.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/progression/PauseLayer.h"
#include "game/progression/ProgressionRunHooks.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/progression/bank/Bank.h"
#include "game/progression/combos/ComboSystem.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/SavegameAnalyticsHost.h"
#include "game/ui/DelegateToChildrenNode.h"
#include "game/ui/GameUIClasses.h"
#include "game/ui/frames/FrameSplitter.h"
#include "game/ui/messagebox/MessageBoxPresenter.h"

namespace pello {

GameServices gameServices() {
    GameServices services;
    // One line per service: the providing class, or why this build has none.
    services.gameLayer.provide<GameLayer>();
    services.menuMasterScene.provide<MenuMasterScene>();
    services.bank.provide<Bank>();
    services.consumablesManager.provide<ConsumablesManager>();
    services.gameCenterSubmitter.provide<GKGameCenterSubmitter>(
        [] { return Ref<GKGameCenterSubmitter>(GKGameCenterSubmitter::sharedGKGameCenterSubmitter()); });
    services.progressManager.provide<ProgressManager>(
        [] { return Ref<ProgressManager>(ProgressManager::sharedProgressManager()); });
    services.skillsManager.provide<SkillsManager>(
        [] { return Ref<SkillsManager>(SkillsManager::sharedSkillsManager()); });
    services.delegateToChildrenNode.provide<DelegateToChildrenNode>();
    services.frameSplitter.provide<FrameSplitter>();
    services.messageBoxPresenter.provide<MessageBoxPresenter>();
    services.comboSystem.provide<ComboSystem>();
    services.animationCache.provide<VSZAnimationCache>(
        [] { return Ref<VSZAnimationCache>(VSZAnimationCache::sharedVSZAnimationCache()); });
    services.runProgressionHooks.provide<ProgressionRunHooks>();
    services.gameCenterService.provide<GameCenterLocalPlayer>(
        [] { return Ref<GameCenterLocalPlayer>(GameCenterLocalPlayer::localPlayer()); });
    services.pauseLayer.provide<PauseLayer>();
    // The menu host's pictures load while the splash shows, instead of in the frame that builds
    // the menus.
    services.analyticsHost.provide<SavegameAnalyticsHost>(
        [] { return Ref<SavegameAnalyticsHost>(SavegameAnalyticsHost::shared()); });
    services.splashWork.provide<ParallaxPreloader>([] {
        return ParallaxPreloader::preload(Parallax::backgroundPicturesOfFile(MenuMasterScene::kParallaxFile));
    });
    return services;
}

void registerDataNamedClasses() {
    // The message-box pieces and buttons that "MessageBoxes.plist" names.
    registerGameUIClasses();
    // The towers that level files and the course name ("Tower").
    registerTowerClasses();
    // The level entities and the coins that level files name.
    registerWorldClasses();
    // The operations the front end's boxes name.
    registerMenuClasses();
    // The runner, which the run makes by its class name.
    registerPlayerClasses();
}

void installGameModules() {
    GameServices::install(gameServices());
    // The free-coins module reaches the social network and the invitations through these.
    registerSocialManagers();
    registerDataNamedClasses();
}

} // namespace pello
