/*
 * Runs CVCPS, a holder of named properties with defaults that a server can change, against a
 * scripted server and a clock the tests move by hand. Properties are registered first; an
 * activation, a timed update or a forced update then sends their names, and the answer is checked
 * against each property's rule before a value changes. Results are seen through the posted
 * notifications, the values the service gives out and, in some tests, an in-memory store in place
 * of the real persistence.
 */
#include "cvutils/CVCPS.h"

#include "MakerServicesFixture.h"
#include "platform/system/Application.h"
#include "support/LogCapture.h"

#include <set>

using namespace pello;

namespace {
const char* kPropertiesPath = "properties/get_properties.php";

// Keeps what a service saved, and gives it back at the next creation.
class MemoryStore : public CVCPSPersistenceDelegate {
  public:
    // The service argument is ignored, so a store holds the data of one service only.
    Ref<Dictionary> loadDataForThisService(CVCPS*) override { return saved; }
    void saveData(Dictionary* data, CVCPS*) override {
        saved = Ref<Dictionary>(data);
        ++saves;
    }
    Ref<Dictionary> saved;
    int saves = 0;
};

// A set makes the comparison independent of the order in which the names were sent. The key must
// be present, since operator[] on a const nlohmann::json does not add a missing one.
std::set<std::string> namesOf(const nlohmann::json& body) {
    std::set<std::string> names;
    for (const auto& name : body["configuration-parameter"])
        names.insert(name.get<std::string>());
    return names;
}
} // namespace

class CVCPSTest : public MakerServicesFixture {
  protected:
    void activate() { NotificationCenter::defaultCenter()->post(UIApplicationDidBecomeActiveNotification); }
    // The json text goes in as it stands and may be anything valid, even an array. With times at 1
    // the answer serves a single request, so a test that asks again has to set a new one.
    void answerProperties(const std::string& json, double delay = 0, int times = 1) {
        ASSERT_TRUE(server().setScenario(
            R"({"answers":[{"host":"service","path":"properties/get_properties.php",)"
            R"("json":)" +
            json + R"(,"delay":)" + std::to_string(delay) + R"(,"times":)" + std::to_string(times) + "}]}"));
    }
};

// The two services have separate name lists, three and ten long, so a request that mixed them or
// left a name out would show up as a wrong set.
TEST_F(CVCPSTest, EachActivationAsksEachServiceForItsPolicyZeroNamesOverHttps) {
    Ref<CVCPS> analytics = CVCPS::create();
    for (const char* name : {"Session", "Level Up", "Bought Item"})
        analytics->registerForUpdatingPropertyWithName(name, Value(true), 0, CVCPSValueRule::boolean());
    Ref<CVCPS> coins = CVCPS::create();
    std::set<std::string> coinNames = {"sms-coin-reward",
                                       "fbinvites-coin-reward",
                                       "video-ads-coin-reward",
                                       "facebook-like-coin-reward",
                                       "facebook-login-coin-reward",
                                       "sms-message",
                                       "sms-enabled",
                                       "flurryads-priority",
                                       "adcolonyads-priority",
                                       "vungleads-priority"};
    for (const std::string& name : coinNames)
        coins->registerForUpdatingPropertyWithName(name, Value(1), 0);

    for (int activation = 1; activation <= 2; ++activation) {
        SCOPED_TRACE(activation);
        // Starts the count of requests at zero again, so the second activation has to send its own
        // two.
        ASSERT_TRUE(server().reset());
        activate();
        ASSERT_TRUE(runUntil([this] { return requestsTo(kPropertiesPath).size() >= 2; }));
        // Two requests satisfy the wait above; running on until idle also gives any further one
        // time to arrive and be compared.
        ASSERT_TRUE(runUntilIdle());
        std::vector<nlohmann::json> requests = requestsTo(kPropertiesPath);
        // A set of sets, because the order in which the two services ask does not matter.
        std::set<std::set<std::string>> asked;
        for (const nlohmann::json& request : requests) {
            EXPECT_EQ(request["scheme"], "https");
            nlohmann::json body = bodyOf(request);
            EXPECT_EQ(body["bundle-id"], "org.pellodrome.test");
            EXPECT_FALSE(body.contains("custom-param"));
            asked.insert(namesOf(body));
        }
        std::set<std::string> analyticsNames = {"Session", "Level Up", "Bought Item"};
        EXPECT_EQ(asked, (std::set<std::set<std::string>>{analyticsNames, coinNames}));
    }
}

