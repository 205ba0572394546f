// The consumables screen's two tabs: the consumables list with its rows, the missions tab with its
// paid skips, the tab panel that switches between them, a picture of both, and the coins of a
// whole visit (equip, run, come back, refund, start again).
#include "coins/AnalyticsMixpanel.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/menus/consumables/ConsumableListButton.h"
#include "game/menus/consumables/ConsumablesListMenu.h"
#include "game/menus/consumables/ConsumablesTabController.h"
#include "game/menus/consumables/MissionsList.h"
#include "game/progression/consumables/Consumable.h"
#include "game/progression/missions/MissionManager.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/utils/WindowUtils.h"
#include "platform/window/Screenshot.h"

#include <fstream>

#include "ConsumablesTestSupport.h"

using namespace pello;

namespace {
// Stands in for the screen behind the missions tab and records its calls: the cost of each paid
// skip in order, and how often the whole set was reported as done.
class FakeMissionsOwner : public Object, public MissionListDelegate {
  public:
    void completedAllActiveMissions() override { ++allDone; }
    void missionSkipped(int cost) override { skips.push_back(cost); }
    int allDone = 0;
    std::vector<int> skips;
};

// Size in pixels of the tablet pictures. The window must have the same size, which the picture
// test checks before it shoots.
constexpr int kShotWidth = 1024, kShotHeight = 768;
} // namespace

// The missions tab.

class MissionsTabTest : public ConsumablesWidgetTest {
  protected:
    // Three missions of the test's own, on a savegame of its own, so that nothing counts another.
    void SetUp() override {
        ConsumablesWidgetTest::SetUp();
        // The stored savegame is removed and the shared instance dropped, so that save() on the
        // next line starts from an empty one. Changes to save() made before this point would be
        // lost.
        UserDefaults::standard()->removeObject(Savegame::kDefaultsKey);
        Savegame::destroySharedInstanceForTesting();
        save()->setShowedTutorial(true);
        bank()->setCurrentAmount(100000);
        // The manager is dropped as well, so that the next call to sharedMissionManager() builds
        // it from the table set at the end of this method.
        MissionManager::destroySharedInstanceForTesting();
        Ref<Array> entries = Array::create();
        int id = 0;
        // Each mission listens to a different event, and id++ numbers them 0, 1 and 2 in the order
        // of the rows.
        for (const char* event : {"JUMP", "DOUBLE_JUMP", "LAND_PERFECT"}) {
            entries->add(Value(Dictionary::create({{"type", "SimpleMission"},
                                                   {"mission_id", id++},
                                                   {"event_start", event},
                                                   {"event_reset_1", ""},
                                                   {"event_reset_2", ""},
                                                   {"save_state", true},
                                                   {"level_0", 3},
                                                   {"level_1", 5}})));
        }
        MissionManager::setTableForTesting(Dictionary::create({{"missions", Value(entries)}}));
    }
    // Builds the tab and lets it appear without sound, so the sound counts in the tests start
    // clean. It returns null if there are not exactly three active missions; gtest's ASSERT macros
    // need a function returning void, so the callers assert on the result instead.
    MissionsList* makeTab() {
        MissionManager* missions = MissionManager::sharedMissionManager();
        if (missions->getActiveMissions().size() != 3) return nullptr;
        tab_ = MissionsList::listWithPosition(CGPointMake(990, 350), CGPointMake(1, 0.5f),
                                              CGSizeMake(460, 426), missionsOwner.get());
        stage()->addChild(tab_.get(), 9);
        tab_->tabControllerAppearWithSound(false);
        seconds(0.4f);
        return tab_.get();
    }
    // The tab is prepared for deletion before its last reference here goes. The manager and the
    // table are then reset so that later tests do not see these three missions. A test that never
    // called makeTab() leaves tab_ null.
    void TearDown() override {
        if (tab_) tab_->prepareDeletion();
        tab_ = nullptr;
        MissionManager::destroySharedInstanceForTesting();
        MissionManager::setTableForTesting(nullptr);
        ConsumablesWidgetTest::TearDown();
    }
    Ref<FakeMissionsOwner> missionsOwner = makeRef<FakeMissionsOwner>();
    Ref<MissionsList> tab_;
};

