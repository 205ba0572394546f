// The shop and options screens driven by touches through the touch dispatcher, as a player
// would: buying a suit and an unlock, switching sound and music off; then a restart from the
// written savegame shows the same state. Each screen is also photographed beside the build
// ("menu-NAME.png") to be looked at with the others.
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/MessageBoxButton.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/window/Screenshot.h"

#include "ShopTestSupport.h"

using namespace pello;

namespace {
// Also the height tap() uses to turn scene points into view points.
constexpr int kShotWidth = 1024, kShotHeight = 768;
} // namespace

// Drives the screens by position: centreOf() finds where a node stands in the scene, tap() sends a
// finger there through the dispatcher, and seconds() runs the frames a slide or a box needs before
// the next tap.
class ShopJourneyTest : public ShopTest {
  protected:
    GLSurface* tabletSurface() override { return sharedTabletShotSurface(); }
    // A finger down and up at a point of the scene.
    void tap(CGPoint at) {
        // Each tap begins 0.2 s after the one before and lasts 0.05 s (the first runs from 1.2 to
        // 1.25), so touch times keep rising and taps do not overlap.
        touchTime_ += 0.2;
        // Scene points count y from the bottom and view points from the top, so a scene y of 728
        // becomes 768 - 728 = 40.
        Ref<UITouch> touch = makeRef<UITouch>(view.get(), CGPointMake(at.x, kShotHeight - at.y), touchTime_);
        CCTouchDispatcher* dispatcher = CCTouchDispatcher::sharedDispatcher();
        dispatcher->touchesBegan(TouchSet{touch.get()}, nullptr);
        frame();
        touch->update(UITouchPhase::Ended, CGPointMake(at.x, kShotHeight - at.y), touchTime_ + 0.05);
        dispatcher->touchesEnded(TouchSet{touch.get()}, nullptr);
        frame();
    }
    // Goes through convertToWorldSpace, so the offsets and scales of the node's parents are taken
    // in.
    static CGPoint centreOf(CCNode* node) {
        CGSize s = node->contentSize();
        return node->convertToWorldSpace(CGPointMake(s.width / 2, s.height / 2));
    }
    void tapButton(WendmoorsGenericButton* button) { tap(centreOf(button->menuItem())); }
    void tapBoxButton(int index) {
        seconds(0.4f); // the box takes no click while it opens
        std::vector<MessageBox*> shown = boxes();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(shown.size(), 1u);
        tapButton(shown[0]->buttons()[std::size_t(index)]->button());
        // Thirty frames for the box to close, so that it is not in the way of the next tap.
        seconds(0.5f);
    }
    void shoot(const std::string& name) {
        std::string error;
        std::vector<uint8_t> rgb = Screenshot::readRGB(kShotWidth, kShotHeight);
        std::string path = std::string(PELLO_BINARY_DIR) + "/menu-" + name + ".png";
        EXPECT_TRUE(Screenshot::writePNG(path, kShotWidth, kShotHeight, rgb, &error)) << error;
    }
    double touchTime_ = 1;
};