TEST_F(CVCPSTest, ATimeOutOnTheLoopsClockPostsFailureAndChangesNoValue) {
    MemoryStore store;
    // The saved value 40, the default 10 and the late answer's 99 all differ, so the value read at
    // the end tells which source won.
    store.saved = Dictionary::create({{"video-ads-coin-reward", Value(40)}});
    Ref<CVCPS> service = CVCPS::create(&store);
    service->registerForUpdatingPropertyWithName("video-ads-coin-reward", Value(10), 0,
                                                 CVCPSValueRule::wholeNumber(1000));
    EXPECT_EQ(service->getValueForPropertyNamed("video-ads-coin-reward"), Value(40));
    // A value loaded from the store does not count as an update.
    EXPECT_FALSE(service->hasUpdatedPropertyWithName("video-ads-coin-reward"));
    recordNotifications({CVCPSFailureNotification, CVCPSUpdateNotification});
    answerProperties(R"({"video-ads-coin-reward":99})", 3.0);
    activate();
    // The request has to be with the server before the clock is moved; the answer's delay then
    // keeps it out while the time-out is reached.
    ASSERT_TRUE(runUntil([this] { return requestsTo(kPropertiesPath).size() == 1; }));
    // Stops a hundredth of a second short, where nothing may be posted yet; the next step lands on
    // the limit itself.
    advance(CVCPS::kRequestTimeOut - 0.01);
    EXPECT_TRUE(posted.empty());
    advance(0.01);
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(postedNames(), (std::vector<std::string>{CVCPSFailureNotification}));
    EXPECT_EQ(posted[0].sender, service.get());
    EXPECT_EQ(posted[0].userInfo->stringForKey("video-ads-coin-reward"), "failure");
    EXPECT_EQ(service->getValueForPropertyNamed("video-ads-coin-reward"), Value(40));
    ASSERT_TRUE(service->getLastUpdateDateOfPropertyWithName("video-ads-coin-reward").has_value());
    // A failed exchange also sets the update date, though the value stays as it was.
    EXPECT_DOUBLE_EQ(*service->getLastUpdateDateOfPropertyWithName("video-ads-coin-reward"), clock.now());
    EXPECT_EQ(store.saved->valueForKey("video-ads-coin-reward"), Value(40));
}

