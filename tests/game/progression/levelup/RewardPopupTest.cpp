/*
 * Checks the reward and skill pop-ups on the running scene, stepping time with play() and frame()
 * and reading sizes, opacity, scale and music volume between the steps. make() builds one of the
 * four level-up kinds around the invocation from counting(), so a pressed button shows up in
 * finished_. Pressing and closing are separate steps: the button only reports, and the owner then
 * starts the exit. Because the pop-ups change the volume of shared audio objects, TearDown ends
 * those objects after each test.
 */
#include "LevelUpTestSupport.h"

#include "game/progression/levelup/LevelUpCoinsRewardPopup.h"
#include "game/progression/levelup/LevelUpRewardPopup.h"
#include "game/progression/levelup/LevelUpSlotRewardPopup.h"
#include "game/progression/levelup/LevelUpSuitRewardPopup.h"
#include "game/progression/levelup/SkillPopup.h"
#include "game/shell/Manager.h"
#include "game/shell/sound/SoundUtils.h"
#include "orrery/actions/CCActionManager.h"
#include "quibell/CDAudioManager.h"
#include "quibell/SimpleAudioEngine.h"

using namespace pello;

class RewardPopupTest : public LevelUpTest {
  protected:
    void SetUp() override {
        LevelUpTest::SetUp();
        // The frame sizes expected below hold for this scale.
        deviceScale = 1;
    }
    void TearDown() override {
        // Asking first keeps TearDown from creating an engine just to end it. Actions still aimed
        // at the engine go before end(), so none is left running on an object that has been shut
        // down.
        if (SimpleAudioEngine::hasSharedEngine())
            CCActionManager::sharedManager()->removeAllActionsFromTarget(SimpleAudioEngine::sharedEngine());
        SimpleAudioEngine::end();
        CDAudioManager::end();
        LevelUpTest::TearDown();
    }
    // Raises finished_ each time it is invoked. It holds the fixture's `this`, so it must not be
    // invoked after the test has ended.
    Ref<Invocation> counting() {
        return Invocation::create(nullptr, "finish", [this](Object*, const std::vector<Value>&) {
            ++finished_;
            return Value();
        });
    }
    // A kind that matches none of the three names gives the slot pop-up, so a misspelt name does
    // not fail here.
    Ref<RewardPopup> make(const std::string& kind) {
        ccColor4B black = ccc4(0, 0, 0, 255);
        if (kind == "consumable")
            return LevelUpRewardPopup::layerWithColor(black, counting().get(), 1000, "ConsumableBoost.png",
                                                      "boost", "Unlocked!", "Flies you ahead.");
        if (kind == "coins") return LevelUpCoinsRewardPopup::layerWithColor(black, counting().get(), 1000);
        if (kind == "suit")
            return LevelUpSuitRewardPopup::layerWithColor(black, counting().get(), 1000,
                                                          "CharacterSelectGirlIcon.png", "Girl", "Unlocked!",
                                                          "Runs with style.");
        return LevelUpSlotRewardPopup::layerWithColor(black, counting().get(), 1000,
                                                      "ConsumablesMenuUpgradesSlot.png", "Slot", "Unlocked!",
                                                      "One more slot.");
    }
    int finished_ = 0;
};

TEST_F(RewardPopupTest, TheFrameIsTheContentPlusItsMarginsForEachKind) {
    struct Case {
        const char* kind;
        float height;
    };
    // The height depends on the kind, the width on the texts, which is why only the heights are
    // listed.
    for (const Case& c :
         {Case{"consumable", 560}, Case{"coins", 520}, Case{"suit", 570}, Case{"slot", 540}}) {
        SCOPED_TRACE(c.kind);
        Ref<RewardPopup> popup = make(c.kind);
        EXPECT_FLOAT_EQ(popup->frameRequestSize().height, c.height);
        float widest = popup->levelLabel()->contentSize().width;
        for (const Ref<CCLabelTTF>& label : popup->textLabels())
            widest = std::max(widest, label->contentSize().width);
        // The level label counts as a line too. If the widest line measured 300, the frame would
        // have to be at least 580 wide.
        EXPECT_GE(popup->frameRequestSize().width, widest + 280) << "the widest line fits with the margins";
    }
}

TEST_F(RewardPopupTest, TheFlashBurstsThenTheContentSpringsInBehindTurningRays) {
    Ref<RewardPopup> popup = make("consumable");
    scene_->addChild(popup, 1001);
    ASSERT_TRUE(popup->flash());
    // Read before any frame has run: the flash is still transparent and nothing of the menu shows.
    EXPECT_EQ(popup->flash()->opacity(), 0);
    EXPECT_FALSE(popup->menu()->visible()) << "hidden until the burst";
    play(0.1);
    // One frame beyond 0.1 s lets the steps due at that moment take effect.
    frame();
    EXPECT_GE(popup->flash()->opacity(), 250) << "fully white 0.1 s after entry";
    EXPECT_LT(popup->content()->scale(), 0.2f) << "the content starts springing in at 0.1 s";
    EXPECT_TRUE(popup->menu()->visible());
    ASSERT_EQ(popup->rays().size(), 8u);
    float start = popup->rays()[1]->rotation();
    // Eight rays at 45 degrees fill the circle. Ray 1 is read while already turning, hence the
    // tolerance of 3.
    EXPECT_NEAR(start, 45, 3) << "the rays fan out every 45 degrees";
    play(0.32);
    EXPECT_NEAR(popup->content()->scale(), 1.0f, 0.02f) << "full size at 0.4 s";
    EXPECT_GT(popup->flash()->opacity(), 0);
    // The plays add up to 0.1 + 0.32 + 0.7 = 1.12 s, just past the end of the flash.
    play(0.7);
    EXPECT_EQ(popup->flash()->opacity(), 0) << "gone 1.1 s after entry";
    EXPECT_GT(popup->rays()[1]->rotation(), start + 45) << "the rays turn on";
    EXPECT_EQ(countSound("play popupBoom"), 1);
    EXPECT_EQ(countSound("play popupLoop"), 1);
}

