// The central game object: scale factors per device class, device tests, font aliases, the
// game-service sign-in through the local player, and the holders.
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/utils/DeviceUtils.h"
#include "platform/system/Device.h"
#include "support/LogCapture.h"
#include "support/ScopedGameServices.h"

using namespace pello;

// Records the boxes the shell asks to show.
class RecordingPresenter : public Object, public MessageBoxPresenterInterface {
  public:
    // Always answers true, so the caller is told that each request was taken. Only the name and
    // target are recorded; the target is a plain pointer that is not owned, good for comparing
    // addresses.
    bool showMessageBox(const std::string& name, Object* boxTarget) override {
        shown.push_back(name);
        target = boxTarget;
        return true;
    }
    std::vector<std::string> shown;
    Object* target = nullptr;
};

class ManagerTest : public ShellTest {
  protected:
    // The base fixture is set up first; recording starts after it, and the tests read the names of
    // the posted notifications, in order, from posted_.
    void SetUp() override {
        ShellTest::SetUp();
        recordNotifications();
    }
    // The one shared object, whose state can outlast a test. Tests therefore set the flags they
    // depend on before they check them.
    Manager* manager() { return Manager::sharedManager(); }
};

TEST_F(ManagerTest, ScaleFactorsPerDeviceClass) {
    struct Case {
        const char* device;
        float deviceScale, physicsScale, dpiFactor;
    } cases[] = {
        {"tablet-retina", 2.0f, 2.0f, 2.0f},
        {"tablet", 1.0f, 1.0f, 1.0f},
        {"phone-retina", 0.9375f, 0.8695652f, 2.0f},
        {"phone-tall", 0.9375f, 0.8695652f, 2.0f}, // 568 points high: the same as any double-density phone
        {"phone", 0.46875f, 0.4347826f, 1.0f},
    };
    // The device is switched for the whole process and the two flags are then read from it, so
    // this covers the device tests as well as the factors.
    for (const Case& c : cases) {
        Device::setCurrent(*Device::profileNamed(c.device));
        Manager::ScaleFactors f = Manager::scaleFactorsFor(Utils::isIPad(), Utils::isRetinaDisplay());
        EXPECT_FLOAT_EQ(f.deviceScale, c.deviceScale) << c.device;
        EXPECT_FLOAT_EQ(f.physicsScale, c.physicsScale) << c.device;
        EXPECT_FLOAT_EQ(f.dpiFactor, c.dpiFactor) << c.device;
    }
    // The loop leaves the last phone set; without this the checks below, which expect factors of
    // 1, would run on that phone.
    Device::setCurrent(Device::defaultProfile());
    // Creation on the default device (a single-density tablet) sets the globals once.
    manager();
    EXPECT_FLOAT_EQ(deviceScale, 1.0f);
    EXPECT_FLOAT_EQ(physicsScale, 1.0f);
    EXPECT_FLOAT_EQ(manager()->dpiFactor(), 1.0f);
}

// In this table each low-end machine also prefers sixteen-bit, but not the reverse: "iPad1,1"
// prefers sixteen-bit without being low-end. A name such as "x86_64" is neither.
TEST_F(ManagerTest, LowEndAndSixteenBitDevicesByMachineName) {
    struct Case {
        const char* machine;
        bool lowEnd, sixteenBit;
    } cases[] = {{"iPod1,1", true, true},     {"iPod3,1", true, true},   {"iPhone1,2", true, true},
                 {"iPad1,1", false, true},    {"iPod4,1", false, true},  {"iPhone2,1", false, true},
                 {"iPhone3,1", false, false}, {"iPad3,1", false, false}, {"x86_64", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Manager::isLowEndDeviceModel(c.machine), c.lowEnd) << c.machine;
        EXPECT_EQ(Manager::is16BitPreferredDeviceModel(c.machine), c.sixteenBit) << c.machine;
    }
}

