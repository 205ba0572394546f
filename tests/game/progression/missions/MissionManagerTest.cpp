/*
 * Exercises MissionManager through its shared instance, from the first draw of three active
 * missions to their completion, saving and replacement. A test usually passes a small table to
 * makeManager(), while a few let the manager find its own; remake() clears manager and savegame so
 * that loops start each case afresh. Results are read from the active missions, the posted events,
 * the pop-ups on the notification node and the captured log. What was really saved is checked on a
 * second Savegame created from the stored state, not on the shared one. The remote table is
 * fetched from a local server while the test itself drives the network and the main queue.
 */
#include "RunProgressionTestSupport.h"

#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/missions/ConsumableMission.h"
#include "game/progression/missions/MissionPopup.h"
#include "game/progression/missions/SimpleMission.h"
#include "game/shell/data/SavegameBlob.h"
#include "orrery/director/CCDirector.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Services.h"
#include "platform/system/MainQueue.h"
#include "support/LogCapture.h"
#include "support/MakerdServer.h"
#include "support/WaitUntil.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <set>
#include <thread>

using namespace pello;

namespace {
// Ten level-0 missions on seven events, three of them consumable, and two level-1 missions.
Ref<Dictionary> richTable() {
    // Missions 4 and 5 share an event, and 4, 5 and 9 are all consumable, so a draw has both a
    // repeated event and a surplus of consumables to avoid. An empty first target, as in 10 and
    // 11, means that there is none at level 0, so the mission begins at level 1.
    return missionTable({
        missionEntry(0, "SimpleMission", "JUMP", {3, 5}),
        missionEntry(1, "CollectMission", "COLLECT_COIN", {50, 100}),
        missionEntry(2, "DeathMission", "DIE_TRUE", {2, 4}, "DIE_FALL"),
        missionEntry(3, "TravelMission", "TRAVEL_LIFT", {100, 200}),
        missionEntry(4, "ConsumableMission", "USE_CONSUMABLE", {"Magnet", "Boost"}),
        missionEntry(5, "ConsumableMission", "USE_CONSUMABLE", {"Boost", "Magnet"}),
        missionEntry(6, "SimpleMission", "DOUBLE_JUMP", {5, 10}),
        missionEntry(7, "SimpleMission", "LAND_PERFECT", {3, 6}),
        missionEntry(8, "TravelMission", "TRAVEL_AIR", {50, 90}),
        missionEntry(9, "ConsumableMission", "USE_BOOST", {"Boost"}),
        missionEntry(10, "SimpleMission", "BULLSEYE", {"", 2}),
        missionEntry(11, "SimpleMission", "GRAZE_APE", {"", 4}),
    });
}

int consumableCount(const std::vector<Ref<MYMission>>& missions) {
    int count = 0;
    for (const Ref<MYMission>& mission : missions)
        count += mission->isConsumableKind() ? 1 : 0;
    return count;
}

// Repeated events fall together in the set, so a size of 3 for three missions proves that they all
// differ. A mission without a start event counts as an empty name.
std::set<std::string> startEvents(const std::vector<Ref<MYMission>>& missions) {
    std::set<std::string> events;
    for (const Ref<MYMission>& mission : missions)
        events.insert(mission->eventStart().value_or(""));
    return events;
}
} // namespace

class MissionManagerTest : public RunProgressionTest {
  protected:
    // The table is set first, because the manager takes it up when the shared instance is made.
    // For a second table in the same test, call remake() in between. The pointer returned belongs
    // to the shared instance.
    MissionManager* makeManager(Ref<Dictionary> table) {
        MissionManager::setTableForTesting(std::move(table));
        return MissionManager::sharedMissionManager();
    }
    // Pointers to the old manager or its missions are dead after this. The new savegame has no
    // selected missions, so the next manager has to draw.
    void remake() {
        MissionManager::destroySharedInstanceForTesting();
        freshSavegame();
    }
};

