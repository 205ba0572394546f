/*
 * Checks how the submitter reports progress and scores to the game service, keeps records per
 * player in an enciphered file, and recovers when that file is damaged. Tests raise progress with
 * jump() or a score event, then post "submitGameCenter", which stands for a screen switch and
 * makes the submitter save and report. The fake service answers at once, so results can be checked
 * right after the post. Player state is held in two places, the fake service and the Manager, and
 * tests that need a signed-in player set both before the submitter is made or through signIn().
 * File contents are read back through storedFile().
 */
#include "AchievementTestSupport.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "game/progression/achievements/LocalGameServiceView.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "orrery/nodes/CCScene.h"
#include "platform/system/Application.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// Every entry listens to an event of its own, "a" to "JUMP_a" for example, so the achievements of
// one table can be advanced independently.
Ref<Dictionary> countEntry(const std::string& name, int count, bool submitProgress) {
    return entry("SimpleCountAchievement", Dictionary::create({{"name", name},
                                                               {"event", "JUMP_" + name},
                                                               {"count", count},
                                                               {"submitProgress", submitProgress}}));
}

// The event name has to be built exactly as in countEntry(), otherwise the achievement hears
// nothing and its progress stays at zero.
void jump(const std::string& name, int times) {
    for (int i = 0; i < times; ++i)
        NotificationCenter::defaultCenter()->post("JUMP_" + name);
}
} // namespace

// Adds to the achievement fixture what the submitter's tests need: a change of player during the
// game, the file as stored, and the ids that were reported.
class SubmitterTest : public AchievementTest {
  protected:
    // Signs the service's player in, as the platform tells the game.
    void signIn(const std::string& player) {
        // The player has to be set before the notification goes out, since whoever handles it asks
        // the service who is signed in. Because the fake service completes its load at once, the
        // change of player is finished when this function returns.
        service.player = player;
        Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
        NotificationCenter::defaultCenter()->post(GameCenterService::kAuthenticationDidChange);
    }
    // The stored file, deciphered.
    Ref<Dictionary> storedFile() const {
        // Null means that no file can be read or that its root is not a dictionary; tests use it
        // to tell that nothing has been written yet. The file is read from disk at each call, so
        // an earlier result does not show later saves.
        std::optional<Value> read = EncipheredPropertyList::readFile(
            Paths::join(Paths::documents(), "achievement.plist_b_b"), CipherKeys::kDocumentsKey);
        return read && read->dictionary() ? Ref<Dictionary>(read->dictionary()) : nullptr;
    }
    // One id for each report in the order they were made, including failed attempts, because the
    // fake service notes a report before it decides whether to fail.
    std::vector<std::string> reportedIds() const {
        std::vector<std::string> ids;
        for (const auto& report : service.reports)
            ids.push_back(report.first);
        return ids;
    }
};

