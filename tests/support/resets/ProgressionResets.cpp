// The run progression's shared state, put back after every test (see support/TestReset.h).
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/progression/bank/PurchaseHelper.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "support/TestReset.h"

namespace {
// The skills follow the savegame of the test that made them.
const TestReset skillsManager(TestResetLayer::Progression, "SkillsManager",
                              [] { pello::SkillsManager::destroySharedInstanceForTesting(); });
// A purchase waiting for its box belongs to the test that started it.
const TestReset purchaseHelper(TestResetLayer::Progression, "PurchaseHelper", [] {
    if (pello::PurchaseHelper::isInitialized())
        pello::PurchaseHelper::sharedPurchaseHelper()->resetForTesting();
});
// The missions and the tutorial read their tables and the savegame when made; each test starts
// without them.
const TestReset missionManager(TestResetLayer::Progression, "MissionManager", [] {
    pello::MissionManager::destroySharedInstanceForTesting();
    pello::MissionManager::setTableForTesting(nullptr);
});
const TestReset tutorialManager(TestResetLayer::Progression, "TutorialManager", [] {
    pello::TutorialManager::destroySharedInstanceForTesting();
    pello::TutorialManager::setTableForTesting(nullptr);
});
// The level-up list and its index are read at launch; each test starts without them.
const TestReset progressManager(TestResetLayer::Progression, "ProgressManager",
                                [] { pello::ProgressManager::destroySharedInstanceForTesting(); });
// The achievements read their tables and the player's file when the submitter is made; each test
// starts without them.
const TestReset gameCenterSubmitter(TestResetLayer::Progression, "GKGameCenterSubmitter", [] {
    pello::GKGameCenterSubmitter::destroySharedInstanceForTesting();
    pello::GKGameCenterSubmitter::setTablesForTesting(nullptr, nullptr);
});
} // namespace
