// The application's lifecycle answers: saving and pausing on resign, the pause screen of a run,
// paying back coins spent on an unfinished consumables screen, and the rotating controller.
#include "game/shell/ScreenTestSupport.h"

#include "game/shell/AppDelegateTestSupport.h"

#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"

#include "game/shell/GameIOSAppDelegate.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/shell/interfaces/GameHUDInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/interfaces/ProgressManagerInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/screens/RootViewController.h"
#include "platform/system/Application.h"
#include "platform/views/UIView.h"
#include "support/LogCapture.h"
#include "support/ScopedGameServices.h"

using namespace pello;
using namespace appdelegatetest;

namespace {
class FakeHUD : public GameHUDInterface {
  public:
    void pauseGame() override { ++pauses; }
    int pauses = 0;
};

class FakeRun : public GameLayerInterface {
  public:
    std::string filename() const override { return "standard.plist"; }
    void setInputPause(bool) override {}
    void setWorldGravity(float) override {}
    GameHUDInterface* gameHud() const override { return const_cast<FakeHUD*>(&hud); }
    bool canPauseGame() const override { return true; }
    PauseSystem* pauseSystem() const override { return pauses.get(); }
    void notifyResignActive() override { ++notified; }
    FakeHUD hud;
    Ref<PauseSystem> pauses = makeRef<PauseSystem>();
    int notified = 0;
};

// The game's delegate behind an application whose window the fixture has already made: the launch
// only moves the application to active; every other answer is the game's own.
class AlreadyLaunched : public ApplicationDelegate {
  public:
    explicit AlreadyLaunched(GameIOSAppDelegate& game) : game_(game) {}
    bool didFinishLaunching(Application*) override { return true; }
    void applicationWillResignActive(Application* a) override { game_.applicationWillResignActive(a); }
    void applicationDidBecomeActive(Application* a) override { game_.applicationDidBecomeActive(a); }
    void applicationDidEnterBackground(Application* a) override { game_.applicationDidEnterBackground(a); }
    void applicationWillEnterForeground(Application* a) override { game_.applicationWillEnterForeground(a); }
    void applicationWillTerminate(Application* a) override { game_.applicationWillTerminate(a); }

  private:
    GameIOSAppDelegate& game_;
};

// Level-up list and skills that note what the launch asks of them, and in which order.
class RecordingProgress : public Object, public ProgressManagerInterface {
  public:
    explicit RecordingProgress(std::vector<std::string>* calls) : calls_(calls) {}
    void setupFromPlistPath(const std::string& table, Savegame* savegame) override {
        calls_->push_back("progress " + table);
        given = savegame;
        savegameWasInit = savegame && savegame->isInit();
    }
    Savegame* given = nullptr;
    bool savegameWasInit = false;

  private:
    std::vector<std::string>* calls_;
};

class RecordingSkills : public Object, public SkillsManagerInterface {
  public:
    explicit RecordingSkills(std::vector<std::string>* calls) : calls_(calls) {}
    void setupFromPlistPath(const std::string& table) override { calls_->push_back("skills " + table); }

  private:
    std::vector<std::string>* calls_;
};

int32_t storedCoinCount() {
    return Savegame::create()->coinCount();
}
} // namespace