// Which progress is reported: above 0.5 % and either partial progress allowed or at least 99.5 %;
// hidden achievements only from 99 %.
TEST_F(SubmitterTest, OnlyProgressWorthShowingIsReported) {
    struct Case {
        const char* name;
        int count;
        int events;
        bool submitProgress;
        bool hidden;
        double reported; // percent, or -1 for none
    };
    // The shares in percent are 4 of 10 = 40, 4 of 1000 = 0.4, 6 of 1000 = 0.6, 2 of 2 = 100 and 9
    // of 10 = 90. So 0.4 falls below the lower limit and 0.6 passes it, 40 depends on the
    // permission for partial progress, and 90 is held back because a hidden achievement needs 99.
    const std::vector<Case> cases = {
        {"partialNotAllowed", 10, 4, false, false, -1},
        {"partialAllowed", 10, 4, true, false, 40},
        {"tiny", 1000, 4, true, false, -1},
        {"justAbove", 1000, 6, true, false, 0.6},
        {"complete", 2, 2, false, false, 100},
        {"hiddenPartial", 10, 9, true, true, -1},
        {"hiddenComplete", 2, 2, false, true, 100},
    };
    Ref<Dictionary> table = Dictionary::create();
    for (const Case& c : cases) {
        table->set(c.name, Value(countEntry(c.name, c.count, c.submitProgress)));
        // This mark alone has no effect: the fake service lists only achievements with a
        // percentage for the player, and sets the hidden flag on those it lists. Hence the zeros
        // entered below for the hidden ones.
        if (c.hidden) service.hidden.insert(idOf(c.name));
    }
    // The hidden ones are known to the service for this player.
    for (const Case& c : cases)
        if (c.hidden) service.percents["p1"][idOf(c.name)] = 0;
    // The player is signed in before the submitter is made, so it starts with a player present and
    // no records have to be taken over from the time before a sign-in.
    service.player = "p1";
    Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
    GKGameCenterSubmitter* submitter = makeSubmitter(table);
    for (const Case& c : cases)
        jump(c.name, c.events);
    post("submitGameCenter");
    for (const Case& c : cases) {
        auto found = std::find_if(service.reports.begin(), service.reports.end(),
                                  [&](const auto& report) { return report.first == idOf(c.name); });
        // A case without a report must also leave the submitted flag unset, so that the
        // achievement can still be reported once it has advanced further.
        if (c.reported < 0) {
            EXPECT_EQ(found, service.reports.end()) << c.name;
            EXPECT_FALSE(submitter->achievement(idOf(c.name))->isSubmited()) << c.name;
        } else {
            ASSERT_NE(found, service.reports.end()) << c.name;
            // A small tolerance is needed because shares such as 6 / 1000 have no exact binary
            // form.
            EXPECT_NEAR(found->second, c.reported, 1e-4) << c.name;
            EXPECT_TRUE(submitter->achievement(idOf(c.name))->isSubmited()) << c.name;
        }
    }
    // Once the service has taken it, it is not reported again.
    service.reports.clear();
    post("submitGameCenter");
    for (const std::string& id : reportedIds())
        EXPECT_NE(id, idOf("complete"));
    EXPECT_EQ(std::count(reportedIds().begin(), reportedIds().end(), idOf("complete")), 0);
}

TEST_F(SubmitterTest, AFailedReportIsTriedAgainAtTheNextSwitch) {
    service.player = "p1";
    Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
    // One achievement with a target of one and one leaderboard, so that the sizes of the two lists
    // below count the attempts for each directly.
    GKGameCenterSubmitter* submitter = makeSubmitter(
        Dictionary::create({{"a", Value(countEntry("a", 1, false))}}),
        Array::create({Value(Dictionary::create({{"leaderboardId", "far"}, {"event", "TRAVEL_TOTAL"}}))}));
    jump("a", 1);
    post("TRAVEL_TOTAL", value(300));
    // The fake service notes every attempt even when it fails, so the lists grow to one here while
    // both submitted flags stay unset.
    service.failReports = true;
    post("submitGameCenter");
    EXPECT_EQ(service.reports.size(), 1u);
    EXPECT_EQ(service.scores.size(), 1u);
    EXPECT_FALSE(submitter->achievement(idOf("a"))->isSubmited());
    EXPECT_FALSE(submitter->score(idOf("far"))->isSubmitted());
    // The retry makes two attempts each and sets the flags; the third switch must then leave both
    // lists at two, which shows that an accepted report ends the retries.
    service.failReports = false;
    post("submitGameCenter");
    EXPECT_EQ(service.reports.size(), 2u);
    EXPECT_EQ(service.scores.size(), 2u);
    EXPECT_TRUE(submitter->achievement(idOf("a"))->isSubmited());
    EXPECT_TRUE(submitter->score(idOf("far"))->isSubmitted());
    post("submitGameCenter");
    EXPECT_EQ(service.reports.size(), 2u);
    EXPECT_EQ(service.scores.size(), 2u);
}

