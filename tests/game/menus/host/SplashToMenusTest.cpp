// The splash over the built bundle: both states load one step a frame, then the main menu is asked
// for.
#include "game/shell/ScreenTestSupport.h"

#include "game/shell/screens/SplashLoader.h"
#include "game/shell/utils/ResourceUtils.h"

#include <algorithm>

using namespace pello;

class SplashTest : public ScreenTest {};

TEST_F(SplashTest, LoadsBothStatesOneStepPerFrameThenAsksForTheMainMenu) {
    Utils::initResourceManager();
    Manager::sharedManager()->menuManager()->startMenus();
    auto* splash = dynamic_cast<SplashLoader*>(Manager::sharedManager()->menuManager()->currentMenu());
    ASSERT_TRUE(splash);
    int total = splash->totalWork();
    EXPECT_GT(total, 2);
    std::vector<int> stages;
    frame(); // the splash's scene starts running at the end of the first frame
    EXPECT_EQ(splash->workDone(), 0);
    for (int i = 0; i < total + 10 && splash->stage() != 2; ++i) {
        frame();
        EXPECT_EQ(splash->workDone(), i + 1) << "one step per frame";
        stages.push_back(splash->stage());
    }
    ASSERT_EQ(splash->stage(), 2);
    EXPECT_EQ(stages.front(), 0);
    EXPECT_NE(std::find(stages.begin(), stages.end(), 1), stages.end());
    EXPECT_TRUE(ResourceManager::sharedResourceManager()->getResource("Main_Menu")->isLoaded());
    frame();
    EXPECT_EQ(count("submitGameCenter"), 1) << "the main menu was asked for";
}