TEST_F(CVCPSTest, AnswerValuesAreKeptOnlyWhenTheyPassTheirRule) {
    MemoryStore store;
    Ref<CVCPS> service = CVCPS::create(&store);
    struct Registration {
        const char* name;
        Value defaultValue;
        CVCPSValueRule rule;
    };
    // The defaults matter as much as the rules: a refused answer must leave exactly these values
    // in place.
    const Registration registrations[] = {
        {"video-ads-coin-reward", Value(10), CVCPSValueRule::wholeNumber(1000)},
        {"sms-coin-reward", Value(5), CVCPSValueRule::wholeNumber(1000)},
        {"fbinvites-coin-reward", Value(5), CVCPSValueRule::wholeNumber(1000)},
        {"flurryads-priority", Value(1), CVCPSValueRule::integer()},
        {"vungleads-priority", Value(1), CVCPSValueRule::integer()},
        {"sms-enabled", Value(1), CVCPSValueRule::onOff()},
        {"sms-message", Value("Play!"), CVCPSValueRule::text(20)},
        {"Session", Value(true), CVCPSValueRule::boolean()}};
    for (const Registration& r : registrations)
        service->registerForUpdatingPropertyWithName(r.name, r.defaultValue, 0, r.rule);
    recordNotifications({CVCPSUpdateNotification});
    // 25 is a whole number up to 1000 and is taken; 5000 is over that limit and 2.5 is not whole,
    // so both rewards stay at 5. An integer may be negative, so -2 is taken, but "3" is a text and
    // is refused. 2 is neither on nor off. "Join\nnow" is well within 20 characters and is refused
    // all the same, for its line break. The boolean false is taken.
    answerProperties(R"({"video-ads-coin-reward":25,"sms-coin-reward":5000,"fbinvites-coin-reward":2.5,)"
                     R"("flurryads-priority":-2,"vungleads-priority":"3","sms-enabled":2,)"
                     R"("sms-message":"Join\nnow","Session":false,"unregistered":{"x":1}})");
    activate();
    ASSERT_TRUE(runUntil([this] { return !posted.empty(); }));
    struct Expected {
        const char* name;
        Value value;
    };
    const Expected expected[] = {{"video-ads-coin-reward", Value(25)}, {"sms-coin-reward", Value(5)},
                                 {"fbinvites-coin-reward", Value(5)},  {"flurryads-priority", Value(-2)},
                                 {"vungleads-priority", Value(1)},     {"sms-enabled", Value(1)},
                                 {"sms-message", Value("Play!")},      {"Session", Value(false)}};
    for (const Expected& e : expected)
        EXPECT_EQ(service->getValueForPropertyNamed(e.name), e.value) << e.name;
    Dictionary* userInfo = posted[0].userInfo.get();
    ASSERT_NE(userInfo, nullptr);
    EXPECT_FALSE(userInfo->contains("sms-coin-reward")) << "a refused value is not passed on";
    // A name nobody registered is still handed on to the listeners, since there is no rule that
    // could refuse it.
    EXPECT_TRUE(userInfo->contains("unregistered"));
    // A refused value must not reach the store either, or it would come back as the saved value at
    // the next creation.
    EXPECT_FALSE(store.saved->contains("sms-message"));

    // An answer that is no object changes nothing.
    posted.clear();
    // Valid JSON, but an array has no names to look up. The update notification is still posted,
    // only without a userInfo, and the 25 from before stays.
    answerProperties(R"(["video-ads-coin-reward", 1])");
    activate();
    ASSERT_TRUE(runUntil([this] { return !posted.empty(); }));
    EXPECT_EQ(posted[0].userInfo, nullptr);
    EXPECT_EQ(service->getValueForPropertyNamed("video-ads-coin-reward"), Value(25));
}

TEST_F(CVCPSTest, AnAnswerOvertakenByANewerRequestForItsNamesIsNotApplied) {
    Ref<CVCPS> service = CVCPS::create();
    service->registerForUpdatingPropertyWithName("video-ads-coin-reward", Value(10), 0,
                                                 CVCPSValueRule::wholeNumber(1000));
    answerProperties(R"({"video-ads-coin-reward":1})", 1.5);
    activate();
    // Makes sure the first request has reached the server before the scenario is replaced;
    // otherwise both requests could be given the answer 2 and nothing would be overtaken.
    ASSERT_TRUE(runUntil([this] { return requestsTo(kPropertiesPath).size() == 1; }));
    answerProperties(R"({"video-ads-coin-reward":2})");
    service->forceUpdateOnAllProperties();
    // Waits for both requests to be over, not just the newer one, so a late 1 would have had its
    // chance to overwrite the 2.
    ASSERT_TRUE(runUntil([&] { return service->runningRequests() == 0; }));
    EXPECT_EQ(requestsTo(kPropertiesPath).size(), 2u);
    EXPECT_EQ(service->getValueForPropertyNamed("video-ads-coin-reward"), Value(2));
}

