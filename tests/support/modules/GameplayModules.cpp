// The run's part of the game's modules, as src/app/GameModules.cpp installs it (see
// support/GameModulesForTests.h).
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/player/PlayerClasses.h"
#include "game/gameplay/world/level/WorldClasses.h"
#include "game/gameplay/world/towers/TowerClasses.h"
#include "support/GameModulesForTests.h"

namespace pello {
namespace {
const GameModulesForTests gameplayModules(
    TestResetLayer::Gameplay,
    [](GameServices& services) {
        services.gameLayer.provide<GameLayer>();
        services.animationCache.provide<VSZAnimationCache>(
            [] { return Ref<VSZAnimationCache>(VSZAnimationCache::sharedVSZAnimationCache()); });
    },
    [] {
        // The towers, the level entities and coins that level files name; the runner, which the
        // run makes by its class name.
        registerTowerClasses();
        registerWorldClasses();
        registerPlayerClasses();
    });
} // namespace
} // namespace pello
