// Switching screens through the fading transition, from the splash to the main menu: 0.4 s of
// darkening, the build in one black frame followed by a zero frame time, 0.4 s of clearing.
#include "game/shell/ScreenTestSupport.h"

#include "foundation/Log.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/screens/SplashLoader.h"
#include "game/shell/sound/SoundUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// A screen that notes when its manager drops it.
class ProbeScreen : public WendmoorsMenu {
  public:
    // Counts the calls instead of setting a flag, so a screen dropped twice would show as 2 where
    // a test expects 1.
    void prepareDestruction() override { ++destructions; }
    int destructions = 0;
};

// A scene that takes the transition's frame time.
class TickedScene : public CCScene, public TickingScene {
  public:
    // Keeps the times themselves and not just their number, so a test can tell ordinary 1/60 s
    // frames from the single zero one after a build.
    void tick(float dt) override { ticks.push_back(dt); }
    std::vector<float> ticks;
};

// An Invocation's function answers with a Value, so the layer goes in as a plain object reference;
// an empty Value() is how a build says it made no screen.
Value screenOf(const Ref<WendmoorsMenu>& layer) {
    return Value(Ref<Object>(layer.get()));
}
} // namespace

class ScreenTransitionTest : public ScreenTest {
  protected:
    // How many ticks the old scene had when the build ran. The builder writes it, and the test
    // compares it at the end, so any tick after the drop shows as a difference.
    std::size_t oldTicksAtBuild = 0;
};

TEST_F(ScreenTransitionTest, SplashToMainMenuFadesForPointFourSecondsEachWay) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus();
    ScreenTransition* transition = menus->screenTransition();
    auto* splash = dynamic_cast<SplashLoader*>(menus->currentMenu());
    ASSERT_TRUE(splash);

    // The splash runs until it asks for the main menu.
    int frames = 0;
    // The limit of 20 frames only ends the loop if the splash never asks; the state assertion
    // after it then fails instead of the test hanging.
    while (transition->state() == ScreenTransition::kStateIdle && frames < 20) {
        frame();
        ++frames;
    }
    ASSERT_EQ(transition->state(), ScreenTransition::kStateFadingIn);
    EXPECT_EQ(splash->stage(), 2);
    EXPECT_EQ(count("submitGameCenter"), 1) << "posted once, at the start";
    EXPECT_EQ(transition->oldScene(), splash->parentScene());

    // Fading in: the transition takes over at the next frame; the 0.4 s fade's first step ignores
    // the frame time, so it ends in the 25th frame, which also drops the splash and builds the menu.
    int fadeIn = 0;
    while (transition->state() == ScreenTransition::kStateFadingIn && fadeIn < 60) {
        frame();
        ++fadeIn;
    }
    // One frame for the transition to take over, then 25 for the fade: a first step that counts as
    // zero and 24 steps of 1/60 s, which make 0.4 s.
    EXPECT_EQ(fadeIn, 1 + 25);
    EXPECT_EQ(transition->state(), ScreenTransition::kStateFadingOut)
        << "dropped, built and fading out in one frame";
    EXPECT_TRUE(director->nextDeltaTimeZero()) << "the build's time does not reach the next frame";
    auto* host = dynamic_cast<MenuMasterScene*>(menus->currentMenu());
    ASSERT_TRUE(host);
    EXPECT_EQ(Manager::sharedManager()->menuMaster(), host);
    EXPECT_EQ(transition->targetScene(), host->parentScene());
    EXPECT_EQ(transition->oldScene(), nullptr);
    EXPECT_EQ(director->runningScene(), transition);
    EXPECT_FALSE(host->isRunning()) << "drawn under the cover, not yet running";

    // This frame uses up the zero frame time. It already belongs to the fade-out, which is why the
    // count below starts at 1.
    frame();
    EXPECT_FALSE(director->nextDeltaTimeZero());
    int fadeOut = 1;
    while (transition->state() == ScreenTransition::kStateFadingOut && fadeOut < 60) {
        frame();
        ++fadeOut;
    }
    // Made up like the fade-in, a zero first step and 24 of 1/60 s, but without the extra takeover
    // frame, since the transition is already the running scene.
    EXPECT_EQ(fadeOut, 25) << "the first step of the fade-out shows full black";
    EXPECT_EQ(transition->state(), ScreenTransition::kStateIdle);
    // Idle only means that the fade is over; this frame lets the director run the menu's own scene
    // in place of the transition.
    frame();
    EXPECT_EQ(director->runningScene(), host->parentScene());
    EXPECT_TRUE(host->isRunning());
    EXPECT_EQ(count("submitGameCenter"), 1);
    EXPECT_EQ(SoundUtils::sharedSoundUtils()->currentMusicFile(), "musicMenu")
        << "the menu music starts with the menu";
}