TEST_F(ShopJourneyTest, BuyASuitAndAnUnlockAndSwitchTheSoundOffThenRestart) {
    ASSERT_EQ(Utils::winSize(), CGSizeMake(kShotWidth, kShotHeight))
        << "the screens lay out in the tablet's window";
    save()->setIsInit(false);
    // Suits 1 to 7 start unowned; suit 0 is the one being worn.
    for (int id = 1; id < 8; ++id)
        save()->getInfoForSuitWithId(id)->setPurchased(false);
    save()->setSuitId(0);
    // The coin checks below follow from this sum: 12500 - 2500 for the suit leaves 10000, and 500
    // for the unlock leaves 9500.
    setCoins(12500);
    // makeShopHost() rather than makeHost(): the host must also be the menu manager's current
    // screen for a purchase to open the box that tapBoxButton() answers.
    MenuMasterScene* host = makeShopHost();
    host->switchToMainMenu();
    seconds(1.5f);

    // Main menu -> shop.
    tapButton(host->mainMenu()->button(MainMenu::kShop));
    seconds(1.6f);
    ShopMenu* shop = host->shopMenu();
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(shop));
    shoot("shop");
    // The suits panel, tapped well above its button.
    CCMenuItem* suitsArea = shop->listButton(0)->menuItem();
    CGRect area = suitsArea->rect();
    // The point lies 40 below the area's top edge. rect() is in the parent's space and is used
    // here as scene points, so the parents must stand unshifted once the slide is over.
    tap(CGPointMake(area.origin.x + area.size.width / 2, area.origin.y + area.size.height - 40));
    seconds(1.3f);
    SuitMenu* suits = host->suitMenu();
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(suits));

    // The second row (Pella): its visible upper part.
    SuitListButton* girl = suits->rows().at(1);
    CGPoint rowCentre = centreOf(girl);
    // Aims 100 left of and 100 above the row's centre, but no higher than 768 / 2 + 150 = 534: a
    // centre at 384 gives 484, one at 500 gives 534.
    tap(CGPointMake(rowCentre.x - 100, std::min(rowCentre.y + 100, float(kShotHeight) / 2 + 150)));
    seconds(0.2f);
    // The action button works on the selected suit, so the selection has to be right before
    // anything is bought.
    ASSERT_EQ(suits->selectedSuit(), girl);
    seconds(1.5f);
    shoot("suits");
    // The same button serves twice: on an unowned suit it opens the confirmation, whose button 0
    // buys; tapped again once the suit is owned, it puts the suit on.
    tapButton(suits->actionButton());
    tapBoxButton(0);
    EXPECT_TRUE(save()->isSuitIdPurchased(1));
    EXPECT_EQ(coins(), 10000);
    tapButton(suits->actionButton());
    EXPECT_EQ(save()->suitId(), 1);
    seconds(1.2f);

    // Suits -> shop -> unlocks.
    tapButton(suits->backButton());
    seconds(1.6f);
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(shop));
    CCMenuItem* unlocksArea = shop->listButton(1)->menuItem();
    tap(centreOf(unlocksArea));
    seconds(1.3f);
    UnlockShopListMenu* unlocks = host->unlockMenu();
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(unlocks));
    shoot("unlocks");
    UnlockListButton* boost = unlocks->rows().at(0);
    // Tapping the row itself opens the confirmation here; there is no separate action button as on
    // the suits screen.
    tap(CGPointMake(centreOf(boost).x - 150, centreOf(boost).y + 60));
    tapBoxButton(0);
    ConsumableInterface* boostItem = ConsumablesManagerInterface::ofManager()->getConsumableWithName("Boost");
    // ShopTest::SetUp set every unlock to level 0, so 1 means exactly one purchase went through.
    EXPECT_EQ(boostItem->currentLevel(), 1);
    EXPECT_EQ(coins(), 9500);
    seconds(1.3f);
    shoot("unlocks-bought");

    // Back to the main menu and on to the options.
    tapButton(unlocks->backButton());
    seconds(1.6f);
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(shop));
    seconds(0.5f);
    tapButton(shop->backButton());
    seconds(1.6f);
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(host->mainMenu()));
    tapButton(host->mainMenu()->button(MainMenu::kOptions));
    seconds(1.5f);
    OptionsMenu* options = host->optionsMenu();
    ASSERT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(options));
    seconds(2.0f);
    shoot("options");
    tapButton(options->soundButton());
    tapButton(options->musicButton());
    EXPECT_FALSE(SoundUtils::sharedSoundUtils()->soundEnabled());
    EXPECT_FALSE(SoundUtils::sharedSoundUtils()->musicEnabled());
    EXPECT_TRUE(options->fxDisable()->visible());
    seconds(0.2f);
    shoot("options-off");

    // The game quits (writing the savegame) and starts again.
    save()->writeSavegameInfo();
    // The menus go first, while the savegame and the manager they were built on still exist. After
    // this the screen and row pointers taken above are no longer to be used, which is why they are
    // fetched again from the new host.
    host_ = nullptr;
    Manager::sharedManager()->setMenuMaster(nullptr);
    pool_.drain();
    Savegame::destroySharedInstanceForTesting();
    Manager::resetForTesting();
    // The first save() after the reset makes a new Savegame, so these values come from the written
    // one and not from memory.
    EXPECT_TRUE(save()->isSuitIdPurchased(1));
    EXPECT_EQ(save()->suitId(), 1);
    EXPECT_FALSE(save()->isSoundEnabled());
    EXPECT_FALSE(save()->isMusicEnabled());
    EXPECT_EQ(coins(), 9500);
    host = makeShopHost();
    SuitListButton* girlAgain = host->suitMenu()->rows().at(1);
    ASSERT_NE(girlAgain->stateLabel(), nullptr);
    // Compared with the looked-up text rather than a fixed word, so the check does not depend on
    // the wording.
    EXPECT_EQ(girlAgain->stateLabel()->string(), MenuScene::text("suitMenu_equipped"));
    UnlockListButton* boostAgain = host->unlockMenu()->rows().at(0);
    EXPECT_EQ(boostAgain->unlockable()->getCurrentLevel(), 1);
    EXPECT_EQ(boostAgain->lockedSprite(), nullptr);
    // The options screen is not opened after the restart: both marks must already be visible from
    // the way the host built it.
    EXPECT_TRUE(host->optionsMenu()->fxDisable()->visible());
    EXPECT_TRUE(host->optionsMenu()->musicDisable()->visible());
}
