/*
 * Checks how the menu host moves between its menus and what it leaves behind. The tests build a
 * host, switch it through its own methods and let simulated time pass, then compare positions,
 * textures, labels and recorded sounds with what the switch should give. The slides run over time,
 * so a position is meaningful only after the right number of frames or seconds. Tests that build
 * several hosts drop each one before making the next, and the last test uses weak references to
 * see that a dropped host takes its menus along.
 */
#include "foundation/objects/WeakRef.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/options/OptionsMenu.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/menus/shop/SuitMenu.h"
#include "game/menus/shop/UnlockShopListMenu.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include "MenuTestSupport.h"

using namespace pello;

namespace {
// Allows less than half a unit on each axis, so that rounding at the end of a slide does not
// matter: 0.4 off passes, 0.5 does not.
bool near(CGPoint a, CGPoint b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
}
} // namespace

class MenuHostTest : public MenuTest {};

TEST_F(MenuHostTest, TheMainMenuShowsWithoutASlideOrATransitionSound) {
    MenuMasterScene* host = makeHost();
    host->switchToMainMenu();
    frames(3);
    EXPECT_EQ(host->activeMenu(), host->mainMenu());
    EXPECT_EQ(host->mainMenu()->parent(), host);
    EXPECT_TRUE(near(host->mainMenu()->position(), CGPointZero));
    EXPECT_EQ(countSound("play menuTransition"), 0);
    // The menu guy is made when the activation ends.
    EXPECT_NE(host->mainMenu()->menuGuy(), nullptr);
}