// The leaderboard "quiet" names no event. It still gets a score record, but nothing ever raises
// it, so one switch after a score for "far" makes one report and not two.
TEST_F(SubmitterTest, ABestScoreOnlyRisesAndIsReportedAtTheNextSwitch) {
    service.player = "p1";
    Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
    GKGameCenterSubmitter* submitter = makeSubmitter(
        Dictionary::create(),
        Array::create({Value(Dictionary::create({{"leaderboardId", "far"}, {"event", "TRAVEL_TOTAL"}})),
                       Value(Dictionary::create({{"leaderboardId", "quiet"}}))}));
    GKPersistentScore* far = submitter->score(idOf("far"));
    ASSERT_TRUE(far);
    ASSERT_TRUE(submitter->score(idOf("quiet")));
    post("TRAVEL_TOTAL", value(1500));
    // 1200 is below the 1500 already held and is dropped; the later 1800 is above it and replaces
    // it. Two events before one switch lead to one report with the best value.
    post("TRAVEL_TOTAL", value(1200));
    EXPECT_EQ(far->currentScore(), 1500);
    post("submitGameCenter");
    ASSERT_EQ(service.scores.size(), 1u);
    EXPECT_EQ(service.scores[0], std::make_pair(idOf("far"), int64_t(1500)));
    // A new best has to clear the effect of the earlier submission, or the next switch would not
    // report 1800.
    post("TRAVEL_TOTAL", value(1800));
    EXPECT_EQ(far->currentScore(), 1800);
    post("submitGameCenter");
    ASSERT_EQ(service.scores.size(), 2u);
    EXPECT_EQ(service.scores[1].second, 1800);
    LogCapture log;
    // A null id is answered with null and a log line.
    EXPECT_FALSE(submitter->getActiveLeaderboardData(nullptr));
    EXPECT_TRUE(log.contains("ERROR!! leaderboard id should not be nil"));
}

TEST_F(SubmitterTest, ProgressBeforeAnySignInBecomesTheFirstPlayersAndEachPlayerKeepsTheirOwn) {
    Ref<Dictionary> table = Dictionary::create({{"a", Value(countEntry("a", 10, true))}});
    GKGameCenterSubmitter* submitter = makeSubmitter(table);
    // Counted while nobody is signed in, so these three events are filed under the submitter's
    // placeholder player.
    jump("a", 3);
    // Leaving the foreground is a moment of saving too, so the file exists although no screen
    // switch has taken place.
    post(UIApplicationWillResignActiveNotification);
    EXPECT_TRUE(service.reports.empty()) << "nothing is reported without a player";
    Ref<Dictionary> file = storedFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->stringForKey("lastPlayer"), "__++GCSubmitterNoLogin++__");
    // The file nests its records: "achData" holds a dictionary for each player id, that one holds
    // a record for each achievement id, and the record holds the state, here the count of 3.
    EXPECT_EQ(file->dictionaryForKey("achData")
                  ->dictionaryForKey("__++GCSubmitterNoLogin++__")
                  ->dictionaryForKey(idOf("a"))
                  ->intForKey("currentCount"),
              3);

    // The count moves over with the progress: the 3 events from before the sign-in and the 2 that
    // follow make 5 of 10, stored as 5 and reported as 50 percent.
    signIn("first");
    EXPECT_EQ(submitter->lastPlayerId(), "first");
    EXPECT_FLOAT_EQ(submitter->achievement(idOf("a"))->progress(), 0.3f) << "taken over by the first player";
    jump("a", 2);
    post("submitGameCenter");
    file = storedFile();
    EXPECT_EQ(
        file->dictionaryForKey("achData")->dictionaryForKey("first")->dictionaryForKey(idOf("a"))->intForKey(
            "currentCount"),
        5);
    EXPECT_NEAR(service.percents["first"][idOf("a")], 50, 1e-4);

    // Unlike the first sign-in, this one follows a real player, so nothing is handed on and the
    // count begins at zero.
    signIn("second");
    EXPECT_EQ(submitter->lastPlayerId(), "second");
    EXPECT_EQ(submitter->achievement(idOf("a"))->progress(), 0)
        << "the second player starts with their own records";
    jump("a", 1);
    post("submitGameCenter");
    file = storedFile();
    // A plain pointer into `file`, good only as long as `file` is kept and not assigned again.
    Dictionary* players = file->dictionaryForKey("achData");
    // Saving for the second player must leave the first player's record as it was: 5 for "first"
    // beside 1 for "second".
    EXPECT_EQ(players->dictionaryForKey("first")->dictionaryForKey(idOf("a"))->intForKey("currentCount"), 5);
    EXPECT_EQ(players->dictionaryForKey("second")->dictionaryForKey(idOf("a"))->intForKey("currentCount"), 1);
    EXPECT_EQ(file->stringForKey("lastPlayer"), "second");

    // The next start finds the file and the last player's records.
    submitter = restart();
    // The 0.1 is the second player's 1 of 10. A value of 0.5 would mean that the first player's
    // records had been loaded.
    EXPECT_EQ(submitter->lastPlayerId(), "second");
    EXPECT_FLOAT_EQ(submitter->achievement(idOf("a"))->progress(), 0.1f);
    // A failed load of the player's achievements at a change leaves everything as it was.
    service.failLoads = true;
    signIn("third");
    EXPECT_EQ(submitter->lastPlayerId(), "second");
}