TEST_F(MissionsTabTest, APaidSkipChecksTheRowInPlace) {
    MissionsList* tab = makeTab();
    ASSERT_TRUE(tab) << "the bundle's missions give three active ones";
    EXPECT_EQ(tab->getTextForTab(), MenuScene::text("consumableTab_missions"));
    EXPECT_EQ(tab->checkMarkCount(), 0);
    const int cost = globals()->skipCost();
    int before = bank()->currentAmount();
    WendmoorsGenericButton* skip = tab->skipButton(1);
    ASSERT_TRUE(skip);
    // The row is recognised by the button passed in, so the test hands over the very button the
    // tab gave it. Pressing it opens the box; coins and mission stay as they are until the answer.
    tab->skipMissionPressed(skip);
    EXPECT_EQ(countSound("play click"), 1);
    EXPECT_EQ(bank()->currentAmount(), before) << "nothing before the box is answered";
    MessageBox* box = lastBox("skipConfirmation");
    ASSERT_TRUE(box);
    pressYes(box);
    EXPECT_EQ(bank()->currentAmount(), before - cost);
    MYMission* mission = MissionManager::sharedMissionManager()->getActiveMission(1);
    EXPECT_TRUE(mission->isDone());
    EXPECT_EQ(tab->rowLabel(1)->string(), mission->completedDescription());
    // The button is hidden and disabled but still exists, as the row is changed in place. A row
    // whose mission was done before the tab was built has no button at all, as the next test
    // shows.
    EXPECT_FALSE(skip->visible());
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_EQ(tab->checkMarkCount(), 1);
    EXPECT_EQ(missionsOwner->skips, std::vector<int>{cost});
    EXPECT_EQ(missionsOwner->allDone, 0);
    // One skip of three posts USE_SKIP. SKIP_ALL, the owner's call and the level-up wait for the
    // last open row.
    EXPECT_EQ(count("SKIP_ALL"), 0);
    EXPECT_EQ(count("USE_SKIP"), 1);
    EXPECT_FALSE(save()->shouldLevelUp());
}

TEST_F(MissionsTabTest, SkippingTheLastOpenRowFinishesTheMissionsOnce) {
    MissionManager* missions = MissionManager::sharedMissionManager();
    ASSERT_EQ(missions->getActiveMissions().size(), 3u);
    // Goes straight to the manager, past the box and the bank. The finished mission stays among
    // the active ones, so makeTab() still finds its three.
    missions->skipActiveMissionWithIndex(0); // done before the rows are built
    MissionsList* tab = makeTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->checkMarkCount(), 1) << "a done mission shows its check mark";
    EXPECT_EQ(tab->skipButton(0), nullptr);
    EXPECT_EQ(tab->rowLabel(0)->string(), missions->getActiveMission(0)->completedDescription());
    // Both counters include the mission skipped before the tab existed, so they are taken from the
    // missions' state and not from presses on this tab.
    EXPECT_EQ(tab->missionsCompleted(), 1);
    EXPECT_EQ(tab->missionsSkipped(), 1);
    for (int row : {1, 2}) {
        ASSERT_TRUE(tab->skipButton(row));
        tab->skipMissionPressed(tab->skipButton(row));
        pressYes(lastBox("skipConfirmation"));
        // After row 1 one mission is still open and nothing is reported. Row 2 closes the last,
        // and the owner and the notification each get one call.
        EXPECT_EQ(missionsOwner->allDone, row == 2 ? 1 : 0) << row;
        EXPECT_EQ(count("SKIP_ALL"), row == 2 ? 1 : 0) << row;
    }
    EXPECT_EQ(tab->checkMarkCount(), 3);
    EXPECT_TRUE(save()->shouldLevelUp());
}

TEST_F(MissionsTabTest, TooFewCoinsOpenNoBoxAndLeaveTheRowOpen) {
    MissionsList* tab = makeTab();
    ASSERT_TRUE(tab);
    // One coin short is the closest failing balance. The check comes before the box, so the player
    // is not asked about a skip that cannot be paid.
    bank()->setCurrentAmount(globals()->skipCost() - 1);
    tab->skipMissionPressed(tab->skipButton(0));
    EXPECT_EQ(lastBox("skipConfirmation"), nullptr);
    EXPECT_EQ(bank()->currentAmount(), globals()->skipCost() - 1);
    EXPECT_TRUE(tab->skipButton(0)->visible());
    EXPECT_TRUE(missionsOwner->skips.empty());
}

