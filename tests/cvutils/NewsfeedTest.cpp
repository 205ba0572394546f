/*
 * Drives the shared Newsfeed in two ways: through the loopback server, where registering, moving
 * the manual clock and turning the loop make real requests, and by handing parsed JSON straight to
 * parseNews, which needs no request. Results are read from the feed's messages and pop-ups, the
 * posted notifications, the server's request log and the flags in the settings archive. The feed
 * is a single shared instance, so a case that needs a fresh one destroys it first. The settings
 * file outlives the instance, which is how a relaunch is played.
 */
#include "cvutils/Newsfeed.h"

#include "MakerServicesFixture.h"
#include "cvutils/Internal.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/FileWriteQueue.h"
#include "platform/net/JsonValue.h"
#include "platform/system/KeyedArchive.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <set>

using namespace pello;

namespace {
const char* kNewsPath = "newsfeed/newsfeed.php";

// A message entry as the server lists it.
std::string message(int id, int urgent = 0, bool apn = false) {
    // The link and content fields are present even when empty: an entry without upsell_link is
    // dropped, as the test of malformed entries checks.
    return R"({"id":)" + std::to_string(id) + R"(,"campaign":70,"urgent":)" + std::to_string(urgent) +
           R"(,"prio":1,"upsell_link":"https://example.org/)" + std::to_string(id) +
           R"(","portrait_content":"","landscape_content":"https://example.org/l.png","apn_message":)" +
           (apn ? "true" : "false") + "}";
}
// The arguments are spliced in as raw JSON. Messages and popups take comma-separated entries
// without brackets, and an empty string gives an empty list; config must be a whole object.
std::string answer(const std::string& messages, const std::string& popups = "",
                   const std::string& config = R"({"urgent_message_delay":30})", int errorCode = 0) {
    return R"({"error_code":)" + std::to_string(errorCode) + R"(,"data":{"config":)" + config +
           R"(,"messages":[)" + messages + R"(],"popups":[)" + popups + "]}}";
}
// Takes only text that parses, so the tests that use it feed wrong shapes, not broken JSON.
Value json(const std::string& text) {
    return *JsonValue::parse(text);
}
} // namespace

class NewsfeedTest : public MakerServicesFixture {
  protected:
    Newsfeed* news() { return Newsfeed::sharedNewsfeed(); }
    void answerNews(const std::string& body) {
        ASSERT_TRUE(server().setScenario(
            R"({"answers":[{"host":"service","path":"newsfeed/newsfeed.php","json":)" + body + "}]}"));
    }
    // Registers and lets the 10 s token wait run out: one request, answered.
    void registerAndFetch() {
        news()->registerApplication();
        advance(Newsfeed::kTokenWait);
        // The clock must have moved first: until the token wait runs out no request is running,
        // and this condition would hold at once.
        ASSERT_TRUE(runUntil([this] { return !news()->isRequestRunning(); }));
    }
    // Reads the flags back through the archive instead of asking the feed, so a check covers what
    // a relaunch would find. The answer is -1 when there is no archive dictionary, no flags entry
    // or no such id, which keeps an unknown message apart from one stored as 0.
    int storedFlags(int id) {
        Value root = KeyedArchive::unarchiveObjectWithFile(Newsfeed::settingsPath());
        Dictionary* flags = root.dictionary() ? root.dictionary()->dictionaryForKey("flags") : nullptr;
        return flags ? flags->intForKey(std::to_string(id), -1) : -1;
    }
};