TEST_F(SubmitterTest, WithoutTheGameServiceAchievementsCountAndAreSavedButNotShownOrReported) {
    // The platform answers that it has no game service.
    Manager::sharedManager()->localPlayerAuthenticationFinished(GameCenterLocalPlayer::kErrorNotSupported);
    // The submitter is made after this answer, because whether it observes the screen switch
    // depends on it. The Manager lives on after the test; the SetUp of the next one calls
    // initGameCenter() if the service still counts as not possible.
    ASSERT_FALSE(Manager::sharedManager()->isGameCenterPossible());
    GKGameCenterSubmitter* submitter =
        makeSubmitter(Dictionary::create({{"a", Value(countEntry("a", 2, true))}}));
    jump("a", 2);
    EXPECT_TRUE(submitter->achievement(idOf("a"))->isComplete());
    EXPECT_EQ(popupsShowing(), 0u);
    post("submitGameCenter");
    // No file yet shows that the post above had no effect. The save comes with the termination
    // notice below, so progress is kept even without the service.
    EXPECT_FALSE(storedFile()) << "the screen switch is not observed";
    post(UIApplicationWillTerminateNotification);
    ASSERT_TRUE(storedFile());
    EXPECT_TRUE(service.reports.empty());
}

TEST_F(SubmitterTest, ADamagedFileIsKeptAsideAndTheAchievementsStartEmpty) {
    std::string stored = Paths::join(Paths::documents(), "achievement.plist_b_b");
    // The directory may not exist yet, and the damaged file has to be in place before the
    // submitter is made, since it is read then.
    ASSERT_TRUE(Paths::createDirectories(Paths::documents()));
    // Each damaged file is kept, the second beside the first (".2.damaged"), never over it.
    const std::pair<std::string, std::string> damages[] = {
        {std::string("not a plist at all, just words"), ".damaged"},
        {std::string("00000012\0garbage!", 17), ".2.damaged"}};
    // The second text contains a zero byte, so its length of 17 is given: 8 digits, the zero byte
    // and 8 characters. Without the length the string would end at the zero byte. In the second
    // pass this text replaces the good file saved by the first, while the first kept copy still
    // lies beside it, which forces the ".2" name.
    for (const auto& [damage, suffix] : damages) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(stored, damage));
        LogCapture log;
        GKGameCenterSubmitter* submitter =
            makeSubmitter(Dictionary::create({{"a", Value(countEntry("a", 4, true))}}));
        EXPECT_TRUE(log.contains("cannot be read; kept as " + stored + suffix)) << damage;
        std::optional<std::string> kept = FileUtils::readTextFile(stored + suffix);
        // The kept copy must equal the damaged content exactly. The "(none)" merely stands in when
        // there is no copy, so that the failure message is readable.
        EXPECT_EQ(kept.value_or("(none)"), damage);
        EXPECT_EQ(submitter->lastPlayerId(), "__++GCSubmitterNoLogin++__");
        EXPECT_EQ(submitter->achievement(idOf("a"))->progress(), 0);
        // Progress made after the damage has to be savable, so one event and a save must give a
        // file that can be deciphered again.
        jump("a", 1);
        submitter->saveAchievementData();
        ASSERT_TRUE(storedFile()) << "a good file replaces the damaged one";
    }
    EXPECT_EQ(FileUtils::readTextFile(stored + ".damaged").value_or("(none)"), damages[0].first)
        << "the second damaged file never replaces the first copy";
}