TEST_F(MissionManagerTest, AFreshSavegameDrawsThreeLevelZeroMissionsWithDifferentEventsAndSavesThem) {
    // The draw is random, so the rules are tried on 25 different seeds. The trace names the seed
    // of a failing draw, which makes it repeatable.
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        remake();
        // Seeded before the manager is made, since the draw uses these random numbers.
        Random::seed(seed);
        MissionManager* manager = makeManager(richTable());
        const auto& active = manager->getActiveMissions();
        ASSERT_EQ(active.size(), 3u);
        // Three different start events among three missions: no two active missions count the same
        // thing.
        EXPECT_EQ(startEvents(active).size(), 3u);
        EXPECT_LE(consumableCount(active), 1);
        for (const Ref<MYMission>& mission : active) {
            EXPECT_EQ(mission->currentLevel(), 0);
            EXPECT_TRUE(mission->isActive());
        }
        // Written at once: a savegame read from the stored state has the same three ids.
        Ref<Savegame> stored = Savegame::create();
        // Compared as sets, so it does not matter which mission sits in which of the three saved
        // places.
        std::set<int> saved{stored->selectedMission1Id(), stored->selectedMission2Id(),
                            stored->selectedMission3Id()};
        std::set<int> drawn;
        for (const Ref<MYMission>& mission : active)
            drawn.insert(mission->missionId());
        EXPECT_EQ(saved, drawn);
    }
}