TEST_F(RewardPopupTest, TheMusicIsTurnedDownWhileUpAndComesBackAfterItLeaves) {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    sound->setMusicEnabled(true);
    // A volume other than full shows that the earlier value is restored, and not simply 1.
    SimpleAudioEngine::sharedEngine()->setBackgroundMusicVolume(0.8f);
    Ref<RewardPopup> popup = make("coins");
    scene_->addChild(popup, 1001);
    play(0.5);
    EXPECT_NEAR(sound->backgroundMusicVolume(), RewardPopup::kMusicDuckVolume, 0.01f);
    press(popup);
    EXPECT_EQ(finished_, 1);
    // Pressing has only run the invocation; the exit is started here, as the pop-up's owner would.
    popup->exitAnimation();
    play(0.5);
    // The test's own Ref keeps the pop-up alive, so its parent can still be read after removal.
    EXPECT_FALSE(popup->parent()) << "removed after shrinking away";
    // The volume is checked only after this further wait, since it comes back gradually once the
    // pop-up has left.
    play(0.45);
    EXPECT_NEAR(sound->backgroundMusicVolume(), 0.8f, 0.01f);

    // Without music nothing is turned down or restored.
    sound->setMusicEnabled(false);
    // Differs from the 0.8 used above, so a leftover restore to the old volume would show.
    SimpleAudioEngine::sharedEngine()->setBackgroundMusicVolume(0.6f);
    Ref<RewardPopup> quiet = make("slot");
    scene_->addChild(quiet, 1001);
    play(0.5);
    quiet->removeFromParentAndCleanup(true);
    play(0.5);
    EXPECT_NEAR(SimpleAudioEngine::sharedEngine()->backgroundMusicVolume(), 0.6f, 0.01f);
}

TEST_F(RewardPopupTest, APopupRemovedBeforeItsButtonStillGivesTheMusicBack) {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    sound->setMusicEnabled(true);
    SimpleAudioEngine::sharedEngine()->setBackgroundMusicVolume(1.0f);
    Ref<RewardPopup> popup = make("suit");
    scene_->addChild(popup, 1001);
    play(0.5);
    // Removal skips both the button and exitAnimation(), so leaving the scene must be enough to
    // bring the volume back.
    popup->removeFromParentAndCleanup(true);
    play(0.5);
    EXPECT_NEAR(sound->backgroundMusicVolume(), 1.0f, 0.01f);
    EXPECT_EQ(finished_, 0);
}

TEST_F(RewardPopupTest, TheSkillPopupShowsTheSuitAndItsSkill) {
    // Equipped before any pop-up is built; its 50 is the number expected in suit 5's text.
    equipLevelUpSkill(50);
    struct Case {
        int suitId;
        const char* icon;
        const char* title;
        const char* text;
    };
    // Suit 0 has no skill; suit 5 has the level-up skill; suit 99 is neither in the suit list nor
    // in the skills table.
    for (const Case& c : {Case{0, "CharacterSelectGuyIcon.png", nullptr, "No skill, all heart."},
                          Case{5, "SkillLevelUp.png", nullptr, "Every level-up pays 50 more coins."},
                          Case{99, "ShopMenuCategoriesSuitsIcon.png", "Runner", "No skill, all heart."}}) {
        SCOPED_TRACE(c.suitId);
        Ref<SkillPopup> popup = SkillPopup::layerWithColor(ccc4(255, 0, 0, 10), c.suitId, counting().get());
        EXPECT_EQ(popup->iconName(), c.icon);
        // A null title in the table means that the title is not compared for that suit.
        if (c.title) {
            EXPECT_EQ(popup->title()->string(), c.title);
        }
        EXPECT_EQ(popup->descriptionLabel()->string(), c.text);
        EXPECT_EQ(popup->blackLayer()->opacity(), SkillPopup::kBlackOpacity)
            << "the colour given has no effect";
        // The colour passed in is red with an alpha of 10; a red part of 0 shows that it was not
        // taken over.
        EXPECT_EQ(popup->blackLayer()->color().r, 0);
    }
    EXPECT_EQ(SkillPopup::getSuitName(99), "Runner");
}

TEST_F(RewardPopupTest, TheSkillPopupsButtonWorksOnceAndItsOwnerClosesIt) {
    CCNode* shown = SkillsManager::sharedSkillsManager()->showSkillPopup(scene_, 0, [this] { ++finished_; });
    auto* popup = dynamic_cast<SkillPopup*>(shown);
    ASSERT_TRUE(popup);
    play(0.4);
    EXPECT_NEAR(popup->content()->scale(), 1.0f, 0.02f);
    popup->acceptButton()->clickInvocation()->invoke();
    // Invoked directly, past the menu's touch handling, so a count of 1 shows that the button's
    // own action runs only once.
    popup->acceptButton()->clickInvocation()->invoke();
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(popup->menu()->isTouchEnabled());
    SkillsManager::sharedSkillsManager()->dismissSkillPopup(popup);
    play(0.5);
    // The scene's children are counted instead of asking `popup`, a plain pointer that may be dead
    // once the scene has let go of it.
    EXPECT_EQ(childCount(scene_), 0u);
}