// A file that reads but holds values of types the submitter never writes is damaged as well: it
// is kept aside, one line names it, the values that fit are read, and the file is written again
// without the others at once.
TEST_F(SubmitterTest, AFileWithValuesOfTheWrongTypeIsKeptAsideAndWhatFitsIsRead) {
    const std::string stored = Paths::join(Paths::documents(), "achievement.plist_b_b");
    const std::string noLogin = GKGameCenterSubmitter::kNoLoginPlayerId;
    ASSERT_TRUE(Paths::createDirectories(Paths::documents()));
    // Record "a" fits, with a flag and a count of 2. In "b" the flag is a number and the count is
    // text, and "c" is text where a record belongs. Each kind of mismatch can thus be checked by
    // itself below.
    Ref<Dictionary> records = Dictionary::create(
        {{idOf("a"), Value(Dictionary::create({{"complete", false}, {"currentCount", 2}}))},
         {idOf("b"), Value(Dictionary::create({{"complete", -1}, {"currentCount", "3"}}))},
         {idOf("c"), "not a record"}});
    // Wrong types are placed at the top level as well, in "leaderboardData" and "lastPlayer", so
    // the submitter must fall back to the placeholder player and still find that player's records.
    std::optional<Data> plist = PropertyList::write(
        Value(Dictionary::create({{"achData", Value(Dictionary::create({{noLogin, Value(records)}}))},
                                  {"leaderboardData", 3},
                                  {"lastPlayer", 7}})),
        PropertyList::Format::Binary);
    ASSERT_TRUE(plist);
    // Enciphered with the key the submitter reads with, so the file opens as a proper property
    // list and only the types of its values are wrong.
    std::optional<Data> damaged = EncipheredPropertyList::encipher(*plist, CipherKeys::kDocumentsKey);
    ASSERT_TRUE(damaged);
    ASSERT_TRUE(FileUtils::writeFileAtomically(stored, *damaged));

    // Started before the submitter is made, because the file is read and the line written during
    // its construction.
    LogCapture log;
    GKGameCenterSubmitter* submitter =
        makeSubmitter(Dictionary::create({{"a", Value(countEntry("a", 4, true))},
                                          {"b", Value(countEntry("b", 4, true))},
                                          {"c", Value(countEntry("c", 4, true))}}));
    EXPECT_TRUE(log.contains(LogLevel::Error, stored + " holds values of the wrong type")) << log.text();
    EXPECT_TRUE(log.contains("kept as " + stored + ".damaged")) << log.text();
    // The enciphered bytes are compared, so the copy must be the original file and not a newly
    // written version of it.
    EXPECT_EQ(FileUtils::readFile(stored + ".damaged"), damaged) << "the file as it was is kept";
    // 2 of 4 gives 0.5, so one bad record does not cost the player the good ones.
    EXPECT_FLOAT_EQ(submitter->achievement(idOf("a"))->progress(), 0.5f) << "what fits is read";
    EXPECT_FALSE(submitter->achievement(idOf("b"))->isComplete()) << "a number is not taken for a flag";
    EXPECT_EQ(submitter->achievement(idOf("b"))->progress(), 0);
    EXPECT_EQ(submitter->achievement(idOf("c"))->progress(), 0);
    EXPECT_EQ(submitter->lastPlayerId(), noLogin);

    // Written again at once without the wrong values, so that the next start reads it clean.
    Ref<Dictionary> file = storedFile();
    ASSERT_TRUE(file) << "the repaired file is written at once";
    Dictionary* mine = file->dictionaryForKey("achData")->dictionaryForKey(noLogin);
    ASSERT_TRUE(mine);
    // Repair works value by value: "a" keeps its count, "b" keeps a record but loses the count of
    // the wrong type, and "c", which was no record at all, is gone.
    EXPECT_EQ(mine->dictionaryForKey(idOf("a"))->intForKey("currentCount"), 2);
    EXPECT_FALSE(mine->dictionaryForKey(idOf("b"))->contains("currentCount"));
    EXPECT_FALSE(mine->contains(idOf("c")));
    // Cleared so that the following check sees only lines from the restart; the earlier lines
    // about the damage would make it fail.
    log.clear();
    submitter = restart();
    EXPECT_FALSE(log.contains("achievement.plist")) << log.text();
    EXPECT_FLOAT_EQ(submitter->achievement(idOf("a"))->progress(), 0.5f);
}