TEST_F(MissionManagerTest, DrawingFromATableThatCannotSupplyThreeEndsWithFewerAndSaysSo) {
    struct Case {
        const char* name;
        Ref<Dictionary> table;
        std::size_t expected;
    };
    // With one event, the first mission drawn bars the second, which leaves 1. The three
    // consumables have different events, but a set takes at most one consumable, which again
    // leaves 1. An empty list and a table without a list both give 0.
    const Case cases[] = {
        {"one event only",
         missionTable(
             {missionEntry(0, "SimpleMission", "JUMP", {3}), missionEntry(1, "SimpleMission", "JUMP", {4})}),
         1},
        {"consumables only",
         missionTable({missionEntry(0, "ConsumableMission", "USE_BOOST", {"Boost"}),
                       missionEntry(1, "ConsumableMission", "USE_MAGNET", {"Magnet"}),
                       missionEntry(2, "ConsumableMission", "USE_REVIVE", {"Revive"})}),
         1},
        {"no missions", missionTable({}), 0},
        {"no list", Dictionary::create({{"other", 1}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remake();
        // The capture starts before the manager is made, because the lines looked for are written
        // while it loads and draws.
        LogCapture log;
        MissionManager* manager = makeManager(c.table);
        EXPECT_EQ(manager->getActiveMissions().size(), c.expected);
        EXPECT_TRUE(log.contains("Missions") || log.contains("MissionsList"));
    }
}

TEST_F(MissionManagerTest, WhenLevelZeroIsExhaustedTheDrawTakesLevelOneMissions) {
    // Only JUMP has a level-0 target; the other three missions start at level 1. The draw
    // therefore takes JUMP and fills the two places left from level 1, which gives the count of 2
    // below.
    MissionManager* manager = makeManager(missionTable({
        missionEntry(0, "SimpleMission", "JUMP", {3}),
        missionEntry(1, "SimpleMission", "DOUBLE_JUMP", {"", 2}),
        missionEntry(2, "SimpleMission", "BULLSEYE", {"", 2}),
        missionEntry(3, "SimpleMission", "LAND_PERFECT", {"", 2}),
    }));
    const auto& active = manager->getActiveMissions();
    ASSERT_EQ(active.size(), 3u);
    int levelOne = 0;
    for (const Ref<MYMission>& mission : active)
        levelOne += mission->currentLevel() == 1 ? 1 : 0;
    EXPECT_EQ(levelOne, 2);
}

TEST_F(MissionManagerTest, NewMissionsShareNoStartEventWithTheThreeTheyReplace) {
    MissionManager* manager = makeManager(richTable());
    // Copied before the skips and the new draw, since the list of active missions is about to be
    // replaced.
    std::set<std::string> old = startEvents(manager->getActiveMissions());
    for (int i = 0; i < 3; ++i)
        manager->skipActiveMissionWithIndex(i);
    // A skipped mission counts as completed here, so three skips finish the whole set and open the
    // way for a new one.
    EXPECT_TRUE(manager->allActiveMissionsCompleted());
    manager->fetchNewMissions();
    ASSERT_EQ(manager->getActiveMissions().size(), 3u);
    for (const std::string& event : startEvents(manager->getActiveMissions()))
        EXPECT_EQ(old.count(event), 0u) << event;
}

TEST_F(MissionManagerTest, ASavedIdTheTableNoLongerHasGivesANewSavedSet) {
    Savegame::sharedSavegame()->setSelectedMission1Id(0);
    Savegame::sharedSavegame()->setSelectedMission2Id(1);
    // Ids 0 and 1 are in richTable() but 77 is not; one unknown id is enough to call for a new
    // set.
    Savegame::sharedSavegame()->setSelectedMission3Id(77);
    LogCapture log;
    MissionManager* manager = makeManager(richTable());
    EXPECT_EQ(manager->getActiveMissions().size(), 3u);
    EXPECT_TRUE(log.contains("not in the table"));
    Ref<Savegame> stored = Savegame::create();
    EXPECT_NE(stored->selectedMission3Id(), 77);
    // An empty place reads as -1, so this shows that the new selection reached the stored state.
    EXPECT_NE(stored->selectedMission1Id(), -1);
}

TEST_F(MissionManagerTest, LoadingRestoresTheActiveMissionsWithoutPopupsOrCompletions) {
    MissionManager* manager = makeManager(richTable());
    std::set<int> ids;
    for (const Ref<MYMission>& mission : manager->getActiveMissions())
        ids.insert(mission->missionId());
    // One mission is skipped before saving, so that loading meets a finished mission and could
    // wrongly announce it again.
    manager->skipActiveMissionWithIndex(0);
    manager->save();
    MissionManager::destroySharedInstanceForTesting();
    // The skip has posted events of its own; they are dropped so that the counts below cover the
    // loading alone.
    posted.clear();
    manager = MissionManager::sharedMissionManager();
    std::set<int> loaded;
    for (const Ref<MYMission>& mission : manager->getActiveMissions())
        loaded.insert(mission->missionId());
    EXPECT_EQ(loaded, ids);
    EXPECT_EQ(count(events::MISSION_COMPLETE), 0);
    // The queue of the new manager is empty: restoring a finished mission brings up no banner.
    EXPECT_EQ(manager->viewsInQueue(), 0);
}

TEST_F(MissionManagerTest, ASkipShowsThePopupPostsUseSkipAndNoCompletion) {
    MissionManager* manager = makeManager(richTable());
    manager->skipActiveMissionWithIndex(1);
    // A skip sets both marks: the mission is completed, and it is remembered as skipped. The
    // missing MISSION_COMPLETE event and the unset last-run flag are what tell it from a mission
    // the player finished.
    EXPECT_TRUE(manager->getActiveMission(1)->isCompleted());
    EXPECT_TRUE(manager->getActiveMission(1)->wasSkipped());
    EXPECT_EQ(count(events::USE_SKIP), 1);
    EXPECT_EQ(count(events::MISSION_COMPLETE), 0);
    EXPECT_FALSE(Savegame::sharedSavegame()->missionCompletedInLastRun());
    EXPECT_EQ(manager->viewsInQueue(), 1);
    EXPECT_EQ(childCount(CCDirector::sharedDirector()->notificationNode()), 1u);
}

TEST_F(MissionManagerTest, TheBannerTextStandsOutOnItsCreamFrame) {
    MissionManager* manager = makeManager(richTable());
    manager->skipActiveMissionWithIndex(0);
    CCNode* notifications = CCDirector::sharedDirector()->notificationNode();
    // Asserted, not just expected, because the next step takes child 0.
    ASSERT_EQ(childCount(notifications), 1u);
    auto* popup = dynamic_cast<MissionPopup*>(notifications->children()->objectAtIndex(0));
    ASSERT_NE(popup, nullptr);
    // The frame's colour is written out here and not read from the pop-up, so a change of the
    // frame has to be repeated in this line.
    const ccColor3B cream{0xFF, 0xF8, 0xE7};
    EXPECT_GE(colourContrast(popup->label()->color(), cream), 4.5) << popup->label()->string();
}

TEST_F(MissionManagerTest, PopupsRiseOneAfterAnotherTwoPointOneSecondsApart) {
    MissionManager* manager = makeManager(richTable());
    CCNode* notifications = CCDirector::sharedDirector()->notificationNode();
    for (int i = 0; i < 3; ++i)
        manager->skipActiveMissionWithIndex(i);
    // A fourth completion finds the pool empty and makes a new pop-up.
    manager->showPopup(manager->getActiveMission(0));
    ASSERT_EQ(childCount(notifications), 4u);
    std::vector<MissionPopup*> popups;
    for (std::size_t i = 0; i < 4; ++i)
        popups.push_back(dynamic_cast<MissionPopup*>(notifications->children()->objectAtIndex(i)));
    // The resting place lies below the screen's lower edge, so y is negative there. A raised
    // pop-up stands exactly its own height above it.
    float bottom = popups[0]->position().y;
    float height = popups[0]->contentSize().height;
    EXPECT_LT(bottom, 0);
    frame(); // actions start on the first frame
    // One turn lasts 2.1 s: 0.3 s rising, 1.5 s held and 0.3 s sinking. Pop-up n, counted from 0,
    // starts at n × 2.1 s, so the second has not moved yet.
    play(0.3f);
    EXPECT_NEAR(popups[0]->position().y, bottom + height, 1.0f);
    EXPECT_NEAR(popups[1]->position().y, bottom, 0.01f);
    play(1.5f); // held up for 1.5 s
    EXPECT_NEAR(popups[0]->position().y, bottom + height, 1.0f);
    play(0.3f); // sinks, and the second starts at 2.1 s
    EXPECT_NEAR(popups[0]->position().y, bottom, 1.0f);
    // Now at 2.4 s: the second is fully up, while the third waits for 4.2 s.
    play(0.3f);
    EXPECT_NEAR(popups[1]->position().y, bottom + height, 1.0f);
    EXPECT_NEAR(popups[2]->position().y, bottom, 0.01f);
    // This reaches 2.4 + 6.3 = 8.7 s, past the end of the fourth turn at 4 × 2.1 = 8.4 s.
    play(2.1f * 3);
    EXPECT_EQ(childCount(notifications), 0u);
    // The pop-ups have left the notification node but are kept for reuse, the extra fourth one
    // included.
    EXPECT_EQ(manager->idlePopupCount(), 4u);
    EXPECT_EQ(manager->viewsInQueue(), 0);
}

TEST_F(MissionManagerTest, RestartResetsOnlyMissionsThatADeathResets) {
    // Three missions with different events fill the three places, so all are active and counting.
    // A target of 10 keeps the single event each receives from completing it. Only mission 0 names
    // DIE_TRUE as its last argument; mission 1 names DIE_FALL in the place before it.
    MissionManager* manager = makeManager(missionTable({
        missionEntry(0, "SimpleMission", "JUMP", {10}, "", "DIE_TRUE"),
        missionEntry(1, "SimpleMission", "DOUBLE_JUMP", {10}, "DIE_FALL"),
        missionEntry(2, "SimpleMission", "BULLSEYE", {10}),
    }));
    NotificationCenter* center = NotificationCenter::defaultCenter();
    for (const char* event : {"JUMP", "DOUBLE_JUMP", "BULLSEYE"})
        center->post(event);
    // Each count stands at 1 by now. The restart takes mission 0 back to 0 and leaves the other
    // two at 1.
    center->post(events::RESTART);
    EXPECT_EQ(dynamic_cast<SimpleMission*>(manager->getMissionWithIdentifier("0"))->currentCount(), 0);
    EXPECT_EQ(dynamic_cast<SimpleMission*>(manager->getMissionWithIdentifier("1"))->currentCount(), 1);
    EXPECT_EQ(dynamic_cast<SimpleMission*>(manager->getMissionWithIdentifier("2"))->currentCount(), 1);
}

TEST_F(MissionManagerTest, TheBundleTableIsReadAndADamagedOneIsReplacedByTheShippedMissions) {
    // Written before the shared manager is first asked for, as that is when the file is read.
    writeTable("MissionsList.plist", Value(richTable()));
    MissionManager* manager = MissionManager::sharedMissionManager();
    EXPECT_EQ(manager->missions().size(), 12u);
    EXPECT_EQ(manager->getActiveMissions().size(), 3u);
    // Unreadable, and readable with not one usable entry: without missions the results screen
    // would wait for ever on a level-up of none, and a new draw would replace the saved ones.
    struct Damage {
        const char* what;
        std::optional<Value> table; // none: bytes that are no table
    };
    const Damage damages[] = {
        {"unreadable", std::nullopt},
        {"no usable entry", Value(missionTable({missionEntry(0, "NoSuchMission", "JUMP", {3})}))},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Without a new manager the table read above would stay in use and the damaged file would
        // never be opened.
        remake();
        if (damage.table)
            writeTable("MissionsList.plist", *damage.table);
        else
            ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / "MissionsList.plist").string(),
                                                       std::string("junk")));
        LogCapture log;
        manager = MissionManager::sharedMissionManager();
        // A lower bound, because the shipped table may hold more missions than the twelve written
        // above.
        EXPECT_GE(manager->missions().size(), 12u) << "the shipped table's missions";
        EXPECT_EQ(manager->getActiveMissions().size(), 3u);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "MissionsList.plist")) << "one line names the file";
        EXPECT_TRUE(log.contains("built-in copy"));
    }
}

