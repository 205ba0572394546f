// The game shell's shared state, put back after every test (see support/TestReset.h).
#include "game/shell/Manager.h"
#include "game/shell/sound/SoundUtils.h"
#include "support/TestReset.h"

namespace {
// The manager binds the resource operations to itself and sets the scale factors.
const TestReset manager(4, "Manager", [] { pello::Manager::resetForTesting(); });
// The sound layer lives for the process; each test starts with no music and fresh play times.
const TestReset soundUtils(4, "SoundUtils", [] {
    if (pello::SoundUtils::hasInstance()) pello::SoundUtils::sharedSoundUtils()->resetForTesting();
});
} // namespace