// An alias gives its file, and a known file name gives itself, so resolving twice is harmless:
// "hudfont" gives "prometheanbe.ttf", which stays as it is. An unknown name such as "Arial" falls
// back to the file of "default".
TEST_F(ManagerTest, FontAliases) {
    struct Case {
        const char* alias;
        const char* file;
    } cases[] = {{"default", "cooperblackstd.ttf"},
                 {"hudfont", "prometheanbe.ttf"},
                 {"textfont", "BlairITC-Bold.otf"},
                 {"prometheanbe.ttf", "prometheanbe.ttf"},
                 {"BlairITC-Bold.otf", "BlairITC-Bold.otf"},
                 {"Arial", "cooperblackstd.ttf"},
                 {"", "cooperblackstd.ttf"}};
    for (const Case& c : cases)
        EXPECT_EQ(manager()->getRealFontName(c.alias), c.file) << c.alias;
}

TEST_F(ManagerTest, SignInSucceedsAtOnceAndAnnouncesThePlayer) {
    manager()->setIsLocalPlayerAuthenticated(false);
    // Drops what was posted earlier, because the check below compares the whole list: exactly
    // these two names, the player's before the menus', both posted by the time initGameCenter
    // returns.
    posted_.clear();
    manager()->initGameCenter();
    EXPECT_TRUE(manager()->isGameCenterPossible());
    EXPECT_TRUE(manager()->isLocalPlayerAuthenticated());
    EXPECT_FALSE(manager()->isWaitingForAuthentication());
    EXPECT_EQ(posted_, (std::vector<std::string>{"GKPlayerAuthenticated", "START_MENUS"}));
}

TEST_F(ManagerTest, SignInErrors) {
    // Code 16: the service is not supported here; nothing is shown even when a warning was asked for.
    manager()->setWarnAboutGameCenter(true);
    manager()->authenticateLocalPlayer();
    // Nothing clears the list again, so the check for an empty one near the end covers both kinds
    // of error: neither may announce a player or start the menus.
    posted_.clear();
    {
        LogCapture log;
        manager()->localPlayerAuthenticationFinished(GameCenterLocalPlayer::kErrorNotSupported);
        EXPECT_FALSE(manager()->isGameCenterPossible());
        EXPECT_FALSE(manager()->isLocalPlayerAuthenticated());
        // The unsupported case must not use up the warning; the flag stays set.
        EXPECT_TRUE(manager()->warnAboutGameCenter());
        EXPECT_FALSE(log.contains("canceledGameCenter"));
    }
    // Another error (here the data folder cannot be made) shows the box once, then stays
    // silent; the request stays outstanding.
    ScopedGameServices services;
    auto presenter = makeRef<RecordingPresenter>();
    // The provider hands out the presenter made above instead of a new one, so the test can look
    // at what the shell asked of it.
    services.services.messageBoxPresenter.provide<RecordingPresenter>([presenter] { return presenter; });
    services.install();
    // A plain file stands where a parent folder of the new home would have to be, so creating the
    // home below it fails.
    ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "blocked").string(), std::string("a file")));
    Paths::setHome((root_ / "blocked" / "home").string());
    // Signs the player out, so that the next sign-in has to go to the blocked folder.
    GameCenterLocalPlayer::localPlayer()->reset();
    LogCapture log;
    manager()->initGameCenter();
    EXPECT_TRUE(log.contains("canceledGameCenter"));
    EXPECT_EQ(presenter->shown, (std::vector<std::string>{"canceledGameCenter"}));
    EXPECT_EQ(presenter->target, manager());
    // Showing the box has turned the warning off, which is what keeps the second attempt silent.
    EXPECT_FALSE(manager()->warnAboutGameCenter());
    EXPECT_TRUE(manager()->isWaitingForAuthentication());
    EXPECT_FALSE(manager()->isLocalPlayerAuthenticated());
    // Without this the line from the first attempt would still be found after the second.
    log.clear();
    manager()->initGameCenter();
    EXPECT_FALSE(log.contains("canceledGameCenter"));
    EXPECT_EQ(presenter->shown.size(), 1u);
    EXPECT_TRUE(posted_.empty());
    // The home is a process-wide setting and must be usable again before the last sign-in.
    Paths::setHome((root_ / "home").string());
    manager()->initGameCenter(); // signed in again for the tests after this one
}