TEST_F(MissionManagerTest, AnEntryOfUnknownKindIsLeftOutWithALogLine) {
    LogCapture log;
    MissionManager* manager = makeManager(missionTable({
        missionEntry(0, "SimpleMission", "JUMP", {3}),
        missionEntry(1, "NoSuchMission", "DOUBLE_JUMP", {3}),
    }));
    // The unknown entry costs only itself: the JUMP mission beside it is still loaded.
    EXPECT_EQ(manager->missions().size(), 1u);
    EXPECT_TRUE(log.contains("NoSuchMission"));
}

TEST_F(MissionManagerTest, MissionsAreCompletedSkippedAndFirstActivatedByIdentifier) {
    MissionManager* manager = makeManager(richTable());
    ASSERT_TRUE(manager->activateInitMissions());
    std::vector<int> ids;
    for (const Ref<MYMission>& mission : manager->getActiveMissions())
        ids.push_back(mission->missionId());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2})) << "the table's first three, in its order";

    // Only events from here on are counted, whatever the first activation may have posted.
    posted.clear();
    const int viewsBefore = manager->viewsInQueue();
    // Mission 7 is not among the three active ones, so a mission can be completed by identifier
    // without being active.
    manager->completeMissionWithIdentifier("7");
    EXPECT_TRUE(manager->getMissionWithIdentifier("7")->isCompleted());
    EXPECT_FALSE(manager->getMissionWithIdentifier("7")->wasSkipped());
    EXPECT_GT(manager->viewsInQueue(), viewsBefore) << "its pop-up shows";
    // Unlike the completion above, this marks the mission as skipped and posts USE_SKIP.
    manager->skipMissionWithIdentifier("8");
    EXPECT_TRUE(manager->getMissionWithIdentifier("8")->wasSkipped());
    EXPECT_EQ(count(events::USE_SKIP), 1);

    const int viewsBeforeUnknown = manager->viewsInQueue();
    LogCapture log;
    manager->completeMissionWithIdentifier("99");
    manager->skipMissionWithIdentifier("99");
    EXPECT_TRUE(log.contains("no mission \"99\""));
    // Still the one from skipping mission 8; the unknown identifier has added none.
    EXPECT_EQ(count(events::USE_SKIP), 1);
    EXPECT_EQ(manager->viewsInQueue(), viewsBeforeUnknown) << "an unknown identifier changes nothing";

    remake();
    // A fresh manager with a one-mission table, for the case in which the first activation has to
    // report failure.
    manager = makeManager(missionTable({missionEntry(0, "SimpleMission", "JUMP", {3, 5})}));
    EXPECT_FALSE(manager->activateInitMissions()) << "one mission cannot fill three places";
}