TEST_F(CVCPSTest, PoliciesAndIntervalsDecideWhatIsDue) {
    // Offline, every exchange fails at once, which marks what it asked for as updated.
    Services::goOffline();
    Ref<CVCPS> service = CVCPS::create();
    recordNotifications({CVCPSFailureNotification});
    // The third argument is the policy: 1 asks a single time, and 0 asks at each activation.
    service->registerForUpdatingPropertyWithName("once", Value(1), 1);
    // A policy-1 property is due at once, through the timed update.
    advance(0);
    ASSERT_TRUE(runUntil([this] { return !posted.empty(); }));
    EXPECT_TRUE(service->hasUpdatedPropertyWithName("once"));
    // The only property has had its one request, so there is nothing left to plan for.
    EXPECT_FALSE(service->isTimedUpdatePlanned());

    posted.clear();
    // Never updated so far, so it is due now and not only after its 3600 seconds.
    service->registerForUpdatingPropertyWithNameEvery("hourly", Value(1), 3600);
    advance(0);
    ASSERT_TRUE(runUntil([this] { return !posted.empty(); }));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].userInfo->keys(), (std::vector<std::string>{"hourly"}))
        << "policy 1 is not asked again";

    // The interval runs from the last update; registering plans the next timed update.
    posted.clear();
    service->registerForUpdatingPropertyWithName("never-at-activation", Value(1), 5);
    ASSERT_TRUE(runUntil([this] { return !posted.empty(); }));
    posted.clear();
    service->registerForUpdatingPropertyWithNameEvery("later", Value(1), 7200);
    EXPECT_TRUE(service->isTimedUpdatePlanned());
    activate();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(posted.empty()) << "no policy-0 property: no request at activation";
    // For an unknown name the service gives no date and a nil value; neither call fails.
    EXPECT_FALSE(service->getLastUpdateDateOfPropertyWithName("unregistered").has_value());
    EXPECT_TRUE(service->getValueForPropertyNamed("unregistered").isNil());
}

TEST_F(CVCPSTest, HostileAnswersChangeNoValueAndAddNothingToTheSavedState) {
    struct Case {
        const char* name;
        std::string answer; // a scenario answer's fields
        const char* logged;
    };
    // One character past the limit that holds for any value, the shortest text that must be
    // refused.
    const std::string longText(CVCPSValueRule::kMaximumAnyLength + 1, 'x');
    // 1e400 lies beyond the largest double, about 1.8e308, so it is sent as a ready-made body
    // text: a scenario's "json" field could not carry the number.
    const Case cases[] = {
        {"nested 40,000 deep", R"("generate":{"nested":40000,"key":"sms-message"})",
         "nests deeper than 128 levels"},
        {"an error status", R"("status":500,"json":{"sms-message":"from an error page"})",
         "answered HTTP status 500"},
        {"a value longer than any value is kept", R"("json":{"sms-message":")" + longText + "\"}",
         "too long"},
        // Kept with the progress, where a NUL cannot be stored.
        {"a NUL in a value", R"("json":{"sms-message":"on\u0000off"})",
         "the value of \"sms-message\" is a text holding a NUL character; ignored"},
        {"a number beyond any double", R"("body":"{\"sms-message\":1e400}","contentType":"application/json")",
         "an answer that is not a JSON object; no property changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        store.saved = Dictionary::create({{"sms-message", Value("saved")}});
        Ref<CVCPS> service = CVCPS::create(&store);
        // Registered without a rule, so it is the general limits on an answer that have to stop
        // these values.
        service->registerForUpdatingPropertyWithName("sms-message", Value("default"), 0);
        ASSERT_TRUE(server().reset());
        ASSERT_TRUE(server().setScenario(
            R"({"answers":[{"host":"service","path":"properties/get_properties.php",)" + c.answer + "}]}"));
        LogCapture log;
        activate();
        ASSERT_TRUE(runUntil([this] { return requestsTo(kPropertiesPath).size() == 1; }));
        // The wait above ends when the server has the request, which is before the answer has been
        // handled; the checks would pass too early without this.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(service->getValueForPropertyNamed("sms-message"), Value("saved"));
        EXPECT_EQ(store.saved->valueForKey("sms-message"), Value("saved"));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}
