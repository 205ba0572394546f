// Starting a level: the run is announced first; an unreadable level then leaves the current
// screen; a readable one declares the level's resources before the switch and builds the run's
// screen.
#include "game/shell/ScreenTestSupport.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/WeakRef.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/screens/ScreenTransition.h"
#include "support/LogCapture.h"
#include "support/ScopedGameServices.h"

using namespace pello;

namespace {
// Stands in for the run's screen, being both a menu and the game layer, and keeps the level name
// it was built with so that a test can tell which level reached it.
class TestRun : public WendmoorsMenu, public GameLayerInterface {
  public:
    std::string filename() const override { return levelFile; }
    void setInputPause(bool) override {}
    void setWorldGravity(float) override {}
    bool initFromFile(const std::string& level) override {
        levelFile = level;
        // Registering here lets a test compare the manager's game layer with the current menu.
        // prepareDestruction undoes it, so the manager does not keep pointing at a run that is
        // being torn down.
        Manager::sharedManager()->setGameLayer(this);
        return true;
    }
    void prepareDestruction() override { Manager::sharedManager()->setGameLayer(nullptr); }
    std::string levelFile;
};
} // namespace

class MenuManagerTest : public ScreenTest {
  protected:
    // The order matters: the bundle folder is made before Paths points to it, and the table is
    // filled and installed before the menus start, so that they find the test's services from
    // their first step.
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setBundle((root_ / "bundle").string());
        // A run screen of the test's own.
        table_.services.gameLayer.provide<TestRun>();
        table_.install();
        menus()->startMenus();
        frame();
    }
    void TearDown() override {
        // A test may end with its run still registered as the game layer, so the registration is
        // dropped before the base class takes the rest down.
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    MenuManager* menus() { return Manager::sharedManager()->menuManager(); }
    // A member and not a local of SetUp, so the table lasts through the test body and TearDown.
    ScopedGameServices table_;
    // Stores a level in the bundle the way the game reads it: a binary property list, enciphered
    // with the table key. A failed ASSERT returns from this helper only; the calling test goes on
    // with the failure recorded.
    void writeLevel(const std::string& name, const Value& level) {
        std::optional<Data> plist = PropertyList::write(level, PropertyList::Format::Binary);
        ASSERT_TRUE(plist);
        std::optional<Data> file = EncipheredPropertyList::encipher(*plist, CipherKeys::kTableKey);
        ASSERT_TRUE(file);
        ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / name).string(), *file));
    }
};

TEST_F(MenuManagerTest, UnreadableLevelStaysOnTheCurrentScreen) {
    WendmoorsMenu* current = menus()->currentMenu();
    // Drops what was posted while the menus started, so the comparison below covers the switch
    // alone.
    posted.clear();
    LogCapture log;
    // This test writes no such file to the bundle. A missing level makes the switch fail, while a
    // damaged one is replaced by its built-in copy, as a later test shows.
    EXPECT_FALSE(menus()->switchToPlayMenuFromURL("standard.plist"));
    EXPECT_TRUE(log.contains("standard.plist cannot be read"));
    EXPECT_EQ(posted, std::vector<std::string>{"START_RUN"}) << "announced first, then no switch";
    EXPECT_EQ(menus()->screenTransition()->state(), ScreenTransition::kStateIdle);
    // Five frames give a switch begun by mistake time to show itself before the current screen is
    // compared.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(menus()->currentMenu(), current);
}

TEST_F(MenuManagerTest, ReadableLevelAnnouncesTheRunDeclaresItsResourcesAndBuildsTheRun) {
    writeLevel("standard.plist",
               Value(Dictionary::create(
                   {{"Resources",
                     Dictionary::create({{"levelSound", Dictionary::create({{"type", "SoundResource"}})}})},
                    {"Towers", Array::create()}})));
    posted.clear();
    // Starts as true so that the check below also proves that the observer ran: had START_RUN not
    // arrived, the value would still be true. Its address doubles as the observer's identity for
    // the removal.
    bool declaredAtStart = true;
    NotificationCenter::defaultCenter()->addObserver(&declaredAtStart, "START_RUN", [&](const Notification&) {
        declaredAtStart = ResourceManager::sharedResourceManager()->getResource("levelSound") != nullptr;
    });
    ASSERT_TRUE(menus()->switchToPlayMenuFromURL("standard.plist"));
    // The lambda holds a reference to a local variable, so it must be gone before the test
    // returns.
    NotificationCenter::defaultCenter()->removeObserver(&declaredAtStart);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front(), "START_RUN");
    EXPECT_FALSE(declaredAtStart) << "announced before the level is even read";
    EXPECT_TRUE(ResourceManager::sharedResourceManager()->getResource("levelSound"))
        << "declared before the switch";
    // Runs frames until the transition is idle, but at most 80, so a transition that never ends
    // fails the checks below and does not hang the test.
    for (int i = 0; i < 80 && menus()->screenTransition()->state() != ScreenTransition::kStateIdle; ++i)
        frame();
    // The cast gives null if another screen is current, and the ASSERT then stops the test before
    // the pointer is used.
    auto* run = dynamic_cast<TestRun*>(menus()->currentMenu());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->levelFile, "standard.plist");
    EXPECT_EQ(Manager::sharedManager()->gameLayer(), run);
    EXPECT_EQ(Manager::sharedManager()->menuMaster(), nullptr);
}

