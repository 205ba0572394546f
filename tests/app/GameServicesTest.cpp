// The table of services: the program decides every service, a table that misses one names it and
// the launch refuses to start, copies are independent, and the shell makes what the table provides.
#include "game/shell/ShellTestSupport.h"

#include "app/GameModules.h"
#include "game/shell/GameIOSAppDelegate.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/services/GKAchievement.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "support/ScopedGameServices.h"

#include <set>

using namespace pello;

namespace {
// Counts constructions in a static, so a test can tell how many objects a slot's factory built and
// not just that it answered one. The count carries over from one test to the next, so a test sets
// it to 0 before it reads it.
class CountedBank : public Object, public BankInterface {
  public:
    CountedBank() { ++made; }
    int currentAmount() const override { return amount; }
    void setCurrentAmount(int value) override { amount = value; }
    void addIncome(int coins) override { amount += coins; }
    int amount = 0;
    static inline int made = 0;
};
} // namespace

TEST(GameServicesTest, TheProgramDecidesEveryServiceUnderItsOwnName) {
    GameServices services = gameServices();
    std::string message;
    EXPECT_TRUE(services.checkComplete(&message)) << message;
    std::set<std::string> names;
    for (const ServiceSlot* slot : services.slots()) {
        EXPECT_TRUE(slot->isDecided()) << slot->name();
        EXPECT_FALSE(slot->name().empty());
        // Declaring a service absent counts as deciding it, but the program then has to say why.
        if (slot->isDeclaredAbsent()) {
            EXPECT_FALSE(slot->absenceReason().empty()) << slot->name();
        }
        // insert() answers false in second for a name already in the set, so a repeated name fails
        // here and is printed. The size check after the loop states the same rule for the whole
        // table.
        EXPECT_TRUE(names.insert(slot->name()).second) << slot->name() << " twice";
    }
    EXPECT_EQ(names.size(), services.slots().size());
}

TEST(GameServicesTest, AnEmptyTableMissesEveryService) {
    GameServices empty;
    std::vector<std::string> expected;
    for (const ServiceSlot* slot : empty.slots())
        expected.push_back(slot->name());
    // Whole lists are compared, so missing() has to follow the order of slots() as well as name
    // every entry.
    EXPECT_EQ(empty.missing(), expected);
    EXPECT_FALSE(empty.checkComplete());
}

// Each service in turn forgotten: the check names that one, and only it.
TEST(GameServicesTest, ATableMissingOneServiceNamesIt) {
    std::size_t count = gameServices().slots().size();
    for (std::size_t i = 0; i < count; ++i) {
        // A fresh table each time round: the service forgotten in the last round is decided again,
        // so one and only one is missing.
        GameServices services = gameServices();
        // slots() points into the table itself, so forget() through this pointer changes services,
        // and the pointer is good only while services lives.
        ServiceSlot* forgotten = services.slots()[i];
        forgotten->forget();
        std::string message;
        EXPECT_FALSE(services.checkComplete(&message));
        EXPECT_EQ(services.missing(), std::vector<std::string>{forgotten->name()});
        EXPECT_NE(message.find(forgotten->name()), std::string::npos) << message;
    }
}

TEST(GameServicesTest, TwoMissingServicesAreBothNamedInTableOrder) {
    GameServices services = gameServices();
    // Forgotten in the reverse of the expected order. An answer in the order of forgetting would
    // read SkillsManager, Bank and fail.
    services.skillsManager.forget();
    services.bank.forget();
    EXPECT_EQ(services.missing(), (std::vector<std::string>{"Bank", "SkillsManager"}));
    std::string message;
    EXPECT_FALSE(services.checkComplete(&message));
    EXPECT_NE(message.find("Bank, SkillsManager"), std::string::npos) << message;
}

TEST(GameServicesTest, ACopyIsIndependentOfItsSource) {
    GameServices original;
    original.bank.provide<CountedBank>();
    original.consumablesManager.declareAbsent("not built");

    GameServices copy = original;
    EXPECT_TRUE(copy.bank.isProvided());
    EXPECT_TRUE(copy.consumablesManager.isDeclaredAbsent());
    EXPECT_EQ(copy.consumablesManager.absenceReason(), "not built");
    EXPECT_EQ(copy.slots().size(), original.slots().size());
    // slots() hands out pointers to the entries. A copy that took over those pointers would still
    // list the source's entries, and forgetting through them would change the wrong table.
    for (std::size_t i = 0; i < copy.slots().size(); ++i)
        EXPECT_NE(copy.slots()[i], original.slots()[i]) << "a copy lists its own entries";

    copy.bank.forget();
    EXPECT_TRUE(original.bank.isProvided()) << "forgetting in the copy leaves the source";
    GameServices assigned;
    // Assignment to an existing table is tried apart from copy construction above. The source then
    // forgets its bank before the assigned table makes one, so the factory used at the end must be
    // the assigned table's own.
    assigned = original;
    original.bank.forget();
    EXPECT_TRUE(assigned.bank.isProvided());
    CountedBank::made = 0;
    EXPECT_TRUE(assigned.bank.make());
    EXPECT_EQ(CountedBank::made, 1) << "the factory came along";
}

