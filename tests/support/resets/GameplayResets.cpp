// The run's shared state, put back after every test (see support/TestReset.h).
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/parallax/AntiPortal.h"
#include "game/gameplay/world/towers/ThemeManager.h"
#include "support/TestReset.h"

using namespace pello;

namespace {
// The tower designs are cut from the frames loaded when the theme manager is made.
const TestReset themeManager(TestResetLayer::Gameplay, "ThemeManager",
                             [] { ThemeManager::destroySharedInstanceForTesting(); });
// Jump, double jump and lift allowed again.
const TestReset controls(TestResetLayer::Gameplay, "GameControlsManager",
                         [] { GameControlsManager::destroySharedInstanceForTesting(); });
// The vector animations of the test's bundle and their conversion ratio.
const TestReset animations(TestResetLayer::Gameplay, "VSZAnimationCache",
                           [] { VSZAnimationCache::destroySharedInstanceForTesting(); });
const TestReset antiPortal(TestResetLayer::Gameplay, "AntiPortal", [] { AntiPortal::shutdown(); });
} // namespace