// The game writes records beside three empty mission slots when a draw finds no mission (a mission
// table it could not read saves the records it keeps and no active mission): the next launch draws
// anew, and must keep the progress the records hold.
TEST_F(MissionManagerTest, RecordsBesideEmptyMissionSlotsKeepTheirProgress) {
    // Every mission of the table has a target at level 1.
    const int levels[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A record carries no id: its place in the array is the mission's identifier, so twelve
    // records cover missions 0 to 11 of richTable().
    Ref<Array> records = Array::create();
    for (int level : levels)
        records->add(Dictionary::create({{"currentCount", 0},
                                         {"currentLevel", level},
                                         {"nextAllowedPlayerLevel", 0},
                                         {"maxCount", -1},
                                         {"consumableName", "consumable"}}));
    // The dictionary names no selected missions, which is why all the places are empty when the
    // savegame is read. It is written as a binary property list and then enciphered, the form in
    // which the savegame is stored.
    std::optional<Data> plist = PropertyList::write(
        Value(Dictionary::create({{"missions", Value(records)}, {"showedTutorial", true}})),
        PropertyList::Format::Binary);
    ASSERT_TRUE(plist);
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, SavegameBlob::encipher(*plist));
    // The shared savegame is dropped after the new data is in place, so that the next access reads
    // that data and not the old object.
    Savegame::destroySharedInstanceForTesting();
    // Confirms the starting point: records are there, but no mission is selected, so the manager
    // has to draw.
    ASSERT_EQ(Savegame::sharedSavegame()->selectedMission1Id(), -1);

    MissionManager* manager = makeManager(richTable());
    for (int id = 0; id < int(std::size(levels)); ++id) {
        MYMission* mission = manager->getMissionWithIdentifier(std::to_string(id));
        ASSERT_TRUE(mission) << id;
        // The draw must not begin the missions again at level 0; each keeps the level of its
        // record, whether it was drawn or not.
        EXPECT_EQ(mission->currentLevel(), levels[id]) << "mission " << id;
    }
    EXPECT_EQ(manager->getActiveMissions().size(), 3u);
    // What the launch saved keeps the levels too.
    Ref<Savegame> stored = Savegame::create();
    // Read from a newly created Savegame, since the shared one could be right in memory while the
    // stored state had lost the levels.
    for (int id = 0; id < int(std::size(levels)); ++id)
        EXPECT_EQ(stored->getInfoForMissionWithId(id)->currentLevel(), levels[id]) << "mission " << id;
    EXPECT_NE(stored->selectedMission1Id(), -1);
}