class AppDelegateTest : public ScreenTest {
  protected:
    void TearDown() override {
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    GameIOSAppDelegate delegate;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheLevelUpListAndTheSkillsWithTheMadeSavegame) {
    std::vector<std::string> calls;
    auto progress = makeRef<RecordingProgress>(&calls);
    auto skills = makeRef<RecordingSkills>(&calls);
    ScopedGameServices table;
    table.services.progressManager.provide<RecordingProgress>([progress] { return progress; });
    table.services.skillsManager.provide<RecordingSkills>([skills] { return skills; });
    table.install();
    UserDefaults::standard()->setObject("LevelBeforeStore", Value(3));

    delegate.readGameData();
    EXPECT_EQ(calls, (std::vector<std::string>{"progress progressList", "skills skillsList"}));
    EXPECT_EQ(progress->given, Savegame::sharedSavegame()) << "the game's own savegame";
    EXPECT_TRUE(progress->savegameWasInit) << "the list reads a savegame already marked as made";
    EXPECT_TRUE(UserDefaults::standard()->objectForKey("LevelBeforeStore").isNil());
}

TEST_F(AppDelegateTest, LaunchWithoutProgressionModulesLogsAndReadsTheRest) {
    ScopedGameServices table;
    table.services.progressManager.declareAbsent("not built");
    table.services.skillsManager.declareAbsent("not built");
    table.install();
    LogCapture log;
    delegate.readGameData();
    EXPECT_TRUE(log.contains("no ProgressManager in this build; skipped"));
    EXPECT_TRUE(log.contains("no SkillsManager in this build; skipped"));
    EXPECT_TRUE(Savegame::sharedSavegame()->isInit());
}

TEST_F(AppDelegateTest, ResignDuringARunOpensThePauseScreenOnlyWhenTimeRunsAndAlwaysTellsTheRun) {
    FakeRun run;
    Manager::sharedManager()->setGameLayer(&run);
    delegate.applicationWillResignActive(nullptr);
    EXPECT_EQ(run.hud.pauses, 1);
    EXPECT_EQ(run.notified, 1);
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey).isNil())
        << "the savegame is written";
    director->resume();

    run.pauses->pause("PauseLayer", true, true, false);
    delegate.applicationWillResignActive(nullptr);
    EXPECT_EQ(run.hud.pauses, 1) << "time already paused: no second pause screen";
    EXPECT_EQ(run.notified, 2);
    delegate.applicationDidBecomeActive(nullptr);
    EXPECT_FALSE(director->isPaused());
}

// The window's focus and close, through the entry points its event handler calls.
TEST_F(AppDelegateTest, WindowFocusSavesAndPausesRegainingResumesClosingSavesAndEnds) {
    AlreadyLaunched launched(delegate);
    Application application(&launched);
    ASSERT_TRUE(application.launch());
    ASSERT_EQ(application.state(), Application::State::Active);
    director->runWithScene(CCScene::node());
    frame();
    Savegame* savegame = Savegame::sharedSavegame();

    savegame->setCoinCount(777);
    ASSERT_NE(storedCoinCount(), 777);
    application.surfaceFocusChanged(false);
    EXPECT_EQ(application.state(), Application::State::Inactive);
    EXPECT_EQ(storedCoinCount(), 777) << "losing the focus writes the savegame";
    EXPECT_TRUE(director->isPaused());
    EXPECT_DOUBLE_EQ(director->animationInterval(), 1.0 / 4) << "a paused director draws four times a second";

    application.surfaceFocusChanged(true);
    EXPECT_EQ(application.state(), Application::State::Active);
    EXPECT_FALSE(director->isPaused());
    EXPECT_DOUBLE_EQ(director->animationInterval(), 1.0 / 60);
    EXPECT_EQ(count(UIApplicationWillResignActiveNotification), 1);
    EXPECT_EQ(count(UIApplicationDidBecomeActiveNotification), 2) << "at launch and on regaining the focus";

    // Closed while out of focus: nothing resigns again, so termination itself must save.
    application.surfaceFocusChanged(false);
    savegame->setCoinCount(778);
    application.surfaceCloseRequested();
    EXPECT_EQ(application.state(), Application::State::Terminated);
    EXPECT_EQ(storedCoinCount(), 778) << "closing the window writes the savegame";
    EXPECT_EQ(count(UIApplicationWillTerminateNotification), 1);
    EXPECT_EQ(director->runningScene(), nullptr) << "the director has ended";
    EXPECT_EQ(director->openGLView(), nullptr);

    application.surfaceFocusChanged(true);
    EXPECT_EQ(application.state(), Application::State::Terminated) << "nothing wakes an ended application";
}

