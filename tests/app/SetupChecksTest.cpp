// What the program says at its exit about the session's progress.
#include "game/shell/ShellTestSupport.h"

#include "app/SetupChecks.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/PauseSystem.h"
#include "support/LogCapture.h"

using namespace pello;

class SetupChecksTest : public ShellTest {
  protected:
    void TearDown() override {
        Savegame::destroySharedInstanceForTesting();
        ShellTest::TearDown();
    }
};

TEST_F(SetupChecksTest, AStateThatNeverReachedTheDefaultsIsProgressNotSaved) {
    Savegame* game = Savegame::sharedSavegame();
    game->setCoinCount(12355);
    ASSERT_TRUE(game->writeSavegameInfo());
    EXPECT_EQ(saveProblem(), "");
    // The last state the game asked to keep has no stored form: at the exit that is progress lost
    // (the program's exit code 3), however well the earlier state was stored.
    game->setCoinsServiceInfo(Dictionary::create({{"registry", Value(Ref<Object>(PauseSystem::create()))}}));
    LogCapture log;
    EXPECT_FALSE(game->writeSavegameInfo());
    EXPECT_EQ(saveProblem(), "the progress could not be saved");
    // A later write that stores it clears that.
    game->setCoinsServiceInfo(Dictionary::create());
    ASSERT_TRUE(game->writeSavegameInfo());
    EXPECT_EQ(saveProblem(), "");
}