// A developer's mission table from the loopback server's "development" host: a good table replaces
// the missions; a malformed, failed, oversized or plain-http one keeps them, with a log line.
TEST_F(MissionManagerTest, ARemoteTableReplacesTheMissionsOnlyWhenItIsSoundAndCameOverHttps) {
    MakerdServer& server = MakerdServer::shared();
    ASSERT_TRUE(server.isRunning()) << "makerd did not start (python3 and openssl are needed)";
    // The ids 20 to 23 do not occur in richTable(), so an active id tells which table it came
    // from.
    Ref<Dictionary> remote = missionTable({
        missionEntry(20, "SimpleMission", "JUMP", {3}),
        missionEntry(21, "CollectMission", "COLLECT_COIN", {50}),
        missionEntry(22, "SimpleMission", "DOUBLE_JUMP", {5}),
        missionEntry(23, "SimpleMission", "LAND_PERFECT", {3}),
    });
    std::optional<Data> xml = PropertyList::write(Value(remote), PropertyList::Format::XML);
    ASSERT_TRUE(xml);
    const std::string goodTable(xml->begin(), xml->end());
    // `scheme` goes into the server's address, `replaced` says whether the new table must win, and
    // `logged` is a piece of the line expected. The failed case carries a good table, so only its
    // status 500 can keep it out. The oversized body is one byte over the limit.
    struct Case {
        const char* name;
        nlohmann::json answer; // null: no answer set (the request must not even be sent)
        const char* scheme;
        bool replaced;
        const char* logged;
    } cases[] = {
        {"good", {{"status", 200}, {"body", goodTable}}, "https", true, "4 missions from the remote"},
        {"malformed", {{"status", 200}, {"malformed", true}}, "https", false, "not a property-list"},
        {"too few",
         {{"status", 200}, {"body", "<plist><dict><key>missions</key><array/></dict></plist>"}},
         "https",
         false,
         "fewer than 3"},
        {"failed", {{"status", 500}, {"body", goodTable}}, "https", false, "status 500"},
        {"oversized",
         {{"status", 200}, {"body", std::string(MissionManager::kRemoteTableLimit + 1, 'x')}},
         "https",
         false,
         "larger than"},
        {"plain http", nullptr, "http", false, "not HTTPS; refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remake();
        // Clears the answers and the request log of the case before, so that the check on the log
        // at the end sees this case alone.
        ASSERT_TRUE(server.reset());
        MissionManager* manager = makeManager(richTable());
        // Remembered so that a refused table can be shown to have left the active missions exactly
        // as they were.
        std::set<int> before;
        for (const Ref<MYMission>& mission : manager->getActiveMissions())
            before.insert(mission->missionId());
        ServicesFile file;
        // The server's own certificate authority is named here so that the client can verify its
        // HTTPS connection.
        file.caFile = server.caFile();
        file.hosts["development"] = server.url("development", "", c.scheme);
        Services::use(file);
        if (!c.answer.is_null()) {
            nlohmann::json answer = c.answer;
            // The server picks its answer by host and path, so both are added to what the case
            // describes.
            answer["host"] = "development";
            answer["path"] = "MissionsList.plist";
            ASSERT_TRUE(server.setScenario(nlohmann::json{{"answers", {answer}}}.dump()));
        }
        LogCapture log;
        // The return value says whether a fetch was started. For plain http it is false at once,
        // and the wait below then has nothing to wait for.
        EXPECT_EQ(manager->createMissionsFromDropbox(), std::string(c.scheme) == "https");
        // The limit only stops a broken run; nothing is timed.
        const auto fetched = [&] { return !manager->isFetchingRemoteTable(); };
        // The step function runs on this thread between checks: it moves the transfer along and
        // then delivers what has been queued for the main thread. Without both, the fetch would
        // not finish and the wait would run into its limit.
        EXPECT_TRUE(WaitUntil(fetched, std::chrono::seconds(30), [] {
            HttpClient::shared()->perform();
            MainQueue::pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        })) << "the remote table is still being fetched";
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        std::set<int> after;
        for (const Ref<MYMission>& mission : manager->getActiveMissions())
            after.insert(mission->missionId());
        if (c.replaced) {
            EXPECT_EQ(manager->missions().size(), 4u);
            // Asserted first, as the next check reads the first element of the set.
            ASSERT_EQ(after.size(), 3u);
            // The set is sorted, so its first id is the smallest; if that is at least 20, all
            // three are from the remote table.
            EXPECT_GE(*after.begin(), 20) << "the active missions come from the new table";
            Ref<Savegame> stored = Savegame::create();
            EXPECT_EQ(after.count(stored->selectedMission1Id()), 1u) << "and are saved";
        } else {
            EXPECT_EQ(manager->missions().size(), 12u);
            // The same three ids as before: a refused table does not even cause a new draw.
            EXPECT_EQ(after, before);
        }
        // For the answered cases the server must have seen the request, so the result did not come
        // from a fetch that never left. For plain http the log must stay without it.
        if (!c.answer.is_null())
            EXPECT_NE(server.requestLog().find("MissionsList.plist"), std::string::npos);
        else
            EXPECT_EQ(server.requestLog().find("MissionsList.plist"), std::string::npos);
    }
    // The services and the client are shared, so later tests would otherwise still be pointed at
    // this server.
    Services::resetForTesting();
    HttpClient::shared()->resetForTesting();
}
