/*
 * Checks how the analytics object turns sessions, play time and purchases into events and super
 * properties. It reads the game's figures from a host and writes the session number, play time and
 * cloud switches back to it; here a plain struct plays that host. A clock the tests move by hand
 * replaces the real one, so lengths come out exact. Cloud answers can switch single events off,
 * and the host's copy of them outlives the analytics object. The journal test reads the tracked
 * calls back from a file with one JSON object per line.
 */
#include "coins/AnalyticsMixpanel.h"
#include "foundation/storage/PropertyList.h"
#include "platform/standins/Journal.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace pello;

namespace {
// The setters write straight to the fields, so a test can read what was stored and can change a
// figure behind the analytics' back. cloud starts null, as for a game that has saved no switches
// yet.
struct Progress : AnalyticsHost {
    int sessionNumber() override { return sessions; }
    void setSessionNumber(int value) override { sessions = value; }
    int runCount() override { return runs; }
    float playTime() override { return seconds; }
    void setPlayTime(float value) override { seconds = value; }
    int playerLevel() override { return level; }
    int coinCount() override { return coins; }
    Ref<Dictionary> cloudPropertyData() override { return cloud; }
    void saveCloudPropertyData(Dictionary* data) override { cloud = data; }
    int sessions = 4, runs = 9, level = 3, coins = 120;
    float seconds = 5400;
    Ref<Dictionary> cloud;
};

class AnalyticsMixpanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AnalyticsMixpanel::setHost(&progress);
        // The lambda reads now at each call, so adding to now moves the clock for everything that
        // follows.
        AnalyticsMixpanel::setClockForTesting([this] { return now; });
        CloudProperties::setFactoryForTesting(&CloudProperties::makeLocal);
    }
    AnalyticsMixpanel* analytics() { return AnalyticsMixpanel::sharedAnalyticsMixpanel(); }
    std::vector<std::string> names() {
        std::vector<std::string> seen;
        for (const auto& event : analytics()->events())
            seen.push_back(event.name);
        return seen;
    }
    Progress progress;
    double now = 1000;
};
} // namespace

TEST_F(AnalyticsMixpanelTest, OneSessionPerActivationAndItsLengthAtBackground) {
    analytics()->startSession();
    now += 30;
    analytics()->startSession();
    // The first activation moved the count from 4 to 5; the second, 30 seconds later, found a
    // session open and changed nothing.
    EXPECT_EQ(progress.sessions, 5) << "two activations without a background: one session";
    now += 60;
    analytics()->endSession();
    ASSERT_EQ(names(), std::vector<std::string>{"Session"});
    Dictionary* length = analytics()->events()[0].properties.get();
    // The length runs from the first activation at 1000 to the background at 1090: 90 seconds, or
    // 1.5 minutes. Counting from the second activation would give 60.
    EXPECT_DOUBLE_EQ(length->doubleForKey("Session Time minutes"), 1.5);
    EXPECT_DOUBLE_EQ(length->doubleForKey("Session Time seconds"), 90);
    analytics()->endSession();
    EXPECT_EQ(names().size(), 1u) << "ending a session that never started sends nothing";
}

TEST_F(AnalyticsMixpanelTest, SuperPropertiesComeFromTheProgress) {
    analytics()->startSession();
    // Fetched once and read again after gameOver(): the figures have to change inside this same
    // dictionary, not in a new one.
    const Dictionary* properties = analytics()->superProperties();
    EXPECT_EQ(properties->intForKey("Session Count"), 5);
    EXPECT_EQ(properties->intForKey("Run Count"), 10) << "cloneCount + 1";
    // The host keeps seconds and the property is in hours: 5400 / 3600 = 1.5, and the 7200 set
    // below gives 2.0.
    EXPECT_DOUBLE_EQ(properties->doubleForKey("Play Time"), 1.5) << "hours";
    EXPECT_EQ(properties->intForKey("Player Level"), 3);
    EXPECT_EQ(properties->intForKey("Coin Count"), 120);
    progress.runs = 10;
    progress.seconds = 7200;
    // Changing the host's fields sends nothing by itself; this call is what has the super
    // properties take the new figures.
    analytics()->gameOver();
    EXPECT_EQ(properties->intForKey("Run Count"), 11);
    EXPECT_DOUBLE_EQ(properties->doubleForKey("Play Time"), 2.0);
}

