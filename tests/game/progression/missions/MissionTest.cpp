/*
 * Checks that missions count gameplay notifications and travelled distances, and that their
 * wording, levels and saved progress follow from the count. A test usually installs a table with
 * one entry, takes the mission of id 0 from the shared manager, then posts events or feeds
 * distances to it and reads back its count, description and completion. The manager, the savegame
 * and the tutorial manager are shared instances whose state reaches across calls. A test that
 * needs a second mission therefore destroys the manager before asking for it, and renews the
 * savegame where old progress could leak in.
 */
#include "RunProgressionTestSupport.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/progression/missions/ConsumableMission.h"
#include "game/progression/missions/DeathMission.h"
#include "game/progression/missions/SimpleMission.h"
#include "game/progression/missions/TravelMission.h"

using namespace pello;

class MissionTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        RunProgressionTest::SetUp();
        // The start text describes an open mission and the end text a completed one; %@ takes the
        // target, so a target of 10 reads "Jump 10 times". Tests that need other wording write
        // their texts again before they create the mission.
        writeTexts({{"msn_0_start", "Jump %@ times"}, {"msn_0_end", "Jumped %@ times"}});
    }
    // The manager with this table; the mission of id 0 is the one under test.
    template <class T> T* missionFrom(std::initializer_list<Ref<Dictionary>> entries) {
        // Installed before the manager is asked for, so that an instance created by the next line
        // is built from this table. Tests that need a second table destroy the existing instance
        // first.
        MissionManager::setTableForTesting(missionTable(entries));
        MissionManager* manager = MissionManager::sharedMissionManager();
        // The cast gives null both when id 0 is not found and when the entry's class is not a T,
        // so one ASSERT_TRUE on the result covers both.
        return dynamic_cast<T*>(manager->getMissionWithIdentifier("0"));
    }
    // The sender is null, so a mission can tell events apart only by the name and the info
    // dictionary, which is null for plain events such as JUMP.
    static void post(const char* name, Ref<Dictionary> info = nullptr) {
        NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
    }
};

TEST_F(MissionTest, TargetThreeCompletesOnTheThirdEventAndAFourthChangesNothing) {
    // The braces hold one target per level, beginning with level 0, so {3} asks for three events
    // at the first level.
    auto* mission = missionFrom<SimpleMission>({missionEntry(0, "SimpleMission", "JUMP", {3})});
    ASSERT_TRUE(mission);
    ASSERT_TRUE(mission->isActive());
    post("JUMP");
    post("JUMP");
    EXPECT_FALSE(mission->isCompleted());
    post("JUMP");
    EXPECT_TRUE(mission->isCompleted());
    EXPECT_EQ(count(events::MISSION_COMPLETE), 1);
    EXPECT_TRUE(Savegame::sharedSavegame()->missionCompletedInLastRun());
    // A completed mission ignores its event: the fourth jump must not announce the completion a
    // second time.
    post("JUMP");
    EXPECT_EQ(count(events::MISSION_COMPLETE), 1);
    EXPECT_EQ(mission->completedDescription(), "Jumped 3 times");
}

TEST_F(MissionTest, NothingCountsDuringTheFirstTutorialOrAReplay) {
    Savegame::sharedSavegame()->setShowedTutorial(false);
    auto* mission = missionFrom<SimpleMission>({missionEntry(0, "SimpleMission", "JUMP", {3})});
    post("JUMP");
    EXPECT_EQ(mission->currentCount(), 0);
    // A replay after a finished tutorial counts nothing either (the manager starts finished when
    // the savegame says the tutorial was shown; the options screen then clears the flag).
    TutorialManager::setTableForTesting(Array::create());
    Savegame::sharedSavegame()->setShowedTutorial(true);
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    Savegame::sharedSavegame()->setShowedTutorial(false);
    ASSERT_TRUE(tutorial->finishedTutorial());
    // The savegame flag is false and the tutorial finished both here and below, so the replay
    // state alone decides why this jump is ignored and the next one counts.
    tutorial->setIsReplaying(true);
    post("JUMP");
    EXPECT_EQ(mission->currentCount(), 0);
    // Once finished and not replaying, counting resumes before the savegame flag is written.
    tutorial->setIsReplaying(false);
    post("JUMP");
    EXPECT_EQ(mission->currentCount(), 1);
}

