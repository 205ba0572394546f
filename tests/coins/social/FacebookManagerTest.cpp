/*
 * Checks the Facebook manager from login to friend list, page likes and invitations, with a local
 * server in place of the graph host. A test gets its manager either by starting an interactive
 * login and answering it, or from loggedInManager, which opens a session from a token cache file
 * written beforehand. Answers arrive through callbacks on later turns, so the tests act, let
 * everything settle, and then compare the names that Answers collected with the requests the
 * server saw. The token cache file and the system version variable are shared state that outlives
 * a single manager, so tests that loop over cases set them up again each time.
 */
#include "coins/social/FacebookManager.h"
#include "SocialFixture.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/FileUtils.h"
#include "platform/invites/SocialDialog.h"
#include "platform/system/Application.h"
#include "platform/views/UIWindow.h"
#include "support/LogCapture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

using pello::FacebookManager;
using pello::SocialAnswer;
using pello::SocialCallback;

namespace {
// The target of the manager's answers: what arrived, in order.
class Answers : public Object {
  public:
    // A callback made by on() adds to both lists, so events[i] names the callback that received
    // answers[i]. A test that pushes to one list alone gives up that pairing.
    std::vector<std::string> events;
    std::vector<SocialAnswer> answers;
    SocialCallback on(const std::string& name) {
        // The name is captured by value because the callback runs long after on() has returned;
        // the object itself is captured as a plain pointer and is kept alive by the fixture's
        // reference.
        return SocialCallback(this, [this, name](const SocialAnswer& answer) {
            events.push_back(name);
            answers.push_back(answer);
        });
    }
};

class FacebookManagerTest : public SocialFixture {
  protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Version 6.1 is the default because a cancelled login is not retried there; the tests
        // about the retry set 6.0 or 6 themselves.
        setenv("PELLO_SYSVERSION", "6.1", 1);
    }
    void TearDown() override {
        unsetenv("PELLO_SYSVERSION");
        SocialFixture::TearDown();
    }
    // A token as an earlier login leaves it.
    void cacheToken() {
        // The appID is the one the managers here are created with, so the cached token belongs to
        // their application.
        nlohmann::json cache = {{"appID", "4242"}, {"accessToken", "Tcached"}, {"expirationDate", 4.0e9}};
        Paths::createDirectories(Paths::userData());
        // A fatal assertion returns from this helper only, so the calling test still runs on after
        // a failed write.
        ASSERT_TRUE(FileUtils::writeFileAtomically(SocialSession::tokenCachePath(), cache.dump()));
    }
    Ref<FacebookManager> loggedInManager() {
        cacheToken();
        Ref<FacebookManager> manager = FacebookManager::create("4242", "Free", {});
        manager->tryLoginWithoutUX(answers->on("in"), answers->on("out"));
        EXPECT_TRUE(runUntil([&] { return !answers->events.empty(); }));
        // The login starts a friend list request of its own. Settling here lets it finish before
        // the lists are cleared, so that nothing left over from the login mixes with what a test
        // does next.
        EXPECT_TRUE(settle());
        answers->events.clear();
        answers->answers.clear();
        return manager;
    }
    std::vector<nlohmann::json> requestsTo(const std::string& path) const {
        std::vector<nlohmann::json> found;
        // A request without a path counts as "", so it matches no named path. The result keeps the
        // order of graphRequests, which lets callers take back() as the latest.
        for (const nlohmann::json& r : graphRequests())
            if (r.value("path", "") == path) found.push_back(r);
        return found;
    }
    Ref<Answers> answers = makeRef<Answers>();
};