TEST_F(ScreenTransitionTest, SecondRequestBeforeTheSwitchBeginsReplacesTheFirstOnceRunningIsRefused) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus(); // the transition, and a splash that the old screen replaces at once
    // The old screen has to be known in two places: switchToMenu makes it the manager's current
    // menu, and replaceScene makes its scene the director's running one from the next frame on.
    Ref<ProbeScreen> old = WendmoorsMenu::scene<ProbeScreen>();
    menus->switchToMenu(old.get());
    director->replaceScene(old->parentScene());
    frame();
    ASSERT_EQ(director->runningScene(), old->parentScene());

    std::vector<std::string> built;
    // Each invocation notes its name when it runs, so the list tells which requests were carried
    // out, how often and in what order. The list is captured by reference and must outlive the
    // switch; the names are literals.
    auto builder = [&](const char* name) {
        return Invocation::create(menus, name, [&built, name](Object*, const std::vector<Value>&) {
            built.push_back(name);
            return screenOf(WendmoorsMenu::scene<ProbeScreen>());
        });
    };
    ScreenTransition* transition = menus->screenTransition();
    Ref<Invocation> first = builder("first"), second = builder("second"), third = builder("third");
    EXPECT_TRUE(transition->invoke(first.get()));
    // No frame has passed since the first request, so the transition does not run yet and its
    // pending request can still be exchanged.
    EXPECT_TRUE(transition->invoke(second.get())) << "same frame: replaces the first";
    EXPECT_EQ(transition->oldScene(), old->parentScene()) << "never the transition itself";
    // After this frame the transition is under way with the second request, and from then on it
    // turns further ones down.
    frame();
    LogCapture log;
    EXPECT_FALSE(transition->invoke(third.get()));
    EXPECT_TRUE(log.contains("refused"));
    // A whole switch takes about 51 frames, 26 to darken and 25 to clear, so 80 leave room and
    // still end the loop if the transition gets stuck.
    for (int i = 0; i < 80 && transition->state() != ScreenTransition::kStateIdle; ++i)
        frame();
    EXPECT_EQ(built, std::vector<std::string>{"second"});
    EXPECT_EQ(old->destructions, 1);
}

TEST_F(ScreenTransitionTest, LoadedOrMissingStateLoadsNothingAndShowsNoText) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus();
    frame();
    ScreenTransition* transition = menus->screenTransition();
    Ref<Invocation> call = Invocation::create(menus, "build", [](Object*, const std::vector<Value>&) {
        return screenOf(WendmoorsMenu::scene<ProbeScreen>());
    });
    std::string text = "Loading";
    // The text is handed over together with a state that does not exist. With nothing to load
    // there is no wait in the dark, which is the time in which the text would be seen.
    ASSERT_TRUE(transition->invoke(call.get(), "NoSuchState", &text));
    // The darkening and the build take 26 frames, so after 27 the clearing has only begun; a
    // transition that stopped to load would not have reached it.
    for (int i = 0; i < 27; ++i)
        frame();
    EXPECT_EQ(transition->state(), ScreenTransition::kStateFadingOut) << "nothing to load: built at once";
    ASSERT_TRUE(transition->textHolder());
    auto* label = transition->textHolder()->getChildByTag(ScreenTransition::kTextTag);
    ASSERT_TRUE(label);
    // The holder and its label are made all the same, so the opacity is what shows that the text
    // stayed unseen.
    EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(transition->textHolder())->opacity(), 0)
        << "the text never faded in";
}