TEST_F(SubmitterTest, ResettingForgetsThePlayersAchievementsButNotTheirScores) {
    service.player = "p1";
    Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
    GKGameCenterSubmitter* submitter = makeSubmitter(
        Dictionary::create({{"a", Value(countEntry("a", 4, true))}}),
        Array::create({Value(Dictionary::create({{"leaderboardId", "far"}, {"event", "TRAVEL_TOTAL"}}))}));
    // Three of four events and a score of 50 are saved and reported first, so that the file holds
    // something for the reset to remove.
    jump("a", 3);
    post("TRAVEL_TOTAL", value(50));
    post("submitGameCenter");
    // The fake service clears the player's percentages and answers success at once, so the checks
    // can follow directly. No other save comes in between, so the zero count found in the file
    // below must have been written by the reset itself.
    submitter->resetAchievements();
    EXPECT_EQ(submitter->achievement(idOf("a"))->progress(), 0);
    EXPECT_EQ(submitter->score(idOf("far"))->currentScore(), 50);
    // The record stays in the file with its values set back, which is why it can be looked up by
    // id here without a check for null.
    EXPECT_FALSE(storedFile()
                     ->dictionaryForKey("achData")
                     ->dictionaryForKey("p1")
                     ->dictionaryForKey(idOf("a"))
                     ->boolForKey("complete"));
    EXPECT_EQ(storedFile()
                  ->dictionaryForKey("achData")
                  ->dictionaryForKey("p1")
                  ->dictionaryForKey(idOf("a"))
                  ->intForKey("currentCount"),
              0);
}

TEST_F(SubmitterTest, TheViewsShowWhatTheServiceHoldsAndCloseByTheirButton) {
    service.player = "p1";
    Manager::sharedManager()->setIsLocalPlayerAuthenticated(true);
    GKGameCenterSubmitter* submitter = makeSubmitter(
        Dictionary::create({{"a", Value(countEntry("a", 4, true))}, {"b", Value(countEntry("b", 4, true))}}),
        Array::create({Value(Dictionary::create({{"leaderboardId", "far"}, {"event", "TRAVEL_TOTAL"}}))}));
    Ref<CCScene> scene = CCScene::node();
    // A scene has to be running before a view is opened, because the view is added to it as a
    // child, as the parent check below shows.
    director->runWithScene(scene.get());
    frame();
    jump("a", 2);
    post("submitGameCenter");
    submitter->showAchievements();
    auto* shown = dynamic_cast<LocalGameServiceView*>(submitter->openView());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parent(), scene.get());
    // The rows alternate between title and percentage. 2 of 4 gives 50 %, and "b" is listed with 0
    // % although none of its events was posted.
    EXPECT_EQ(shown->rowTexts(), (std::vector<std::string>{"a", "50 %", "b", "0 %"}));
    submitter->showAllLeaderboards();
    // Fetched again because the leaderboards have taken the place of the achievements view; the
    // earlier pointer must not be used any more. One child in the scene confirms that the first
    // view was removed.
    shown = dynamic_cast<LocalGameServiceView*>(submitter->openView());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind(), LocalGameServiceView::Kind::Leaderboards);
    EXPECT_EQ(childCount(scene.get()), 1u) << "one view at a time";
    // Closing has to do two things: take the view out of the scene and make the submitter forget
    // it, so that openView() does not answer a closed view.
    shown->close();
    EXPECT_FALSE(submitter->openView());
    EXPECT_EQ(childCount(scene.get()), 0u);
    // Without a signed-in player there is no view.
    service.player.clear();
    submitter->showAchievements();
    EXPECT_FALSE(submitter->openView());
}