TEST_F(FacebookManagerTest, SilentLoginFailsWithNoInterfaceOnAFreshHomeAndOpensWithACachedToken) {
    Ref<FacebookManager> fresh = FacebookManager::create("4242", "Free", {});
    fresh->tryLoginWithoutUX(answers->on("in"), answers->on("out"));
    EXPECT_TRUE(answers->events.empty()) << "never inside the call";
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers->events, std::vector<std::string>{"out"});
    // A silent login that finds no token is an ordinary outcome: the "out" callback runs, but its
    // answer carries no error.
    EXPECT_FALSE(answers->answers[0].error);
    EXPECT_EQ(UIWindow::keyWindow()->rootViewController()->presentedViewController(), nullptr);
    EXPECT_TRUE(URLOpener::shared()->openedURLs().empty());

    answers->events.clear();
    cacheToken();
    Ref<FacebookManager> cached = FacebookManager::create("4242", "free", {});
    // The token is already loaded when create returns, before any login call, so the cache file
    // has to be written before the manager is made.
    EXPECT_EQ(cached->session()->state(), SocialSessionStateCreatedTokenLoaded);
    cached->tryLoginWithoutUX(answers->on("in"), answers->on("out"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers->events, std::vector<std::string>{"in"});
    EXPECT_TRUE(cached->isLoggedIn());
    // The login fetches the friend list on its own, with the friend fields and the token.
    std::vector<nlohmann::json> friends = requestsTo("me/friends");
    // Exactly one request in the whole test so far: the fresh manager's failed attempt asked for
    // no friends.
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(parameter(friends[0]["query"], "fields"), "id,installed,name,picture");
    EXPECT_EQ(parameter(friends[0]["query"], "access_token"), "Tcached");
    ASSERT_NE(cached->facebookFriends(), nullptr);

    // Asked again while open: success on a later turn, no new login.
    answers->events.clear();
    cached->login(answers->on("in"), answers->on("out"));
    EXPECT_TRUE(answers->events.empty());
    // The answer for a session that is already open needs no server, so a couple of frames are
    // enough in place of a full settle.
    frames(2);
    EXPECT_EQ(answers->events, std::vector<std::string>{"in"});
}

TEST_F(FacebookManagerTest, AnInteractiveLoginLeavesTheGameAndComesBackThroughTheAddress) {
    Ref<FacebookManager> manager = FacebookManager::create("4242", "Free", {});
    manager->login(answers->on("in"), answers->on("out"));
    ASSERT_EQ(URLOpener::shared()->openedURLs().size(), 1u);
    EXPECT_EQ(manager->session()->state(), SocialSessionStateCreatedOpening);
    // Another application's address is not the login's.
    EXPECT_FALSE(manager->handleOpenURL("fb999free://authorize#access_token=X&expires_in=10"));
    {
        // A token the cache file and the addresses cannot carry (bytes that are not UTF-8 would
        // stop the JSON writer) fails the login rather than being kept.
        Ref<FacebookManager> other = FacebookManager::create("4242", "Free", {});
        // This second login runs while the first manager is still waiting, and its callbacks have
        // their own names so that the two can be told apart.
        other->login(answers->on("in2"), answers->on("out2"));
        LogCapture log;
        // The address is this application's, so it is taken as handled although the token in it is
        // refused. The lifetime 1e400 is beyond the range of a double, so it has no finite value
        // either.
        EXPECT_TRUE(other->handleOpenURL("fb4242free://authorize#access_token=T\xFF\x01&expires_in=1e400"));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(other->isLoggedIn());
        EXPECT_TRUE(log.contains(LogLevel::Warning, "the login's token is not a printable word; refused"));
        EXPECT_FALSE(FileUtils::readTextFile(SocialSession::tokenCachePath()));
        // Whatever the refused login reported is dropped, since the comparison further down
        // expects "in" and nothing else.
        answers->events.clear();
    }
    EXPECT_TRUE(manager->handleOpenURL("fb4242free://authorize#access_token=Tnew&expires_in=3600"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers->events, std::vector<std::string>{"in"});
    EXPECT_TRUE(manager->isLoggedIn());
    EXPECT_EQ(manager->session()->accessToken(), "Tnew");
    std::optional<std::string> cache = FileUtils::readTextFile(SocialSession::tokenCachePath());
    ASSERT_TRUE(cache);
}

// The token's file is its owner's alone from its first byte: the temporary file that holds the
// token before the rename too, not only the file in place.
TEST_F(FacebookManagerTest, TheKeptTokenIsNeverReadableByOthersNotEvenWhileItIsWritten) {
    const std::string path = SocialSession::tokenCachePath();
    const std::string folder = Paths::deletingLastPathComponent(path);
    std::vector<std::pair<mode_t, off_t>> temporaries;
    // The hook looks at the folder at the one moment when the temporary file is written but not
    // yet renamed. Writes to other targets are let through unrecorded.
    FileUtils::setBeforeRenameHookForTesting([&](const std::string& target) {
        if (target != path) return true;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // rfind with position 0 is a test for a prefix: "fb-token.json" itself lacks the
            // ".tmp-" part and is skipped.
            if (entry.path().filename().string().rfind("fb-token.json.tmp-", 0) != 0) continue;
            struct stat status {};
            // lstat describes the entry itself and does not follow a symbolic link, so the mode
            // recorded is that of the file in this folder. The mask 07777 drops the file type and
            // keeps the permission bits.
            if (::lstat(entry.path().c_str(), &status) == 0)
                temporaries.emplace_back(status.st_mode & 07777, status.st_size);
        }
        return true;
    });
    Ref<FacebookManager> manager = FacebookManager::create("4242", "Free", {});
    manager->login(answers->on("in"), answers->on("out"));
    EXPECT_TRUE(manager->handleOpenURL("fb4242free://authorize#access_token=Tsecret&expires_in=3600"));
    ASSERT_TRUE(settle());
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    ASSERT_TRUE(manager->isLoggedIn());
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_GT(temporaries[0].second, 0) << "the token is in the temporary file";
    // 077 picks the bits of group and others: 0600 gives 0 and passes, while 0644 would give 044
    // and fail.
    EXPECT_EQ(temporaries[0].first & 077, 0u) << std::oct << temporaries[0].first;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u) << std::oct << (status.st_mode & 07777);
}