TEST_F(MissionsTabTest, TheBestRunShowsGroupedAndNeverNegative) {
    // A negative distance loses its sign and is not cut to zero: -12345 is shown as 12345 metres.
    save()->setBestDistance(-12345);
    save()->setBestCoins(1234567);
    MissionsList* tab = makeTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->distanceValue()->string(), MenuScene::textWithNumber("missionList_metersFormat", 12345));
    EXPECT_EQ(tab->coinsValue()->string(), "1,234,567");
    EXPECT_EQ(tab->titleLabel()->string(), MenuScene::text("missionList_best"));
}

// A text of the data with more placeholders than it is given, or ones no argument fits, is
// filled with what is given and shows the rest as written.
TEST_F(MissionsTabTest, TextsWithPlaceholdersAreFilledAndNeverTakenAsFormats) {
    std::filesystem::path hostile = root_ / "hostile-bundle";
    std::filesystem::create_directories(hostile);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the bundle path is switched. Both texts hold one %@ that can be filled and three
    // placeholders without an argument; read as a printf format, %d and %s would fetch arguments
    // that were not passed and %n would write through one.
    std::ofstream(hostile / "LocalizationsConfig.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>en</key><array>"
           "<dict><key>k</key><string>missionList_metersFormat</string><key>v</key><string>%@ m %d %s "
           "%n</string></dict>"
           "<dict><key>k</key><string>consumablesMenu_lvFormat</string><key>v</key><string>Lv %@ %s %n "
           "%d</string></dict>"
           "</array></dict></plist>\n";
    Paths::setBundle(hostile.string());
    // The shared manager is dropped after each change of bundle, so that the next text is read
    // from the new path.
    LocalizationManager::destroySharedInstanceForTesting();
    save()->setBestDistance(12345);
    // A local tab with no owner, separate from tab_, so this test prepares it for deletion itself.
    Ref<MissionsList> tab =
        MissionsList::listWithPosition(CGPointZero, CGPointZero, CGSizeMake(460, 426), nullptr);
    Ref<ConsumableListButton> row =
        ConsumableListButton::buttonWithConsumable(consumables[0], CGSizeMake(460, 162), nullptr);
    // The texts are copied out first, as the tab is then prepared for deletion and the normal
    // bundle is put back before anything is compared.
    std::string distance = tab->distanceValue()->string(), level = row->levelLabel()->string();
    tab->prepareDeletion();
    Paths::setBundle(std::string(PELLO_BINARY_DIR) + "/bundle");
    LocalizationManager::destroySharedInstanceForTesting();
    // Just the %@ is replaced, by the grouped number; the rest comes through unchanged.
    EXPECT_EQ(distance, "12,345 m %d %s %n");
    EXPECT_EQ(level, "Lv " + Consumable::textForConsumableLevel(consumables[0]) + " %s %n %d");
}

// The screen with its tabs.

class ConsumablesScreenTest : public ConsumablesWidgetTest {
  protected:
    // Gives this fixture the tablet-sized surface, so that the screen is laid out in the size the
    // pictures are read in.
    GLSurface* tabletSurface() override { return sharedTabletShotSurface(); }
    // Opens the consumables screen on a new host and waits for it to settle. Unlocks and save
    // flags are set before this call, so that the rows and slots are built from them.
    ConsumablesMenu* openScreen() {
        MenuMasterScene* host = makeHost();
        host->activateMenu(host->consumablesMenu());
        seconds(1.5f);
        return host->consumablesMenu();
    }
    // Raises the level until the consumable no longer counts as locked, without charging coins.
    // The index is also the row's place in the list, so unlock(2) belongs to rows()[2].
    void unlock(int index) {
        while (consumables[std::size_t(index)]->isLocked())
            ConsumablesManagerInterface::ofManager()->increaseLevelOfConsumable(
                consumables[std::size_t(index)]);
    }
    // Saves the pixels now on the surface as a PNG in the build directory. The picture is meant to
    // be looked at: the test fails if writing fails, but nothing compares the image.
    void shoot(const std::string& name) {
        std::string error;
        std::vector<uint8_t> rgb = Screenshot::readRGB(kShotWidth, kShotHeight);
        std::string path = std::string(PELLO_BINARY_DIR) + "/menu-" + name + ".png";
        EXPECT_TRUE(Screenshot::writePNG(path, kShotWidth, kShotHeight, rgb, &error)) << error;
    }
};

TEST_F(ConsumablesScreenTest, TheListShowsTheFiveInOrderAndALockedRowBuysItsUnlock) {
    unlock(0);
    ConsumablesMenu* menu = openScreen();
    ConsumablesListMenu* list = menu->consumablesListMenu();
    ASSERT_TRUE(list);
    std::vector<std::string> names;
    for (ConsumableListButton* row : list->rows()) {
        std::string name = row->consumable()->name();
        // Names are compared in lower case. The cast matters because std::tolower is undefined for
        // negative values, which a plain char can hold.
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"amplifier", "jewelbox", "boost", "revive", "magnet"}));
    EXPECT_EQ(list->findButtonIndexForConsumableType("boost"), 2);
    // An unknown type gives 0, the same answer as for the first row, so a caller cannot tell the
    // two apart.
    EXPECT_EQ(list->findButtonIndexForConsumableType("Rocket"), 0);
    EXPECT_EQ(list->getTextForTab(), MenuScene::text("consumableTab_powers"));

    ConsumableListButton* locked = nullptr;
    // There is no break, so the last locked row in the list is the one used.
    for (ConsumableListButton* row : list->rows())
        if (row->consumable()->isLocked()) locked = row;
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->buttonState(), ConsumableListButton::kLocked);
    EXPECT_TRUE(locked->lockedSprite());
    // The cost is read before buying, because the unlock raises the level and with it what the
    // next step would cost.
    int cost = locked->consumable()->getUnlockCostToUpgrade();
    int before = bank()->currentAmount();
    locked->selectPressed();
    EXPECT_EQ(bank()->currentAmount(), before) << "the box asks first";
    MessageBox* box = lastBox("askUnlockConsumable");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->target(), locked);
    pressYes(box);
    seconds(0.5f);
    EXPECT_EQ(bank()->currentAmount(), before - cost);
    EXPECT_EQ(locked->consumable()->currentLevel(), 1);
    EXPECT_EQ(locked->buttonState(), ConsumableListButton::kIcon);
    EXPECT_EQ(locked->lockedSprite(), nullptr);
}

