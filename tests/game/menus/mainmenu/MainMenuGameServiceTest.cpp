// The main menu's scores box opens the local game service's views over the menus.
#include "game/menus/mainmenu/MainMenu.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/progression/achievements/LocalGameServiceView.h"
#include "game/shell/Manager.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/CCArray.h"

#include "MenuTestSupport.h"

using namespace pello;

namespace {
LocalGameServiceView* openView() {
    CCScene* scene = CCDirector::sharedDirector()->runningScene();
    if (!scene || !scene->children()) return nullptr;
    for (std::size_t i = 0; i < scene->children()->count(); ++i)
        if (auto* view = dynamic_cast<LocalGameServiceView*>(scene->children()->objectAtIndex(i)))
            return view;
    return nullptr;
}
} // namespace

class MainMenuGameServiceTest : public MenuTest {};

TEST_F(MainMenuGameServiceTest, TheScoresBoxButtonsOpenTheAchievementsAndLeaderboardsViews) {
    Manager::sharedManager()->initGameCenter(); // the machine's player signs in
    ASSERT_TRUE(Manager::sharedManager()->isLocalPlayerAuthenticated());
    MenuMasterScene* host = makeHost();
    host->switchToMainMenu();
    frames(2);
    MainMenu* menu = host->mainMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->performMessageBoxOperation("showAchievements"));
    LocalGameServiceView* shown = openView();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind(), LocalGameServiceView::Kind::Achievements);
    // One row title and value per achievement of the bundle's table.
    EXPECT_EQ(shown->rowTexts().size(),
              2 * GKGameCenterSubmitter::sharedGKGameCenterSubmitter()->activeAchievements().size());
    EXPECT_FALSE(shown->rowTexts().empty());
    // Each says what earns it, and the player is named as a player knows themselves.
    for (const std::string& description : shown->descriptions())
        EXPECT_FALSE(description.empty());
    EXPECT_EQ(shown->playerLine().find("local:"), std::string::npos) << shown->playerLine();
    EXPECT_TRUE(menu->performMessageBoxOperation("showLeaderboards"));
    shown = openView();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind(), LocalGameServiceView::Kind::Leaderboards);
    shown->close();
    frames(1);
    EXPECT_FALSE(openView());
}
