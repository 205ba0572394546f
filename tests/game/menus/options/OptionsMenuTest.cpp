/*
 * Builds the options menu and its scrolling credits inside a shop test host, presses their buttons
 * through direct method calls, and reads the result back from the savegame, the sound settings and
 * node positions. One fixture works through the whole menu, the other puts a credits screen of
 * known size straight on the host. The settings and the tutorial state are shared singletons, so
 * the tests set the values they depend on first. Animation moves on with frame() and seconds(), so
 * each position or opacity check depends on the time steps before it.
 */
#include "game/menus/options/OptionsMenu.h"
#include "game/menus/options/CreditsScreen.h"

#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/sound/SoundUtils.h"

#include "ShopTestSupport.h"

using namespace pello;

class OptionsMenuTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Both settings start on, because the switch test expects the first press to turn each one
        // off.
        soundUtils()->setSoundEnabled(true);
        soundUtils()->setMusicEnabled(true);
    }
    OptionsMenu* showOptions() { return show(&MenuMasterScene::optionsMenu); }
    static SoundUtils* soundUtils() { return SoundUtils::sharedSoundUtils(); }
};

TEST_F(OptionsMenuTest, TheSwitchesChangeTheSettingsAndTheirMarks) {
    // One row for each switch, so both go through the same steps. The setting is a plain function
    // pointer, which a lambda converts to only without captures, so save() has to be callable
    // without the fixture object.
    struct Case {
        const char* name;
        void (OptionsMenu::*press)();
        CCSprite* (OptionsMenu::*mark)() const;
        bool (*setting)();
    };
    const Case cases[] = {
        {"sound", &OptionsMenu::fxOnOff, &OptionsMenu::fxDisable, [] { return save()->isSoundEnabled(); }},
        {"music", &OptionsMenu::musicOnOff, &OptionsMenu::musicDisable,
         [] { return save()->isMusicEnabled(); }},
    };
    OptionsMenu* options = showOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCSprite* mark = (options->*c.mark)();
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->visible());
        EXPECT_TRUE(c.setting());
        // Cleared here so that the counts below cover this one press. The press that turns sound
        // off must give its click too.
        sounds.clear();
        (options->*c.press)();
        EXPECT_EQ(sounds.size(), 1u);
        EXPECT_EQ(countSound("play click"), 1);
        EXPECT_TRUE(mark->visible());
        EXPECT_FALSE(c.setting());
        (options->*c.press)();
        EXPECT_FALSE(mark->visible()) << "twice gives the first state back";
        EXPECT_TRUE(c.setting());
    }
    // Two presses left each setting on, so a third turns it off. This time the result is read from
    // SoundUtils, which must agree with the savegame.
    options->fxOnOff();
    EXPECT_FALSE(soundUtils()->soundEnabled());
    options->musicOnOff();
    EXPECT_FALSE(soundUtils()->musicEnabled());
}

TEST_F(OptionsMenuTest, ASettingThatIsOffShowsItsMarkFromTheStart) {
    // Set before the menu is built, so the mark has to come from the stored setting and not from a
    // press. Music stays on to show that the marks are independent.
    soundUtils()->setSoundEnabled(false);
    OptionsMenu* options = showOptions();
    EXPECT_TRUE(options->fxDisable()->visible());
    EXPECT_FALSE(options->musicDisable()->visible());
    options->fxOnOff();
    EXPECT_FALSE(options->fxDisable()->visible());
    EXPECT_TRUE(soundUtils()->soundEnabled());
}

