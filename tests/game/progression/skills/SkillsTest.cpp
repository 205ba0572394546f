/*
 * Checks how the skills manager turns a table into skill objects and which of them is in force.
 * Setup creates a skill for each usable entry, named by its class, and logs a warning for what it
 * cannot use. The skills are then found by class name or by suit id. The savegame's equipped suit
 * and its purchased flag choose the current skill, both at setup and when a suit selection is
 * announced, so the savegame has to be written before either step.
 */
#include "game/progression/skills/SkillsManager.h"

#include "game/progression/skills/JewelSkill.h"
#include "game/progression/skills/RewardSkill.h"
#include "game/progression/skills/RollRewardSkill.h"
#include "game/progression/skills/SlotsSkill.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/utils/SuitUtils.h"

#include "ProgressionTestSupport.h"
#include "support/LogCapture.h"

#include <limits>

using namespace pello;

namespace {
Ref<Dictionary> entry(std::initializer_list<Dictionary::Entry> values) {
    return Dictionary::create(values);
}
} // namespace

class SkillsTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The texts use printf notation: %d takes the skill's number and %% reads as a single
        // percent sign.
        useTexts(
            {{"skill_jewel", "Jewels are worth %d%% more."}, {"skill_reward", "Awards pay %d more coins."}});
    }
    SkillsManager* manager() { return SkillsManager::sharedSkillsManager(); }
    // The percentages are factors: 1.5 makes a value half as large again, and 0.8 takes a fifth
    // off. SlotsSkill is the one entry active from the start, and it has no description, which
    // tests below rely on.
    Ref<Dictionary> table() {
        return Dictionary::create(
            {{"RewardSkill", entry({{"active", false},
                                    {"description", "skill_reward"},
                                    {"suitId", 1},
                                    {"increase", 3},
                                    {"iconFilename", "SkillReward.png"}})},
             {"JewelSkill", entry({{"active", false},
                                   {"description", "skill_jewel"},
                                   {"suitId", 2},
                                   {"percentage", 1.5},
                                   {"iconFilename", "SkillJewel.png"}})},
             {"SlotsSkill", entry({{"active", true}, {"suitId", 3}, {"percentage", 0.8}})},
             {"RollRewardSkill", entry({{"active", false}, {"suitId", 4}})}});
    }
    // Writes only the savegame. The manager picks the change up at its next setup or when the
    // caller announces the suit with Utils::notifySuitSelection.
    void equip(int suitId, bool owned) {
        Savegame* savegame = Savegame::sharedSavegame();
        savegame->setSuitId(suitId);
        savegame->getInfoForSuitWithId(suitId)->setPurchased(owned);
    }
};

TEST_F(SkillsTest, EachKindAdjustsItsValueOnlyWhileActive) {
    manager()->setupFromDictionary(table().get());
    auto* reward = dynamic_cast<RewardSkill*>(manager()->getSkillOfClass("RewardSkill"));
    auto* jewel = dynamic_cast<JewelSkill*>(manager()->getSkillOfClass("JewelSkill"));
    auto* slots = dynamic_cast<SlotsSkill*>(manager()->getSkillOfClass("SlotsSkill"));
    auto* roll = dynamic_cast<RollRewardSkill*>(manager()->getSkillOfClass("RollRewardSkill"));
    ASSERT_TRUE(reward && jewel && slots && roll);

    // The active results are 10 + 3 = 13, 7 * 1.5 = 10.5 given as 10, and 1000 * 0.8 = 800. An
    // inactive skill returns its input unchanged.
    struct Case {
        Skill* skill;
        int in, active, inactive;
    } cases[] = {{reward, 10, 13, 10}, {jewel, 7, 10, 7}, {slots, 1000, 800, 1000}};
    for (const Case& c : cases) {
        c.skill->setIsActive(true);
        EXPECT_EQ(c.skill->applySkillInValue(c.in), c.active) << c.skill->className();
        c.skill->setIsActive(false);
        EXPECT_EQ(c.skill->applySkillInValue(c.in), c.inactive) << c.skill->className();
    }
    reward->setIsActive(true);
    // The largest int plus 3 does not fit, and signed overflow is undefined in C++, so the limit
    // has to be applied without ever forming that sum as an int.
    EXPECT_EQ(reward->applySkillInValue(std::numeric_limits<int>::max()), std::numeric_limits<int>::max())
        << "the sum stops at the largest value instead of wrapping";
    reward->setIsActive(false);
    // The slot refund gives back what was charged even once the skill is no longer active.
    EXPECT_EQ(slots->revertSkillInValue(1000), 800);
    EXPECT_FALSE(roll->shouldRewardRoll());
    roll->setIsActive(true);
    EXPECT_TRUE(roll->shouldRewardRoll());

    // The text shows the change and not the factor: 1.5 - 1 is 0.5, shown as 50.
    EXPECT_EQ(jewel->getReadableDescription(), "Jewels are worth 50% more.");
    EXPECT_EQ(reward->getReadableDescription(), "Awards pay 3 more coins.");
    // 1 - 0.8 gives 20 percent. As 0.8 has no exact float value, the computed figure can lie just
    // below 20, and cutting off the fraction could then read 19.
    EXPECT_EQ(slots->wholePercent(), 20);
    EXPECT_EQ(slots->desc(), "Skill") << "no description key reads as \"Skill\"";
    EXPECT_EQ(reward->getIconFilename(), "SkillReward.png");
}

