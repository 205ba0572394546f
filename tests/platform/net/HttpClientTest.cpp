/*
 * Runs HttpClient against a local makerd server and compares three views of each exchange: what
 * the connection reported, what the server received, and what the journal and log recorded.
 * Reports need two steps to arrive: perform moves the transfers and queues their reports, and
 * MainQueue::pump delivers them, so the tests turn both until a finish or a fail has been seen.
 * Client and server are shared between tests; SetUp therefore resets the server and configures its
 * CA file, and TearDown resets the client. Page loading for web views is checked over the same
 * path.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpPageLoader.h"

#include "platform/net/TextEncoding.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"
#include "support/LogCapture.h"
#include "support/MakerdServer.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
// What a connection reported, in order.
struct Recorder {
    std::vector<std::string> events;
    HttpResponse response;
    std::string body;
    HttpError error;
    // Set by finish and by fail alone, which makes it the flag to wait on. A cancelled connection
    // reports neither and would leave it false.
    bool ended = false;

    // The handlers capture this, so the Recorder must stay in place for as long as reports can
    // arrive. The tests declare it before the connection's Ref, so the Ref is released first when
    // the scope ends.
    HttpConnection::Handlers handlers() {
        return {[this](HttpConnection*, const HttpResponse& r) {
                    events.push_back("response");
                    response = r;
                },
                [this](HttpConnection*, const std::string& bytes) {
                    // How many pieces a body arrives in is not fixed, so neighbouring data reports
                    // are folded into one entry. This lets tests compare the whole event list
                    // exactly, while body still collects every byte.
                    if (events.empty() || events.back() != "data") events.push_back("data");
                    body += bytes;
                },
                [this](HttpConnection*) {
                    events.push_back("finish");
                    ended = true;
                },
                [this](HttpConnection*, const HttpError& e) {
                    events.push_back("fail");
                    error = e;
                    ended = true;
                }};
    }
};

// One turn of the client and the main queue, as the run loop takes it.
void pumpTransfers() {
    // perform comes first so that reports it queues are delivered by the pump of the same turn.
    // The short sleep keeps the loop from spinning while the server works.
    HttpClient::shared()->perform();
    MainQueue::pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Turns until every recorder has ended. The limit only stops a broken run; no test measures
// time with it.
void runUntilEnded(std::initializer_list<Recorder*> recorders) {
    auto allEnded = [&] {
        for (Recorder* r : recorders)
            if (!r->ended) return false;
        return true;
    };
    EXPECT_TRUE(WaitUntil(allEnded, std::chrono::seconds(30), pumpTransfers)) << "a connection never ended";
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so a server that did not start
        // gives this one message and not a row of failed transfers.
        ASSERT_TRUE(server().isRunning()) << "makerd did not start (python3 and openssl are needed)";
        // Clears the request log as well, so tests that read it see only their own requests.
        ASSERT_TRUE(server().reset());
        HttpClient::shared()->setCAFile(server().caFile());
    }
    void TearDown() override { HttpClient::shared()->resetForTesting(); }
    static MakerdServer& server() { return MakerdServer::shared(); }

    // Leaves the method and the size cap at HttpRequest's defaults; tests that need others build
    // the request themselves.
    static Ref<HttpConnection> get(const std::string& url, Recorder& recorder, double timeout = 10) {
        HttpRequest request;
        request.url = url;
        request.timeoutSeconds = timeout;
        return HttpConnection::start(request, recorder.handlers());
    }
};

TEST_F(HttpClientTest, APostOverHttpsArrivesWithItsBodyAndReportsOnlyThroughTheMainQueue) {
    Recorder recorder;
    HttpRequest request;
    request.method = "POST";
    request.url = server().url("service", "newsfeed/newsfeed.php");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"operation":"get_news","did":"0123"})";
    Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
    // Nothing has been pumped yet, so a report at this point would have been made from inside
    // start.
    EXPECT_TRUE(recorder.events.empty());
    runUntilEnded({&recorder});

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"response", "data", "finish"}));
    EXPECT_EQ(recorder.response.status, 200);
    EXPECT_EQ(recorder.response.contentType, "application/json");
    EXPECT_EQ(nlohmann::json::parse(recorder.body)["error_code"], 0);
    // The log is parsed as a single JSON document, which works only because exactly one request
    // was made since the reset.
    nlohmann::json logged = nlohmann::json::parse(server().requestLog());
    EXPECT_EQ(logged["scheme"], "https");
    EXPECT_EQ(logged["method"], "POST");
    EXPECT_EQ(logged["path"], "newsfeed/newsfeed.php");
    EXPECT_EQ(logged["body"], request.body);
    // The request set no such header, so the offer of gzip has to come from the client.
    EXPECT_NE(logged["headers"]["Accept-Encoding"].get<std::string>().find("gzip"), std::string::npos);
    EXPECT_EQ(HttpClient::shared()->runningCount(), 0);
}

TEST_F(HttpClientTest, AnAnswerSlowerThanTheTimeOutFailsAndOneWithinItArrives) {
    ASSERT_TRUE(
        server().setScenario(R"({"answers":[{"host":"service","path":"slow","delay":2.0,"body":"late"}]})"));
    // Both requests ask for the same answer, held back for 2 seconds, and run side by side. The 1
    // second limit fails and the 10 second one succeeds, so a time-out must belong to its own
    // request and not to the shared client.
    Recorder short_, long_;
    Ref<HttpConnection> a = get(server().url("service", "slow"), short_, 1.0);
    Ref<HttpConnection> b = get(server().url("service", "slow"), long_, 10.0);
    runUntilEnded({&short_, &long_});

    // The failure stands alone: no response is reported before it.
    EXPECT_EQ(short_.events, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(short_.error.kind, HttpError::Kind::TimedOut);
    EXPECT_EQ(long_.events.back(), "finish");
    EXPECT_EQ(long_.body, "late");
}

TEST_F(HttpClientTest, TheTextEncodingComesFromTheAnswerElseIsoLatin1) {
    struct Case {
        const char* name;
        const char* answer; // makerd answer fields
        const char* encoding;
    };
    // The answers carry the same letter in their own encodings, so a right choice of encoding
    // gives the same UTF-8 bytes each time. The first names no charset and must fall back to
    // iso-8859-1.
    const Case cases[] = {
        {"none", R"("base64":"6Q==","contentType":"text/plain")", "iso-8859-1"},
        {"utf8", R"("base64":"w6k=","contentType":"text/plain","charset":"UTF-8")", "utf-8"},
        {"win", R"("base64":"6Q==","contentType":"text/html","charset":"windows-1252")", "windows-1252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the path. The quote appended after it closes the JSON string
        // that the raw literal opened.
        ASSERT_TRUE(server().setScenario(std::string(R"({"answers":[{"host":"web","path":")") + c.name +
                                         "\"," + c.answer + "}]}"));
        Recorder recorder;
        Ref<HttpConnection> connection = get(server().url("web", c.name), recorder);
        runUntilEnded({&recorder});
        EXPECT_EQ(recorder.response.textEncoding, c.encoding);
        EXPECT_EQ(TextEncoding::decode(recorder.body, recorder.response.textEncoding), "\xC3\xA9"); // é
    }
}

TEST_F(HttpClientTest, AGzippedAnswerArrivesDecoded) {
    ASSERT_TRUE(server().setScenario(
        R"({"answers":[{"host":"service","path":"zip","gzip":true,"json":{"text":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}]})"));
    Recorder recorder;
    Ref<HttpConnection> connection = get(server().url("service", "zip"), recorder);
    runUntilEnded({&recorder});
    // The header still says gzip although the body is already decoded, so code that reads it must
    // not inflate the body again.
    EXPECT_EQ(recorder.response.header("Content-Encoding"), "gzip");
    EXPECT_EQ(nlohmann::json::parse(recorder.body)["text"], "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

TEST_F(HttpClientTest, AServerThatAnotherCASignedIsRefusedBeforeTheRequestIsSent) {
    TemporaryFolder foreign("foreign-ca");
    std::string foreignCA = MakerdServer::makeForeignCA(foreign);
    ASSERT_FALSE(foreignCA.empty());
    // The configured CA file, and the system's store when none is configured: neither trusts it.
    for (const std::string& trusted : {foreignCA, std::string()}) {
        SCOPED_TRACE(trusted.empty() ? "system store" : "foreign CA file");
        // Replaces the CA file set in SetUp, with which the server would have been accepted.
        HttpClient::shared()->setCAFile(trusted);
        Recorder recorder;
        HttpRequest request;
        request.method = "POST";
        request.url = server().url("service", "newsfeed/newsfeed.php");
        request.body = R"({"develper_key":"secret"})";
        Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
        runUntilEnded({&recorder});
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"fail"}));
        EXPECT_EQ(recorder.error.kind, HttpError::Kind::ServerCertificate);
    }
    // The log has not been reset since SetUp, so an empty one covers both rounds: the request
    // reached the server in neither.
    EXPECT_EQ(server().requestLog(), "");
}

TEST_F(HttpClientTest, RefusedRequestsFailThroughTheQueue) {
    struct Case {
        const char* name;
        std::string url;
        const char* method;
        HttpError::Kind kind;
    };
    const Case cases[] = {
        {"file scheme", "file:///etc/passwd", "GET", HttpError::Kind::InvalidRequest},
        {"unknown method", server().url("service", "x"), "TRACE", HttpError::Kind::InvalidRequest},
        // A port of the loopback that nothing listens on (makerd's own port number plus nothing
        // would be guessing): port 1 is privileged and unused here.
        {"closed port", "http://127.0.0.1:1/", "GET", HttpError::Kind::CannotConnect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        HttpRequest request;
        request.url = c.url;
        request.method = c.method;
        Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
        // Holds even for requests that are refused without any connection, such as the file
        // scheme: the failure waits in the queue, so start can return its Ref before a handler
        // runs.
        EXPECT_TRUE(recorder.events.empty());
        runUntilEnded({&recorder});
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"fail"}));
        EXPECT_EQ(recorder.error.kind, c.kind);
    }
}

TEST_F(HttpClientTest, ACancelledConnectionReportsNothingMoreEvenWhatWasQueued) {
    Recorder recorder;
    Ref<HttpConnection> connection = get(server().url("graph", "me"), recorder);
    // The transfer ends without the main queue being pumped: its reports stay queued.
    ASSERT_TRUE(WaitUntil([] { return HttpClient::shared()->runningCount() == 0; }, std::chrono::seconds(30),
                          [] { HttpClient::shared()->perform(); }));
    // Guards the test's point: with nothing queued, the empty event list below would prove nothing
    // about cancel.
    ASSERT_GT(MainQueue::pending(), 0u);
    // The transfer is over by now, so cancel has to hold back reports that were queued before it
    // was called.
    connection->cancel();
    MainQueue::pump();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(HttpClientTest, TheJournalShowsEachRequestWithoutItsQueryOrBody) {
    TemporaryFolder journal("http-journal");
    // Set before the request starts, so that its entry goes to this test's own folder, where the
    // first line read below belongs to it.
    Journal::setFolder(journal.path());
    Recorder recorder;
    HttpRequest request;
    request.method = "POST";
    // One marker goes in the query and another in the body, so that each can be searched for
    // separately.
    request.url = server().url("graph", "fql") + "?q=select&access_token=TOKEN123";
    request.body = "developer-key-SECRET";
    Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
    runUntilEnded({&recorder});
    std::ifstream in(Journal::pathFor("http"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    nlohmann::json entry = nlohmann::json::parse(line);
    EXPECT_EQ(entry["url"], server().url("graph", "fql"));
    EXPECT_EQ(entry["status"], 200);
    // Searches the raw line and not single fields, so a marker would be found wherever in the
    // entry it appeared.
    EXPECT_EQ(line.find("TOKEN123"), std::string::npos);
    EXPECT_EQ(line.find("SECRET"), std::string::npos);
}

TEST(HttpClientTextTest, RedactedAddressesAndCharsets) {
    // User, password, query and fragment are dropped; scheme, host and path stay.
    EXPECT_EQ(HttpClient::redactedURL("https://u:p@h.example/a/b?k=v#f"), "https://h.example/a/b");
    EXPECT_EQ(HttpClient::redactedURL("http://h/x?a=b"), "http://h/x");
    // The value comes back without quotes and in lower case. The next case adds that the
    // parameter's name may be in either case and that a parameter after it is not taken in.
    EXPECT_EQ(HttpClient::charsetOf("text/html; charset=\"UTF-8\""), "utf-8");
    EXPECT_EQ(HttpClient::charsetOf("application/json;Charset=ISO-8859-1; x=y"), "iso-8859-1");
    // Empty means that no charset was named; the fall-back to iso-8859-1 shows in the response's
    // textEncoding, not here.
    EXPECT_EQ(HttpClient::charsetOf("text/plain"), "");
    // The byte FF cannot occur in UTF-8. Malformed bytes and an unknown encoding name both give
    // nullopt, not a partly decoded text.
    EXPECT_EQ(TextEncoding::decode("\xFF", "utf-8"), std::nullopt);
    EXPECT_EQ(TextEncoding::decode("a", "no-such-set"), std::nullopt);
}
// The journal's last line, parsed.
nlohmann::json lastJournalEntry(const std::string& name) {
    std::ifstream in(Journal::pathFor(name));
    std::string line, last;
    // The journal grows by further entries while the redirect cases run in one folder, so the last
    // line that is not empty belongs to the latest request.
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    // The last argument turns exceptions off: a missing or empty journal gives a discarded value
    // here and parse does not throw.
    return nlohmann::json::parse(last, nullptr, false);
}

// Every request makerd logged since its last reset.
std::vector<nlohmann::json> loggedRequests(const std::string& log) {
    std::vector<nlohmann::json> requests;
    std::istringstream lines(log);
    // The log holds one JSON object to a line. Exceptions stay on here, so a malformed line
    // throws.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) requests.push_back(nlohmann::json::parse(line));
    return requests;
}

TEST_F(HttpClientTest, OnlyAGetFollowsARedirectAndOnlyToHttpsOnTheSameHost) {
    const std::string port = std::to_string(server().port());
    const std::string there = server().url("service", "there");
    struct Case {
        const char* name;
        const char* method;
        int status;
        std::string location;
        bool followed;
        // Counts the first request too: 2 when one redirect is followed, 1 when it is refused at
        // once. The loop makes 1 + kMaximumRedirects, because each hop is allowed by itself and
        // only the bound ends it.
        std::size_t requests; // what makerd receives in all
    };
    const Case cases[] = {
        {"same host", "GET", 302, there, true, 2},
        {"relative", "GET", 303, "/service/there?k=v", true, 2},
        {"to http", "GET", 301, server().url("service", "there", "http"), false, 1},
        {"to another host", "GET", 302, "https://localhost:" + port + "/service/there", false, 1},
        {"to another port", "GET", 307, "https://127.0.0.1:1/service/there", false, 1},
        {"not the web", "GET", 302, "ftp://127.0.0.1:" + port + "/service/there", false, 1},
        {"a loop", "GET", 302, server().url("service", "from"), false, 1 + HttpRequest::kMaximumRedirects},
        {"a post to the same host", "POST", 307, there, false, 1},
        {"a post to http", "POST", 308, server().url("service", "there", "http"), false, 1},
        {"a post to another host", "POST", 302, "https://localhost:" + port + "/service/there", false, 1},
    };
    TemporaryFolder journal("http-journal");
    Journal::setFolder(journal.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log between cases, since the number of requests is compared for each case
        // alone.
        ASSERT_TRUE(server().reset());
        // In nlohmann's brace lists, a list made up of pairs that start with a string becomes an
        // object. "answers" thus holds an array of two objects: the redirect at "from" and its
        // target at "there".
        nlohmann::json scenario = {{"answers",
                                    {{{"host", "service"},
                                      {"path", "from"},
                                      {"status", c.status},
                                      {"headers", {{"Location", c.location}}},
                                      {"body", "moved"}},
                                     {{"host", "service"}, {"path", "there"}, {"body", "arrived"}}}}};
        ASSERT_TRUE(server().setScenario(scenario.dump()));
        LogCapture log;
        Recorder recorder;
        HttpRequest request;
        request.method = c.method;
        request.url = server().url("service", "from");
        // Making one side a std::string compares the text; two char pointers would compare
        // addresses.
        request.body = c.method == std::string("POST") ? R"({"develper_key":"SECRET-KEY"})" : "";
        Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
        runUntilEnded({&recorder});

        nlohmann::json entry = lastJournalEntry("http");
        // The entry keeps the address first asked for, whether or not a redirect was followed;
        // where the request ended up is in finalUrl.
        EXPECT_EQ(entry["url"], server().url("service", "from"));
        if (c.followed) {
            EXPECT_EQ(recorder.events, (std::vector<std::string>{"response", "data", "finish"}));
            EXPECT_EQ(recorder.body, "arrived");
            // The relative case ends at an address with ?k=v, so the query is removed before
            // comparing.
            EXPECT_EQ(HttpClient::redactedURL(recorder.response.url), there);
            EXPECT_EQ(entry["finalUrl"], there);
            EXPECT_EQ(entry["status"], 200);
        } else {
            // A refused redirect is reported as a failure only; its own status and its body
            // "moved" do not reach the handlers as an answer.
            EXPECT_EQ(recorder.events, (std::vector<std::string>{"fail"}));
            EXPECT_EQ(recorder.error.kind, HttpError::Kind::RedirectRefused);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "redirect refused")) << log.text();
            EXPECT_NE(entry["error"].get<std::string>().find("redirect refused"), std::string::npos);
        }
        // The body went once, over https, to the address asked for, and nowhere else.
        std::vector<nlohmann::json> received = loggedRequests(server().requestLog());
        EXPECT_EQ(received.size(), c.requests);
        for (std::size_t i = 0; i < received.size(); ++i) {
            EXPECT_EQ(received[i]["scheme"], "https");
            EXPECT_EQ(received[i]["method"], i == 0 ? c.method : "GET");
            if (i > 0) {
                EXPECT_EQ(received[i]["body"], "");
            }
        }
    }
}

TEST_F(HttpClientTest, AnAnswerIsCutOffOnceItsDecodedBytesPassTheCap) {
    // The cases below need this cap to lie between 1 MiB, which must pass, and 200 MiB, which must
    // not.
    const std::size_t cap = HttpRequest::kDataAnswerBytes;
    struct Case {
        const char* name;
        const char* answer; // makerd answer fields
        std::size_t maxBytes;
        bool finishes;
    };
    // Sizes are those after decoding. An unsized answer announces no length, so the client can
    // only count bytes as they come. The last two cases fix the edge: 65536 bytes finish under a
    // cap of 65536 and fail under 65535, so the cap itself is still allowed.
    const Case cases[] = {
        {"200 MB without a length", R"("size":209715200,"unsized":true)", cap, false},
        {"200 MB with its length", R"("size":209715200)", cap, false},
        {"4 MB of gzip inflating to 4 GiB", R"("size":4294967296,"gzip":true)", cap, false},
        {"gzip within the cap", R"("size":1048576,"gzip":true)", cap, true},
        {"exactly the cap", R"("size":65536,"unsized":true)", 65536, true},
        {"a byte past the cap", R"("size":65536,"unsized":true)", 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server().setScenario(std::string(R"({"answers":[{"host":"service","path":"big",)") +
                                         c.answer + "}]}"));
        LogCapture log;
        Recorder recorder;
        HttpRequest request;
        request.url = server().url("service", "big");
        // Shorter than the 30 seconds runUntilEnded allows, so a stalled transfer ends as a
        // time-out and shows up as the wrong error kind.
        request.timeoutSeconds = 20;
        request.maxBytes = c.maxBytes;
        Ref<HttpConnection> connection = HttpConnection::start(request, recorder.handlers());
        runUntilEnded({&recorder});
        // Checked for failed answers as well: bytes handed over before the cut must not exceed the
        // cap either.
        EXPECT_LE(recorder.body.size(), c.maxBytes);
        if (c.finishes) {
            EXPECT_EQ(recorder.events.back(), "finish");
            // Compares with a string of the body's own length, so an empty body would pass; the
            // next check rules that out.
            EXPECT_EQ(recorder.body, std::string(recorder.body.size(), '0'));
            EXPECT_GT(recorder.body.size(), 0u);
        } else {
            // Only the last event is fixed, because a response and some data may be reported
            // before the cap is reached.
            EXPECT_EQ(recorder.events.back(), "fail");
            EXPECT_EQ(recorder.error.kind, HttpError::Kind::AnswerTooLarge);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "answer too large")) << log.text();
        }
    }
}

TEST_F(HttpClientTest, AHeaderBeyondLibcurlsBoundIsReportedAsAnAnswerHeaderTooLarge) {
    // One header line of a megabyte, made here: libcurl refuses it in its own words ("Out of
    // memory"), which would send a reader after the wrong fault.
    const std::string big(1u << 20, 'a');
    // The value is spliced in between two raw literals; being only the letter a, it needs no JSON
    // escaping.
    ASSERT_TRUE(server().setScenario(R"({"answers":[{"host":"service","path":"header","body":"{}",)"
                                     R"("headers":{"X-Big":")" +
                                     big + R"("}}]})"));
    LogCapture log;
    Recorder recorder;
    Ref<HttpConnection> connection = get(server().url("service", "header"), recorder);
    runUntilEnded({&recorder});
    EXPECT_EQ(recorder.events.back(), "fail");
    EXPECT_EQ(recorder.error.kind, HttpError::Kind::AnswerTooLarge);
    // Shares its error kind and prefix with a body over the cap, so the rest of the message is
    // what tells the two apart.
    EXPECT_EQ(recorder.error.message, "answer too large: answer header too large");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "failed: answer too large: answer header too large"))
        << log.text();
    EXPECT_FALSE(log.contains("Out of memory")) << log.text();
}
} // namespace

// A web view's page comes through the client: the bytes with their charset, later, through the
// main queue; an error status or an unreachable host is a failed load with a reason.
TEST_F(HttpClientTest, WebPagesLoadThroughTheClientAndErrorAnswersFail) {
    ASSERT_TRUE(server().setScenario(
        R"({"answers":[{"host":"web","path":"page","contentType":"text/html","charset":"windows-1252","body":"<title>Hi</title>"},)"
        R"({"host":"web","path":"gone","status":404,"body":"no"}]})"));
    HttpPageLoader loader(10);
    struct Case {
        std::string url;
        bool ok;
    };
    // The .invalid domain is reserved and does not resolve, so the last case fails without an
    // answer, while "gone" fails although a 404 and a body arrived.
    const Case cases[] = {{server().url("web", "page"), true},
                          {server().url("web", "gone"), false},
                          {"https://nowhere.invalid/", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        bool answered = false;
        WebPageLoader::Result result;
        // The callback writes to answered and result by reference, so both are declared ahead of
        // the call and read only once the wait has seen answered turn true.
        loader.load(c.url, [&](const WebPageLoader::Result& r) {
            answered = true;
            result = r;
        });
        EXPECT_FALSE(answered) << "never inside the call that asked";
        ASSERT_TRUE(WaitUntil([&] { return answered; }, std::chrono::seconds(30), pumpTransfers));
        EXPECT_EQ(result.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(result.body, "<title>Hi</title>");
            EXPECT_EQ(result.textEncodingName, "windows-1252");
        } else {
            // A failed load must say why, whether it failed on a status or on an unreachable host;
            // the wording is left open.
            EXPECT_FALSE(result.errorDescription.empty());
        }
    }
}