TEST_F(OptionsMenuTest, TheShowSequenceFlickersThePanelInAndShowsTheCreditsFromTheirFirstLine) {
    MenuMasterScene* host = makeShopHost();
    OptionsMenu* options = host->optionsMenu();
    // Activated by hand to look at single frames: the panel is still transparent after the first,
    // and the flicker has sounded by the second.
    host->activateMenu(options);
    frame();
    EXPECT_EQ(options->contentFrame()->opacity(), 0);
    frame();
    EXPECT_EQ(countSound("play flickerIn"), 1);
    EXPECT_TRUE(options->menu()->isTouchEnabled()) << "the buttons work at once";
    ASSERT_NE(options->creditsScreen(), nullptr);
    EXPECT_FALSE(options->creditsScreen()->visible());
    seconds(0.35f);
    EXPECT_EQ(options->contentFrame()->opacity(), 255);
    EXPECT_EQ(options->titleLabel()->opacity(), 255);
    EXPECT_TRUE(options->creditsScreen()->visible());
    CreditsScreen* credits = options->creditsScreen();
    // The credits cover the panel exactly.
    CCSprite* panel = options->contentFrame();
    // contentSize() leaves out the node's scale, so the panel's width is multiplied by scaleX
    // before comparing.
    EXPECT_NEAR(credits->contentSize().width, panel->contentSize().width * panel->scaleX(), 0.01f);
    // Half the width is added because the credits' position is their left edge, while the panel's
    // is its middle.
    EXPECT_NEAR(credits->position().x + credits->contentSize().width / 2, panel->position().x, 0.01f);

    // Away and back again: a new credits screen, from its first line.
    seconds(3.0f);
    options->backPressed();
    EXPECT_FALSE(options->menu()->isTouchEnabled());
    seconds(0.6f);
    // The old credits screen is gone once the menu has left, so the credits pointer taken above
    // must not be used from here on.
    EXPECT_EQ(options->creditsScreen(), nullptr);
    host->switchToOptionsMenuWithOrientation(2);
    seconds(0.55f);
    ASSERT_NE(options->creditsScreen(), nullptr);
    seconds(0.25f);
    CCLabelTTF* first = options->creditsScreen()->topElement();
    // The tolerance leaves room for the little climb made since the credits appeared.
    EXPECT_NEAR(first->position().y, options->creditsScreen()->contentSize().height / 2, 5.0f);
}

TEST_F(OptionsMenuTest, ReplayingTheTutorialWithASuitNotOwnedAsksAndTheBoxGivesTheButtonsBack) {
    // Suit 3 is selected but not owned, which is the case that brings up the box instead of a run.
    save()->getInfoForSuitWithId(3)->setPurchased(false);
    save()->setSuitId(3);
    OptionsMenu* options = showOptions();
    options->playTutorial();
    EXPECT_EQ(countSound("play clickIn"), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(options->menu()->isTouchEnabled()) << "off while the box is up";
    EXPECT_TRUE(save()->showedTutorial()) << "no run starts";
    // However the box ends, the screen's buttons work again.
    MessageBox::safePerformSelector("messageBoxClosed", boxes()[0]->target());
    EXPECT_TRUE(options->menu()->isTouchEnabled());

    // Its button equips the starter suit and leads back to the main menu.
    options->playTutorial();
    // The newest box is the last one, whether or not the first is still listed.
    MessageBox* second = boxes().back();
    MessageBox::safePerformSelector("messageBoxClosed", second->target());
    // Sent after messageBoxClosed, which turns the buttons on again, so goToMainMenu has to turn
    // them off itself.
    MessageBox::safePerformSelector("goToMainMenu", second->target());
    EXPECT_EQ(save()->suitId(), 0);
    EXPECT_FALSE(options->menu()->isTouchEnabled()) << "leaving: no second press";
    EXPECT_EQ(host_->activeMenuScene(), static_cast<MenuScene*>(host_->mainMenu()));
}

TEST_F(OptionsMenuTest, ReplayingTheTutorialWithAnOwnedSuitStartsTheTutorialLevel) {
    save()->setSuitId(0);
    save()->getInfoForSuitWithId(0)->setPurchased(true);
    OptionsMenu* options = showOptions();
    options->playTutorial();
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(save()->showedTutorial());
    // The replay flag must equal the finished flag. The test sets neither, so it holds for a first
    // run and for a repeat.
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->isReplaying(),
              TutorialManager::sharedTutorialManager()->finishedTutorial());
}

class CreditsScreenTest : public ShopTest {
  protected:
    // The height of 500 is what the tests below calculate with: mid-height is 250 and the top edge
    // is 500.
    Ref<CreditsScreen> makeCredits() {
        makeShopHost();
        Ref<CreditsScreen> credits = CreditsScreen::screenWithSize(CGSizeMake(600, 500));
        host_->addChild(credits.get(), 50);
        credits->setVisible(true);
        return credits;
    }
    static float topY(CreditsScreen* c) { return c->topElement()->position().y; }
};

TEST_F(CreditsScreenTest, LinesComeFromTheTableWithGapsAndEndAtTheFirstMissingKey) {
    std::vector<std::string> lines = CreditsScreen::fetchLineList();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Pellodrome");
    EXPECT_TRUE(lines[1].empty()) << "an empty text is a gap, not the end";
    // A missing key comes back as its own name. Keys count from 0, so ten lines would be cred_0 to
    // cred_9, and cred_10 would return "cred_10".
    EXPECT_EQ(MenuScene::text("cred_" + std::to_string(lines.size())),
              "cred_" + std::to_string(lines.size()));
    Ref<CreditsScreen> credits = makeCredits();
    std::size_t labels = 0;
    for (const std::string& line : lines)
        if (!line.empty()) ++labels;
    EXPECT_EQ(credits->lines().size(), labels);
    EXPECT_EQ(credits->nodesToMove().size(), labels + 3) << "the lines, then three logos";
    // A gap is as high as the line before it.
    CCLabelTTF* first = credits->lines()[0];
    CCLabelTTF* second = credits->lines()[1];
    // The empty text lies between these two labels, so the distance is counted in heights of the
    // first: at 20 points high, the second sits 100 lower.
    EXPECT_NEAR(first->position().y - second->position().y, 5 * first->contentSize().height, 0.01f);
}