TEST_F(FacebookManagerTest, ACancelledLoginOnSystem6RetriesOnceWithTheEmbeddedDialog) {
    struct Case {
        const char* system;
        bool retries;
    };
    for (const Case& c : {Case{"6.0", true}, Case{"6", true}, Case{"6.1", false}}) {
        SCOPED_TRACE(c.system);
        setenv("PELLO_SYSVERSION", c.system, 1);
        answers->events.clear();
        answers->answers.clear();
        // Clears the windows of the case before, so that a dialog found below can only come from
        // this login.
        UIWindow::resetForTesting();
        Ref<FacebookManager> manager = FacebookManager::create("4242", "Free", {});
        manager->login(answers->on("in"), answers->on("out"));
        ASSERT_TRUE(SocialSession::waitingForLogin());
        // The waiting login is reached through the class, not through the manager, and is answered
        // as if the player had turned it down.
        ASSERT_TRUE(SocialSession::waitingForLogin()->answerLogin("cancel"));
        ASSERT_TRUE(settle());
        SocialDialogView* dialog = SocialDialogView::topmost();
        if (!c.retries) {
            EXPECT_EQ(dialog, nullptr);
            ASSERT_EQ(answers->events, std::vector<std::string>{"out"});
            ASSERT_TRUE(answers->answers[0].error);
            EXPECT_EQ(answers->answers[0].error->code, SocialError::kLoginFailed);
            continue;
        }
        ASSERT_NE(dialog, nullptr) << "the retry shows the embedded login dialog";
        EXPECT_TRUE(answers->events.empty()) << "nothing reported before the retry ends";
        // Giving up in the dialog ends the retry too. The player's two refusals add up to a single
        // "out", because the first one only led to the dialog.
        EXPECT_TRUE(dialog->pressButton(0));
        ASSERT_TRUE(settle());
        EXPECT_EQ(answers->events, std::vector<std::string>{"out"}) << "the retry's failure, once";
        EXPECT_EQ(SocialDialogView::topmost(), nullptr);
    }
}

