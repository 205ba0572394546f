// Every test of the game runs with the service table and data-named classes of the layers its
// program links (support/GameModulesForTests.h), installed once before the first test, as the
// program installs its own before it launches. A test that changes the table puts the previous one
// back with ScopedGameServices; the Installation reset (support/resets/InstallationResets.cpp) puts
// it back after every test all the same.
#include "support/GameModulesForTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pello {

namespace {
struct LayerPart {
    TestResetLayer layer;
    GameModulesForTests::Fill fill;
    GameModulesForTests::Register registerAll;
};

// The linked layers' parts, lowest layer first (static objects register in no set order).
std::vector<LayerPart>& parts() {
    static std::vector<LayerPart> all;
    return all;
}

std::vector<LayerPart> partsInOrder() {
    std::vector<LayerPart> ordered = parts();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LayerPart& a, const LayerPart& b) { return a.layer < b.layer; });
    return ordered;
}
} // namespace

GameModulesForTests::GameModulesForTests(TestResetLayer layer, Fill fill, Register registerAll) {
    parts().push_back({layer, fill, registerAll});
}

GameServices GameModulesForTests::services() {
    GameServices services;
    for (const LayerPart& part : partsInOrder())
        if (part.fill) part.fill(services);
    for (ServiceSlot* slot : services.slots())
        if (!slot->isDecided()) slot->declareAbsent("its module is not linked into this test program");
    return services;
}

void GameModulesForTests::install() {
    GameServices::install(services());
    for (const LayerPart& part : partsInOrder())
        if (part.registerAll) part.registerAll();
}

} // namespace pello

namespace {
class GameModulesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { pello::GameModulesForTests::install(); }
};

[[maybe_unused]] ::testing::Environment* const kGameModules =
    ::testing::AddGlobalTestEnvironment(new GameModulesEnvironment);

} // namespace
