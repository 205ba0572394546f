// The game shell's shared state, put back after every test (see support/TestReset.h).
#include "game/shell/Manager.h"
#include "support/TestReset.h"

namespace {
// The manager binds the resource operations to itself and sets the scale factors.
const TestReset manager(4, "Manager", [] { pello::Manager::resetForTesting(); });
} // namespace