TEST_F(ConsumablesScreenTest, ARowEquipsThroughTheSlotsAndUnequipsWithARefund) {
    unlock(2);
    ConsumablesMenu* menu = openScreen();
    ConsumableListButton* row = menu->consumablesListMenu()->rows()[2];
    ASSERT_EQ(row->buttonState(), ConsumableListButton::kIcon);
    int before = bank()->currentAmount();
    // The real row works through the same slots menu as the fake rows do: it is marked and charged
    // at once, and the slot is checked after the wait for the flight.
    row->selectPressed();
    EXPECT_TRUE(row->added());
    EXPECT_EQ(bank()->currentAmount(), before - globals()->slot1Cost());
    seconds(0.5f);
    ActiveConsumablesMenu* slots = menu->activeConsumablesMenu();
    EXPECT_EQ(slots->slot(1)->consumable(), row->consumable());
    EXPECT_EQ(slots->slot(1)->consumableContainerObject(), row);
    EXPECT_TRUE(row->isSelected()) << "kept selected while equipped";
    EXPECT_EQ(menu->getMoneySpentOnConsumables(), globals()->slot1Cost());
    // The amount spent is also written to the savegame with each change, not just kept by the
    // menu, and returns to 0 after the refund below.
    EXPECT_EQ(save()->currMoneyOnConsumables(), globals()->slot1Cost())
        << "kept for a game that ends unsaved";

    // The same press on an equipped row takes it out again and pays back its price.
    row->selectPressed();
    seconds(0.5f);
    EXPECT_FALSE(row->added());
    EXPECT_EQ(bank()->currentAmount(), before);
    EXPECT_EQ(slots->slot(1)->consumable(), nullptr);
    EXPECT_EQ(save()->currMoneyOnConsumables(), 0);
}