TEST_F(ManagerTest, LocalPlayerKeepsBestAchievementsAndScoresInTheDataFolder) {
    GameCenterLocalPlayer* player = GameCenterLocalPlayer::localPlayer();
    player->reset();
    EXPECT_FALSE(player->reportScore("distance", 10)) << "not before sign-in";
    player->authenticateWithCompletionHandler([](int error) { EXPECT_EQ(error, 0); });
    EXPECT_TRUE(player->reportAchievement("firstRun", 50));
    // A lower report is accepted but does not replace the best: 50 then 20 leaves 50, and 300 then
    // 120 leaves 300.
    EXPECT_TRUE(player->reportAchievement("firstRun", 20));
    EXPECT_TRUE(player->reportScore("distance", 300));
    EXPECT_TRUE(player->reportScore("distance", 120));
    // Read back as a new sign-in would.
    player->reset();
    player->authenticateWithCompletionHandler(nullptr);
    EXPECT_DOUBLE_EQ(player->achievementPercent("firstRun"), 50);
    EXPECT_EQ(player->bestScore("distance"), 300);
    EXPECT_EQ(Paths::deletingLastPathComponent(GameCenterLocalPlayer::storePath()), Paths::userData());
}

TEST_F(ManagerTest, DamagedPlayerStoreIsKeptAsideAndPlayStartsAfresh) {
    GameCenterLocalPlayer* player = GameCenterLocalPlayer::localPlayer();
    // Signed out before the file is written, so the sign-in below has to read the damaged store.
    // The text is a property list whose tags are never closed.
    player->reset();
    Paths::createDirectories(Paths::userData());
    ASSERT_TRUE(
        FileUtils::writeFileAtomically(GameCenterLocalPlayer::storePath(), std::string("<plist><dict>")));
    LogCapture log;
    player->authenticateWithCompletionHandler(nullptr);
    EXPECT_TRUE(player->isAuthenticated());
    EXPECT_TRUE(log.contains("cannot be read"));
    // The unreadable file is kept under its own name plus a suffix, and sign-in still succeeds
    // with no scores.
    EXPECT_TRUE(Paths::fileExists(GameCenterLocalPlayer::storePath() + ".damaged"));
    EXPECT_EQ(player->bestScore("distance"), 0);
}

namespace {
// Counts its constructions in a static, which outlives each object and so has to be zeroed by the
// test. The other methods are inert.
class CountedConsumables : public Object, public ConsumablesManagerInterface {
  public:
    CountedConsumables() { ++made; }
    ConsumableInterface* getConsumableWithName(const std::string&) const override { return nullptr; }
    std::vector<ConsumableInterface*> getAllConsumables() const override { return {}; }
    std::vector<ConsumableInterface*> getActiveConsumables() const override { return {}; }
    void clearActiveConsumables() override {}
    bool existsUnlockedConsumables() const override { return false; }
    void increaseLevelOfConsumable(ConsumableInterface*) override {}
    static inline int made = 0;
};
} // namespace

TEST_F(ManagerTest, ConsumablesManagerIsMadeOnce) {
    ScopedGameServices table;
    table.services.consumablesManager.provide<CountedConsumables>();
    table.install();
    // Lets go of a manager held from before; otherwise the first call below could find one and
    // make none.
    manager()->setConsumablesManager({});
    CountedConsumables::made = 0;
    manager()->initConsumablesManager();
    manager()->initConsumablesManager();
    EXPECT_EQ(CountedConsumables::made, 1);
    ASSERT_TRUE(manager()->consumablesManager());
    EXPECT_EQ(ConsumablesManagerInterface::ofManager(), manager()->consumablesManager());
    EXPECT_TRUE(manager()->heldConsumablesManager().object) << "held as the object it is";
}

TEST_F(ManagerTest, NextDebugLevelWrapsWithinTheFolder) {
    std::string manifest = documentsPath("manifest.plist");
    Paths::createDirectories(Paths::documents());
    writePlain(manifest, Value(Array::create({"a.plist", "b.plist", "c.plist"})));
    // Loading comes first: nextDebugLevel is given only a level's path and takes the order from
    // the loaded manifest.
    ASSERT_TRUE(manager()->getLevelManifest("file://" + manifest));
    EXPECT_EQ(manager()->nextDebugLevel("/levels/a.plist"), "/levels/b.plist");
    // The last entry wraps to the first. The folder comes from the path passed in, "/levels", not
    // from where the manifest lies.
    EXPECT_EQ(manager()->nextDebugLevel("/levels/c.plist"), "/levels/a.plist");
    EXPECT_EQ(manager()->nextDebugLevel("/levels/z.plist"), "");
}