// Ending from the active state resigns first; that resignation leaves its saves to the
// termination, which returns only once they are on disk.
TEST_F(AppDelegateTest, TerminatingWhileActiveReturnsWithEverySaveOnDisk) {
    AlreadyLaunched launched(delegate);
    Application application(&launched);
    ASSERT_TRUE(application.launch());
    director->runWithScene(CCScene::node());
    frame();
    Savegame::sharedSavegame()->setCoinCount(779);
    UserDefaults::standard()->setObject("TerminationProbe", int64_t(31));
    application.terminate();
    ASSERT_EQ(application.state(), Application::State::Terminated);
    EXPECT_FALSE(FileWriteQueue::anyPending()) << "no write is left queued";
    std::optional<Value> stored = PropertyList::readFile(UserDefaults::standard()->filePath());
    ASSERT_TRUE(stored && stored->dictionary());
    EXPECT_EQ(stored->dictionary()->integerForKey("TerminationProbe"), 31);
    EXPECT_EQ(storedCoinCount(), 779);
}

TEST_F(AppDelegateTest, BackgroundStopsAndForegroundStartsTheFrameDriverTimeChangeZeroesTheFrame) {
    delegate.applicationDidEnterBackground(nullptr);
    EXPECT_FALSE(UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey).isNil());
    delegate.applicationWillEnterForeground(nullptr);
    delegate.applicationSignificantTimeChange(nullptr);
    EXPECT_TRUE(director->nextDeltaTimeZero());
    EXPECT_EQ(delegate.supportedInterfaceOrientationsForWindow(), 26u);
}

TEST_F(AppDelegateTest, TheViewTransformTurnsAQuarterForTheDirectorsLandscapeBesideModeTwo) {
    // The translation's d is half the difference of the window's sides as the director has them
    // in the orientation set (a landscape director swaps them), so it is read after the turn.
    struct Case {
        int mode, orientation;
        float a, b, c, d, tx, ty; // tx and ty in units of d
    } cases[] = {{0, kCCDeviceOrientationLandscapeLeft, 0, 1, -1, 0, -1, -1},
                 {1, kCCDeviceOrientationLandscapeRight, 0, -1, 1, 0, 1, 1},
                 {2, kCCDeviceOrientationLandscapeLeft, 1, 0, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        director->setDeviceOrientation(c.orientation);
        CGSize size = director->winSize();
        const float half = (size.width - size.height) / 2;
        Ref<UIView> platformView = makeRef<UIView>();
        RootViewController(c.mode).getUIViewTransformation(platformView.get());
        const CGAffineTransform& t = platformView->transform();
        const float got[] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
        const float want[] = {c.a, c.b, c.c, c.d, c.tx * half, c.ty * half};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-4f) << "mode " << c.mode << " entry " << i;
    }
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);
}

TEST_F(AppDelegateTest, RootViewControllerModes) {
    EXPECT_EQ(RootViewController::create(true)->autorotation(), 0);
    EXPECT_EQ(RootViewController::create(false)->autorotation(), 2);
    struct Case {
        int mode;
        bool answers[4]; // orientations 1 to 4
    } cases[] = {{0, {false, false, false, true}},
                 {1, {true, false, false, false}},
                 {2, {false, false, true, true}},
                 {3, {false, false, false, false}}};
    for (const Case& c : cases) {
        RootViewController controller(c.mode);
        for (int o = 1; o <= 4; ++o)
            EXPECT_EQ(controller.shouldAutorotateToInterfaceOrientation(o), c.answers[o - 1])
                << c.mode << " " << o;
    }
    EXPECT_EQ(director->deviceOrientation(), 4)
        << "mode 1 handed the last landscape asked about to the director";
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);

    RootViewController rotating(2);
    rotating.willRotateToInterfaceOrientation(RootViewController::kLandscapeLeft, 0.3);
    CGSize bounds = Device::current().screenBounds;
    EXPECT_FLOAT_EQ(view->frame().size.width, bounds.height);
    EXPECT_FLOAT_EQ(view->frame().size.height, bounds.width);
    EXPECT_EQ(rotating.supportedInterfaceOrientations(), 24u);
}
