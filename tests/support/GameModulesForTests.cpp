// Every test of the game runs with the program's own service table and data-named classes,
// installed once before the first test, as the program installs them before it launches. A test
// that changes the table puts the program's back with ScopedGameServices; the Installation reset
// (support/resets/InstallationResets.cpp) puts it back after every test all the same.
#include "app/GameModules.h"

#include <gtest/gtest.h>

namespace {
class GameModulesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { pello::installGameModules(); }
};

[[maybe_unused]] ::testing::Environment* const kGameModules =
    ::testing::AddGlobalTestEnvironment(new GameModulesEnvironment);

} // namespace
