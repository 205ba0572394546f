/*
 * Checks what the results screen does with a finished run: the events it posts, the coins and
 * records it stores, its labels and fades, and the level-up that may follow. Each test prepares
 * the savegame and bank first, then showResults hands a run to the host and switches to the
 * game-over menu. Posted values are gathered by an observer for later checks. Tests of level-ups
 * also install a list of their own before showing the results, because the screen asks for rewards
 * once it is shown.
 */
#include "coins/AnalyticsMixpanel.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/FileWriteQueue.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/progression/levelup/RewardPopup.h"
#include "game/shell/interfaces/LevelUpProtocols.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/support/CCArray.h"
#include "support/ScopedGameServices.h"

#include "MenuTestSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace pello;

namespace {
// A level-up list of the test's own: past its end it answers its last entry again.
class FakeProgress : public Object, public ProgressManagerInterface {
  public:
    // Nothing is loaded; the tests fill the entries directly.
    void setupFromPlistPath(const std::string&, Savegame*) override {}
    // With two entries, the calls answer entry 0, entry 1, then entry 1 again, while the index
    // stops at 2. The check for an empty list must come first, because size() - 1 would wrap
    // around for an unsigned zero.
    LevelUpEntry* getNextLevelUp() override {
        if (entries.empty()) return nullptr;
        ++asked;
        LevelUpEntry* entry = entries[std::min(index, entries.size() - 1)].get();
        if (index < entries.size()) ++index;
        return entry;
    }
    // Gives the real length, the one sign of where a pass ends, since getNextLevelUp keeps
    // answering an entry for a filled list.
    int levelUpCount() const override { return int(entries.size()); }
    std::vector<Ref<LevelUpEntry>> entries;
    std::size_t index = 0;
    // Counts the calls that answered an entry, repeats included, so a chain that goes round again
    // shows up as a higher number.
    int asked = 0;
};

// A suit reward for a suit the player already owns: it fails at once.
class OwnedSuit : public LevelUpEntry, public LevelUpSuitProtocol {
  public:
    // The failure is reported before this call returns, so the screen has to cope with moving to
    // the next entry from inside it. Savegame and bank stay untouched.
    void executeLevelUp(Object*, BankInterface*, CCNode*, std::function<void(int, int)>,
                        std::function<void()> failed) override {
        failed();
    }
};

// A coin reward the player confirms at once.
class Coins : public LevelUpEntry, public LevelUpCoinsProtocol {
  public:
    // Does the whole grant itself, without a pop-up: pays, raises the level and clears the due
    // flag. The success callback comes last, so whatever it refreshes already sees the new level
    // and balance.
    void executeLevelUp(BankInterface* bank, CCNode*, std::function<void(int)> succeeded,
                        std::function<void()>) override {
        bank->addIncome(50);
        Savegame::sharedSavegame()->setPlayerLevel(Savegame::sharedSavegame()->playerLevel() + 1);
        Savegame::sharedSavegame()->setShouldLevelUp(false);
        succeeded(50);
    }
};
} // namespace

class ResultsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A new savegame, as on a first launch: the level-ups below count from level 1.
        Savegame::destroySharedInstanceForTesting();
        save()->setIsInit(false);
        save()->setShowedTutorial(true);
        // Keeps the latest value posted under each name and ignores notifications that carry none.
        // The map's address serves as the observer's identity, and the same address removes it in
        // TearDown.
        NotificationCenter::defaultCenter()->addObserver(&values_, "", [this](const Notification& n) {
            if (n.userInfo && n.userInfo->contains("value")) values_[n.name] = n.userInfo->intForKey("value");
        });
    }
    void TearDown() override {
        // The observer's block uses this fixture, so it must be gone before the fixture is.
        NotificationCenter::defaultCenter()->removeObserver(&values_);
        MenuTest::TearDown();
    }
    ConsumablesMenu* showResults(int coins, double distance) {
        MenuMasterScene* host = makeHost();
        Ref<Dictionary> result = Dictionary::create({{"coins", Value(coins)}, {"distance", Value(distance)}});
        // Marked after the host is made and before the run is reported, so events posted while
        // building the host are left out of resultEvents.
        resultsStart_ = posted.size();
        host->notifyEndingGameInfo(result.get());
        host->switchToGameOverMenu();
        return host->consumablesMenu();
    }
    // Keeps the five result events in the order they were posted, so comparing the list checks
    // order, repeats and absences together.
    std::vector<std::string> resultEvents() const {
        std::vector<std::string> events;
        for (const std::string& name : postedFrom(resultsStart_))
            if (name == "TRAVEL_TOTAL" || name == "COMBINED_SCORE" || name == "COINS_TOTAL" ||
                name == "COIN_OVERRUN" || name == "BEAT_SCORE")
                events.push_back(name);
        return events;
    }
    bool savegameWritten() const {
        FileWriteQueue::shared().flush(); // the savegame is written on the writer's thread
        std::ifstream defaults(root_ / "home" / "Preferences.plist");
        std::stringstream text;
        text << defaults.rdbuf();
        // A missing file reads as empty text and answers false. Only the presence of the key is
        // checked, not the values stored under it.
        return text.str().find("saveGameInfo") != std::string::npos;
    }
    // Reading a name that was not posted gives 0, so an expected value of 0 would not prove that
    // the event came.
    std::map<std::string, int> values_;
    std::size_t resultsStart_ = 0;
    ScopedGameServices table_;
};

TEST_F(ResultsTest, ARunIsAnnouncedDoubledRecordedCountedAndPaid) {
    // The best distance lies above the run's 400, so no new best may be announced.
    save()->setBestDistance(1000);
    save()->setCloneCount(7);
    Manager::sharedManager()->bank()->setCurrentAmount(1000);
    // The distance is cut to 400 and the 120 coins are doubled to 240. That gives a combined score
    // of 400 + 240 = 640 and a balance of 1000 + 240 = 1240. As 240 is below 400, there is no
    // overrun.
    ConsumablesMenu* menu = showResults(120, 400.7);
    std::vector<std::string> expected = {"TRAVEL_TOTAL", "COMBINED_SCORE", "COINS_TOTAL"};
    EXPECT_EQ(resultEvents(), expected) << "no overrun and no new best";
    EXPECT_EQ(values_["TRAVEL_TOTAL"], 400);
    EXPECT_EQ(values_["COMBINED_SCORE"], 640);
    EXPECT_EQ(values_["COINS_TOTAL"], 240);
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 1240);
    EXPECT_EQ(save()->cloneCount(), 8);
    EXPECT_EQ(save()->lastRunCoins(), 240);
    EXPECT_EQ(menu->runInfo()->numCoinsCollected(), 240);
    EXPECT_TRUE(savegameWritten()) << "the results are stored at once";
    // The analytics' run count follows the finished runs.
    EXPECT_EQ(AnalyticsMixpanel::sharedAnalyticsMixpanel()->superProperties()->intForKey("Run Count"), 9);
}

TEST_F(ResultsTest, CoinsBeyondTheDistanceOverrunAndANewBestIsBeaten) {
    save()->setBestDistance(100);
    // The 300 coins overrun only once doubled: 600 is more than the distance of 500, while 300 is
    // not. The distance also passes the best of 100.
    showResults(300, 500);
    std::vector<std::string> expected = {"TRAVEL_TOTAL", "COMBINED_SCORE", "COINS_TOTAL", "COIN_OVERRUN",
                                         "BEAT_SCORE"};
    EXPECT_EQ(resultEvents(), expected);
    EXPECT_EQ(save()->bestDistance(), 500);
}

TEST_F(ResultsTest, ARunWithoutCoinsShowsNoBonus) {
    ConsumablesMenu* menu = showResults(0, 50);
    int labels = 0;
    // Counts the labels that begin with a plus sign, the form the bonus takes; rfind from position
    // 0 can match only at the start.
    for (int i = 0; i < int(menu->runInfo()->children()->count()); ++i)
        if (auto* label = dynamic_cast<CCLabelTTF*>(menu->runInfo()->children()->objectAtIndex(uint32_t(i))))
            labels += label->string().rfind("+", 0) == 0;
    EXPECT_EQ(labels, 0);
}