TEST_F(NewsfeedTest, ATokenWithinTheWaitSendsOneRequestWithItAndNoTokenOneAfterTenSeconds) {
    struct Case {
        const char* name;
        double tokenAfter; // negative: no token
        double requestAt;
    };
    // A token sends the request at once, here at 3 s; without one it goes out only when the whole
    // wait has passed.
    for (const Case& c : {Case{"token at 3 s", 3, 3}, Case{"no token", -1, Newsfeed::kTokenWait}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server().reset());
        Newsfeed::destroySharedInstanceForTesting();
        news()->registerApplication();
        if (c.tokenAfter >= 0) {
            advance(c.tokenAfter);
            news()->setDeviceToken({0xAB, 0x01, 0xFF});
        } else {
            // Stops at 9.99 s, where nothing may have started, and then crosses the 10 s mark.
            advance(c.requestAt - 0.01);
            EXPECT_FALSE(news()->isRequestRunning());
            advance(0.01);
        }
        ASSERT_TRUE(runUntil([this] { return !news()->isRequestRunning(); }));
        // The wait is over for good: nothing more goes out when its 10 s would have passed.
        advance(Newsfeed::kTokenWait);
        ASSERT_TRUE(runUntilIdle());

        std::vector<nlohmann::json> requests = requestsTo(kNewsPath);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]["scheme"], "https");
        EXPECT_EQ(requests[0]["method"], "POST");
        nlohmann::json body = bodyOf(requests[0]);
        std::set<std::string> keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys.insert(it.key());
        // The whole key set is compared, so an extra field fails as surely as a missing one. The
        // spelling of develper_key is part of the check.
        std::set<std::string> expected = {"operation", "app_id", "app_version", "develper_key",
                                          "device",    "did",    "rdid",        "newsfeed_version"};
        if (c.tokenAfter >= 0) expected.insert("apn_token");
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(body["operation"], "get_news");
        EXPECT_EQ(body["app_id"], "org.pellodrome.test");
        EXPECT_EQ(body["app_version"], "1.0.0");
        EXPECT_EQ(body["develper_key"], "makerd-developer-key");
        EXPECT_EQ(body["device"], "iPhone5,2");
        EXPECT_EQ(body["did"], Internal::device());
        EXPECT_EQ(body["rdid"], body["did"]);
        // The type is checked separately because the JSON library's comparison with 2 would also
        // accept 2.0.
        EXPECT_TRUE(body["newsfeed_version"].is_number_integer());
        EXPECT_EQ(body["newsfeed_version"], 2);
        if (c.tokenAfter >= 0) {
            // Each byte becomes two upper-case hex digits, so 0x01 keeps its leading zero.
            EXPECT_EQ(body["apn_token"], "AB01FF");
        }
    }
}

TEST_F(NewsfeedTest, TheNextRequestComesAfterAnAnswerOrAFailureByTheModesInterval) {
    struct Case {
        const char* name;
        bool sandBox;
        bool fail;
        double interval;
    };
    // Intervals in seconds: three hours after an answer and ten minutes after a failure, shortened
    // to 60 s and 10 s in development mode.
    const Case cases[] = {{"answer", false, false, 10800},
                          {"failure", false, true, 600},
                          {"answer in development mode", true, false, 60},
                          {"failure in development mode", true, true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server().reset());
        Newsfeed::destroySharedInstanceForTesting();
        ServicesFile file = Services::current();
        // A failure: nothing listens on the host (a port that makerd's own port never is).
        if (c.fail) file.hosts[c.sandBox ? "development" : "service"] = "https://127.0.0.1:9/service/";
        Services::use(file);
        // The mode selects both the host entry and the intervals, so it has to be set before the
        // request goes out.
        news()->setSandBox(c.sandBox);
        registerAndFetch();
        // The manual clock stands still while the answer is awaited, so the planned time can be
        // compared exactly.
        EXPECT_DOUBLE_EQ(news()->nextRefreshTime() - clock.now(), c.interval);
        std::size_t sent = requestsTo(kNewsPath).size();
        advance(c.interval - 0.5);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(requestsTo(kNewsPath).size(), sent);
        EXPECT_FALSE(news()->isRequestRunning());
        advance(0.5);
        // A failing request goes to another port and never shows in the server's log, so it has to
        // be seen running right after the clock moves. An answered one may already be over and is
        // counted in the log below.
        EXPECT_TRUE(news()->isRequestRunning() || !c.fail) << "the refresh starts a request";
        ASSERT_TRUE(runUntilIdle());
        if (!c.fail) {
            EXPECT_EQ(requestsTo(kNewsPath).size(), sent + 1);
        }
        // Restores the server's own hosts, because the next case starts from a copy of the current
        // services.
        ASSERT_TRUE(Services::load(server().servicesFile()));
    }
}