TEST_F(MenuHostTest, EachCodeSlidesBothMenusAndTheBackgroundByOneWindowInHalfASecond) {
    CGSize win = Utils::winSize();
    struct Case {
        int code;
        CGPoint incomingStart, outgoingEnd, parallaxStep;
    };
    // The outgoing menu ends opposite to where the incoming one starts, and the background moves
    // with the outgoing one. With code 1 the new menu enters from the left while the old menu and
    // the background go one window to the right.
    const Case cases[] = {
        {1, CGPointMake(-win.width, 0), CGPointMake(win.width, 0), CGPointMake(win.width, 0)},
        {2, CGPointMake(win.width, 0), CGPointMake(-win.width, 0), CGPointMake(-win.width, 0)},
        {3, CGPointMake(0, win.height), CGPointMake(0, -win.height), CGPointMake(0, -win.height)},
        {4, CGPointMake(0, -win.height), CGPointMake(0, win.height), CGPointMake(0, win.height)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        MenuMasterScene* host = makeHost();
        host->switchToMainMenu();
        frames(2);
        // Forgets the sounds made so far, so that the count at the end covers this one switch.
        sounds.clear();
        CGPoint parallaxStart = host->parallax()->simulatedPosition();
        EXPECT_TRUE(near(parallaxStart, CGPointMake(0, -win.height)));
        host->switchToConsumablesMenuWithOrientation(c.code, 0);
        ConsumablesMenu* incoming = host->consumablesMenu();
        EXPECT_TRUE(near(incoming->position(), c.incomingStart));
        // Half of the half-second slide. The tolerance of 6 percent of the window allows for whole
        // frames: on a width of 1000, code 1 must have moved the background 500, give or take 60.
        seconds(0.25f);
        // Half way: the background is half way too.
        CGPoint half = host->parallax()->simulatedPosition();
        EXPECT_NEAR(half.x, parallaxStart.x + c.parallaxStep.x / 2, 0.06f * win.width);
        EXPECT_NEAR(half.y, parallaxStart.y + c.parallaxStep.y / 2, 0.06f * win.height);
        // Brings the total to 0.55 seconds, just past the end of the slide.
        seconds(0.3f);
        EXPECT_TRUE(near(incoming->position(), CGPointZero));
        EXPECT_TRUE(near(host->mainMenu()->position(), c.outgoingEnd));
        EXPECT_EQ(host->mainMenu()->parent(), nullptr) << "the outgoing menu leaves the host";
        // The step is relative to the start at (0, -height): code 3 ends at (0, -2 * height) and
        // code 4 at the origin.
        EXPECT_TRUE(
            near(host->parallax()->simulatedPosition(),
                 CGPointMake(parallaxStart.x + c.parallaxStep.x, parallaxStart.y + c.parallaxStep.y)));
        EXPECT_EQ(countSound("play menuTransition 0.5"), 1);
        // The fixture, the manager and the pool can each hold on to the host, so all three let go
        // before the next case builds another.
        host_ = nullptr;
        Manager::sharedManager()->setMenuMaster(nullptr);
        pool_.drain();
    }
}

TEST_F(MenuHostTest, AnUnknownCodeKeepsTheLastStartAndEnd) {
    MenuMasterScene* host = makeHost();
    MainMenu* menu = host->mainMenu();
    // Codes 0 and 5 are outside the four slides, so neither sets a new start or end. The menu is
    // driven directly, without a host switch, and each wait of 0.6 seconds outlasts a slide.
    menu->showWithOrientation(0, 0);
    EXPECT_TRUE(near(menu->position(), CGPointZero)) << "a fresh menu starts at the origin";
    seconds(0.6f);
    menu->hideWithOrientation(5, 0);
    seconds(0.6f);
    EXPECT_TRUE(near(menu->position(), CGPointZero)) << "the last slide ended at the origin";
}

TEST_F(MenuHostTest, TheResultsScreenShowsAtOnceAndEnteringStopsEffects) {
    MenuMasterScene* host = makeHost();
    EXPECT_EQ(countSound("stopAll"), 1) << "effects of the screen before stop on entry";
    Ref<Dictionary> result = Dictionary::create({{"coins", Value(3)}, {"distance", Value(10.0)}});
    // The result is handed over before the switch, so that the results screen has its figures when
    // it shows.
    host->notifyEndingGameInfo(result.get());
    host->switchToGameOverMenu();
    frames(2);
    // The results are shown by the consumables menu, in place at once and with the background
    // still at its starting position.
    EXPECT_EQ(host->activeMenu(), host->consumablesMenu());
    EXPECT_TRUE(near(host->consumablesMenu()->position(), CGPointZero));
    EXPECT_TRUE(near(host->parallax()->simulatedPosition(), CGPointMake(0, -Utils::winSize().height)));
    EXPECT_NE(host->consumablesMenu()->menuGuy(), nullptr);
}

TEST_F(MenuHostTest, ASuitChangeRetexturesEveryMenuGuy) {
    MenuMasterScene* host = makeHost();
    host->switchToMainMenu();
    frames(2);
    CCTexture2D* before = host->mainMenu()->menuGuy()->texture();
    Utils::notifySuitSelection(2);
    EXPECT_EQ(host->mainMenu()->menuGuy()->texture(), MenuScene::menuSuitTexture(2));
    // Without this the check above could pass with no change at all, if the guy had worn that
    // texture from the start.
    EXPECT_NE(host->mainMenu()->menuGuy()->texture(), before);
    EXPECT_EQ(host->consumablesMenu()->playerTexture(), MenuScene::menuSuitTexture(2))
        << "a menu without its guy keeps the texture for later";
}

TEST_F(MenuHostTest, TheCloneLabelCountsTheNextRunWithGrouping) {
    for (auto [runs, text] : {std::pair{0, std::string("1")}, std::pair{1234, std::string("1,235")}}) {
        // The label shows the stored count plus one: 0 gives "1" and 1234 gives "1,235". The count
        // is set before the host that shows it is made.
        save()->setCloneCount(runs);
        MenuMasterScene* host = makeHost();
        host->switchToMainMenu();
        frames(1);
        ASSERT_NE(host->mainMenu()->topLabel(), nullptr);
        EXPECT_NE(host->mainMenu()->topLabel()->string().find(text), std::string::npos)
            << host->mainMenu()->topLabel()->string();
        host_ = nullptr;
        Manager::sharedManager()->setMenuMaster(nullptr);
        pool_.drain();
    }
}

// A host goes at every screen switch, run after run: whatever it built must go with it, the menus
// it never showed too (their timers and the actions they started while built would hold them).
TEST_F(MenuHostTest, AHostThatGoesTakesEveryMenuWithIt) {
    struct Case {
        const char* shown;
        void (MenuMasterScene::*show)();
    };
    const Case cases[] = {
        {"results", &MenuMasterScene::switchToGameOverMenu},
        {"main menu", &MenuMasterScene::switchToMainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MenuMasterScene* host = makeHost();
        (host->*c.show)();
        // A full second lets the timers and actions of the menus run, since those are what could
        // keep a menu alive.
        seconds(1);
        // These parts must exist now: a weak reference to null would count as expired and the
        // check at the end would prove nothing.
        ASSERT_NE(host->optionsMenu()->creditsScreen(), nullptr);
        ASSERT_NE(host->suitMenu()->moneyLabel(), nullptr);
        ASSERT_NE(host->unlockMenu()->coinCounter(), nullptr);
        // Weak references watch without owning; a strong one here would itself keep the node
        // alive.
        const std::pair<const char*, WeakRef<CCNode>> watched[] = {
            {"host", host},
            {"main menu", host->mainMenu()},
            {"consumables", host->consumablesMenu()},
            {"shop", host->shopMenu()},
            {"suits", host->suitMenu()},
            {"unlocks", host->unlockMenu()},
            {"options", host->optionsMenu()},
            {"credits", host->optionsMenu()->creditsScreen()},
            {"suits' coins", host->suitMenu()->moneyLabel()},
            {"unlocks' coins", host->unlockMenu()->coinCounter()->moneyLabel()},
        };
        // As a screen switch drops it: off the stage, no longer the current host.
        director->replaceScene(CCScene::node().get());
        Manager::sharedManager()->setMenuMaster(nullptr);
        host_ = nullptr;
        // The frames let the director complete the scene change, and the drain then releases what
        // the pool still holds. Checking earlier could find nodes that are merely waiting to go.
        frames(2);
        pool_.drain();
        for (const auto& [name, node] : watched)
            EXPECT_TRUE(node.expired()) << name << " outlived its host";
    }
}
