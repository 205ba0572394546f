// The game's modules as the program installs them (the service table, the animation cache behind
// the shell's interface, the run's progression hooks, the menus' background and splash work),
// put back after every other reset, so that a test that replaced one leaves the test program's to
// the next (see support/TestReset.h).
#include "support/GameModulesForTests.h"
#include "support/TestReset.h"

namespace {
const TestReset gameModules(TestResetLayer::Installation, "GameModules",
                            [] { pello::GameModulesForTests::install(); });
} // namespace
