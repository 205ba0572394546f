// The game's test programs install the layers' parts of the game's modules
// (support/GameModulesForTests.h) instead of the program's: together the parts decide every entry
// of the table as the program does, under the same provider, so that a lower program's tests run
// with the program's services of the layers it links.
#include "support/GameModulesForTests.h"
#include "app/GameModules.h"
#include "game/shell/GameServices.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace pello;

TEST(GameModulesForTestsTest, TheLayersPartsDecideEveryEntryAsTheProgramDoes) {
    GameServices program = gameServices();
    GameServices parts = GameModulesForTests::services();
    ASSERT_EQ(parts.slots().size(), program.slots().size());
    for (std::size_t i = 0; i < program.slots().size(); ++i) {
        const ServiceSlot* expected = program.slots()[i];
        const ServiceSlot* actual = parts.slots()[i];
        EXPECT_EQ(actual->isProvided(), expected->isProvided()) << expected->entry();
        EXPECT_EQ(actual->isDeclaredAbsent(), expected->isDeclaredAbsent()) << expected->entry();
    }
}

// What the parts make is what the program makes, entry by entry (the services that need no
// screen or savegame to be made).
TEST(GameModulesForTestsTest, TheLayersPartsMakeTheProgramsClasses) {
    GameServices program = gameServices();
    GameServices parts = GameModulesForTests::services();
    auto sameClass = [](const auto& a, const auto& b) {
        return a.object && b.object && typeid(*a.object) == typeid(*b.object);
    };
    EXPECT_TRUE(sameClass(parts.frameSplitter.make(), program.frameSplitter.make()));
    EXPECT_TRUE(sameClass(parts.messageBoxPresenter.make(), program.messageBoxPresenter.make()));
    EXPECT_TRUE(sameClass(parts.comboSystem.make(), program.comboSystem.make()));
    EXPECT_TRUE(sameClass(parts.runProgressionHooks.make(), program.runProgressionHooks.make()));
    EXPECT_TRUE(sameClass(parts.gameCenterService.make(), program.gameCenterService.make()));
}