TEST_F(MissionTest, TheToGoTextAppendsTheRoundedRemainder) {
    auto* mission = missionFrom<SimpleMission>({missionEntry(0, "SimpleMission", "JUMP", {10})});
    EXPECT_EQ(mission->description(), "Jump 10 times");
    // The remainder is added only once something has been counted: 10 - 3 leaves 7, while the
    // count of 0 above gave the plain text.
    mission->setCurrentCount(3.0f);
    EXPECT_EQ(mission->description(), "Jump 10 times (7 to go)");
    // 10 - 2.6 is 7.4, which reads as 7. Cutting the count down to 2 before subtracting would show
    // 8.
    mission->setCurrentCount(2.6f);
    EXPECT_EQ(mission->description(), "Jump 10 times (7 to go)");
}

TEST_F(MissionTest, ATargetOfOneReadsTheSingularTextWhereTheTableHasOne) {
    writeTexts({{"msn_0_start", "Hit %@ bullseyes"},
                {"msn_0_start_one", "Hit %@ bullseye"},
                {"msn_0_end", "Hit %@ bullseyes!"},
                {"msn_0_end_one", "Hit %@ bullseye!"},
                {"msn_1_start", "Jump %@ times"},
                {"msn_1_end", "Jumped %@ times"}});
    struct Case {
        int id, target;
        const char* description;
        const char* completed;
    };
    // Id 0 has texts ending in _one, which are used for target 1 but not for target 2. Id 1 has
    // none, so target 1 falls back to the plain text and reads "Jump 1 times".
    for (const Case& c :
         {Case{0, 1, "Hit 1 bullseye", "Hit 1 bullseye!"}, Case{0, 2, "Hit 2 bullseyes", "Hit 2 bullseyes!"},
          Case{1, 1, "Jump 1 times", "Jumped 1 times"}}) {
        MissionManager::setTableForTesting(
            missionTable({missionEntry(c.id, "SimpleMission", "JUMP", {c.target})}));
        // Removes the manager built for the previous case; the table set just above survives this
        // and is what the next instance is built from.
        MissionManager::destroySharedInstanceForTesting();
        auto* mission = dynamic_cast<SimpleMission*>(
            MissionManager::sharedMissionManager()->getMissionWithIdentifier(std::to_string(c.id)));
        ASSERT_TRUE(mission) << c.id;
        EXPECT_EQ(mission->description(), c.description) << "without a singular the text stays";
        EXPECT_EQ(mission->completedDescription(), c.completed);
    }
}

TEST_F(MissionTest, APlaceholderInATextIsFilledNeverUsedAsAFormat) {
    // In a printf format, %n writes through a pointer argument, and none is supplied here. Both
    // texts must therefore go through plain replacement.
    writeTexts({{"msn_0_start", "%s %n %@ %d"}, {"pauseMenu_toGo", "%n%s"}});
    auto* mission = missionFrom<SimpleMission>({missionEntry(0, "SimpleMission", "JUMP", {4})});
    // The target 4 replaces only the first %s; the %@ and %d after it stay as literal text.
    EXPECT_EQ(mission->description(), "4 %n %@ %d");
    mission->setCurrentCount(1);
    // One of four counted leaves 3. In the appended text the leading %n is passed over and kept,
    // and %s takes the 3.
    EXPECT_EQ(mission->description(), "4 %n %@ %d%n3");
}

