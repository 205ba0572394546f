// The runner with the progression's skills: the roll skill pays its award as a roll onto a lift
// starts (the run's runner, tests/game/gameplay/player/, with the real skills manager).
#include "game/gameplay/player/RunnerTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/skills/SkillsManager.h"

#include <algorithm>

using namespace runner_test;
using namespace pello;

class PlayerTest : public RunnerTest {
  protected:
    // No missions: a randomly drawn one (a death or a coin count of one) would post its
    // completion among the runner's own events.
    void beforeTheRun() override {
        MissionManager::destroySharedInstanceForTesting();
        MissionManager::setTableForTesting(Dictionary::create({{"missions", Value(Array::create())}}));
    }
};

TEST_F(PlayerTest, ARollOntoALiftEarnsAnAwardOnlyWithTheRollSkill) {
    SkillsManager* skills = SkillsManager::sharedSkillsManager();
    skills->setupFromDictionary(
        Dictionary::create({{"RollRewardSkill", Dictionary::create({{"active", false}, {"suitId", 0}})}})
            .get());
    ticks(2);
    for (bool skilled : {true, false}) {
        if (skilled)
            skills->activateSkillForSuitId(0);
        else
            skills->deactivateCurrSkill();
        CGPoint at = player->position();
        Ref<FakeLift> lift =
            FakeLift::make(run->world(), CGPointMake(at.x + 30, at.y + 15), CGSizeMake(200, 25));
        posted.clear();
        player->attachToPlatform(lift.get());
        ASSERT_EQ(player->state(), PlayerStateLiftRoll);
        std::vector<std::string> names = events();
        auto roll = std::find(names.begin(), names.end(), "LIFT_ROLL");
        auto reward = std::find(names.begin(), names.end(), "COLLECT_REWARD");
        ASSERT_NE(roll, names.end());
        if (skilled)
            EXPECT_LT(reward, roll) << "the award is paid as the roll starts";
        else
            EXPECT_EQ(reward, names.end());
        player->detachFromPlatform(lift.get());
        player->changePlayerStateTo(PlayerStateRun);
    }
}
