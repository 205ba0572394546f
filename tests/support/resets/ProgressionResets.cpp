// The run progression's shared state, put back after every test (see support/TestReset.h).
#include "game/progression/PurchaseHelper.h"
#include "game/progression/SkillsManager.h"
#include "support/TestReset.h"

namespace {
// The skills follow the savegame of the test that made them.
const TestReset skillsManager(6, "SkillsManager",
                              [] { pello::SkillsManager::destroySharedInstanceForTesting(); });
// A purchase waiting for its box belongs to the test that started it.
const TestReset purchaseHelper(6, "PurchaseHelper", [] {
    if (pello::PurchaseHelper::isInitialized())
        pello::PurchaseHelper::sharedPurchaseHelper()->resetForTesting();
});
} // namespace
