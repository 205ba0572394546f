// The progression's part of the game's modules, as src/app/GameModules.cpp installs it (see
// support/GameModulesForTests.h).
#include "game/progression/PauseLayer.h"
#include "game/progression/ProgressionRunHooks.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/progression/bank/Bank.h"
#include "game/progression/combos/ComboSystem.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/skills/SkillsManager.h"
#include "support/GameModulesForTests.h"

namespace pello {
namespace {
// A namespace-scope object hands GameModulesForTests the function that fills the progression's
// entries in the service table. Entries that name only a type leave the making to provide; those
// with a lambda wrap a singleton in a Ref, so that the table and direct callers of the accessor
// share one object. No class names are registered here, hence the null last argument.
const GameModulesForTests progressionModules(
    TestResetLayer::Progression,
    [](GameServices& services) {
        services.bank.provide<Bank>();
        services.consumablesManager.provide<ConsumablesManager>();
        // The lambda asks the accessor anew on each call: the submitter's reset destroys the
        // instance, so a pointer kept here would go stale.
        services.gameCenterSubmitter.provide<GKGameCenterSubmitter>(
            [] { return Ref<GKGameCenterSubmitter>(GKGameCenterSubmitter::sharedGKGameCenterSubmitter()); });
        services.progressManager.provide<ProgressManager>(
            [] { return Ref<ProgressManager>(ProgressManager::sharedProgressManager()); });
        services.skillsManager.provide<SkillsManager>(
            [] { return Ref<SkillsManager>(SkillsManager::sharedSkillsManager()); });
        services.comboSystem.provide<ComboSystem>();
        services.runProgressionHooks.provide<ProgressionRunHooks>();
        services.pauseLayer.provide<PauseLayer>();
    },
    nullptr);
} // namespace
} // namespace pello