TEST_F(CreditsScreenTest, ClimbsAtNinetyPointsASecondAndWrapsAround) {
    Ref<CreditsScreen> credits = makeCredits();
    EXPECT_FLOAT_EQ(topY(credits.get()), 250) << "shown, the first line starts at mid-height";
    EXPECT_FLOAT_EQ(credits->currentSpeed(), 0);
    seconds(4.0f);
    EXPECT_NEAR(credits->currentSpeed(), 90 * deviceScale, 0.5f);
    // Wrap-around against the clipping rectangle may happen; measure one plain second.
    credits->offsetNodes(250 - topY(credits.get()));
    // The first line is back at 250, so at a device scale of 1 it should reach about 340 a second
    // later without wrapping.
    float before = topY(credits.get());
    seconds(1.0f);
    EXPECT_NEAR(topY(credits.get()) - before, 90 * deviceScale, 1.0f);

    // Out through the top: back in from the bottom.
    float jump = 500 + credits->contentHeight();
    CCLabelTTF* last = credits->bottomElement();
    // Puts the last line's lower edge one point above the top. With its position at 100 and a
    // height of 20, that edge is at 80, the shift is 421 and it lands on 501.
    credits->offsetNodes(500 - (last->position().y - last->contentSize().height) + 1);
    before = topY(credits.get());
    frame();
    // The 1.5 is one frame of climbing, 90 points a second over 60 frames.
    EXPECT_NEAR(topY(credits.get()), before - jump + 1.5f, 1.0f);
    // Dragged out through the bottom: back in from the top.
    credits->setCurrentSpeed(0);
    // Leaves the first line at -1, just below the bottom edge. The speed was set to zero first, so
    // the wrap is nearly all that moves it.
    credits->offsetNodes(-topY(credits.get()) - 1);
    before = topY(credits.get());
    frame();
    EXPECT_NEAR(topY(credits.get()), before + jump, 1.0f);
}

TEST_F(CreditsScreenTest, FollowsTheFingerAndCoastsFromAFlick) {
    Ref<CreditsScreen> credits = makeCredits();
    seconds(1.0f);
    Ref<UITouch> touch = makeRef<UITouch>(nullptr, CGPointMake(300, 600), 0.0);
    credits->ccTouchesBegan(TouchSet{touch.get()}, nullptr);
    EXPECT_TRUE(credits->isDragging());
    float before = topY(credits.get());
    frame();
    EXPECT_FLOAT_EQ(topY(credits.get()), before) << "no climbing under the finger";
    // Upward in GL space is upward on the screen: the view's y falls.
    for (int i = 1; i <= 4; ++i) {
        touch->update(UITouchPhase::Moved, CGPointMake(300, 600 - 30 * i), i / 60.0);
        credits->ccTouchesMoved(TouchSet{touch.get()}, nullptr);
        frame();
    }
    // Four moves of 30 points each give 120, so the lines follow the finger one to one.
    EXPECT_NEAR(topY(credits.get()) - before, 120, 0.5f);
    // The finger lifts 30 points further on, making 150 points in 5/60 of a second, or 1800 a
    // second, far above the 300 checked below.
    touch->update(UITouchPhase::Ended, CGPointMake(300, 600 - 150), 5 / 60.0);
    credits->ccTouchesEnded(TouchSet{touch.get()}, nullptr);
    EXPECT_FALSE(credits->isDragging());
    EXPECT_GT(credits->currentSpeed(), 300) << "a fast flick coasts faster than the idle climb";
    seconds(4.0f);
    EXPECT_NEAR(credits->currentSpeed(), 90 * deviceScale, 2.0f) << "and eases back";

    // Hidden, it forgets the trail and stands still.
    credits->setVisible(false);
    EXPECT_TRUE(credits->swipe()->points().empty());
    // Read after hiding, so the next frame must add nothing, although the credits were climbing
    // until then.
    before = topY(credits.get());
    frame();
    EXPECT_FLOAT_EQ(topY(credits.get()), before);
}
