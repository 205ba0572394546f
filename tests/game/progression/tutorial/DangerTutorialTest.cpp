/*
 * Checks where the danger warning stands, when it lets go of its entity and how many warnings a
 * player gets. The first test builds a warning directly around a plain node; the second lets the
 * game layer create them for electrified tiles, using up a counter in the savegame. A warning
 * learns that its entity is gone from a notification whose sender is that entity.
 */
#include "RunProgressionTestSupport.h"
#include "game/gameplay/world/level/ChildLayer.h"

#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/lifts/ElectrifiedTile.h"
#include "game/progression/tutorial/DangerTutorial.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

using namespace pello;

class DangerTutorialTest : public RunProgressionTest {};

TEST_F(DangerTutorialTest, TheWarningStandsByItsEntityAndForgetsItWhenItIsDestroyed) {
    writeTexts({{"inGame_danger", "Danger!"}});
    addFrames({"darkFrame.png"});
    Ref<CCNode> entity = CCNode::node();
    entity->setPosition(CGPointMake(300, 200));
    Ref<CCNode> other = CCNode::node();
    Ref<DangerTutorial> warning = DangerTutorial::tutorialWithEntityToFollow(entity.get());
    ASSERT_TRUE(warning->text());
    EXPECT_EQ(warning->text()->string(), "Danger!");
    // The text stands 35 to the right of the entity and 47 above it: 300 + 35 and 200 + 47. The
    // background shares its height.
    EXPECT_FLOAT_EQ(warning->text()->position().x, 335);
    EXPECT_FLOAT_EQ(warning->text()->position().y, 247);
    ASSERT_TRUE(warning->textBackground());
    EXPECT_FLOAT_EQ(warning->textBackground()->position().y, 247);
    // Another cluster's clean-up changes nothing; its own clears the entity.
    NotificationCenter::defaultCenter()->post(events::HAZARD_DESTROYED, other.get());
    EXPECT_EQ(warning->entityToFollow(), entity.get());
    // The test still holds the entity here, so it is the notification that clears the pointer, not
    // the end of the node's life.
    NotificationCenter::defaultCenter()->post(events::HAZARD_DESTROYED, entity.get());
    EXPECT_EQ(warning->entityToFollow(), nullptr);
}

TEST_F(DangerTutorialTest, LiveTilesGetAWarningWhileExplanationsAreLeftAndItRidesWithTheirLift) {
    writeTexts({{"inGame_danger", "Danger!"}});
    Ref<GameLayer> run = GameLayer::scene(); // its reset installs the run's warnings
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setNumberOfTimesLeftToExplainET(2);
    auto warnings = [&run] {
        int found = 0;
        for (Object* child : *run->frontLayer()->children())
            found += dynamic_cast<DangerTutorial*>(child) ? 1 : 0;
        return found;
    };
    // Holds the tiles beyond the loop, so they still exist when a warning is updated below.
    std::vector<Ref<ElectrifiedTile>> tiles;
    // Three tiles meet a counter of two: the first two calls each add a warning and lower the
    // counter, and the third adds none.
    for (int i = 0; i < 3; ++i) {
        Ref<ElectrifiedTile> tile = makeRef<ElectrifiedTile>();
        tile->initWithWidth(430, true);
        tile->setupPosition(CGPointMake(200 + 500 * float(i), 300));
        run->createETTutorial(tile.get());
        tiles.push_back(tile);
    }
    EXPECT_EQ(warnings(), 2) << "two explanations were left";
    EXPECT_EQ(savegame->numberOfTimesLeftToExplainET(), 0);
    EXPECT_EQ(savegame->numberOfTimesLeftToExplainHazard(), 3) << "the clusters keep their own count";

    // Without a lift the tile stands at height 0: the arrow starts 40 below, then rides 40 above.
    DangerTutorial* warning = nullptr;
    // Keeps the first warning found, which belongs to the first tile, at x = 200.
    for (Object* child : *run->frontLayer()->children())
        if (auto* found = dynamic_cast<DangerTutorial*>(child)) warning = warning ? warning : found;
    ASSERT_TRUE(warning && warning->arrow());
    EXPECT_FLOAT_EQ(warning->arrow()->position().x, 200);
    EXPECT_FLOAT_EQ(warning->arrow()->position().y, -40);
    // One update carries the arrow from -40 to 40, and the text then stands 60 above it.
    warning->update(1.0f / 60);
    EXPECT_FLOAT_EQ(warning->arrow()->position().y, 40);
    EXPECT_FLOAT_EQ(warning->text()->position().y, 100);
    run->prepareDestruction();
}