TEST_F(ResultsTest, TheBonusFloatsAsPlusTheRunsOwnCoins) {
    // The bonus shows the 1500 coins of the run itself, not the doubled 3000, with a comma between
    // the thousands.
    ConsumablesMenu* menu = showResults(1500, 10);
    int found = 0;
    for (int i = 0; i < int(menu->runInfo()->children()->count()); ++i)
        if (auto* label = dynamic_cast<CCLabelTTF*>(menu->runInfo()->children()->objectAtIndex(uint32_t(i))))
            found += label->string() == "+1,500";
    EXPECT_EQ(found, 1);
    // Leaves about 0.2 s beyond the label's lifetime, so the check does not hang on a single
    // frame.
    seconds(1.3f);
    found = 0;
    for (int i = 0; i < int(menu->runInfo()->children()->count()); ++i)
        if (auto* label = dynamic_cast<CCLabelTTF*>(menu->runInfo()->children()->objectAtIndex(uint32_t(i))))
            found += label->string() == "+1,500";
    EXPECT_EQ(found, 0) << "gone after about 1.1 s";
}

TEST_F(ResultsTest, TheRunsFiguresAndTheLevelFadeInAgainOnEachAnimatedRefresh) {
    ConsumablesMenu* menu = showResults(120, 400);
    seconds(1.0f);
    // Lets both panels go through the same checks by way of their common base; the name tells in a
    // failure which one it was.
    struct Panel {
        const char* name;
        FadingCounter* panel;
        std::vector<CCLabelTTF*> numbers;
    };
    RunInfo* info = menu->runInfo();
    LevelCounter* level = menu->levelCounter();
    for (const Panel& p : {Panel{"run info", info, {info->distanceValue(), info->coinsValue()}},
                           Panel{"level counter", level, {level->cloneValue(), level->levelValue()}}}) {
        SCOPED_TRACE(p.name);
        for (CCLabelTTF* number : p.numbers) {
            ASSERT_TRUE(number);
            EXPECT_EQ(number->opacity(), 255) << "faded in when the panel entered";
        }
        // The opacity is checked with no frame in between, so the reset to 0 has to happen within
        // the call itself.
        p.panel->refreshContentWithAnimation(true);
        for (CCLabelTTF* number : p.numbers)
            EXPECT_EQ(number->opacity(), 0) << "the fade starts again from nothing";
        seconds(0.3f);
        for (CCLabelTTF* number : p.numbers)
            EXPECT_EQ(number->opacity(), 255);
        p.panel->refreshContentWithAnimation(false);
        for (CCLabelTTF* number : p.numbers)
            EXPECT_EQ(number->opacity(), 255) << "a plain refresh does not fade";
    }
}

TEST_F(ResultsTest, BackLeavesForTheMainMenuFromAboveAfterHalfASecond) {
    ConsumablesMenu* menu = showResults(1, 1);
    seconds(0.6f);
    // Drops the sounds of the screen's entrance, so the counts below belong to the back press.
    sounds.clear();
    menu->backPressed();
    EXPECT_EQ(countSound("play clickOut"), 1);
    EXPECT_EQ(countSound("play warpOut"), 1);
    EXPECT_FALSE(menu->menu()->isTouchEnabled());
    MainMenu* main = host_->mainMenu();
    EXPECT_NEAR(main->position().y, Utils::winSize().height, 0.5f) << "the main menu waits above";
    // At 0.45 s the menu must not have moved yet. The next wait brings the total to 1.05 s, enough
    // for the half-second pause and the slide down.
    seconds(0.45f);
    EXPECT_NEAR(main->position().y, Utils::winSize().height, 0.5f);
    seconds(0.6f);
    EXPECT_NEAR(main->position().y, 0, 0.5f);
    EXPECT_EQ(host_->activeMenu(), main);
}

