// The Manager's holders outside a run, with the progression's bank that the table provides.
#include "game/shell/ShellTestSupport.h"

#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"

using namespace pello;

class ManagerTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        recordNotifications();
    }
    Manager* manager() { return Manager::sharedManager(); }
};

TEST_F(ManagerTest, HoldersWithoutARun) {
    EXPECT_EQ(manager()->gameLayer(), nullptr);
    EXPECT_FALSE(manager()->isPlayMode()) << "no run";
    ASSERT_TRUE(manager()->bank());
    EXPECT_TRUE(manager()->menuManager());
    // Achievements count only after the tutorial.
    Savegame::sharedSavegame()->setShowedTutorial(false);
    EXPECT_FALSE(manager()->areAchievementsEnabled());
    Savegame::sharedSavegame()->setShowedTutorial(true);
    EXPECT_TRUE(manager()->areAchievementsEnabled());
}
