/*
 * Follows achievement banners from the event that earns them to their return to the pool. A
 * submitter built from a small table listens for BULLSEYE, takes idle banners and shows them one
 * after another on the director's notification node. The tests find them there and compare
 * positions after set amounts of play time. One test calls setName on a banner directly to check
 * its layout.
 */
#include "AchievementTestSupport.h"

#include "game/progression/achievements/AchievementPopup.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

using namespace pello;

namespace {
// Having any game layer set in the manager is what marks a run here, so the overrides do nothing
// of note.
class FakeRun : public GameLayerInterface {
  public:
    std::string filename() const override { return "standard.plist"; }
    void setInputPause(bool) override {}
    void setWorldGravity(float) override {}
};

// Entries made here share one event, so a single post earns them all at once and produces a burst.
Ref<Dictionary> shotEntry(const std::string& name) {
    return entry("SimpleOneShotAchievement", Dictionary::create({{"name", name}, {"event", "BULLSEYE"}}));
}
} // namespace

class AchievementPopupTest : public AchievementTest {
  protected:
    // The banners on the notification node, in the order they were added.
    static std::vector<AchievementPopup*> banners() {
        // Child order is the order of adding, so index 0 is the banner that slides in first. With
        // no notification node the list is empty.
        std::vector<AchievementPopup*> out;
        CCNode* node = CCDirector::sharedDirector()->notificationNode();
        for (std::size_t i = 0; i < childCount(node); ++i)
            if (auto* popup = dynamic_cast<AchievementPopup*>(node->children()->objectAtIndex(i)))
                out.push_back(popup);
        return out;
    }
};

TEST_F(AchievementPopupTest, ABurstQueuesTwoPointOneSecondsApartAndThePoolGrowsAsNeeded) {
    GKGameCenterSubmitter* submitter = makeSubmitter(Dictionary::create(
        {{"a", Value(shotEntry("a"))}, {"b", Value(shotEntry("b"))}, {"c", Value(shotEntry("c"))}}));
    submitter->initAchievementPopup();
    // The pool starts with one banner for each of the three achievements in the table.
    EXPECT_EQ(submitter->idlePopupCount(), 3u);
    post("BULLSEYE");
    EXPECT_EQ(submitter->viewsInQueue(), 3);
    EXPECT_EQ(submitter->idlePopupCount(), 0u);
    // A fourth while they show gets a new banner.
    submitter->showPopup(idOf("a"));
    std::vector<AchievementPopup*> shown = banners();
    ASSERT_EQ(shown.size(), 4u);
    CGSize window = Utils::winSize();
    float top = window.height;
    float height = shown[0]->contentSize().height;
    ASSERT_GT(height, 0);
    for (AchievementPopup* popup : shown) {
        EXPECT_FLOAT_EQ(popup->position().x, window.width / 2) << "centred on the menus";
        EXPECT_FLOAT_EQ(popup->position().y, top) << "just above the top edge";
    }
    frame(); // actions start on the first frame
    // A banner takes 0.3 s down, 1.5 s of rest and 0.3 s up, 2.1 s in all. The checks fall at 0.3,
    // 1.8, 2.1 and 2.4 s, the last when the second banner is fully down.
    play(0.3);
    EXPECT_NEAR(shown[0]->position().y, top - height, 1.0f);
    // The waiting banner gets a far tighter tolerance than the moving one, because it must not
    // have started at all.
    EXPECT_NEAR(shown[1]->position().y, top, 0.01f);
    play(1.5);
    EXPECT_NEAR(shown[0]->position().y, top - height, 1.0f) << "held for 1.5 s";
    play(0.3);
    EXPECT_NEAR(shown[0]->position().y, top, 1.0f);
    play(0.3);
    EXPECT_NEAR(shown[1]->position().y, top - height, 1.0f) << "the second comes 2.1 s after the first";
    EXPECT_NEAR(shown[2]->position().y, top, 0.01f);
    // This reaches 8.7 s, past the 4 × 2.1 = 8.4 s that four banners need.
    play(2.1 * 3);
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(submitter->idlePopupCount(), 4u);
    EXPECT_EQ(submitter->viewsInQueue(), 0);
    // The pointers are still good because the banners went back to the pool, where they wait at
    // the position used during a run.
    for (AchievementPopup* popup : shown)
        EXPECT_FLOAT_EQ(popup->position().x, 0.33f * window.width) << "back at its reset place";
}

TEST_F(AchievementPopupTest, InARunTheBannerKeepsItsPlaceAtAThirdOfTheWidth) {
    FakeRun run;
    Manager::sharedManager()->setGameLayer(&run);
    GKGameCenterSubmitter* submitter = makeSubmitter(Dictionary::create({{"a", Value(shotEntry("a"))}}));
    post("BULLSEYE");
    std::vector<AchievementPopup*> shown = banners();
    ASSERT_EQ(shown.size(), 1u);
    // Without a run the same banner would be centred at half the width.
    EXPECT_FLOAT_EQ(shown[0]->position().x, 0.33f * Utils::winSize().width);
    EXPECT_EQ(submitter->viewsInQueue(), 1);
}

TEST_F(AchievementPopupTest, TheTitleTakesThePicturesPlaceWhenThereIsNoPicture) {
    addFrames({"pictured.png", "GameCenterPopupGlow.png"}, 32);
    GKGameCenterSubmitter* submitter = makeSubmitter();
    Ref<AchievementPopup> popup = AchievementPopup::popupWithGKGameCenterSubmitter(submitter);
    // Positions count from the banner's middle, hence the half width taken off: at a scale of 1
    // and a width of 400, x would be 40 - 200 = -160.
    float x = 40 * deviceScale - popup->contentSize().width / 2;
    popup->setName("With a picture", "pictured.png");
    EXPECT_TRUE(popup->image()->visible());
    EXPECT_TRUE(popup->shadow()->visible());
    EXPECT_FLOAT_EQ(popup->image()->position().x, x);
    EXPECT_FLOAT_EQ(popup->shadow()->position().x, x - 32);
    EXPECT_FLOAT_EQ(popup->label()->position().x, x + 64);
    EXPECT_EQ(popup->label()->string(), "With a picture");
    // No frame has this name. The same banner is used again, so setName must hide the earlier
    // picture and glow and move the label back to x, as reuse from the pool requires.
    popup->setName("Without", "missing.png");
    EXPECT_FALSE(popup->image()->visible());
    EXPECT_FALSE(popup->shadow()->visible());
    EXPECT_FLOAT_EQ(popup->label()->position().x, x);
    EXPECT_EQ(popup->label()->string(), "Without");
}