TEST_F(NewsfeedTest, ASecondRequestWaitsForTheFirstAndOnlyOneRefreshIsPlanned) {
    answerNews(answer(message(1)));
    // The token ends the wait early, so the first request is already running when the two further
    // downloads are asked for.
    news()->registerApplication();
    news()->setDeviceToken({0x01});
    ASSERT_TRUE(news()->isRequestRunning());
    news()->startDownload();
    news()->startDownload();
    // Both conditions are needed: the log may already hold the second request while its answer is
    // still on the way.
    ASSERT_TRUE(
        runUntil([this] { return requestsTo(kNewsPath).size() == 2 && !news()->isRequestRunning(); }));
    ASSERT_TRUE(runUntilIdle());
    std::vector<nlohmann::json> requests = requestsTo(kNewsPath);
    ASSERT_EQ(requests.size(), 2u) << "the waiting requests make one";
    // The first answer was whole before the second request went out.
    EXPECT_EQ(news()->messages().size(), 1u);
    double planned = news()->nextRefreshTime();
    EXPECT_DOUBLE_EQ(planned - clock.now(), Newsfeed::kRefreshAfterAnswer);
    // Only the newest refresh fires: one request when it comes.
    advance(Newsfeed::kRefreshAfterAnswer);
    ASSERT_TRUE(runUntilIdle());
    // Two answers came, and each plans a refresh. A total of 2 + 1 = 3 shows that the later plan
    // replaced the earlier one.
    EXPECT_EQ(requestsTo(kNewsPath).size(), 3u);
}

TEST_F(NewsfeedTest, AnswersAnnounceAvailabilityMessagesAndDisappearancesOnce) {
    recordNotifications({kNewsfeedAvailable, kNewsfeedUnavailable, kNewsfeedMessage, kNewsfeedAPNMessage,
                         kNewsfeedMessageDisappeared});
    news()->parseNews(json(answer(message(1) + "," + message(2))));
    // Availability is posted before the messages, and each new message gets a notification of its
    // own.
    EXPECT_EQ(postedNames(),
              (std::vector<std::string>{kNewsfeedAvailable, kNewsfeedMessage, kNewsfeedMessage}));
    EXPECT_TRUE(news()->newsfeedAvailable());
    EXPECT_EQ(storedFlags(1), 2) << "announced means delivered";

    posted.clear();
    news()->parseNews(json(answer(message(1) + "," + message(2))));
    EXPECT_TRUE(posted.empty()) << "the same answer again announces nothing";

    news()->parseNews(json(answer(message(1))));
    ASSERT_EQ(postedNames(), (std::vector<std::string>{kNewsfeedMessageDisappeared}));
    // The notification carries the NFMessage itself, so an observer can still use it after it has
    // left the list.
    auto* gone = dynamic_cast<NFMessage*>(posted[0].userInfo->valueForKey("message").object());
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->messageId(), 2);

    posted.clear();
    // An answer without messages makes the feed unavailable. Message 1 vanishes with it, yet no
    // disappearance is posted, and a pop-up with nothing but an id is not kept.
    news()->parseNews(json(answer("", R"({"id":4})")));
    EXPECT_EQ(postedNames(), (std::vector<std::string>{kNewsfeedUnavailable}));
    EXPECT_FALSE(news()->newsfeedAvailable());
    EXPECT_TRUE(news()->popups().empty());
}