TEST_F(AnalyticsMixpanelTest, PlayTimeCountsFromTheFirstBegin) {
    analytics()->endCountPlayTime();
    EXPECT_FLOAT_EQ(progress.seconds, 5400) << "no begin, nothing added";
    analytics()->beginCountPlayTime();
    now += 20;
    analytics()->beginCountPlayTime();
    now += 10;
    analytics()->endCountPlayTime();
    // Begun at 1000 and ended at 1030. The second begin at 1020 does not restart the count, so 30
    // seconds are added to 5400; a restart would have added only 10.
    EXPECT_FLOAT_EQ(progress.seconds, 5430);
    EXPECT_FALSE(analytics()->isCountingPlayTime());
}

TEST_F(AnalyticsMixpanelTest, CloudSwitchesTurnTheGamesEventsOffAndAreKept) {
    analytics()->boughtItem("Skip_FromGame", 50);
    ASSERT_EQ(names(), std::vector<std::string>{"Bought Item"});
    EXPECT_EQ(analytics()->events()[0].properties->stringForKey("Item Name"), "Skip_FromGame");
    // The price is passed to boughtItem() but does not appear in the event under this key.
    EXPECT_FALSE(analytics()->events()[0].properties->contains("cost"));
    // The keys are event names. One switch is a boolean false and the other a number 0, and both
    // have to turn their event off.
    analytics()->cloudPropertyService()->takeAnswer(
        Dictionary::create({{"Bought Item", false}, {"Level Up", 0}}).get());
    analytics()->boughtItem("Suit_FromShop_Neon", 900);
    progress.level = 4;
    analytics()->levelup();
    // Still only the first purchase: neither the second one nor the level-up was added. A
    // switched-off event does not stop the super properties from being brought up to date.
    EXPECT_EQ(names().size(), 1u);
    EXPECT_EQ(analytics()->superProperties()->intForKey("Player Level"), 4) << "still kept";
    ASSERT_TRUE(progress.cloud);
    // A new process starts from the saved switches.
    AnalyticsMixpanel::destroySharedInstanceForTesting();
    analytics()->levelup();
    // The new object starts with an empty list, so an empty list after levelup() shows that the
    // switch came back from progress.cloud.
    EXPECT_TRUE(names().empty());
    // A value the savegame cannot hold is refused where it comes in; the others of the answer apply.
    LogCapture log;
    // The length 6 is given because a text built from the bare literal would end at the NUL and
    // hold just "on". The good value beside it checks that one bad entry does not discard the
    // whole answer.
    analytics()->cloudPropertyService()->takeAnswer(
        Dictionary::create({{"Session", Value(std::string("on\0off", 6))}, {"Level Up", 1}}).get());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "the value of \"Session\" is a text holding a NUL character"))
        << log.text();
    ASSERT_TRUE(progress.cloud);
    // unstorable() answers a description of what cannot be stored, so empty means that the whole
    // dictionary can be written.
    EXPECT_TRUE(PropertyList::unstorable(Value(progress.cloud)).empty());
    EXPECT_EQ(progress.cloud->valueForKey("Level Up"), Value(1));
}

TEST_F(AnalyticsMixpanelTest, ClientJournalsEachCallWithTheSuperPropertiesAndNoToken) {
    TemporaryFolder folder;
    Journal::setFolder(folder.path());
    analytics()->startSession();
    analytics()->logEvent("CoinsService video finished", Dictionary::create({{"coins", 40}}).get());
    Journal::setFolder("");
    std::ifstream file(folder.path() + "/analytics.jsonl");
    std::string line, last;
    // Every line is searched for the token's key, while last ends up with the final line, which
    // belongs to the logEvent() call made after the session started.
    while (std::getline(file, line)) {
        EXPECT_EQ(line.find("analyticsToken"), std::string::npos);
        last = line;
    }
    // parse() throws on an empty text, so a journal without lines fails the test here.
    nlohmann::json tracked = nlohmann::json::parse(last);
    EXPECT_EQ(tracked["event"], "CoinsService video finished");
    EXPECT_EQ(tracked["properties"]["coins"], 40);
    EXPECT_EQ(tracked["superProperties"]["Coin Count"], 120);
}
