#include "cvutils/ABTester.h"

#include "MakerServicesFixture.h"
#include "cvutils/Internal.h"
#include "foundation/UserDefaults.h"
#include "platform/Application.h"

using namespace pello;

namespace {
const char* kPath = "ab_testing/ab_testing.php";
}

class ABTesterTest : public MakerServicesFixture {
  protected:
    void post(const char* name) { NotificationCenter::defaultCenter()->post(name); }
    void answerTests(const std::string& values) {
        ASSERT_TRUE(
            server().setScenario(R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php",)"
                                 R"("json":{"new_test_values":)" +
                                 values + "}}]}"));
    }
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
    EXPECT_EQ(first["t"], nlohmann::json::object());
    EXPECT_EQ(first["device_id"], Internal::device());
    EXPECT_EQ(first["version"], "1.0.0");
    EXPECT_EQ(first["b"], "org.pellodrome.test");

    answerTests(R"({"ended-in":{"final_value":3},"ended-out":{"final_value":3}})");
    post(UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    struct Case {
        const char* test;
        int value;
        bool inTest;
    };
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
    ASSERT_TRUE(server().reset());
    ABTester::start();
    post(UIApplicationDidFinishLaunchingNotification);
    check();
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    nlohmann::json again = bodyOf(requestsTo(kPath).at(0));
    EXPECT_EQ(again["t"], (nlohmann::json{{"in", 1}, {"out", 1}, {"ended-in", 3}, {"ended-out", 3}}));
}

TEST_F(ABTesterTest, AReturnToTheForegroundDuringAnExchangeStartsNoSecondAndAFailureChangesNothing) {
    ABTester::start();
    ASSERT_TRUE(server().setScenario(
        R"({"answers":[{"host":"service","path":"ab_testing/ab_testing.php","delay":0.5,"body":"not json"}]})"));
    post(UIApplicationDidFinishLaunchingNotification);
    EXPECT_TRUE(tester()->isUpdating());
    post(UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(runUntil([this] { return !tester()->isUpdating(); }));
    EXPECT_EQ(requestsTo(kPath).size(), 1u);
    EXPECT_TRUE(tester()->allTests().empty());
}