TEST_F(NewsfeedTest, TheMessageFlagsAreStoredReadOneDeliveredTwoClickedFourAndComeBack) {
    news()->parseNews(json(answer(message(5, 2))));
    NFMessage* stored = news()->messageWithId(5);
    ASSERT_NE(stored, nullptr);
    // The flags are bits that add up: 2 for delivered, 2 + 1 = 3 once read, 3 + 4 = 7 once
    // clicked. Each setter must reach the settings without a further answer, as the reads in
    // between check.
    EXPECT_EQ(storedFlags(5), 2);
    stored->setIsRead(true);
    EXPECT_EQ(storedFlags(5), 3);
    stored->setIsClicked(true);
    EXPECT_EQ(storedFlags(5), 7);
    stored->setUrgency(1);

    // A new process: the message comes back read, clicked and with its lowered urgency.
    Newsfeed::destroySharedInstanceForTesting();
    recordNotifications({kNewsfeedMessage});
    news()->parseNews(json(answer(message(5, 2))));
    NFMessage* again = news()->messageWithId(5);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isRead() && again->isClicked() && again->isDelivered());
    // The server still lists urgency 2; the stored value of 1 wins over it.
    EXPECT_EQ(again->urgency(), 1);
    EXPECT_TRUE(posted.empty()) << "a delivered message is not announced again";
}

TEST_F(NewsfeedTest, AMessageOpenedFromAPushArrivesReadClickedAndNeverAsAPushMessage) {
    Ref<Dictionary> payload =
        json(R"({"newsfeed":{"campaign_id":"8","link":"ftp://example.org/x"}})").dictionary();
    // The push comes before the answer that lists its message. Its campaign_id, a string, is
    // matched with the message id 8, not with the entry's own campaign of 70.
    news()->parseNotificationDict(payload.get());
    recordNotifications({kNewsfeedMessage, kNewsfeedAPNMessage});
    news()->parseNews(json(answer(message(8, 3, true))));
    NFMessage* pushed = news()->messageWithId(8);
    ASSERT_NE(pushed, nullptr);
    EXPECT_TRUE(pushed->isRead() && pushed->isClicked() && pushed->isDelivered());
    // The entry itself asked for a push message of urgency 3. Having been opened from the push
    // overrides both, and nothing is announced for it.
    EXPECT_FALSE(pushed->isAPN());
    EXPECT_EQ(pushed->urgency(), 0);
    EXPECT_TRUE(posted.empty());
}

TEST_F(NewsfeedTest, PopupsComeInIdOrderAndAShownPopupNeverReturns) {
    std::string popups = R"({"id":7,"title":"Seven"},{"id":3,"title":"Three"},{"id":5,"title":"Five"})";
    news()->parseNews(json(answer(message(1), popups)));
    std::vector<int> ids;
    for (const Ref<NFPopup>& popup : news()->popups())
        ids.push_back(popup->popupId());
    // The server listed 7, 3, 5; the feed sorts them by id.
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));

    news()->setPopupAsShown(3);
    EXPECT_EQ(news()->popups().front()->popupId(), 5);
    Newsfeed::destroySharedInstanceForTesting();
    // The server offers all three again to a new instance, so the missing 3 can only come from the
    // settings.
    news()->parseNews(json(answer(message(1), popups)));
    ids.clear();
    for (const Ref<NFPopup>& popup : news()->popups())
        ids.push_back(popup->popupId());
    EXPECT_EQ(ids, (std::vector<int>{5, 7}));
}