TEST_F(ConsumablesScreenTest, TheTabsSwitchAndOnlyTheListHasAScrollBar) {
    unlock(0);
    ConsumablesMenu* menu = openScreen();
    ConsumablesTabController* tabs = menu->tabController();
    ASSERT_EQ(tabs->controllers().size(), 2u);
    EXPECT_TRUE(tabs->isVisibleController(menu->consumablesListMenu()));
    EXPECT_TRUE(tabs->scrollBar()->visible());
    EXPECT_FALSE(tabs->tabItem(0)->isEnabled()) << "the shown tab cannot be touched again";
    EXPECT_EQ(tabs->tabLabel(0)->color().r, ConsumablesTabController::selectedTabColor().r);

    // Opening the screen may already have played this sound, so the test compares with a count
    // taken here and not with zero.
    int flickers = countSound("play flickerIn");
    tabs->changeVisibleController(menu->consumablesListMenu(), true);
    EXPECT_EQ(countSound("play flickerIn"), flickers) << "the tab already shown plays nothing";

    // The touch goes to the tab's own item. Afterwards the roles are swapped: the item of the tab
    // left behind can be touched again and its label goes back to the idle colour.
    tabs->tabTouched(tabs->tabItem(1));
    EXPECT_TRUE(tabs->isVisibleController(menu->missionsList()));
    EXPECT_FALSE(tabs->scrollBar()->visible());
    EXPECT_TRUE(tabs->tabItem(0)->isEnabled());
    EXPECT_EQ(tabs->tabLabel(0)->color().r, ConsumablesTabController::idleTabColor().r);
    EXPECT_GT(countSound("play flickerIn"), flickers);
    seconds(0.5f);

    // A touch on a slot brings the list back.
    menu->activeConsumablesMenu()->slot(1)->buttonPressed();
    EXPECT_TRUE(tabs->isVisibleController(menu->consumablesListMenu()));
    EXPECT_TRUE(tabs->scrollBar()->visible());

    // At the end of the list the pointer's bottom meets the bar's bottom.
    ScrollListMenu* table = menu->consumablesListMenu()->consumablesList();
    // A distance far beyond the list's length brings it to its end. The positions are compared
    // only if the list reports full progress.
    table->setViewPositionByDistance(100000);
    CCSprite* bar = tabs->scrollBar();
    CCSprite* pointer = tabs->scroller();
    if (table->currentScrollProgress() >= 1.0f) {
        // The pointer's position is its top edge and the bar's is its bottom edge. With a bar at y
        // = 100 and a pointer 40 high, the pointer must stand at 140.
        EXPECT_NEAR(pointer->position().y - pointer->contentSize().height, bar->position().y, 0.5f);
    }
}

TEST_F(ConsumablesScreenTest, PicturesOfBothTabs) {
    ASSERT_EQ(Utils::winSize(), CGSizeMake(kShotWidth, kShotHeight))
        << "the screens lay out in the tablet's window";
    // Two consumables and the second slot are unlocked so that the pictures show open and equipped
    // states; the third row is then equipped before the first shot.
    unlock(0);
    unlock(2);
    save()->setUnlockedSlot1(true);
    ConsumablesMenu* menu = openScreen();
    menu->consumablesListMenu()->rows()[2]->selectPressed();
    seconds(1.0f);
    shoot("consumables-powers");
    menu->tabController()->tabTouched(menu->tabController()->tabItem(1));
    seconds(1.0f);
    shoot("consumables-missions");
}

