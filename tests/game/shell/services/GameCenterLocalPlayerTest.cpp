// The local game service: each player of this machine keeps their own achievements and best
// scores in the data folder, and the service answers the game as the platform's would.
#include "game/shell/ShellTestSupport.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/GameCenterService.h"
#include "support/LogCapture.h"

#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace pello;

class GameCenterLocalPlayerTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        player()->reset();
    }
    void TearDown() override {
        player()->reset();
        ShellTest::TearDown();
    }
    static GameCenterLocalPlayer* player() { return GameCenterLocalPlayer::localPlayer(); }
    static std::map<std::string, double> loaded() {
        std::map<std::string, double> out;
        player()->loadAchievements([&](int error, const std::vector<Ref<GKAchievement>>& list) {
            EXPECT_EQ(error, 0);
            for (const Ref<GKAchievement>& each : list)
                out[each->identifier()] = each->percentComplete();
        });
        return out;
    }
};

TEST_F(GameCenterLocalPlayerTest, EachPlayerKeepsTheirOwnRecordsAcrossSignIns) {
    EXPECT_EQ(GameCenterService::current(), player()) << "the program's service is the local one";
    int changes = 0;
    NotificationCenter::defaultCenter()->addObserver(this, GameCenterService::kAuthenticationDidChange,
                                                     [&](const Notification&) { ++changes; });
    int error = -1;
    player()->submitAchievement("a", 10, [&](int e) { error = e; });
    EXPECT_EQ(error, GameCenterLocalPlayer::kErrorNotAuthenticated) << "nothing before sign-in";
    player()->signInAs("anna");
    EXPECT_EQ(changes, 1);
    player()->submitAchievement("a", 40, [&](int e) { error = e; });
    EXPECT_EQ(error, 0);
    player()->submitAchievement("a", 30, nullptr);
    player()->submitScore("far", 900, nullptr);
    player()->signInAs("ben");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(loaded().empty());
    EXPECT_EQ(player()->bestScore("far"), 0);
    player()->submitAchievement("a", 100, nullptr);

    // Read back as a new start of the program would.
    player()->reset();
    player()->signInAs("anna");
    EXPECT_EQ(loaded(), (std::map<std::string, double>{{"a", 40}}));
    EXPECT_EQ(player()->bestScore("far"), 900);
    player()->resetAchievements([&](int e) { error = e; });
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(loaded().empty());
    EXPECT_EQ(player()->bestScore("far"), 900) << "scores are not reset";
    player()->signInAs("ben");
    EXPECT_EQ(loaded(), (std::map<std::string, double>{{"a", 100}}));
    player()->signOut();
    EXPECT_FALSE(player()->isAuthenticated());
    EXPECT_EQ(changes, 5);
    // A name is a key of the store's file: one the file cannot hold signs nobody in.
    LogCapture log;
    player()->signInAs(std::string("eve\0", 4));
    EXPECT_FALSE(player()->isAuthenticated());
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "a player name that is a text holding a NUL character"));
}

TEST_F(GameCenterLocalPlayerTest, AStoreFromBeforePlayersHadSectionsBelongsToThisMachinesUser) {
    ASSERT_TRUE(Paths::createDirectories(Paths::userData()));
    writePlain(GameCenterLocalPlayer::storePath(),
               Value(Dictionary::create({{"achievements", Value(Dictionary::create({{"old", 75.0}}))},
                                         {"scores", Value(Dictionary::create({{"far", 321}}))}})));
    player()->authenticateWithCompletionHandler(nullptr);
    EXPECT_EQ(loaded(), (std::map<std::string, double>{{"old", 75}}));
    EXPECT_EQ(player()->bestScore("far"), 321);
    player()->signInAs("other");
    EXPECT_TRUE(loaded().empty());
}

TEST_F(GameCenterLocalPlayerTest, EveryDamagedStoreIsKeptAsideBesideTheEarlierOnes) {
    ASSERT_TRUE(Paths::createDirectories(Paths::userData()));
    const std::string path = GameCenterLocalPlayer::storePath();
    const std::string damages[] = {"first damaged store", "second damaged store"};
    for (const std::string& damage : damages) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, damage));
        player()->reset();
        player()->authenticateWithCompletionHandler(nullptr);
        EXPECT_TRUE(loaded().empty());
        EXPECT_TRUE(player()->reportScore("far", 5)) << "a fresh store is written in its place";
    }
    EXPECT_EQ(FileUtils::readTextFile(path + ".damaged").value_or("(none)"), damages[0]);
    EXPECT_EQ(FileUtils::readTextFile(path + ".2.damaged").value_or("(none)"), damages[1]);
}