TEST_F(MissionTest, ADeathMissionCountsHazardDeathsAndAFallResetsIt) {
    // The last argument names the event that resets the count. DIE_TRUE carries the kind of death
    // under "type", and the mission looks at that before it counts.
    auto* mission = missionFrom<DeathMission>({missionEntry(0, "DeathMission", "DIE_TRUE", {3}, "DIE_FALL")});
    post(events::DIE_TRUE, Dictionary::create({{"type", "DIE_APE"}}));
    EXPECT_EQ(mission->currentCount(), 1);
    post(events::DIE_TRUE, Dictionary::create({{"type", "DIE_ELECTRIC"}}));
    EXPECT_EQ(mission->currentCount(), 2);
    // A fall is not counted, and its own notification resets the progress.
    post(events::DIE_TRUE, Dictionary::create({{"type", "DIE_FALL"}}));
    EXPECT_EQ(mission->currentCount(), 2);
    post(events::DIE_FALL);
    EXPECT_EQ(mission->currentCount(), 0);
}

TEST_F(MissionTest, ACollectMissionAddsTheValueOfEachEvent) {
    auto* mission = missionFrom<SimpleMission>({missionEntry(0, "CollectMission", "COLLECT_COIN", {100})});
    // The event's "value" is added instead of 1: 60 + 30 = 90 stays below the target of 100, and
    // the last 10 reaches it exactly.
    post(events::COLLECT_COIN, Dictionary::create({{"value", 60}}));
    post(events::COLLECT_COIN, Dictionary::create({{"value", 30}}));
    EXPECT_FALSE(mission->isCompleted());
    post(events::COLLECT_COIN, Dictionary::create({{"value", 10}}));
    EXPECT_TRUE(mission->isCompleted());
}

TEST_F(MissionTest, AConsumableMissionCompletesOnItsConsumableOnly) {
    auto* mission =
        missionFrom<ConsumableMission>({missionEntry(0, "ConsumableMission", "USE_CONSUMABLE", {"Magnet"})});
    ASSERT_TRUE(mission);
    // The target here is a name instead of a number, and it fills the same placeholder in the
    // fixture's jump text.
    EXPECT_EQ(mission->description(), "Jump Magnet times");
    // The name under "consumable" has to equal the target from the table, so using a Boost leaves
    // the mission open.
    post(events::USE_CONSUMABLE, Dictionary::create({{"consumable", "Boost"}}));
    EXPECT_FALSE(mission->isCompleted());
    post(events::USE_CONSUMABLE, Dictionary::create({{"consumable", "Magnet"}}));
    EXPECT_TRUE(mission->isCompleted());
}

TEST_F(MissionTest, TravelMissionsMeasureOnlyTheirWayOfTravel) {
    struct Case {
        const char* event;
        float expected;
    };
    // Air 0..10, lift 10..25, air 25..30.
    for (const Case& c : {Case{"TRAVEL_LIFT", 15}, Case{"TRAVEL_AIR", 15}, Case{"TRAVEL_TOTAL", 30}}) {
        SCOPED_TRACE(c.event);
        // The manager and the savegame are both renewed, so the count of one case cannot carry
        // over into the next.
        MissionManager::destroySharedInstanceForTesting();
        freshSavegame();
        auto* mission = missionFrom<TravelMission>({missionEntry(0, "TravelMission", c.event, {1000})});
        ASSERT_TRUE(mission);
        // Type 0 is travel through the air and type 1 travel on a lift; the second argument is the
        // distance at which the change happens. Updates take the absolute distance of the run, not
        // the step since the last call.
        mission->travelTypeChangedTo(0, 0);
        mission->updateDistanceTravelled(10);
        mission->travelTypeChangedTo(1, 10);
        mission->updateDistanceTravelled(25);
        mission->travelTypeChangedTo(0, 25);
        mission->updateDistanceTravelled(30);
        EXPECT_FLOAT_EQ(mission->currentCount(), c.expected);
    }
}

TEST_F(MissionTest, ATravelMissionStopsCountingOnceCompleted) {
    auto* mission = missionFrom<TravelMission>({missionEntry(0, "TravelMission", "TRAVEL_TOTAL", {20})});
    mission->travelTypeChangedTo(1, 0);
    // A single update may jump past the target: 25 against 20 completes the mission, and
    // completion also ends its counting.
    mission->updateDistanceTravelled(25);
    EXPECT_TRUE(mission->isCompleted());
    EXPECT_FALSE(mission->isCounting());
}

