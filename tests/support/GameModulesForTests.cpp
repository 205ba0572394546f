// Every test of the game runs with the program's own service table and data-named classes,
// installed once before the first test, as the program installs them before it launches. A test
// that changes the table puts the program's back with ScopedGameServices; the resets below put it
// back after every test all the same, with the sound observers that the toolkit's and the front
// end's tests set.
#include "app/GameModules.h"
#include "game/menus/shared/MenuSound.h"
#include "game/ui/UISound.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {
class GameModulesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { pello::installGameModules(); }
};

[[maybe_unused]] ::testing::Environment* const kGameModules =
    ::testing::AddGlobalTestEnvironment(new GameModulesEnvironment);

// Above every layer of the game: the joining of its modules.
const TestReset serviceTable(8, "GameServices", [] { pello::GameServices::install(pello::gameServices()); });
const TestReset soundObservers(8, "UISound, MenuSound", [] {
    pello::UISound::setObserver(nullptr);
    pello::MenuSound::setObserver(nullptr);
});
} // namespace
