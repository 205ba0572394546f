/*
 * Plays the application's life cycle to ABTester by posting its notifications, with a scripted
 * server giving the answers. In each test ABTester::start() comes first, then the launch
 * notification begins an exchange, and the event loop runs until the tester is no longer updating.
 * The foreground notification asks again and the background one saves the tests in UserDefaults.
 * The tests check the values handed to the game, what is reported back to the server, and that
 * failed or oversized answers leave both the kept tests and the savegame in order.
 */
#include "cvutils/ABTester.h"

#include "MakerServicesFixture.h"
#include "cvutils/Internal.h"
#include "cvutils/ServiceAnswers.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/system/Application.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace pello;

namespace {
const char* kPath = "ab_testing/ab_testing.php";
}

class ABTesterTest : public MakerServicesFixture {
  protected:
    void post(const char* name) { NotificationCenter::defaultCenter()->post(name); }
    // The text is spliced in unquoted, so it must itself be a JSON value. A failing ASSERT_TRUE
    // here leaves only this helper, not the test that called it.
    void answerTests(const std::string& values) {
        ASSERT_TRUE(
            server().setScenario(R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php",)"
                                 R"("json":{"new_test_values":)" +
                                 values + "}}]}"));
    }
    // Fetched at each use, so no pointer is held across ABTester::reset().
    ABTesterImpl* tester() { return ABTesterImpl::sharedABTesterImpl(); }
};