TEST_F(ResultsTest, ALevelUpChainOfUngrantableRewardsEndsAfterOnePassWithACoinsReward) {
    auto progress = makeRef<FakeProgress>();
    progress->entries = {makeRef<OwnedSuit>(), makeRef<OwnedSuit>()};
    // The block holds a reference to the same object the test keeps, so the calls counted by the
    // screen can be read here. Installing has to come before showResults.
    table_.services.progressManager.provide<FakeProgress>([progress] { return progress; });
    table_.install();
    save()->setShouldLevelUp(true);
    // Starting from 0 with a run of no coins leaves the reward as the only source of the final
    // balance.
    Manager::sharedManager()->bank()->setCurrentAmount(0);
    ConsumablesMenu* menu = showResults(0, 1);
    frames(2);
    EXPECT_FALSE(menu->startButton()->visible()) << "a level-up is due";
    EXPECT_FALSE(menu->menu()->isTouchEnabled());
    seconds(3);
    // Both entries fail, and a third request would answer the second one again without end; the
    // count of 2 shows that the chain stopped at the list's length.
    EXPECT_EQ(progress->asked, 2) << "one pass over the list, though its last entry keeps coming back";
    RewardPopup* popup = nullptr;
    for (uint32_t i = 0; i < menu->children()->count(); ++i)
        if (auto* shown = dynamic_cast<RewardPopup*>(menu->children()->objectAtIndex(i))) popup = shown;
    ASSERT_TRUE(popup) << "the level-up still pays its coins";
    EXPECT_FALSE(menu->startButton()->visible());
    popup->acceptButton()->clickInvocation()->invoke();
    // These coins come from the screen's replacement reward, as neither entry in the list pays
    // anything.
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 1000);
    EXPECT_EQ(save()->playerLevel(), 2);
    seconds(1);
    EXPECT_TRUE(menu->startButton()->visible());
    EXPECT_TRUE(menu->menu()->isTouchEnabled());
}

TEST_F(ResultsTest, AGrantedLevelUpPaysRefreshesAndBringsTheStartButtonBack) {
    auto progress = makeRef<FakeProgress>();
    // The first entry fails and the second succeeds, so the chain must go on after a failure and
    // stop at the first grant.
    progress->entries = {makeRef<OwnedSuit>(), makeRef<Coins>()};
    table_.services.progressManager.provide<FakeProgress>([progress] { return progress; });
    table_.install();
    save()->setShouldLevelUp(true);
    Manager::sharedManager()->bank()->setCurrentAmount(0);
    ConsumablesMenu* menu = showResults(0, 1);
    seconds(3);
    EXPECT_EQ(progress->asked, 2);
    // The level goes from 1 to 2, and the posted value must be the raised one.
    EXPECT_EQ(values_["PLAYER_LEVEL_CHANGED"], 2);
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 50);
    EXPECT_EQ(menu->state(), ConsumablesMenu::kIdle);
    EXPECT_TRUE(menu->startButton()->visible());
    EXPECT_TRUE(menu->menu()->isTouchEnabled());
    EXPECT_TRUE(savegameWritten());
}

TEST_F(ResultsTest, TheStartButtonReturnsEasedWithinItsTime) {
    ConsumablesMenu* menu = showResults(0, 1);
    seconds(1);
    WendmoorsGenericButton* start = menu->startButton();
    CGPoint place = start->position();
    // Hidden first, as while a level-up is due, so the animation starts from the state it is meant
    // to end.
    start->setVisible(false);
    menu->animateStartButton();
    // Read before any frame runs: the call itself has already moved the button to the right of its
    // place.
    float from = start->position().x;
    EXPECT_GT(from, place.x);
    frames(2); // the first step of an action starts it at its beginning
    EXPECT_LT(start->position().x, from) << "an ease-out with rate 1 moves from its first steps";
    seconds(0.25f);
    EXPECT_NEAR(start->position().x, place.x, 0.5f);
}