TEST_F(ScreenTransitionTest, BuildThatMakesNoScreenLandsOnTheMainMenu) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus();
    frame();
    ScreenTransition* transition = menus->screenTransition();
    // The old screen is dropped before the build runs, so there is nothing to go back to when the
    // build answers with an empty Value; the main menu has to take its place.
    Ref<Invocation> broken =
        Invocation::create(menus, "broken", [](Object*, const std::vector<Value>&) { return Value(); });
    LogCapture log;
    ASSERT_TRUE(transition->invoke(broken.get()));
    for (int i = 0; i < 80 && transition->state() != ScreenTransition::kStateIdle; ++i)
        frame();
    frame();
    EXPECT_TRUE(log.contains("built no screen"));
    EXPECT_TRUE(dynamic_cast<MenuMasterScene*>(menus->currentMenu()));
    EXPECT_EQ(director->runningScene(), menus->currentMenu()->parentScene());
}

TEST_F(ScreenTransitionTest, SceneUnderTheCoverTakesTheFrameTime) {
    MenuManager* menus = Manager::sharedManager()->menuManager();
    menus->startMenus();
    auto oldScene = makeRef<TickedScene>();
    auto oldScreen = makeRef<ProbeScreen>();
    // The screen is put inside the ticking scene because the transition works with a screen's
    // parent scene, not with the screen itself.
    oldScene->addChild(oldScreen.get());
    menus->switchToMenu(oldScreen.get());
    director->replaceScene(oldScene.get());
    frame();
    ASSERT_EQ(director->runningScene(), oldScene.get());

    auto newScene = makeRef<TickedScene>();
    auto newScreen = makeRef<ProbeScreen>();
    newScene->addChild(newScreen.get());
    // The build runs between the drop of the old screen and the clearing, so the ticks counted
    // here are all that the old scene should ever get.
    Ref<Invocation> call = Invocation::create(menus, "build", [&](Object*, const std::vector<Value>&) {
        EXPECT_FALSE(oldScene->ticks.empty()) << "the old screen ticked while the cover darkened";
        oldTicksAtBuild = oldScene->ticks.size();
        return screenOf(newScreen);
    });
    ScreenTransition* transition = menus->screenTransition();
    ASSERT_TRUE(transition->invoke(call.get()));
    for (int i = 0; i < 80 && transition->state() != ScreenTransition::kStateIdle; ++i)
        frame();
    ASSERT_EQ(transition->state(), ScreenTransition::kStateIdle);

    EXPECT_EQ(oldScene->ticks.size(), oldTicksAtBuild) << "a dropped screen ticks no more";
    // The frame times are compared within 0.0001 s, as 1/60 has no exact float. The fade has 24
    // such steps; asking for 20 leaves room for the frames at its ends.
    auto frames = std::count_if(oldScene->ticks.begin(), oldScene->ticks.end(),
                                [](float dt) { return std::fabs(dt - 1.0f / 60) < 1e-4f; });
    EXPECT_GE(frames, 20) << "a frame time each frame of the 0.4 s fade";
    // The new screen ticks under the clearing cover, first with the zero frame time after its build.
    ASSERT_GE(newScene->ticks.size(), 2u);
    // An exact comparison works here, because the frame time after a build is set to zero and not
    // computed.
    EXPECT_EQ(std::count(newScene->ticks.begin(), newScene->ticks.end(), 0.0f), 1);
    std::size_t ticks = newScene->ticks.size();
    frame();
    frame();
    EXPECT_EQ(newScene->ticks.size(), ticks) << "once running on its own, the transition no longer ticks it";
    menus->releasePreviousMenu();
}