TEST_F(MissionTest, ASingleRunDistanceCountsNothingAfterItsRunEndedUntilTheNextRunStarts) {
    writeTexts({{"msn_0_start", "Run %@ m in a single run"}, {"msn_0_end", "Ran %@ m"}});
    auto* mission = missionFrom<TravelMission>(
        {missionEntry(0, "TravelMission", "TRAVEL_TOTAL", {300}, events::END_RUN)});
    ASSERT_TRUE(mission);
    for (float end : {30.1f, 109.4f, 53.0f}) {
        SCOPED_TRACE(end);
        // Opens counting for one run. END_RUN, named as the reset event in the entry, sets the
        // count to 0 and closes counting until this is called again, which is why the later
        // updates in this loop body add nothing.
        mission->prepareForGameStart();
        mission->travelTypeChangedTo(1, 0);
        mission->updateDistanceTravelled(end - 2);
        // Only whole units count: for an end of 30.1 the distance is 28.1, which counts as 28 and
        // leaves 272 to go.
        EXPECT_EQ(mission->description(),
                  "Run 300 m in a single run (" + std::to_string(300 - int(end - 2)) + " to go)");
        mission->updateDistanceTravelled(end);
        post(events::END_RUN);
        // The run still ticks while the results come: the runner falls on, lands, is carried.
        mission->travelTypeChangedTo(0, end + 0.02f);
        mission->updateDistanceTravelled(end + 0.05f);
        mission->travelTypeChangedTo(1, end + 0.05f);
        mission->updateDistanceTravelled(end + 0.4f);
        EXPECT_EQ(mission->currentCount(), 0);
        EXPECT_EQ(mission->description(), "Run 300 m in a single run") << "nothing to go after the run";
    }
    // The next run counts from its own start.
    mission->prepareForGameStart();
    mission->travelTypeChangedTo(1, 0);
    // 12.5 counts as 12 units, so 300 - 12 = 288 remain; nothing from the three earlier runs is
    // included.
    mission->updateDistanceTravelled(12.5f);
    EXPECT_EQ(mission->description(), "Run 300 m in a single run (288 to go)");
}

TEST_F(MissionTest, ADistanceSavedAtCloseReadsTheSameAfterTheNextLaunch) {
    writeTexts({{"msn_0_start", "Ride towers and lifts for %@ m"}, {"msn_0_end", "Rode %@ m"}});
    // Fractions of a unit that a close mid-run can leave, on both sides of a half.
    for (float ridden : {43.2f, 43.7f, 0.6f, 99.6f}) {
        SCOPED_TRACE(ridden);
        MissionManager::destroySharedInstanceForTesting();
        freshSavegame();
        auto* mission = missionFrom<TravelMission>({missionEntry(0, "TravelMission", "TRAVEL_LIFT", {100})});
        ASSERT_TRUE(mission);
        mission->prepareForGameStart();
        mission->travelTypeChangedTo(1, 0);
        // Whole units are counted, so 43.2 and 43.7 both give 43 and 0.6 gives 0. 99.6 must stay
        // at 99: rounding it up to 100 on saving would complete the mission at the next launch.
        mission->updateDistanceTravelled(ridden);
        // The text and the count are copied now, so that the comparison after the relaunch does
        // not need the old mission.
        const std::string before = mission->description();
        const float counted = mission->currentCount();
        EXPECT_FALSE(mission->isCompleted());
        // The window closes mid-run: the missions are saved and the process ends.
        MissionManager::sharedMissionManager()->save();
        MissionManager::destroySharedInstanceForTesting();
        // The savegame instance goes as well, after the save, so the relaunched mission has to
        // take its progress from what was stored and not from memory.
        Savegame::destroySharedInstanceForTesting();
        auto* relaunched = dynamic_cast<TravelMission*>(
            MissionManager::sharedMissionManager()->getMissionWithIdentifier("0"));
        ASSERT_TRUE(relaunched);
        EXPECT_EQ(relaunched->description(), before);
        EXPECT_EQ(relaunched->currentCount(), counted) << "counted once, neither lost nor gained";
        EXPECT_FALSE(relaunched->isCompleted());
    }
}