// The drawn dialog's Log in is only the player's answer: the session opens with the token the
// graph host hands out, and without one the login fails.
TEST_F(FacebookManagerTest, TheDrawnDialogsLogInOpensOnlyWithTheGraphHostsToken) {
    setenv("PELLO_SYSVERSION", "6.0", 1);
    struct Case {
        const char* name;
        const char* scenario; // nullptr: the default answer; "offline": no graph host
        bool opens;
    };
    const Case cases[] = {
        {"answered", nullptr, true},
        {"refused", R"({"answers":[{"host":"graph","path":"oauth/access_token","status":500,"json":{}}]})",
         false},
        {"no token", R"({"answers":[{"host":"graph","path":"oauth/access_token","json":{"error":"x"}}]})",
         false},
        {"offline", "offline", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests, answers, windows and the token file all start afresh for each case. The first
        // case leaves a token behind, and a manager created with that file in place would load it
        // and have no need of a login.
        MakerdServer::shared().reset();
        answers->events.clear();
        answers->answers.clear();
        UIWindow::resetForTesting();
        std::remove(SocialSession::tokenCachePath().c_str());
        // "offline" is a marker of this table and not a scenario the server could read, so it is
        // kept from setScenario and acted on further down.
        if (c.scenario && std::string(c.scenario) != "offline")
            MakerdServer::shared().setScenario(c.scenario);
        Ref<FacebookManager> manager = FacebookManager::create("4242", "Free", {});
        manager->login(answers->on("in"), answers->on("out"));
        // On 6.0 this refusal is what brings up the embedded dialog; the login that counts is the
        // one made there.
        ASSERT_TRUE(SocialSession::waitingForLogin()->answerLogin("cancel"));
        ASSERT_TRUE(settle());
        SocialDialogView* dialog = SocialDialogView::topmost();
        ASSERT_NE(dialog, nullptr);
        // The host goes away only once the dialog is up, so it is the token request after Log in
        // that fails, not the way to the dialog.
        if (c.scenario && std::string(c.scenario) == "offline") Services::goOffline();
        EXPECT_TRUE(dialog->pressButton(1)); // Log in
        EXPECT_TRUE(answers->events.empty()) << "nothing before the graph host's answer";
        ASSERT_TRUE(settle());
        ASSERT_EQ(answers->events, std::vector<std::string>{c.opens ? "in" : "out"});
        EXPECT_EQ(manager->isLoggedIn(), c.opens);
        if (c.opens) {
            // This token appears nowhere in what the test sends: it comes from the server's
            // default answer, which shows that the session uses what the host handed out.
            EXPECT_EQ(manager->session()->accessToken(), "Tmakerd-login");
            std::vector<nlohmann::json> asked = requestsTo("oauth/access_token");
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(parameter(asked[0]["query"], "client_id"), "4242");
        } else {
            ASSERT_TRUE(answers->answers[0].error);
            EXPECT_FALSE(FileUtils::readTextFile(SocialSession::tokenCachePath())) << "no token kept";
        }
        // Reads the services again so that the offline case does not leave the host unreachable
        // for whatever runs next.
        ASSERT_TRUE(Services::load(MakerdServer::shared().servicesFile()));
    }
}

TEST_F(FacebookManagerTest, TheLikeCheckAsksTheFanQueryAndAnEmptyDataMeansNotLiked) {
    Ref<FacebookManager> manager = loggedInManager();
    manager->checkIfUserLikedFacebookObject("1234567", answers->on("answer"), answers->on("error"));
    ASSERT_TRUE(settle());
    std::vector<nlohmann::json> asked = requestsTo("fql");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(parameter(asked[0]["query"], "q"),
              "SELECT uid, page_id FROM page_fan WHERE page_id =\"1234567\" and uid=me()");
    ASSERT_EQ(answers->events, std::vector<std::string>{"answer"});
    // Not liking the page is an answer and not a failure: false arrives through the first
    // callback, and the error callback stays silent.
    EXPECT_EQ(answers->answers[0].value, Value(false));

    MakerdServer::shared().setScenario(
        R"({"answers":[{"host":"graph","path":"fql","json":{"data":[{"uid":"1","page_id":"1234567"}]}}]})");
    manager->checkIfUserLikedFacebookObject("1234567", answers->on("answer"), answers->on("error"));
    ASSERT_TRUE(settle());
    // The lists are not cleared between the two checks, so the first answer is still at index 0
    // and the new one is at the back.
    EXPECT_EQ(answers->answers.back().value, Value(true));

    // A page identifier that is not a number never reaches the query.
    std::size_t before = requestsTo("fql").size();
    // The quotes in this identifier would end the quoted page_id in the query text and change its
    // condition. The error arrives and the count of fql requests stays where it was.
    manager->checkIfUserLikedFacebookObject("1\" or uid=\"2", answers->on("answer"), answers->on("error"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers->events.back(), "error");
    EXPECT_EQ(requestsTo("fql").size(), before);
}

TEST_F(FacebookManagerTest, LikingVisitsThePageAndChecksAgainWhenTheGameIsActiveAgain) {
    Ref<FacebookManager> manager = loggedInManager();
    struct Case {
        const char* data;
        const char* expected;
    };
    for (const Case& c : {Case{"[]", "not liked"}, Case{R"([{"uid":"1"}])", "liked"}}) {
        SCOPED_TRACE(c.expected);
        answers->events.clear();
        // The answer is put together around the case's data: "[]" makes {"data":[]}, which means
        // not liked, and a single row means liked.
        MakerdServer::shared().setScenario(
            std::string(R"({"answers":[{"host":"graph","path":"fql","json":{"data":)") + c.data + "}}]}");
        manager->likeFacebookPage("https://127.0.0.1/graph/1234567", "1234567", answers->on("liked"),
                                  answers->on("not liked"));
        ASSERT_FALSE(URLOpener::shared()->openedURLs().empty());
        // The list of opened addresses grows over both cases, so only its last entry belongs to
        // this one.
        EXPECT_EQ(URLOpener::shared()->openedURLs().back(), "https://127.0.0.1/graph/1234567");
        ASSERT_TRUE(settle());
        EXPECT_TRUE(answers->events.empty()) << "no check before the player is back";
        // Stands for the player returning from the page. It is this notification that sets off the
        // like check, so without it neither callback would run.
        NotificationCenter::defaultCenter()->post(UIApplicationDidBecomeActiveNotification);
        ASSERT_TRUE(settle());
        EXPECT_EQ(answers->events, std::vector<std::string>{c.expected});
    }
}

TEST_F(FacebookManagerTest, AGraphError400LogsThePlayerOutBeforeTheFailureArrives) {
    Ref<FacebookManager> manager = loggedInManager();
    MakerdServer::shared().setScenario(
        R"({"answers":[{"host":"graph","path":"me/friends","status":400,"json":{}}]})");
    // Starts as true so that the check below passes only if the failure callback really ran and
    // found the player logged out.
    bool loggedInAtFailure = true;
    manager->retrieveFacebookFriends({{"fields", "birthday"}}, answers->on("friends"),
                                     SocialCallback(answers.get(), [&](const SocialAnswer& answer) {
                                         loggedInAtFailure = manager->isLoggedIn();
                                         answers->answers.push_back(answer);
                                     }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(manager->isLoggedIn());
    EXPECT_FALSE(loggedInAtFailure);
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_EQ(answers->answers[0].error->httpStatus, 400);
    // The last request is taken because the first to this path was the login's own. The field
    // asked for, birthday, is joined with the four standard friend fields.
    EXPECT_EQ(parameter(requestsTo("me/friends").back()["query"], "fields"),
              "birthday,id,installed,name,picture");
    EXPECT_FALSE(Paths::fileExists(SocialSession::tokenCachePath()));
}

TEST_F(FacebookManagerTest, AppRequestsGoToTheJoinedIdsAndSucceedOnlyWithAQuery) {
    Ref<FacebookManager> manager = loggedInManager();
    manager->inviteFacebookFriends({"101", "102"}, "Come and run", answers->on("sent"),
                                   answers->on("failed"));
    // The cast gives null when no dialog is up or the topmost one is of another kind, and the
    // assertion stops the test before it is used.
    auto* dialog = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "apprequests");
    EXPECT_EQ(dialog->parameters().at("to"), "101,102");
    EXPECT_EQ(dialog->parameters().at("frictionless"), "1");
    EXPECT_EQ(dialog->parameters().at("app_id"), "4242");
    EXPECT_EQ(dialog->parameters().at("message"), "Come and run");
    ASSERT_TRUE(dialog->send());
    ASSERT_TRUE(settle());
    EXPECT_EQ(answers->events, std::vector<std::string>{"sent"});

    struct Case {
        const char* what;
        std::function<void(FacebookManager*, SocialWebDialog*)> act;
        std::vector<std::string> expected;
    };
    // A completed address counts as sent only if it carries a query, and cancelling counts as
    // failed. An error in the dialog calls neither callback, hence the empty list.
    std::vector<Case> cases = {
        {"no query",
         [](FacebookManager* m, SocialWebDialog* d) { m->dialogCompleteWithUrl(d, "fbconnect://success"); },
         {"failed"}},
        {"cancelled", [](FacebookManager*, SocialWebDialog* d) { d->cancel(); }, {"failed"}},
        {"error", [](FacebookManager*, SocialWebDialog* d) { d->failWithError(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers->events.clear();
        manager->inviteFacebookFriends({"103"}, "Again", answers->on("sent"), answers->on("failed"));
        auto* shown = dynamic_cast<SocialWebDialog*>(SocialDialogView::topmost());
        ASSERT_NE(shown, nullptr);
        // Holds the dialog through the action, which may close it, because it is still asked
        // afterwards whether it was answered.
        Ref<SocialWebDialog> keep(shown);
        c.act(manager.get(), shown);
        // An action may leave the dialog open without an answer; it is closed here so that the
        // next case doesn't find it as the topmost one.
        if (!shown->isAnswered()) shown->dismissViewControllerAnimated(false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(answers->events, c.expected);
    }
}

} // namespace