// A whole visit: two consumables into a run, back to the results, one equipped and refunded, and
// the saved state read again as a new start would.
TEST_F(ConsumablesScreenTest, CoinsOfAVisitSurviveARestart) {
    unlock(0);
    unlock(4);
    save()->setUnlockedSlot1(true);
    bank()->setCurrentAmount(5000);
    ConsumablesMenu* menu = openScreen();
    auto rows = menu->consumablesListMenu()->rows();
    rows[0]->selectPressed();
    seconds(0.5f);
    rows[4]->selectPressed();
    seconds(0.5f);
    // The two purchases cost the first and the second price, whichever consumables they were.
    const int pair = globals()->slot1Cost() + globals()->slot2Cost();
    EXPECT_EQ(bank()->currentAmount(), 5000 - pair);
    menu->startGame();
    EXPECT_TRUE(consumables[0]->active());
    EXPECT_TRUE(consumables[4]->active());
    // Once the run has started, the coins are spent for good. Had the record stayed, a later start
    // would pay them back although the consumables were used.
    EXPECT_EQ(save()->currMoneyOnConsumables(), 0) << "the run used them";

    // Back from the run: the results screen of a new host.
    host_ = nullptr;
    Manager::sharedManager()->setMenuMaster(nullptr);
    pool_.drain();
    MenuMasterScene* host = makeHost();
    host->switchToGameOverMenu();
    seconds(1.5f);
    menu = host->consumablesMenu();
    EXPECT_FALSE(consumables[0]->active()) << "the screen resets what the run used";
    rows = menu->consumablesListMenu()->rows();
    rows[0]->selectPressed();
    seconds(0.5f);
    rows[4]->selectPressed();
    seconds(0.5f);
    rows[0]->selectPressed(); // refunds the last price; the other moves left
    seconds(1.0f);
    // The second visit charged the first and second prices and gave the second back, so one first
    // price remains spent on top of the pair used up by the run.
    EXPECT_EQ(bank()->currentAmount(), 5000 - pair - globals()->slot1Cost());
    EXPECT_EQ(menu->activeConsumablesMenu()->slot(1)->consumable(), consumables[4]);

    // A new start reads what was stored, and pays back the coins of the slots it no longer has.
    UserDefaults::resetStandard();
    // A separate object from the shared savegame, so its values come from storage and not from
    // memory.
    Ref<Savegame> stored = Savegame::create();
    EXPECT_EQ(stored->coinCount(), 5000 - pair - globals()->slot1Cost());
    EXPECT_EQ(stored->currMoneyOnConsumables(), globals()->slot1Cost());
    // Coins and record together give the balance from before the second visit: the refund a new
    // start makes neither creates nor loses any.
    EXPECT_EQ(stored->coinCount() + stored->currMoneyOnConsumables(), 5000 - pair);
}

// Leaving the game with consumables in the slots keeps what they cost; a start without the
// screen pays it back. With a slots skill that is the discounted price, never the full one.
TEST_F(ConsumablesScreenTest, ResigningActiveRemembersAndRefundsWhatTheSlotsCharged) {
    FakeSkills skills;
    unlock(3);
    bank()->setCurrentAmount(2000);
    ConsumablesMenu* menu = openScreen();
    menu->consumablesListMenu()->rows()[3]->selectPressed();
    seconds(0.5f);
    const int charged = int(std::trunc(globals()->slot1Cost() * skills.skill.factor));
    // Makes sure the skill really lowers the price; with equal amounts the test could not tell a
    // discounted refund from a full one.
    ASSERT_LT(charged, globals()->slot1Cost());
    EXPECT_EQ(bank()->currentAmount(), 2000 - charged);

    GameIOSAppDelegate delegate;
    delegate.applicationWillResignActive(nullptr);
    EXPECT_EQ(save()->currMoneyOnConsumables(), charged);
    director->resume();

    // Back on the same screen: nothing is paid, the record is dropped.
    delegate.applicationDidBecomeActive(nullptr);
    EXPECT_EQ(bank()->currentAmount(), 2000 - charged);
    EXPECT_EQ(save()->currMoneyOnConsumables(), 0);

    // Away from the screen (as after a restart): exactly the charge comes back.
    delegate.applicationWillResignActive(nullptr);
    director->resume();
    host_->switchToMainMenu();
    delegate.applicationDidBecomeActive(nullptr);
    EXPECT_EQ(bank()->currentAmount(), 2000) << "no coins made by the skill";
    EXPECT_EQ(save()->currMoneyOnConsumables(), 0);
}