TEST_F(SkillsTest, AFactorOfZeroOrNoneIsStoredAsOne) {
    for (const Value& percentage : {Value(0), Value()}) {
        Ref<Dictionary> values = entry({{"active", true}, {"suitId", 0}});
        // The nil value stands for a missing key, so the key is left out entirely in that case.
        if (!percentage.isNil()) values->set("percentage", percentage);
        JewelSkill skill;
        skill.initSkillWithValues(values.get());
        // A factor of 0 would turn every value into 0; with 1 the skill is active but changes
        // nothing, so 7 stays 7.
        EXPECT_EQ(skill.percentage(), 1.0f);
        EXPECT_EQ(skill.applySkillInValue(7), 7);
    }
}

TEST_F(SkillsTest, TheActiveSkillFollowsTheEquippedOwnedSuit) {
    // Equipped before setup, because setup reads the savegame: the skill of suit 1 becomes active
    // although its table entry says false, and no notification is needed.
    equip(1, true);
    manager()->setupFromDictionary(table().get());
    SkillInterface* reward = manager()->getSkillBySuitId(1);
    ASSERT_TRUE(reward);
    EXPECT_EQ(manager()->getActiveSkill(), reward);
    EXPECT_TRUE(reward->isActive());
    // The lookup by type gives the current skill only if it implements the requested protocol,
    // otherwise null. Callers can thus ask for the kind they need without knowing the suit.
    EXPECT_EQ(SkillsManagerInterface::activeSkillAs<RewardSkillProtocol>(),
              dynamic_cast<RewardSkillProtocol*>(reward));
    EXPECT_EQ(SkillsManagerInterface::activeSkillAs<JewelSkillProtocol>(), nullptr);

    equip(2, true);
    // Announcing the suit makes the manager switch: the former skill is turned off as the new one
    // becomes current.
    Utils::notifySuitSelection(2);
    EXPECT_EQ(manager()->getActiveSkill(), manager()->getSkillBySuitId(2));
    EXPECT_FALSE(reward->isActive());

    // A suit that is not owned leaves no skill active.
    equip(3, false);
    Utils::notifySuitSelection(3);
    EXPECT_EQ(manager()->getActiveSkill(), nullptr);
    EXPECT_FALSE(manager()->getSkillBySuitId(2)->isActive());
    // A skill active from its table entry stays so until it has been the current one.
    EXPECT_TRUE(manager()->getSkillOfClass("SlotsSkill")->isActive());
    EXPECT_EQ(manager()->getSkillBySuitId(99), nullptr);
}

// A damaged table costs the damaged entries, never the game.
TEST_F(SkillsTest, UnknownClassesMissingKeysAndWrongTypesAreLoggedAndSkipped) {
    // Two entries fail by their name and one because it is not a dictionary. The other two name
    // real classes and are kept, with defaults in place of the values that cannot be read.
    Ref<Dictionary> damaged =
        Dictionary::create({{"Player", entry({{"suitId", 1}})},
                            {"FlyingSkill", entry({{"suitId", 2}})},
                            {"RewardSkill", entry({{"active", "yes"}, {"suitId", "one"}, {"increase", 2.5}})},
                            {"CoinsSkill", Value("not a dictionary")},
                            {"DistanceSkill", entry({{"percentage", "lots"}, {"suitId", 5}})}});
    // Has to exist before the setup call to catch the warnings it logs.
    LogCapture log;
    manager()->setupFromDictionary(damaged.get());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Player\" names no skill class"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"FlyingSkill\" names no skill class"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"CoinsSkill\" is not a dictionary"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "wrong \"suitId\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "wrong \"active\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "wrong \"percentage\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no \"iconFilename\""));
    ASSERT_EQ(manager()->skills().size(), 2u);
    auto* reward = dynamic_cast<RewardSkill*>(manager()->getSkillOfClass("RewardSkill"));
    ASSERT_TRUE(reward);
    // A suit id that is not a number becomes -1, "yes" does not count as true, and the increase of
    // 2.5 is cut to 2.
    EXPECT_EQ(reward->suitId(), -1);
    EXPECT_FALSE(reward->isActive());
    EXPECT_EQ(reward->increaseCoins(), 2);
    auto* distance = dynamic_cast<PercentageSkill*>(manager()->getSkillOfClass("DistanceSkill"));
    ASSERT_TRUE(distance);
    // An unreadable factor falls back to 1, as a missing one does, so the skill leaves values
    // unchanged.
    EXPECT_EQ(distance->percentage(), 1.0f);
}

TEST_F(SkillsTest, AMissingTableGivesNoSkillsAndNoLookupAnswers) {
    LogCapture log;
    // The table file has not been written yet, so setup logs a warning and leaves the manager
    // empty instead of failing.
    manager()->setupFromPlistPath("skillsList");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "skillsList cannot be read"));
    EXPECT_TRUE(manager()->skills().empty());
    EXPECT_EQ(manager()->getActiveSkill(), nullptr);

    // The name given to setup lacks the extension that the file has. The same manager can be set
    // up again once the file exists, and now holds all four skills.
    writeEnciphered(bundlePath("skillsList.plist"), Value(table()), CipherKeys::kTableKey);
    equip(2, true);
    manager()->setupFromPlistPath("skillsList");
    EXPECT_EQ(manager()->skills().size(), 4u);
    EXPECT_EQ(manager()->getActiveSkill(), manager()->getSkillBySuitId(2));
}