TEST_F(NewsfeedTest, ANewerVersionIsAnnouncedOncePerProcessWithRunsOfDigitsComparedAsNumbers) {
    struct Case {
        const char* ours;
        const char* latest;
        bool announced;
    };
    // In the first case the second runs compare as 9 < 10, where a plain text comparison would put
    // "1.10" before "1.9". Equal versions announce nothing.
    for (const Case& c : {Case{"1.9", "1.10", true}, Case{"1.10", "1.9", false},
                          Case{"1.0.0", "1.0.0", false}, Case{"2.0", "10.0", true}}) {
        SCOPED_TRACE(std::string(c.ours) + " against " + c.latest);
        Newsfeed::destroySharedInstanceForTesting();
        posted.clear();
        // Each pass adds an observer. Without removing the last one, a single announcement would
        // be recorded twice.
        NotificationCenter::defaultCenter()->removeObserver(this);
        recordNotifications({kNewsfeedLatestVersion});
        writeBundle(c.ours);
        news()->registerApplication();
        std::string config =
            std::string(R"({"urgent_message_delay":45,"latest_version":")") + c.latest + "\"}";
        // An error answer still carries the suggestion and the delay.
        news()->parseNews(json(answer("", "", config, 1)));
        // Both answers name the same version, so even a newer one may be announced only once
        // between them.
        news()->parseNews(json(answer(message(1), "", config)));
        EXPECT_EQ(posted.size(), c.announced ? 1u : 0u);
        if (c.announced) {
            EXPECT_EQ(posted[0].userInfo->stringForKey("version"), c.latest);
        }
        EXPECT_EQ(news()->suggestedUrgentMessageDelay(), 45);
    }
}

TEST_F(NewsfeedTest, MalformedAnswersAndEntriesAreSkippedAndADamagedSettingsFileIsKeptAside) {
    // All of these are valid JSON of the wrong shape: a list at the top, text in place of data,
    // and an object and a number where lists belong.
    const char* badAnswers[] = {"[1,2]", R"({"error_code":0,"data":"none"})",
                                R"({"error_code":0,"data":{"messages":{"id":1},"popups":7}})"};
    for (const char* bad : badAnswers)
        news()->parseNews(json(bad));
    EXPECT_TRUE(news()->messages().empty());
    EXPECT_FALSE(news()->newsfeedAvailable());

    // Of six entries only 1 and 4 are kept. The bare number, the id given as text, the entry
    // without upsell_link and the repeat of id 1 are dropped. A storeId of the wrong type costs
    // entry 4 only that field, which reads as nil.
    std::string mixed =
        message(1) + R"(,17,{"id":"2","upsell_link":"","portrait_content":"","landscape_content":""},)" +
        R"({"id":3,"portrait_content":"","landscape_content":""},)" +
        R"({"id":4,"upsell_link":"","portrait_content":"","landscape_content":"","storeId":"x"},)" +
        message(1);
    // A text id and a numeric title each drop their pop-up, which leaves only id 2.
    news()->parseNews(json(answer(mixed, R"({"id":"9"},{"id":6,"title":5},{"id":2,"title":"ok"})")));
    std::vector<int> ids;
    for (const Ref<NFMessage>& kept : news()->messages())
        ids.push_back(kept->messageId());
    EXPECT_EQ(ids, (std::vector<int>{1, 4}));
    EXPECT_TRUE(news()->messageWithId(4)->storeId().isNil());
    ASSERT_EQ(news()->popups().size(), 1u);
    EXPECT_EQ(news()->popups()[0]->popupId(), 2);

    Newsfeed::destroySharedInstanceForTesting();
    // Flushing first keeps a write still in the queue from replacing the damaged bytes.
    FileWriteQueue::shared().flush(); // the next launch finds the file damaged
    std::ofstream(Newsfeed::settingsPath(), std::ios::trunc) << "not an archive";
    // This call creates the new instance, which must start with nothing stored and leave the
    // unreadable file under the .damaged name.
    EXPECT_EQ(news()->numberOfUnreadMessages(), 0);
    EXPECT_TRUE(std::filesystem::exists(Newsfeed::settingsPath() + ".damaged"));
}

