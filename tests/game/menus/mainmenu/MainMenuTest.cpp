#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/shared/BuySuitMenu.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/ui/messagebox/MessageBox.h"
#include "orrery/touch/CCTargetedTouchHandler.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include "MenuTestSupport.h"

using namespace pello;

class MainMenuTest : public MenuTest {
  protected:
    MainMenu* showMainMenu() {
        MenuMasterScene* host = makeHost();
        host->switchToMainMenu();
        frames(2);
        return host->mainMenu();
    }
};

TEST_F(MainMenuTest, TheLogoScreenTakesAnyTouchAtPriorityMinus127AndBuildsTheButtons) {
    save()->setIsInit(true);
    MainMenu* menu = showMainMenu();
    ASSERT_NE(menu->logo(), nullptr);
    EXPECT_EQ(menu->button(MainMenu::kPlay), nullptr) << "no buttons while the logo shows";
    bool found = false;
    for (const auto& handler : CCTouchDispatcher::sharedDispatcher()->targetedHandlers())
        if (handler->delegate() == static_cast<Object*>(menu)) {
            found = true;
            EXPECT_EQ(handler->priority(), MainMenu::kLogoTouchPriority);
            EXPECT_TRUE(handler->swallowsTouches());
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(MainMenu::kLogoTouchPriority, -127);

    EXPECT_TRUE(menu->ccTouchBegan(nullptr, nullptr));
    menu->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(save()->isInit()) << "later visits skip the logo";
    EXPECT_FALSE(menu->touchHandlerRegistered());
    ASSERT_NE(menu->button(MainMenu::kPlay), nullptr);
    EXPECT_EQ(menu->logo(), nullptr);
    seconds(0.4f);
    EXPECT_EQ(countSound("play mainButton"), 1);
}

TEST_F(MainMenuTest, ButtonsEnterAfterTheirDelaysNewsFirstWithItsSound) {
    MainMenu* menu = showMainMenu();
    CGSize win = Utils::winSize();
    struct Slot {
        int slot;
        float delay;
    };
    const Slot slots[] = {
        {MainMenu::kNews, 0}, {MainMenu::kShop, 0.1f}, {MainMenu::kOptions, 0.2f}, {MainMenu::kPlay, 0.3f}};
    // Set off-screen again and watch them come in.
    seconds(0.5f);
    sounds.clear();
    menu->animateMenu();
    std::vector<float> startX;
    for (const Slot& s : slots)
        startX.push_back(menu->button(s.slot)->position().x);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(startX[i], win.width + 90 * deviceScale) << "starts one own width further right";
    // Half a step after each delay, that button moves and the next one does not yet.
    for (std::size_t i = 0; i + 1 < 4; ++i) {
        SCOPED_TRACE(i);
        while (true) {
            frame();
            if (menu->button(slots[i].slot)->position().x < startX[i] - 0.5f) break;
        }
        EXPECT_FLOAT_EQ(menu->button(slots[i + 1].slot)->position().x, startX[i + 1]);
    }
    seconds(0.7f);
    EXPECT_EQ(countSound("play mainButton"), 1) << "as the news button starts";
    for (const Slot& s : slots)
        EXPECT_NEAR(menu->button(s.slot)->position().x, win.width + 90 * deviceScale, 0.5f);
    EXPECT_LT(menu->button(MainMenu::kPlay)->position().y, menu->button(MainMenu::kOptions)->position().y);
    EXPECT_LT(menu->button(MainMenu::kOptions)->position().y, menu->button(MainMenu::kShop)->position().y);
    EXPECT_LT(menu->button(MainMenu::kShop)->position().y, menu->button(MainMenu::kNews)->position().y);
}

TEST_F(MainMenuTest, PlayAfterTheTutorialDropsTheCloneAndRaisesTheConsumablesScreen) {
    MainMenu* menu = showMainMenu();
    seconds(0.5f);
    sounds.clear();
    menu->playPressed();
    EXPECT_FALSE(menu->menu()->isTouchEnabled());
    EXPECT_EQ(menu->state(), MainMenu::kFalling);
    EXPECT_EQ(countSound("play clickIn"), 1);
    EXPECT_EQ(countSound("play cloneDrop"), 1);
    EXPECT_EQ(countSound("fade " + std::to_string(menu->loopSoundId()) + " 0 0.3"), 1)
        << "the pod loop fades";
    ConsumablesMenu* next = host_->consumablesMenu();
    CGSize win = Utils::winSize();
    seconds(0.35f);
    EXPECT_NEAR(next->position().y, -win.height, 0.5f) << "nothing moves during the delay";
    seconds(0.6f);
    EXPECT_EQ(host_->activeMenu(), next);
    EXPECT_NEAR(next->position().y, 0, 0.5f);
}

TEST_F(MainMenuTest, PlayBeforeTheTutorialStartsTheTutorialWhenTheSuitIsOwned) {
    save()->setShowedTutorial(false);
    MainMenu* menu = showMainMenu();
    std::size_t start = posted.size();
    menu->playPressed();
    std::vector<std::string> after = postedFrom(start);
    EXPECT_NE(std::find(after.begin(), after.end(), "START_RUN"), after.end());
    EXPECT_EQ(menu->state(), MainMenu::kFalling);
    EXPECT_EQ(host_->activeMenu(), menu) << "no consumables screen before the tutorial";
    EXPECT_EQ(menu->position().y, 0);
}

TEST_F(MainMenuTest, PlayWithALockedSuitShowsTheBoxAndAnyEndOfItEnablesTheMenu) {
    save()->setShowedTutorial(false);
    for (const char* operation : {"goToMainMenu", "messageBoxClosed"}) {
        SCOPED_TRACE(operation);
        save()->setSuitId(3);
        save()->getInfoForSuitWithId(3)->setPurchased(false);
        MainMenu* menu = showMainMenu();
        std::size_t start = posted.size();
        menu->playPressed();
        std::vector<std::string> after = postedFrom(start);
        EXPECT_EQ(std::find(after.begin(), after.end(), "START_RUN"), after.end());
        EXPECT_FALSE(menu->menu()->isTouchEnabled());
        EXPECT_TRUE(menu->performMessageBoxOperation(operation));
        EXPECT_TRUE(menu->menu()->isTouchEnabled());
        if (std::string(operation) == "goToMainMenu") {
            EXPECT_EQ(save()->suitId(), 0);
        }
        host_ = nullptr;
        Manager::sharedManager()->setMenuMaster(nullptr);
        pool_.drain();
    }
}