TEST_F(MenuManagerTest, ADamagedLevelPlaysTheShippedOneAndADeclarationOfNoKindIsNamed) {
    // Written raw, without the enciphering of writeLevel, so the file exists but cannot be read as
    // a level.
    ASSERT_TRUE(
        FileUtils::writeFileAtomically((root_ / "bundle" / "standard.plist").string(), std::string("junk")));
    LogCapture log;
    ASSERT_TRUE(menus()->switchToPlayMenuFromURL("standard.plist")) << "the run still starts";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Table standard.plist cannot be read; its built-in copy"));
    // The damaged file declares nothing, so this resource cannot have come from it.
    EXPECT_TRUE(ResourceManager::sharedResourceManager()->getResource("bullseye"))
        << "the shipped level's sound";
    // Lets the first switch finish before the second one is asked for.
    for (int i = 0; i < 80 && menus()->screenTransition()->state() != ScreenTransition::kStateIdle; ++i)
        frame();

    // The only declaration has a type that makes no resource, hence the count of 1 in the expected
    // message. The level itself is readable, so the switch still succeeds.
    writeLevel("standard.plist",
               Value(Dictionary::create(
                   {{"Resources", Dictionary::create({{"stray", Dictionary::create({{"type", -1}})}})}})));
    // Without this the text logged by the first switch could satisfy the check on the second.
    log.clear();
    ASSERT_TRUE(menus()->switchToPlayMenuFromURL("standard.plist"));
    EXPECT_TRUE(log.contains("level standard.plist: 1 of its resource declarations make no resource"))
        << log.text();
}

TEST_F(MenuManagerTest, DeveloperLevelReadsOnlyFromItsAddress) {
    LogCapture log;
    // The first address names a path that does not exist. The switch reports failure, with no
    // built-in copy taking the level's place.
    EXPECT_FALSE(menus()->switchToPlayMenuFromURL("file:///no/such/level.plist", "file:///d.plist",
                                                  "file:///w.plist"));
    EXPECT_TRUE(log.contains("cannot be read"));
    EXPECT_EQ(MenuManager::dictionaryFromAddress("standard.plist"), nullptr) << "a bare name is no address";
}

namespace {
int splashWorkCalls = 0;
// A weak reference watches the result without keeping it alive, so null means that the last strong
// reference is gone.
WeakRef<Object> splashWorkResult;
} // namespace

// The menus started with splash work in the service table.
class MenuManagerSplashWorkTest : public MenuManagerTest {
  protected:
    // The counter is global and outlives a single test, so it is set back first. The provider goes
    // into the table before the base SetUp, which installs the table and starts the menus.
    void SetUp() override {
        splashWorkCalls = 0;
        table_.services.splashWork.provide<Object>([] {
            ++splashWorkCalls;
            Ref<Object> result = makeRef<Object>();
            splashWorkResult = result;
            return result;
        });
        MenuManagerTest::SetUp();
    }
};

TEST_F(MenuManagerSplashWorkTest, RunsOnceAtTheStartAndIsHeldUntilTheMenusAreMade) {
    EXPECT_EQ(splashWorkCalls, 1);
    frame();
    EXPECT_TRUE(splashWorkResult.get()) << "held while the splash shows";
    LogCapture log; // this build has no menu host: the menus are asked for and not made
    menus()->initMainMenu();
    EXPECT_FALSE(splashWorkResult.get()) << "let go once the menus were asked for";
}
