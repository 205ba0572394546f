/*
 * Drives the main menu inside a host scene and checks its logo, the entrance of its buttons, where
 * Play leads and its layout on a wide phone. Where a test changes the save, it does so before
 * showMainMenu, since the menu chooses between logo and buttons as it is built. Time then moves on
 * by frames and seconds, and the results are read from node positions, the recorded sounds and the
 * posted notifications. Sounds are cleared, or the posts' length noted, before the step under
 * test, so that only its own effects count. The tall phone's test first exchanges device, surface
 * and loaded art.
 */
#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/shared/BuySuitMenu.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "orrery/touch/CCTargetedTouchHandler.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/system/Device.h"

#include "MenuTestSupport.h"

using namespace pello;

class MainMenuTest : public MenuTest {
  protected:
    // Returns the menu after two frames in the host. The host itself stays reachable through
    // host_, which the tests use to get at the other screens.
    MainMenu* showMainMenu() {
        MenuMasterScene* host = makeHost();
        host->switchToMainMenu();
        frames(2);
        return host->mainMenu();
    }
};

TEST_F(MainMenuTest, TheLogoScreenTakesAnyTouchAtPriorityMinus127AndBuildsTheButtons) {
    // The logo shows only while this flag is set; the tests that leave it alone find the buttons
    // at once.
    save()->setIsInit(true);
    MainMenu* menu = showMainMenu();
    ASSERT_NE(menu->logo(), nullptr);
    EXPECT_EQ(menu->button(MainMenu::kPlay), nullptr) << "no buttons while the logo shows";
    // The checks in the loop run only for a handler that belongs to this menu, so without this
    // flag the test would pass when none is registered.
    bool found = false;
    for (const auto& handler : CCTouchDispatcher::sharedDispatcher()->targetedHandlers())
        if (handler->delegate() == static_cast<Object*>(menu)) {
            found = true;
            EXPECT_EQ(handler->priority(), MainMenu::kLogoTouchPriority);
            EXPECT_TRUE(handler->swallowsTouches());
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(MainMenu::kLogoTouchPriority, -127);

    // The touch and event are null on purpose: the logo takes any touch, so neither call may
    // depend on where it is.
    EXPECT_TRUE(menu->ccTouchBegan(nullptr, nullptr));
    menu->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(save()->isInit()) << "later visits skip the logo";
    EXPECT_FALSE(menu->touchHandlerRegistered());
    ASSERT_NE(menu->button(MainMenu::kPlay), nullptr);
    EXPECT_EQ(menu->logo(), nullptr);
    seconds(0.4f);
    // After 0.4 s even the last button, with its 0.3 s delay, has started, so a sound for each
    // button would count 4.
    EXPECT_EQ(countSound("play mainButton"), 1);
}

TEST_F(MainMenuTest, ButtonsEnterAfterTheirDelaysNewsFirstWithItsSound) {
    MainMenu* menu = showMainMenu();
    CGSize win = Utils::winSize();
    struct Slot {
        int slot;
        float delay;
    };
    // Listed in the order of entrance, which the loop below relies on when it compares each button
    // with the next one.
    const Slot slots[] = {
        {MainMenu::kNews, 0}, {MainMenu::kShop, 0.1f}, {MainMenu::kOptions, 0.2f}, {MainMenu::kPlay, 0.3f}};
    // Set off-screen again and watch them come in.
    seconds(0.5f);
    // The entrance that began with the menu is over by now; its sounds are dropped so that the
    // count below covers the second one alone.
    sounds.clear();
    menu->animateMenu();
    // Read before another frame runs, so these are the places off to the right from which the
    // buttons set out.
    std::vector<float> startX;
    for (const Slot& s : slots)
        startX.push_back(menu->button(s.slot)->position().x);
    // The window's width plus 90 scaled units is where the buttons come to rest, as the end of
    // this test checks, so each has to start to the right of it.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(startX[i], win.width + 90 * deviceScale) << "starts one own width further right";
    // Half a step after each delay, that button moves and the next one does not yet.
    for (std::size_t i = 0; i + 1 < 4; ++i) {
        SCOPED_TRACE(i);
        while (true) {
            frame();
            if (menu->button(slots[i].slot)->position().x < startX[i] - 0.5f) break;
        }
        // Compared with its exact start, because a button still in its delay must not have moved
        // at all.
        EXPECT_FLOAT_EQ(menu->button(slots[i + 1].slot)->position().x, startX[i + 1]);
    }
    // The loop ends with the options button moving, so Play is still to start, up to 0.1 s later;
    // 0.7 s covers that and its way in.
    seconds(0.7f);
    EXPECT_EQ(countSound("play mainButton"), 1) << "as the news button starts";
    for (const Slot& s : slots)
        EXPECT_NEAR(menu->button(s.slot)->position().x, win.width + 90 * deviceScale, 0.5f);
    // With y growing upwards, the column reads Play, Options, Shop, News from the bottom, so the
    // buttons come in from top to bottom.
    EXPECT_LT(menu->button(MainMenu::kPlay)->position().y, menu->button(MainMenu::kOptions)->position().y);
    EXPECT_LT(menu->button(MainMenu::kOptions)->position().y, menu->button(MainMenu::kShop)->position().y);
    EXPECT_LT(menu->button(MainMenu::kShop)->position().y, menu->button(MainMenu::kNews)->position().y);
}

TEST_F(MainMenuTest, PlayAfterTheTutorialDropsTheCloneAndRaisesTheConsumablesScreen) {
    MainMenu* menu = showMainMenu();
    seconds(0.5f);
    sounds.clear();
    menu->playPressed();
    // The menu is switched off at the press itself, so a second press cannot start the drop again.
    EXPECT_FALSE(menu->menu()->isTouchEnabled());
    EXPECT_EQ(menu->state(), MainMenu::kFalling);
    EXPECT_EQ(countSound("play clickIn"), 1);
    EXPECT_EQ(countSound("play cloneDrop"), 1);
    // The loop's sound id is known only at run time, so the expected entry is put together from
    // it.
    EXPECT_EQ(countSound("fade " + std::to_string(menu->loopSoundId()) + " 0 0.3"), 1)
        << "the pod loop fades";
    ConsumablesMenu* next = host_->consumablesMenu();
    CGSize win = Utils::winSize();
    // The consumables screen waits one window height below its place. It is still there after 0.35
    // s and has to be at 0 after 0.95 s in all.
    seconds(0.35f);
    EXPECT_NEAR(next->position().y, -win.height, 0.5f) << "nothing moves during the delay";
    seconds(0.6f);
    EXPECT_EQ(host_->activeMenu(), next);
    EXPECT_NEAR(next->position().y, 0, 0.5f);
}

TEST_F(MainMenuTest, PlayBeforeTheTutorialStartsTheTutorialWhenTheSuitIsOwned) {
    save()->setShowedTutorial(false);
    MainMenu* menu = showMainMenu();
    // Marks where the posts caused by the press begin; the earlier ones are left out of the
    // search.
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
    // Both ways of ending the box are tried on a menu of their own; only goToMainMenu is expected
    // to put suit 0 back on.
    for (const char* operation : {"goToMainMenu", "messageBoxClosed"}) {
        SCOPED_TRACE(operation);
        // Set anew in each round, because goToMainMenu in the first one has changed the suit to 0.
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
        // Ends this round's host before the next round makes another: the test's and the manager's
        // references go first, so neither still points to it when the pool releases its objects.
        host_ = nullptr;
        Manager::sharedManager()->setMenuMaster(nullptr);
        pool_.drain();
    }
}

// The main menu laid out on a 568-point phone, the widest screen for its height: its buttons
// reach past the right edge on purpose, but every label stays on the screen and the news button
// stays clear of the scores item above it and of the shop button below it.
class TallPhoneMainMenuTest : public MainMenuTest {
  protected:
    // Made on the first call and then shared by the whole run. Its 1136 x 640 pixels are the
    // phone's 568 x 320 points at a content scale of 2. If it cannot be made, the reason is
    // reported and null comes back, which stops SetUp.
    static GLSurface* tallPhoneSurface() {
        static std::unique_ptr<GLSurface> shared = [] {
            std::string error;
            auto surface = GLSurface::createHeadless(1136, 640, &error);
            if (!surface) ADD_FAILURE() << error;
            return surface;
        }();
        return shared.get();
    }
    void SetUp() override {
        MainMenuTest::SetUp();
        ASSERT_TRUE(tallPhoneSurface());
        // The device has to change before the scale factors are worked out, as they depend on the
        // kind of screen, and before any art is loaded for it.
        Device::setCurrent(*Device::profileNamed("phone-tall"));
        deviceScale = Manager::scaleFactorsFor(Utils::isIPad(), Utils::isRetinaDisplay()).deviceScale;
        view = EAGLView::create(tallPhoneSurface(), CGRectMake(0, 0, 568, 320));
        director->setOpenGLView(view);
        director->setContentScaleFactor(2);
        // The menus' art as this phone loads it.
        Utils::Toolbox::destroySharedInstanceForTesting();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        // Art loaded for the previous device has to go first, so that the loads below fetch this
        // phone's.
        resources->removeAllResources();
        Utils::initResourceManager();
        // Each call loads a part and answers true once all is there, so the loop body is empty;
        // the limit keeps a load that never ends from hanging the test.
        for (int i = 0; i < 10000 && !resources->loadGlobalResource(); ++i) {
        }
        for (int i = 0; i < 10000 && !resources->changeResource("Main_Menu"); ++i) {
        }
        // Both caches may still hold entries made for the previous device, so they are emptied
        // after the new art is in.
        FramedSpriteCache::clearCache();
        MessageBoxDescriptionCache::clearCache();
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        // The scale outlives the fixture, so it is put back to 1 for the tests that follow, but
        // only after the base has finished tearing down.
        deviceScale = 1;
    }
    // Takes the node's own rectangle through the transforms of all its parents, so boxes of nodes
    // from different parents can be compared with each other and with the window. For a rotated
    // node it is the upright box around it.
    static CGRect worldBox(CCNode* node) {
        CGRect box = CGRectMake(0, 0, node->contentSize().width, node->contentSize().height);
        return CGRectApplyAffineTransform(box, node->nodeToWorldTransform());
    }
};

TEST_F(TallPhoneMainMenuTest, LabelsStayOnTheScreenAndTheNewsButtonClearsItsNeighbours) {
    ASSERT_TRUE(BackgroundResource::isTallScreen());
    MainMenu* menu = showMainMenu();
    // Longer than the last delay and the way in together, so the buttons are measured at rest.
    seconds(1.5f);
    const CGSize win = Utils::winSize();
    // 568 / 320 is 1.775, while a 480 x 320 phone has only 1.5, so this fails if the layout still
    // used another screen.
    ASSERT_GT(win.width / win.height, 1.7f) << "laid out on the tall phone's screen";
    for (int slot : {MainMenu::kShop, MainMenu::kOptions, MainMenu::kPlay, MainMenu::kNews}) {
        SCOPED_TRACE(slot);
        WendmoorsGenericButton* button = menu->button(slot);
        ASSERT_TRUE(button && button->topContent());
        // Only the label is measured here, not the button, whose box is meant to reach past the
        // right edge.
        CGRect label = worldBox(button->topContent());
        EXPECT_GE(label.origin.x, 0);
        EXPECT_LE(label.origin.x + label.size.width, win.width) << "the label runs off the right edge";
        EXPECT_GE(label.origin.y, 0);
        EXPECT_LE(label.origin.y + label.size.height, win.height);
    }
    CGRect news = worldBox(menu->button(MainMenu::kNews));
    CGRect shop = worldBox(menu->button(MainMenu::kShop));
    EXPECT_FALSE(CGRectIntersectsRect(news, shop));
    CCMenuItem* scores = menu->scoresItem();
    ASSERT_TRUE(scores) << "the scores item shows where the game service is offered";
    CGRect box = worldBox(scores);
    EXPECT_FALSE(CGRectIntersectsRect(news, box))
        << "the news button reaches the scores item: its top at " << news.origin.y + news.size.height
        << ", the scores item's bottom at " << box.origin.y;
    EXPECT_GE(box.origin.x, 0);
    EXPECT_LE(box.origin.x + box.size.width, win.width);
}
