/*
 * Sets a danger warning beside an entity and checks its text, its offset from the entity, and that
 * only the notice of that entity's own destruction makes the warning let go of it.
 */
#include "RunProgressionTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/progression/DangerTutorial.h"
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
    // The entity is at (300, 200) and the text at (335, 247), which is an offset of 35 to the
    // right and 47 up.
    EXPECT_FLOAT_EQ(warning->text()->position().x, 335);
    EXPECT_FLOAT_EQ(warning->text()->position().y, 247);
    ASSERT_TRUE(warning->textBackground());
    EXPECT_FLOAT_EQ(warning->textBackground()->position().y, 247);
    // Another cluster's clean-up changes nothing; its own clears the entity.
    NotificationCenter::defaultCenter()->post(events::HAZARD_DESTROYED, other.get());
    EXPECT_EQ(warning->entityToFollow(), entity.get());
    NotificationCenter::defaultCenter()->post(events::HAZARD_DESTROYED, entity.get());
    EXPECT_EQ(warning->entityToFollow(), nullptr);
}