TEST_F(ABTesterTest, ValuesDefaultsAndFinalValuesAnswerAsTheyShouldAndSurviveARestart) {
    ABTester::start();
    answerTests(
        R"({"in":{"value":1},"out":{"default_value":1},"ended-in":{"value":4},"ended-out":{"default_value":4},)"
        R"("odd":{"value":"x"},"list":[1]})");
    post(UIApplicationDidFinishLaunchingNotification);
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    std::vector<nlohmann::json> requests = requestsTo(kPath);
    ASSERT_EQ(requests.size(), 1u);
    nlohmann::json first = bodyOf(requests[0]);
    EXPECT_EQ(requests[0]["scheme"], "https");
    // Nothing has been learned yet, so the first exchange reports an empty object.
    EXPECT_EQ(first["t"], nlohmann::json::object());
    EXPECT_EQ(first["device_id"], Internal::device());
    EXPECT_EQ(first["version"], "1.0.0");
    EXPECT_EQ(first["b"], "org.pellodrome.test");

    // This answer leaves out "in" and "out", which must keep what the first one gave them; the two
    // others get a final value of 3 in place of their 4.
    answerTests(R"({"ended-in":{"final_value":3},"ended-out":{"final_value":3}})");
    post(UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    struct Case {
        const char* test;
        int value;
        bool inTest;
    };
    // -7 is the caller's own default and is never served, so getting it back proves that no test
    // value was used. "out" has a served default of 1 and still gives -7, and "ended-out" does the
    // same after its final 3. "ended-in" moves from 4 to 3 and still counts as in the test. "odd"
    // came with a text for its value and behaves like a name never heard of.
    const Case cases[] = {{"in", 1, true},          {"out", -7, false}, {"ended-in", 3, true},
                          {"ended-out", -7, false}, {"odd", -7, false}, {"unknown", -7, false}};
    auto check = [&] {
        for (const Case& c : cases) {
            EXPECT_EQ(ABTester::getValueForTest(c.test, -7), c.value) << c.test;
            EXPECT_EQ(ABTester::isInTest(c.test), c.inTest) << c.test;
        }
    };
    check();
    post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_NE(UserDefaults::standard()->objectForKey("AB_TESTING_TESTS").dictionary(), nullptr);

    // A new process: the saved tests answer before any exchange, and go back in "t".
    ABTester::reset();
    // Clears the recorded requests too, so at(0) below is the first request after the restart.
    ASSERT_TRUE(server().reset());
    ABTester::start();
    post(UIApplicationDidFinishLaunchingNotification);
    // Checked before the loop runs again, so these answers can come only from the saved tests.
    check();
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    nlohmann::json again = bodyOf(requestsTo(kPath).at(0));
    // The report differs from what the game is told: "out" and "ended-out" go back with 1 and 3,
    // although getValueForTest answers the caller's default for both. "odd" and "list" were not
    // kept and are missing.
    EXPECT_EQ(again["t"], (nlohmann::json{{"in", 1}, {"out", 1}, {"ended-in", 3}, {"ended-out", 3}}));
}

TEST_F(ABTesterTest, AReturnToTheForegroundDuringAnExchangeStartsNoSecondAndAFailureChangesNothing) {
    ABTester::start();
    ASSERT_TRUE(server().setScenario(
        R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php","delay":0.5,"body":"not json"}]})"));
    post(UIApplicationDidFinishLaunchingNotification);
    // The delayed answer keeps the exchange open here; without that, the foreground notification
    // would find nothing to collide with.
    EXPECT_TRUE(tester()->isUpdating());
    post(UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    EXPECT_EQ(requestsTo(kPath).size(), 1u);
    EXPECT_TRUE(tester()->allTests().empty());
}

TEST_F(ABTesterTest, HostileAnswersAddNothingBeyondTheBoundsAndTheSavegameStaysWhole) {
    struct Case {
        const char* name;
        std::string answer; // a scenario answer's fields
        std::size_t testsKept;
        const char* logged;
    };
    // Each answer is meant to be stopped by a different bound. 20,000 names of 1000 bytes come to
    // 20 million bytes and fail on size, while 500 of them get past that check and fail on the
    // length of the names. Of 5,000 short names the first 256 stay, and of the three names in the
    // last case only "ok" does.
    const Case cases[] = {
        {"nested 40,000 deep", R"("generate":{"nested":40000,"key":"new_test_values"})", 0,
         "nests deeper than 128 levels"},
        {"20,000 tests with 1000-byte names", R"("generate":{"abTests":20000,"nameLength":1000})", 0,
         "answer too large"},
        {"500 tests with 1000-byte names", R"("generate":{"abTests":500,"nameLength":1000})", 0,
         "names longer than 128 bytes"},
        {"5,000 tests with short names", R"("generate":{"abTests":5000,"nameLength":16})",
         ABAnswer::kMaximumTests, "beyond the first 256"},
        {"an error status with a well-formed body",
         R"("status":500,"json":{"new_test_values":{"a":{"value":1}}})", 0, "answered HTTP status 500"},
        // Cut at the NUL both would be one test "a".
        {"names holding a NUL",
         R"("json":{"new_test_values":{"a\u0000b":{"value":1},"a\u0000c":{"value":2},"ok":{"value":3}}})", 1,
         "2 tests with names that cannot be saved (a text holding a NUL character); skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ABTester::reset();
        // Both the defaults in memory and the files on disk go, so no case sees what the one
        // before it saved. The coins are then written out before the answer arrives, to stand for
        // progress that must survive it.
        UserDefaults::resetStandard();
        std::filesystem::remove_all(Paths::userData());
        UserDefaults::standard()->setObject("coins", 12345);
        ASSERT_TRUE(UserDefaults::standard()->synchronize());
        ASSERT_TRUE(server().reset());
        ASSERT_TRUE(server().setScenario(
            R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php",)" + c.answer + "}]}"));
        LogCapture log;
        ABTester::start();
        post(UIApplicationDidFinishLaunchingNotification);
        ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
        EXPECT_EQ(tester()->allTests().size(), c.testsKept);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.logged)) << log.text();

        // A second answer of new names adds nothing past the bound either.
        if (c.testsKept == ABAnswer::kMaximumTests) {
            // These names have 20 bytes where the first had 16, so none can match a kept test;
            // with all 256 places taken, none of the 300 may enter.
            ASSERT_TRUE(
                server().setScenario(R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php",)"
                                     R"("generate":{"abTests":300,"nameLength":20}}]})"));
            post(UIApplicationWillEnterForegroundNotification);
            ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
            EXPECT_EQ(tester()->allTests().size(), ABAnswer::kMaximumTests);
        }

        post(UIApplicationDidEnterBackgroundNotification);
        // Asked before resetStandard(), while the object that did the saving is still the current
        // one.
        EXPECT_FALSE(UserDefaults::standard()->lastSaveFailed());
        UserDefaults::resetStandard(); // the next launch
        EXPECT_EQ(UserDefaults::standard()->integerForKey("coins"), 12345);
        Dictionary* saved = UserDefaults::standard()->objectForKey("AB_TESTING_TESTS").dictionary();
        // No saved dictionary at all is fine and counts as 0.
        EXPECT_LE(saved ? saved->count() : 0, ABAnswer::kMaximumTests);
        // "a" would turn up if a name were cut at its NUL, or if the body of the status 500 answer
        // were used.
        EXPECT_FALSE(saved && saved->contains("a"));
    }
}