TEST_F(NewsfeedTest, HostileAnswersAreBoundedAndTheSettingsAreWrittenOncePerAnswer) {
    struct Case {
        const char* name;
        std::string answer; // a scenario answer's fields
        std::size_t kept;
        const char* logged;
    };
    // The two long lists fail differently: 10,000 messages exceed the size cap and the answer is
    // refused whole, while 3,000 fit below it, so the list is read and cut to its first 100.
    const Case cases[] = {
        {"nested 40,000 deep", R"("generate":{"nested":40000,"key":"data"})", 0,
         "nests deeper than 128 levels"},
        {"10,000 messages", R"("generate":{"newsMessages":10000})", 0, "answer too large"},
        {"3,000 messages", R"("generate":{"newsMessages":3000})", NewsAnswer::kMaximumMessages,
         "messages beyond the first 100 are skipped"},
        {"an error status", R"("status":503,"json":)" + answer(message(1)), 0, "answered HTTP status 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Newsfeed::destroySharedInstanceForTesting();
        // The queue is emptied before the file is removed, or a late write could bring it back.
        // With old flags in place, the same ids would count as delivered and would not be
        // announced.
        FileWriteQueue::shared().flush();
        std::filesystem::remove(Newsfeed::settingsPath());
        ASSERT_TRUE(server().reset());
        ASSERT_TRUE(server().setScenario(R"({"answers":[{"host":"service","path":"newsfeed/newsfeed.php",)" +
                                         c.answer + "}]}"));
        LogCapture log;
        int announced = 0;
        NotificationCenter::defaultCenter()->addObserver(this, kNewsfeedMessage,
                                                         [&announced](const Notification&) { ++announced; });
        registerAndFetch();
        NotificationCenter::defaultCenter()->removeObserver(this);
        EXPECT_EQ(news()->messages().size(), c.kept);
        EXPECT_EQ(announced, static_cast<int>(c.kept));
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.logged)) << log.text();
        if (c.kept == 0) continue;
        // Every delivery is in the one write the answer queued.
        EXPECT_EQ(storedFlags(1), 2);
        EXPECT_EQ(storedFlags(static_cast<int>(c.kept)), 2);
        // The ids run from 1, so with 100 kept, id 100 is stored and id 101 must be unknown.
        EXPECT_EQ(storedFlags(static_cast<int>(c.kept) + 1), -1);
    }
}

TEST_F(NewsfeedTest, TheSettingsKeepAtMostTheBoundOfMessageIdsDroppingTheOldestUnlistedFirst) {
    const int batch = static_cast<int>(NewsAnswer::kMaximumMessages);
    // The division may round down, and the 2 added still leaves more than one full batch beyond
    // the bound. With a bound of 1,000 and batches of 100, this would be 12 answers and 1,200 ids.
    const int answers = static_cast<int>(Newsfeed::kMaximumKeptIds) / batch + 2;
    for (int round = 0; round < answers; ++round) {
        std::string messages;
        // Round 0 lists ids 1 to 100, round 1 lists 101 to 200, and so on. No id comes twice, so
        // each answer leaves the ids before it unlisted and open to being dropped.
        for (int id = round * batch + 1; id <= (round + 1) * batch; ++id)
            messages += (messages.empty() ? "" : ",") + message(id);
        news()->parseNews(json(answer(messages)));
    }
    // Pushes name campaigns too: 1,081 of them.
    for (int id = 1; id <= 40000; id += 37) {
        Ref<Dictionary> push = Dictionary::create(
            {{"newsfeed", Value(Dictionary::create({{"campaign_id", Value(std::to_string(id))}}))}});
        news()->parseNotificationDict(push.get());
    }
    const Dictionary* settings = news()->settingsRoot();
    // Equality, not just an upper limit: trimming must stop at the bound and drop no more than it
    // has to.
    EXPECT_EQ(settings->dictionaryForKey("flags")->count(), Newsfeed::kMaximumKeptIds);
    EXPECT_EQ(settings->arrayForKey("apns")->count(), Newsfeed::kMaximumKeptIds);
    EXPECT_EQ(storedFlags(1), -1) << "the oldest unlisted id goes first";
    EXPECT_EQ(storedFlags(answers * batch), 2) << "a listed message keeps its state";
}