TEST_F(MissionTest, WholeUnitsCompleteAtTheTargetDistanceAndAResetDropsThePartOfAUnit) {
    auto* mission = missionFrom<TravelMission>(
        {missionEntry(0, "TravelMission", "TRAVEL_TOTAL", {10}, events::DOUBLE_JUMP)});
    mission->prepareForGameStart();
    mission->travelTypeChangedTo(1, 0);
    // Four units are counted and the remaining 0.75 waits for the next update. The reset has to
    // clear that part along with the count.
    mission->updateDistanceTravelled(4.75f);
    EXPECT_EQ(mission->currentCount(), 4);
    post(events::DOUBLE_JUMP);
    EXPECT_EQ(mission->currentCount(), 0);
    // 14.5 - 4.75 = 9.75 since the reset, counted as 9. Had the old 0.75 been kept, the sum would
    // be 10.5 and the mission would already be complete.
    mission->updateDistanceTravelled(14.5f);
    EXPECT_EQ(mission->currentCount(), 9) << "9.75 since the reset, the 0.75 before it gone";
    EXPECT_FALSE(mission->isCompleted());
    // 14.75 - 4.75 is exactly 10. Quarters are exact in binary floating point, so no rounding
    // error can shift this boundary.
    mission->updateDistanceTravelled(14.75f);
    EXPECT_TRUE(mission->isCompleted()) << "ten units travelled since the reset";
}

TEST_F(MissionTest, LevelsStartAtTheFirstThatExistsAndTheLastLevelHolds) {
    // Positions in the list are levels counted from 0. The 5 stands at position 1, so the mission
    // starts at level 1 with a target of 5.
    Ref<Dictionary> late = missionEntry(0, "SimpleMission", "JUMP", {"", 5});
    auto* mission = missionFrom<SimpleMission>({late});
    EXPECT_EQ(mission->currentLevel(), 1);
    EXPECT_EQ(mission->maxCount(), 5);

    MissionManager::destroySharedInstanceForTesting();
    freshSavegame();
    Ref<Dictionary> top = missionEntry(0, "SimpleMission", "JUMP", {"", "", "", "", 9});
    // Level 5 has its own key with a list of possible targets. This one offers no number, so level
    // 4 is the last.
    top->set("level_5", Value(Array::create({""})));
    mission = missionFrom<SimpleMission>({top});
    ASSERT_EQ(mission->currentLevel(), 4);
    // With no level above it, skipping and levelling up leaves the mission at level 4, still
    // visible, and activating it again asks for the same target of 9.
    mission->skip();
    mission->levelUp();
    EXPECT_EQ(mission->currentLevel(), 4);
    EXPECT_TRUE(mission->isOfLevel(4));
    EXPECT_TRUE(mission->canBeSeen());
    mission->activate();
    EXPECT_EQ(mission->maxCount(), 9);
}

TEST_F(MissionTest, LevelFiveDrawsItsTargetFromItsList) {
    Ref<Dictionary> entry = missionEntry(0, "SimpleMission", "JUMP", {"", "", "", "", 9});
    entry->set("level_5", Value(Array::create({"", 20, 30})));
    auto* mission = missionFrom<SimpleMission>({entry});
    // Only the numbers of the list become possible targets.
    EXPECT_EQ(mission->level5(), (std::vector<int>{20, 30}));
    mission->skip();
    mission->levelUp();
    EXPECT_EQ(mission->currentLevel(), 5);
    // Either number may be drawn, so the test accepts both and prints the value if it is neither.
    int target = mission->getValueForCurrentLevel();
    EXPECT_TRUE(target == 20 || target == 30) << target;
}