TEST(GameServicesTest, MakingAsksTheProviderEachTimeAndAnswersNothingWhenAbsent) {
    GameServices services;
    CountedBank::made = 0;
    // An undecided slot and one declared absent both answer something that tests false, so a
    // caller need not ask which it is before making.
    EXPECT_FALSE(services.bank.make()) << "undecided";
    services.bank.declareAbsent("not built");
    EXPECT_FALSE(services.bank.make());
    EXPECT_EQ(CountedBank::made, 0);

    // Providing after declareAbsent() decides the slot anew; the absence does not stick.
    services.bank.provide<CountedBank>();
    auto first = services.bank.make();
    auto second = services.bank.make();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CountedBank::made, 2) << "a new object each time";
    first->addIncome(5);
    EXPECT_EQ(first->currentAmount(), 5);
    // The answer carries an owning object reference and a service pointer to one and the same
    // object. Object and BankInterface are separate bases of CountedBank, so their addresses can
    // differ and neither converts straight to the other: the check goes down to CountedBank and up
    // again to Object.
    EXPECT_EQ(first.object.get(), static_cast<Object*>(static_cast<CountedBank*>(first.service)));

    // A provider that keeps one object answers it every time.
    Ref<CountedBank> single = makeRef<CountedBank>();
    // Replaces the factory given above. The lambda holds its own reference to single, so the
    // object lives at least as long as the lambda does.
    services.bank.provide<CountedBank>([single] { return single; });
    EXPECT_EQ(services.bank.make().service, single.get());
    EXPECT_EQ(services.bank.make().service, single.get());
}

class GameServicesLaunchTest : public ShellTest {};

TEST_F(GameServicesLaunchTest, ALaunchWithAServiceMissingRefusesAndNamesIt) {
    ScopedGameServices table;
    // The table is edited first and installed afterwards, so the delegate finds a table with one
    // service undecided.
    table.services.bank.forget();
    table.install();
    GameIOSAppDelegate delegate({/*headless=*/true, /*fixedDeltaTime=*/true, "Pellodrome"});
    EXPECT_FALSE(delegate.didFinishLaunching(nullptr));
    EXPECT_NE(delegate.launchError().find("Bank"), std::string::npos) << delegate.launchError();
    EXPECT_EQ(delegate.window(), nullptr) << "refused before anything was built";
}

TEST_F(GameServicesLaunchTest, TheManagersBankComesFromTheTable) {
    // Asserted first, so that a missing bank below cannot be blamed on a table that provides none.
    ASSERT_TRUE(GameServices::shared().bank.isProvided()) << "the tests run with the program's table";
    EXPECT_TRUE(Manager::sharedManager()->bank());
}

namespace {
// Answers each request at once with code 0, before the call returns, so a test needs no waiting.
// Only achievements are counted.
class StandInGameService : public Object, public GameCenterService {
  public:
    bool isAuthenticated() const override { return true; }
    std::string playerID() const override { return "stand-in"; }
    void loadAchievements(const AchievementsCompletion& completion) override { completion(0, {}); }
    void submitAchievement(const std::string&, double, const Completion& completion) override {
        ++submitted;
        if (completion) completion(0);
    }
    void submitScore(const std::string&, int64_t, const Completion& completion) override {
        if (completion) completion(0);
    }
    void resetAchievements(const Completion& completion) override {
        if (completion) completion(0);
    }
    int submitted = 0;
};
} // namespace

// The achievements reach the table's game service; the shell's local player stands in only where
// no table decided one.
TEST_F(GameServicesLaunchTest, TheGameServiceComesFromTheTable) {
    EXPECT_EQ(GameCenterService::current(), GameCenterLocalPlayer::localPlayer()) << "the program's";
    // Declared before table and so destroyed after it: the factory below captures this object by
    // reference.
    StandInGameService standIn;
    ScopedGameServices table;
    table.services.gameCenterService.provide<StandInGameService>(
        [&standIn] { return Ref<StandInGameService>(&standIn); });
    table.install();
    EXPECT_EQ(GameCenterService::current(), &standIn);
    GKAchievement::achievementWithIdentifier("a")->reportAchievementWithCompletionHandler(nullptr);
    EXPECT_EQ(standIn.submitted, 1);

    // The same table is installed a second time, now undecided for this service. current() has to
    // follow it and not keep the answer from the first install.
    table.services.gameCenterService.forget();
    table.install();
    EXPECT_EQ(GameCenterService::current(), GameCenterLocalPlayer::localPlayer());
}