// A store that reads but holds values of types the service never writes is damaged as well: it is
// kept aside with one line naming it, the records that fit stay, and it is written again without
// the others.
TEST_F(GameCenterLocalPlayerTest, AStoreWithValuesOfTheWrongTypeIsKeptAsideAndWhatFitsStays) {
    ASSERT_TRUE(Paths::createDirectories(Paths::userData()));
    const std::string path = GameCenterLocalPlayer::storePath();
    Ref<Dictionary> anna = Dictionary::create(
        {{"achievements", Value(Dictionary::create({{"kept", 40.0}, {"flag", true}, {"text", "75"}}))},
         {"scores", Value(Dictionary::create({{"far", 900}, {"near", 2.5}}))}});
    writePlain(path,
               Value(Dictionary::create(
                   {{"players", Value(Dictionary::create({{"anna", Value(anna)}, {"ben", "nobody"}}))}})));
    std::optional<std::string> damaged = FileUtils::readTextFile(path);
    ASSERT_TRUE(damaged);

    LogCapture log;
    player()->signInAs("anna");
    EXPECT_TRUE(log.contains(LogLevel::Warning, path + " holds values of the wrong type")) << log.text();
    EXPECT_TRUE(log.contains("kept as " + path + ".damaged")) << log.text();
    EXPECT_EQ(FileUtils::readTextFile(path + ".damaged"), damaged) << "the store as it was is kept";
    EXPECT_EQ(loaded(), (std::map<std::string, double>{{"kept", 40}}));
    EXPECT_EQ(player()->bestScore("far"), 900);
    EXPECT_FALSE(player()->scores()->contains("near"));

    // Written again at once, so that the next start reads it clean.
    log.clear();
    player()->reset();
    player()->signInAs("anna");
    EXPECT_FALSE(log.contains("GameCenter.plist")) << log.text();
    EXPECT_EQ(loaded(), (std::map<std::string, double>{{"kept", 40}}));
}

// Reports are written by the background writer, never in the caller's frame: a burst of them while
// the writer is busy lands as its last store, and a reader of the file sees that one.
TEST_F(GameCenterLocalPlayerTest, ReportsAreWrittenOffTheCallersThreadAndAReaderSeesTheLast) {
    const std::string path = GameCenterLocalPlayer::storePath();
    std::mutex mutex;
    std::vector<std::thread::id> writers;
    std::promise<void> reached;
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    FileUtils::setBeforeRenameHookForTesting([&](const std::string& renamed) {
        if (renamed != path) return true;
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            writers.push_back(std::this_thread::get_id());
            first = writers.size() == 1;
        }
        if (first) {
            reached.set_value();
            opened.wait();
        }
        return true;
    });
    player()->signInAs("anna");
    EXPECT_TRUE(player()->reportScore("far", 100));
    reached.get_future().wait(); // the first write is held in its rename: the next ones queue
    for (int64_t score : {200, 300, 400})
        EXPECT_TRUE(player()->reportScore("far", score));
    EXPECT_TRUE(player()->reportAchievement("a", 60));
    open.set_value();
    ASSERT_TRUE(FileWriteQueue::shared().flush());
    FileUtils::setBeforeRenameHookForTesting(nullptr);

    ASSERT_EQ(writers.size(), 2u) << "the burst behind the held write lands as one write";
    for (std::thread::id writer : writers)
        EXPECT_NE(writer, std::this_thread::get_id());
    std::optional<Value> stored = PropertyList::readFile(path);
    ASSERT_TRUE(stored && stored->dictionary());
    Dictionary* anna = stored->dictionary()->dictionaryForKey("players")->dictionaryForKey("anna");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->dictionaryForKey("scores")->integerForKey("far"), 400);
    EXPECT_EQ(anna->dictionaryForKey("achievements")->doubleForKey("a"), 60);

    // Without a flush, a new start that reads the store waits for the queued write of it.
    player()->reportScore("far", 500);
    player()->reset();
    player()->signInAs("anna");
    EXPECT_EQ(player()->bestScore("far"), 500);
}

// A write the disk refuses keeps the file as it was and is logged; the reports answer that the store
// is unavailable until a write lands again, which carries every record.
TEST_F(GameCenterLocalPlayerTest, AFailedWriteIsLoggedAndMadeGoodByTheNextOne) {
    const std::string path = GameCenterLocalPlayer::storePath();
    player()->signInAs("anna");
    ASSERT_TRUE(player()->reportScore("far", 100));
    ASSERT_TRUE(FileWriteQueue::shared().flush());

    LogCapture log;
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    EXPECT_TRUE(player()->reportScore("far", 200)) << "nothing known to have failed yet";
    EXPECT_FALSE(FileWriteQueue::shared().flush());
    EXPECT_TRUE(log.contains(LogLevel::Error, "Game service: cannot write " + path)) << log.text();
    int error = -1;
    player()->submitAchievement("a", 50, [&](int e) { error = e; });
    EXPECT_EQ(error, GameCenterLocalPlayer::kErrorStoreUnavailable);
    FileWriteQueue::shared().flush();
    FileUtils::setBeforeRenameHookForTesting(nullptr);

    player()->submitScore("far", 300, [&](int e) { error = e; });
    EXPECT_EQ(error, GameCenterLocalPlayer::kErrorStoreUnavailable) << "the last write failed";
    ASSERT_TRUE(FileWriteQueue::shared().flush());
    player()->submitScore("far", 350, [&](int e) { error = e; });
    EXPECT_EQ(error, GameCenterLocalPlayer::kErrorNone);
    player()->reset();
    player()->signInAs("anna");
    EXPECT_EQ(player()->bestScore("far"), 350);
    EXPECT_EQ(player()->achievementPercent("a"), 50) << "the failed report's record was written later";
}
