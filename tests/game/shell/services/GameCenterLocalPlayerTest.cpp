// The local game service: each player of this machine keeps their own achievements and best
// scores in the data folder, and the service answers the game as the platform's would.
#include "game/shell/ShellTestSupport.h"

#include "foundation/FileUtils.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/GameCenterService.h"
#include "support/LogCapture.h"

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
