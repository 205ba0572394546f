// The news board over the news feed service's messages: images fetched from the loopback server,
// the board's layout, order, paging, Get it and closing, urgent news and its session rules, the
// badge at resign, pop-up news and the links it may open.
#include "cvutils/Newsfeed.h"
#include "cvutils/Postman.h"
#include "cvutils/board/InternalStore.h"
#include "cvutils/board/LinkPolicy.h"
#include "cvutils/board/PostmanImpl.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonValue.h"
#include "platform/net/Services.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/IconBadge.h"
#include "platform/system/MainQueue.h"
#include "platform/system/URLOpener.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"
#include "support/LogCapture.h"
#include "support/MakerdServer.h"
#include "support/PictureThreadGate.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <sstream>

using namespace pello;

namespace {
// Turns the board's callbacks into one list of strings, so a test can compare their order with a
// single vector. Answering no to the urgent question leaves the opening of an urgent board to the
// tests.
class RecordingDelegate : public Object, public PostmanDelegate {
  public:
    void availabilityChanged(bool available) override { events.push_back(available ? "available" : "gone"); }
    // Keeps just the latest count and adds no entry to events, so the event sequences compared in
    // the tests are free of unread changes.
    void nrOfUnreadMessagesChanged(int count) override { unread = count; }
    bool shouldShowUrgentMessage() override {
        ++urgentAsked;
        return false;
    }
    void boardWillAppear() override { events.push_back("will-appear"); }
    void boardDidAppear() override { events.push_back("did-appear"); }
    void boardWillDisappear() override { events.push_back("will-disappear"); }
    void boardDidDisappear() override { events.push_back("did-disappear"); }

    std::vector<std::string> events;
    // Minus one means no count was ever reported, which a test can tell apart from a reported
    // zero.
    int unread = -1;
    int urgentAsked = 0; // each time the urgent timer got as far as asking
};

// The parts of a news entry that the tests vary; answerWith derives the rest from the id. With
// landscapeImage false the landscape address points at missing.png, which the tests using it pair
// with a scenario that answers 404.
struct Message {
    int id, urgent, prio;
    std::string link; // empty: none
    bool landscapeImage = true;
};
} // namespace

// Fixture that puts the process-wide objects into a known state, feeds news straight into the feed
// and turns the main loop by hand. Nothing moves by itself: downloads, fades and timers advance
// only while a test pumps, so a check made before pumping sees the state right after a call.
class NewsBoardTest : public ::testing::Test {
  protected:
    // The server is reset before the services are loaded from its file, and the phone profile is
    // set before the window is reset. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.reset();
        ASSERT_TRUE(Services::load(server.servicesFile()));
        Paths::setHome(folder.path());
        Device::setCurrent(*Device::profileNamed("phone"));
        UIWindow::resetForTesting();
        // Stands in for the system's launcher and reports success, so no browser starts while
        // openedURLs still lists what was passed on.
        URLOpener::shared()->setLauncher([](const std::vector<std::string>&) { return true; });
        // The fixture's own address is the observer key for both names, which lets TearDown remove
        // the two with one call.
        NotificationCenter::defaultCenter()->addObserver(
            this, "BoardActivated", [this](const Notification& n) { posted.push_back(n.name); });
        NotificationCenter::defaultCenter()->addObserver(
            this, "BoardDeactivated", [this](const Notification& n) { posted.push_back(n.name); });
    }
    // The observer blocks capture this fixture, so they must go before it is destroyed. The
    // launcher and the list of opened links belong to a shared object and would otherwise carry
    // over into the next test.
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        URLOpener::shared()->setLauncher(nullptr);
        URLOpener::shared()->clearOpenedURLs();
    }

    // Runs the main loop (and the transfers) until `done` holds, for at most 20 s.
    bool pumpUntil(const std::function<bool()>& done) {
        // One turn moves the transfers, then runs the tasks queued for the main thread, then the
        // run loop. Dropping any of the three would stall the conditions that depend on it until
        // the time limit, when the result is false.
        return WaitUntil(done, std::chrono::seconds(20), [] {
            HttpClient::shared()->perform();
            MainQueue::pump();
            RunLoop::main()->runOnce();
        });
    }

    // For example, image("m1-landscape") gives the address of news/m1-landscape.png on the
    // server's web host.
    std::string image(const std::string& name) { return server.url("web", "news/" + name + ".png"); }

    // Starts the board (a later run than the first, unless told) and hands it the messages.
    void startWith(const std::vector<Message>& messages, bool firstRunEver = false) {
        // Has to be stored before the board starts. Without it the run counts as the first launch,
        // with a run count of 0, and urgent news is refused.
        if (!firstRunEver) UserDefaults::standard()->setObject("NF_runcount", 3);
        Postman::startWithDelegate(&delegate);
        answerWith(messages);
    }
    // The feed's answer listing the messages; then, unless told, waits for their pictures.
    void answerWith(const std::vector<Message>& messages, bool waitForImages = true) {
        nlohmann::json list = nlohmann::json::array();
        for (const Message& m : messages) {
            // Message 7, for instance, gets campaign 107 and the pictures m7-portrait and
            // m7-landscape, so a request in the server's log can be traced back to its message.
            // Both addresses are given whatever the orientation.
            nlohmann::json entry = {
                {"id", m.id},
                {"campaign", 100 + m.id},
                {"urgent", m.urgent},
                {"prio", m.prio},
                {"upsell_link", m.link},
                {"portrait_content", image("m" + std::to_string(m.id) + "-portrait")},
                {"landscape_content", m.landscapeImage ? image("m" + std::to_string(m.id) + "-landscape")
                                                       : server.url("web", "missing.png")}};
            list.push_back(entry);
        }
        // The pop-ups are copied into the answer here, so a test has to fill them in before it
        // calls startWith.
        nlohmann::json answer = {
            {"error_code", 0},
            {"data", {{"config", {{"urgent_message_delay", 0}}}, {"messages", list}, {"popups", popups}}}};
        // Hands the answer to the feed directly, with no request for it, so the news is in place
        // when this call returns.
        Newsfeed::sharedNewsfeed()->parseNews(JsonValue::fromJson(answer));
        if (!waitForImages) return;
        // Every image the board asked for either loaded or failed.
        ASSERT_TRUE(pumpUntil([&] {
            // A picture that failed is no longer pending, so a 404 ends the wait as well. An entry
            // may lack a view for one orientation, hence the null check.
            for (const auto& e : PostmanImpl::sharedPostmanImpl()->entries())
                for (NFMessageImageView* v : {e.portraitView.get(), e.landscapeView.get()})
                    if (v && v->isPending()) return false;
            return true;
        }));
    }

    // The requests logged for a path ending in `name`.
    int requestsFor(const std::string& name) {
        // The name is searched together with the closing quote that follows the path in the log,
        // so a longer path that merely contains the name is not counted. A line adds one at most.
        std::istringstream lines(server.requestLog());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(name + "\"") != std::string::npos;
        return count;
    }
    // Fires the urgent timer on the hand-driven clock and waits for what it asked for.
    void fireUrgentTimer(ManualClock& clock) {
        // Needs the clock to be installed in the main run loop already. The count is taken first,
        // so the check demands exactly one more question for one period, neither none nor two.
        const int asked = delegate.urgentAsked;
        clock.advance(PostmanImpl::kUrgentTimerSeconds);
        RunLoop::main()->runOnce();
        EXPECT_EQ(delegate.urgentAsked, asked + 1) << "the urgent timer did not fire";
        // A firing may start downloads, so they are finished before the caller counts requests.
        // This ASSERT leaves only the helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pumpUntil([] { return !Postman::isLoading(); }));
    }

    // Goes from the picture in front back to its message; -1 means that the view belongs to no
    // message.
    int messageOnView() {
        PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
        NFMessage* m = impl->messageForView(impl->imageOnView());
        return m ? m->messageId() : -1;
    }
    // Dismissing just begins the fade-out, and the board counts as shown until it ends, so a test
    // that went on at once could not open another.
    void closeBoard() {
        Postman::dismissBoard();
        ASSERT_TRUE(pumpUntil([] { return !Postman::isBoardShown(); }));
    }

    // One server serves all the tests, so its log and scenario last from one to the next unless
    // SetUp resets them.
    MakerdServer& server = MakerdServer::shared();
    AutoreleasePool pool;
    TemporaryFolder folder{"board"};
    RecordingDelegate delegate;
    // Names of the board's notifications in the order they were posted.
    std::vector<std::string> posted;
    nlohmann::json popups = nlohmann::json::array();
};

TEST_F(NewsBoardTest, OpensOverTheGameWithThePhoneLayoutAndFadesInAndOut) {
    startWith({{1, 0, 0, "https://127.0.0.1/x"}, {2, 0, 0, ""}});
    // Both messages count as unread once their pictures have come, before the board is opened.
    EXPECT_EQ(delegate.unread, 2);
    ASSERT_TRUE(Postman::showBoard());
    EXPECT_FALSE(Postman::showBoard()); // already showing
    PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
    UIDrawnView* dim = impl->activeView();
    ASSERT_NE(dim, nullptr);
    // The dimmed view is attached to the view of the topmost controller, which is how the board
    // lies over the game.
    EXPECT_EQ(dim->superview(), UIWindow::keyWindow()->topViewController()->view());
    EXPECT_FLOAT_EQ(dim->backgroundColor()[3], 0.2f);
    EXPECT_TRUE(dim->swallowsTouches());
    EXPECT_EQ(dim->frame().size, CGSizeMake(480, 320));
    EXPECT_EQ(impl->contentFrame(true)->frame(), CGRectMake(0, 0, 480, 320));
    // The close button hangs over the edge on purpose of the layout: 438 + 50 = 488, 8 points past
    // the 480 point width.
    EXPECT_EQ(impl->closeButton(true)->frame(), CGRectMake(438, 3, 50, 50));
    EXPECT_EQ(impl->nextButton(true)->frame(), CGRectMake(333, 273, 57, 40));
    EXPECT_EQ(impl->backButton(true)->frame(), CGRectMake(97, 273, 57, 40));
    EXPECT_EQ(impl->getItButton(true)->frame(), CGRectMake(176, 273, 134, 40));
    EXPECT_EQ(impl->imageOnView()->frame(), CGRectMake(26, 49, 430, 215));
    // Posted by the time showBoard returns, and once: the refused second call added nothing.
    EXPECT_EQ(posted, std::vector<std::string>{"BoardActivated"});
    // No loop turn has run since the board opened, so the fade-in is still at its start.
    EXPECT_FLOAT_EQ(dim->alpha(), 0);
    ASSERT_TRUE(pumpUntil([&] { return dim->alpha() >= 1; }));
    // The first pair of parentheses gets the button's handler and the second calls it, which is a
    // tap without a touch event.
    impl->closeButton(true)->touchUpInside()();
    EXPECT_EQ(posted, (std::vector<std::string>{"BoardActivated", "BoardDeactivated"}));
    EXPECT_TRUE(Postman::isBoardShown()); // until the fade-out ends
    // While it fades out the old board still occupies the screen, so opening another is refused
    // just as when one is fully shown.
    EXPECT_FALSE(Postman::showBoard());
    ASSERT_TRUE(pumpUntil([] { return !Postman::isBoardShown(); }));
    EXPECT_EQ(dim->superview(), nullptr);
    // One picture a message came: the landscape one, the board's orientation.
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"available", "available", "will-appear",
                                                         "did-appear", "will-disappear", "did-disappear"}));
}

TEST_F(NewsBoardTest, UnreadFirstInBoardOrderNextWrapsAndGetItFollowsTheLinkOnView) {
    // Each rule of the order has its case: 2 has the lowest priority but is urgent, 1 and 3 tie at
    // priority 5 so the id decides, and 4 has the highest priority but is marked read below.
    startWith({{1, 0, 5, server.url("web", "one")},
               {2, 1, 0, ""},
               {3, 0, 5, server.url("web", "three")},
               {4, 0, 9, ""}});
    // Message 4 read already: it goes last.
    Newsfeed::sharedNewsfeed()->messageWithId(4)->setIsRead(true);
    ASSERT_TRUE(Postman::showBoard());
    PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
    std::vector<int> order;
    // Five steps over four messages, so the last one recorded shows the wrap to the start. Next is
    // pressed after recording, which leaves the board one place further on, at message 3.
    for (int i = 0; i < 5; ++i) {
        order.push_back(messageOnView());
        const bool hasLink = messageOnView() == 1 || messageOnView() == 3;
        // Messages 2 and 4 have an empty link, and with nothing to follow the button is hidden.
        EXPECT_EQ(impl->getItButton(true)->isHidden(), !hasLink) << messageOnView();
        impl->nextButton(true)->touchUpInside()();
    }
    // Urgent 2 first, then priority 5 by id (3 before 1), then the read 4; Next wraps.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4, 2}));
    // From message 3 the first Back gives 2, the start of the order, and the second wraps to 4 at
    // its end. The third then gives 1, whose link is used below.
    impl->backButton(true)->touchUpInside()();
    impl->backButton(true)->touchUpInside()();
    EXPECT_EQ(messageOnView(), 4);
    impl->backButton(true)->touchUpInside()();
    EXPECT_EQ(messageOnView(), 1);
    // Coming into view marks a message as read, so after a full round nothing is left unread.
    EXPECT_EQ(delegate.unread, 0);
    // Get it acts on the message in view: it marks number 1 as clicked and opens that message's
    // link, not the first one in the order.
    impl->getItButton(true)->touchUpInside()();
    EXPECT_TRUE(Newsfeed::sharedNewsfeed()->messageWithId(1)->isClicked());
    EXPECT_EQ(URLOpener::shared()->openedURLs(), std::vector<std::string>{server.url("web", "one")});
    EXPECT_TRUE(Postman::isBoardShown()); // the board stays open
    closeBoard();
}

TEST_F(NewsBoardTest, UrgentNewsShowsOneImageOnceASessionNeverAtTheFirstLaunchAndLowersUrgency) {
    startWith({{1, 2, 0, ""}, {2, 0, 0, ""}}, /*firstRunEver=*/true);
    // No run count was stored, so this is the first launch, and message 1 is held back although
    // its urgency is 2.
    EXPECT_EQ(PostmanImpl::sharedPostmanImpl()->runCount(), 0u);
    EXPECT_FALSE(Postman::showUrgentBoard());
    // Dropping both the board and the feed imitates a new launch within one process. The startWith
    // that follows stores a run count of 3, so the same news now passes.
    Postman::reset();
    Newsfeed::destroySharedInstanceForTesting();
    startWith({{1, 2, 0, ""}, {2, 0, 0, ""}});
    ASSERT_TRUE(Postman::showUrgentBoard());
    PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
    // Message 2 has urgency 0 and stays off the urgent board. With a single picture there is
    // nothing to page through, hence the hidden buttons.
    EXPECT_EQ(impl->viewsDisplayed().size(), 1u);
    EXPECT_EQ(messageOnView(), 1);
    EXPECT_TRUE(impl->nextButton(true)->isHidden());
    EXPECT_TRUE(impl->backButton(true)->isHidden());
    // Each showing takes one off the urgency: 2 becomes 1 here and 1 becomes 0 in the next
    // session.
    EXPECT_EQ(Newsfeed::sharedNewsfeed()->messageWithId(1)->urgency(), 1);
    closeBoard();
    EXPECT_FALSE(Postman::showUrgentBoard()); // once a session
    // A new session may show it again.
    NotificationCenter::defaultCenter()->post(UIApplicationWillResignActiveNotification);
    // Resigning and becoming active again is what begins a new session; the message still has
    // urgency 1, so it qualifies once more.
    NotificationCenter::defaultCenter()->post(UIApplicationDidBecomeActiveNotification);
    ASSERT_TRUE(Postman::showUrgentBoard());
    EXPECT_EQ(Newsfeed::sharedNewsfeed()->messageWithId(1)->urgency(), 0);
    closeBoard();
}

TEST_F(NewsBoardTest, BadgeAtResignIsTheUnreadCountAndAFailedImageKeepsItsMessageOffThatOrientation) {
    // Set before the news arrives, because the pictures are requested as soon as the answer is
    // parsed.
    ASSERT_TRUE(
        server.setScenario(R"({"answers": [{"host": "web", "path": "missing.png", "status": 404}]})"));
    startWith({{1, 0, 0, ""}, {2, 0, 0, "", /*landscapeImage=*/false}});
    // Message 2 has no landscape picture, so in this orientation it counts neither as a message
    // nor as unread.
    EXPECT_EQ(Postman::nrOfMessages(), 1);
    EXPECT_EQ(Postman::nrOfUnreadMessages(), 1);
    NotificationCenter::defaultCenter()->post(UIApplicationWillResignActiveNotification);
    // The badge takes the same count as the board, 1 and not 2, so the player is not promised news
    // that cannot be shown.
    EXPECT_EQ(IconBadge::applicationIconBadgeNumber(), 1);
    UIWindow::setStatusBarOrientation(UIInterfaceOrientationPortrait);
    // The portrait pictures are fetched once the board is asked for in portrait.
    EXPECT_FALSE(Postman::showBoard());
    // The refused showBoard has started the portrait downloads; once they end, the same call
    // succeeds.
    ASSERT_TRUE(pumpUntil([] { return !Postman::isLoading(); }));
    // The failure belonged to the landscape picture alone. Both portrait pictures load, so message
    // 2 is back.
    EXPECT_EQ(Postman::nrOfMessages(), 2);
    ASSERT_TRUE(Postman::showBoard());
    EXPECT_EQ(PostmanImpl::sharedPostmanImpl()->imageOnView()->frame(), CGRectMake(30, 47, 260, 333));
    // Passing false picks the portrait set of controls. Here too the button overhangs: 276 + 50 =
    // 326 on a 320 point width.
    EXPECT_EQ(PostmanImpl::sharedPostmanImpl()->closeButton(false)->frame(), CGRectMake(276, 5, 50, 50));
    closeBoard();
}

TEST_F(NewsBoardTest, TheNewsCountsAsLoadingUntilEachPictureHasComeOrFailed) {
    ASSERT_TRUE(
        server.setScenario(R"({"answers": [{"host": "web", "path": "missing.png", "status": 404}]})"));
    EXPECT_FALSE(Postman::isLoading()) << "a board not started fetches nothing";
    // Starts by hand rather than through startWith, to look at the state between the start and the
    // arrival of the news.
    UserDefaults::standard()->setObject("NF_runcount", 3);
    Postman::startWithDelegate(&delegate);
    // This bundle has no version: the feed asks nothing, so nothing is on its way yet.
    ASSERT_FALSE(Newsfeed::sharedNewsfeed()->isWaitingForToken());
    EXPECT_FALSE(Postman::isLoading());
    // News with two pictures for this orientation: one comes, the other is missing.
    answerWith({{1, 0, 0, ""}, {2, 0, 0, "", /*landscapeImage=*/false}}, /*waitForImages=*/false);
    // No loop turn has run yet: the requested pictures alone make the news count as loading.
    EXPECT_TRUE(Postman::isLoading());
    ASSERT_TRUE(pumpUntil([] { return !Postman::isLoading(); }));
    EXPECT_EQ(Postman::nrOfMessages(), 1);
    // The failed picture does not take back what the loaded one made available.
    EXPECT_EQ(delegate.events.back(), "available");
}

TEST_F(NewsBoardTest, APopUpShowsOnceAsAnAlertAndItsGoOpensOnlyAnAllowedLink) {
    // Filled in before startWith, which copies the pop-ups into the feed's answer.
    popups.push_back({{"id", 9},
                      {"title", "New game"},
                      {"message", "Try it"},
                      {"cancel_title", "No"},
                      {"submit_title", "Go"},
                      {"url", server.url("web", "promo")}});
    startWith({{1, 0, 0, ""}});
    // The one message is not urgent, so it is the pop-up that makes this call succeed.
    ASSERT_TRUE(Postman::showUrgentBoard());
    // The alert is put up by a task on the main queue, so without this turn there would be none to
    // find.
    MainQueue::pump();
    UIAlertView* alert = UIAlertView::topmostAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "New game");
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"No", "Go"}));
    EXPECT_TRUE(Newsfeed::sharedNewsfeed()->popups().empty()); // shown once ever
    // Index 1 is Go, the second of the two titles; 0 would be No.
    alert->pressButtonAtIndex(1);
    // Waits for the queue to empty as well as for the alert to go, so that work queued by the
    // button press is done before the links are checked.
    ASSERT_TRUE(
        pumpUntil([] { return UIAlertView::topmostAlert() == nullptr && MainQueue::pending() == 0; }));
    EXPECT_EQ(URLOpener::shared()->openedURLs(), std::vector<std::string>{server.url("web", "promo")});
    // A pop-up reports to the delegate like a board does, down to the closing event.
    EXPECT_EQ(delegate.events.back(), "did-disappear");
    // The statistics request travels over the transfers, so the loop has to turn until the server
    // has logged it.
    ASSERT_TRUE(pumpUntil(
        [&] { return server.requestLog().find("newsfeed_statisticsV2.php") != std::string::npos; }));
}

// Every way a link from the network reaches the URL opener: the board's Get it, a pop-up's go
// button, a push opened by the user and the push the game was launched with.
TEST_F(NewsBoardTest, EveryEntryPointOpensOnlyHttpsAndStoreLinksToAllowedHosts) {
    // The scheme and the host both have to be right: the server's own page is allowed over https
    // and refused over http, and the store's scheme does not help another host. In the address
    // with an @ the part before it is user information, so the host is evil.example and not
    // 127.0.0.1.
    const struct {
        std::string address;
        bool allowed;
    } cases[] = {
        {server.url("web", "page"), true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"https://itunes.apple.com/app/id1", true},
        {server.url("web", "page", "http"), false},
        {"https://evil.example/x", false},
        {"itms-apps://evil.example/app/id1", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://127.0.0.1@evil.example/", false},
        {"https:///no-host", false},
    };
    // There are ten rows, as many as the board shows at once. An eleventh would not be reached by
    // the Get it round below.
    const std::size_t count = std::size(cases);
    std::vector<Message> messages;
    // Row 0 becomes message 1 with priority 100 and row 9 message 10 with priority 91. With equal
    // priorities the higher ids would come first and the table would be walked backwards.
    for (std::size_t i = 0; i < count; ++i) {
        // Falling priority: the board shows them in the table's order.
        messages.push_back({int(i + 1), 0, int(100 - i), cases[i].address});
        popups.push_back({{"id", int(i + 1)},
                          {"title", "Pop-up"},
                          {"message", "Look"},
                          {"cancel_title", "No"},
                          {"submit_title", "Go"},
                          {"url", cases[i].address}});
    }
    startWith(messages);
    URLOpener* opener = URLOpener::shared();
    // Compares the whole list, so a refused link has to leave it empty and an allowed one has to
    // be there exactly once. Clearing it afterwards makes the next step start from nothing.
    auto expectOpened = [&](const std::string& address, bool allowed) {
        EXPECT_EQ(opener->openedURLs(),
                  allowed ? std::vector<std::string>{address} : std::vector<std::string>{});
        opener->clearOpenedURLs();
    };

    // Checks the policy by itself first, so a failure further down points to an entry point that
    // does not follow it.
    for (const auto& c : cases)
        EXPECT_EQ(LinkPolicy::mayOpen(c.address), c.allowed) << c.address;

    ASSERT_TRUE(Postman::showBoard());
    PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
    for (const auto& c : cases) {
        SCOPED_TRACE("Get it: " + c.address);
        // Ties the message in view to the table row. If the two drifted apart, the checks after it
        // would judge the wrong link.
        ASSERT_EQ(impl->upsellLink(), c.address);
        impl->getItButton(true)->touchUpInside()();
        expectOpened(c.address, c.allowed);
        // Moves on to the next row; after the tenth it wraps to the first, which has no effect as
        // the board is closed next.
        impl->nextButton(true)->touchUpInside()();
    }
    closeBoard();

    for (const auto& c : cases) {
        SCOPED_TRACE("pop-up: " + c.address);
        // Each call takes the next pop-up from the feed, in the order they were listed, so the
        // rows and the alerts stay in step.
        ASSERT_TRUE(impl->showPopup());
        MainQueue::pump();
        UIAlertView* alert = UIAlertView::topmostAlert();
        ASSERT_NE(alert, nullptr);
        alert->pressButtonAtIndex(1);
        // The link is followed while the alert goes away, so the list is read only after both the
        // alert and the queue are done.
        ASSERT_TRUE(
            pumpUntil([] { return UIAlertView::topmostAlert() == nullptr && MainQueue::pending() == 0; }));
        expectOpened(c.address, c.allowed);
    }

    for (const auto& c : cases) {
        SCOPED_TRACE("push: " + c.address);
        // The link sits under newsfeed and then link. The same payload is used for both ways a
        // push can arrive.
        Ref<Dictionary> payload =
            Dictionary::create({{"newsfeed", Dictionary::create({{"link", c.address}})}});
        Postman::didReceiveRemoteNotification(payload.get());
        expectOpened(c.address, c.allowed);
        // A launch by push wraps the payload in the launch options. The list was cleared just
        // before, so this opening is judged apart from the one above.
        Postman::setLaunchOptions(
            Dictionary::create({{"UIApplicationLaunchOptionsRemoteNotificationKey", payload}}).get());
        expectOpened(c.address, c.allowed);
    }
}

TEST_F(NewsBoardTest, WhileTheStoreSheetLoadsTwoSpinnersTurnOverACoverOfTheViewBehind) {
    // The store knows 12345 only, so the loop sees one sheet that loads and one, 999, that fails;
    // the spinners must go in both cases.
    SKStoreProductViewController::setStoreItems({"12345"});
    ASSERT_TRUE(SKStoreProductViewController::isAvailable());
    UIViewController* root = UIWindow::keyWindow()->rootViewController();
    for (const char* item : {"12345", "999"}) {
        SCOPED_TRACE(item);
        Ref<UIDrawnView> behind = makeRef<UIDrawnView>(CGRectMake(0, 0, 480, 320));
        InternalStore::showStore(behind.get(), root, Value(item), "");
        ASSERT_EQ(behind->subviews().size(), 1u);
        auto* spinner = dynamic_cast<UIActivityIndicatorView*>(behind->subviews()[0].get());
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->style(), UIActivityIndicatorViewStyle::WhiteLarge);
        // The spinner's corner, not its centre, lies at the middle of the 480 by 320 view.
        EXPECT_EQ(spinner->frame(), CGRectMake(240, 160, 37, 37));
        EXPECT_TRUE(spinner->isAnimating());
        EXPECT_FALSE(spinner->isHidden());
        // The cover spans the whole view behind, then the turning spinner above it.
        ASSERT_EQ(spinner->subviews().size(), 2u);
        auto* cover = dynamic_cast<UIDrawnView*>(spinner->subviews()[0].get());
        ASSERT_NE(cover, nullptr);
        // The cover is a child of the spinner, so its frame is relative to it: -240 and -160 undo
        // the spinner's origin and bring the cover to the corner of the view behind.
        EXPECT_EQ(cover->frame(), CGRectMake(-240, -160, 480, 320));
        EXPECT_EQ(cover->backgroundColor(), (std::array<float, 4>{0, 0, 0, 0.5f}));
        EXPECT_TRUE(cover->swallowsTouches());
        auto* top = dynamic_cast<UIActivityIndicatorView*>(spinner->subviews()[1].get());
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->isAnimating());
        // Once the store is done the spinner is taken out of its parent, which may hold the last
        // reference. This one keeps it, and the inner spinner with it, alive for the checks below.
        Ref<UIView> keepSpinner(spinner);
        ASSERT_TRUE(pumpUntil([&] { return behind->subviews().empty(); }));
        EXPECT_FALSE(spinner->isAnimating());
        EXPECT_TRUE(spinner->isHidden());
        EXPECT_FALSE(top->isAnimating());
        // The cast gives null when nothing is presented, so for 999 this is false.
        const bool presented = dynamic_cast<SKStoreProductViewController*>(root->presentedViewController());
        EXPECT_EQ(presented, std::string(item) == "12345");
        // The sheet has to be gone before the second item, or the root would still present it and
        // 999 would seem to have loaded.
        if (presented) {
            root->dismissViewControllerAnimated(false);
            MainQueue::pump();
        }
    }
}

TEST_F(NewsBoardTest, ImagesComeOnlyOverHttpsAFewAtATime) {
    LogCapture log;
    std::vector<Ref<NFMessageImageView>> views;
    for (int i = 0; i < 12; ++i)
        views.push_back(makeRef<NFMessageImageView>(image("many-" + std::to_string(i)), nullptr, nullptr));
    Ref<NFMessageImageView> clear =
        makeRef<NFMessageImageView>(server.url("web", "news/clear.png", "http"), nullptr, nullptr);
    // The plain http address fails during construction, before any loop turn, so no request is
    // made for it.
    EXPECT_TRUE(clear->hasFailed());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "not an https address")) << log.text();

    // Creating a view starts its download or puts it in line; the twelve fill the permitted places
    // and the rest wait.
    EXPECT_EQ(NFMessageImageView::runningDownloads(), NFMessageImageView::kMaximumDownloads);
    int mostAtOnce = 0;
    ASSERT_TRUE(pumpUntil([&] {
        // Sampled at every check of the condition, so the peak over the whole run is compared with
        // the limit, not just the state at the end.
        mostAtOnce = std::max(mostAtOnce, HttpClient::shared()->runningCount());
        return std::all_of(views.begin(), views.end(),
                           [](const Ref<NFMessageImageView>& v) { return v->hasloaded(); });
    }));
    EXPECT_LE(mostAtOnce, NFMessageImageView::kMaximumDownloads);
    EXPECT_EQ(NFMessageImageView::runningDownloads(), 0);

    // A view gone while it waits or downloads gives its turn to the next.
    views.clear();
    for (int i = 0; i < 8; ++i)
        views.push_back(makeRef<NFMessageImageView>(image("again-" + std::to_string(i)), nullptr, nullptr));
    // Destroys six of the eight, whether downloading or waiting. The two left must both be
    // running, which shows that the places were handed on and the count did not leak.
    views.erase(views.begin(), views.begin() + 6);
    EXPECT_EQ(NFMessageImageView::runningDownloads(), 2);
    ASSERT_TRUE(pumpUntil([&] { return views[0]->hasloaded() && views[1]->hasloaded(); }));
    EXPECT_EQ(NFMessageImageView::runningDownloads(), 0);
    std::string requests = server.requestLog();
    EXPECT_EQ(requests.find("clear.png"), std::string::npos);
}

// A news answer of a hundred messages, each with a portrait and a landscape picture of the
// largest size the screen allows: the board fetches only the landscape pictures (its
// orientation) of the first messages in board order, shrinks them to the size it draws them at,
// and keeps them within its budget; reading those moves the window on to the next ones.
TEST_F(NewsBoardTest, AHundredMessagesFetchOnlyThePicturesTheBoardShowsWithinItsBudget) {
    Device::setCurrent(*Device::profileNamed("tablet"));
    // The web host answers picture requests with an image of 2048 by 1536, far larger than the
    // board draws.
    ASSERT_TRUE(server.setScenario(R"({"answers": [{"host": "web", "png": [2048, 1536]}]})"));
    std::vector<Message> messages;
    for (int id = 1; id <= 100; ++id)
        messages.push_back({id, 0, 0, ""});
    startWith(messages);
    // Counts the requests of one orientation over all messages, which shows whether pictures were
    // fetched that nobody will see.
    auto pictureRequests = [this](const std::string& kind) {
        std::istringstream lines(server.requestLog());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(kind + ".png") != std::string::npos;
        return count;
    };
    const int shown = int(PostmanImpl::kPicturesShown);
    EXPECT_EQ(pictureRequests("-landscape"), shown);
    EXPECT_EQ(pictureRequests("-portrait"), 0);
    EXPECT_EQ(Postman::nrOfMessages(), shown);
    EXPECT_LE(NFMessageImageView::pictureBytes(), NFMessageImageView::kPictureBudget);
    PostmanImpl* impl = PostmanImpl::sharedPostmanImpl();
    // Collects the messages whose landscape picture is loaded and checks the size and colour of
    // each on the way, so calling it again repeats those checks on the new window.
    auto loadedIds = [impl]() -> std::vector<int> {
        std::vector<int> ids;
        for (const auto& e : impl->entries()) {
            if (!e.landscapeView->hasloaded()) continue;
            ids.push_back(e.message->messageId());
            // No larger than the board draws it (860 x 430 points on a tablet, one pixel each).
            const UIDrawnView::Picture picture = e.landscapeView->drawPicture(1, false);
            EXPECT_EQ(picture.width, 860);
            EXPECT_EQ(picture.height, 430);
            // makerd's blue, shrunk.
            if (picture.rgba.size() != std::size_t(860) * 430 * 4) {
                // Reading the last four bytes of a buffer that is too short would run out of
                // bounds, so a wrong size is reported and the picture skipped.
                ADD_FAILURE() << "a picture of " << picture.rgba.size() << " bytes";
                continue;
            }
            // The last pixel: four bytes of red, green, blue and alpha. It is right only if the
            // shrinking filled the buffer to its end.
            EXPECT_EQ(std::vector<uint8_t>(picture.rgba.end() - 4, picture.rgba.end()),
                      (std::vector<uint8_t>{40, 120, 200, 255}));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    std::vector<int> newest(shown);
    // Equal priorities put the higher ids first, so with ten shown these are 91 to 100.
    std::iota(newest.begin(), newest.end(), 101 - shown);
    EXPECT_EQ(loadedIds(), newest);

    // The board shows those; once they are read the next ones come and the read ones are let go.
    ASSERT_TRUE(Postman::showBoard());
    EXPECT_EQ(int(impl->viewsDisplayed().size()), shown);
    // One press for each picture brings every one of them into view, which marks them all as read.
    for (int i = 0; i < shown; ++i)
        impl->nextButton(true)->touchUpInside()();
    closeBoard();
    ASSERT_TRUE(pumpUntil([] { return !Postman::isLoading(); }));
    std::vector<int> next(shown);
    // The ten after those, 81 to 90. The read messages must be missing from the loaded ones.
    std::iota(next.begin(), next.end(), 101 - 2 * shown);
    EXPECT_EQ(loadedIds(), next);
    // Two windows make twenty requests in all, so moving on fetched nothing twice.
    EXPECT_EQ(pictureRequests("-landscape"), 2 * shown);
    EXPECT_EQ(pictureRequests("-portrait"), 0);
    EXPECT_LE(NFMessageImageView::pictureBytes(), NFMessageImageView::kPictureBudget);
}

// The bytes of a picture decode on the picture thread: while that thread is busy the picture
// waits, decoding, and the main loop goes on turning; the picture comes once the thread is free.
TEST_F(NewsBoardTest, APictureDecodesOnThePictureThreadWhileTheMainLoopTurns) {
    PictureThreadGate gate;
    // The gate has to hold the picture thread before the view exists; otherwise the picture could
    // be decoded before the test looks.
    ASSERT_TRUE(gate.waitUntilHeld());
    Ref<NFMessageImageView> view = makeRef<NFMessageImageView>(image("slow"), nullptr, nullptr);
    // Stops at loaded as well as at decoding, so a picture decoded on the main thread fails the
    // next check at once rather than running into the time limit.
    ASSERT_TRUE(pumpUntil([&] { return view->isDecoding() || view->hasloaded(); }));
    EXPECT_FALSE(view->hasloaded()) << "decoded on the main thread";
    // Fifty full turns with the thread held: they have to return, and none may finish the picture.
    for (int turn = 0; turn < 50; ++turn) {
        HttpClient::shared()->perform();
        MainQueue::pump();
        RunLoop::main()->runOnce();
    }
    EXPECT_TRUE(view->isDecoding());
    // Pending covers the decoding as well as the download, so the news still counts as loading
    // during this time.
    EXPECT_TRUE(view->isPending());
    gate.release();
    ASSERT_TRUE(pumpUntil([&] { return view->hasloaded(); }));
    EXPECT_FALSE(view->isPending());
}

// Pictures kept at their full size count against the board's budget before they are decoded: the
// ones that would pass it stay undecoded, with a line, until others are let go.
TEST_F(NewsBoardTest, PicturesPastTheBudgetWaitUndecodedUntilOthersAreLetGo) {
    Device::setCurrent(*Device::profileNamed("tablet"));
    ASSERT_TRUE(server.setScenario(R"({"answers": [{"host": "web", "png": [2048, 1536]}]})"));
    LogCapture log;
    // Four bytes a pixel: 2048 x 1536 x 4 = 12,582,912 bytes for one picture.
    const std::size_t each = std::size_t(2048) * 1536 * 4;
    // The division rounds down to whole pictures; a remainder too small for one more stays unused.
    const std::size_t fit = NFMessageImageView::kPictureBudget / each;
    std::vector<Ref<NFMessageImageView>> views;
    // Two more than fit, so the budget has to turn some away whatever its size.
    for (std::size_t i = 0; i < fit + 2; ++i)
        views.push_back(makeRef<NFMessageImageView>(image("full-" + std::to_string(i)), nullptr, nullptr));
    ASSERT_TRUE(pumpUntil([&] {
        // A picture turned away is not pending either, so the wait ends although two are not
        // loaded.
        return std::none_of(views.begin(), views.end(), [](const auto& v) { return v->isPending(); });
    }));
    const auto loaded =
        std::count_if(views.begin(), views.end(), [](const auto& v) { return v->hasloaded(); });
    EXPECT_EQ(std::size_t(loaded), fit);
    EXPECT_LE(NFMessageImageView::pictureBytes(), NFMessageImageView::kPictureBudget);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is not decoded: the board's pictures already hold"))
        << log.text();
    const auto waiting =
        std::find_if(views.begin(), views.end(), [](const auto& v) { return !v->hasloaded(); });
    ASSERT_NE(waiting, views.end());
    // Being turned away is not a failure: the view may be started again, as the next step does.
    EXPECT_FALSE((*waiting)->hasFailed());
    // One let go makes room for one more.
    const auto first = std::find_if(views.begin(), views.end(), [](const auto& v) { return v->hasloaded(); });
    (*first)->releaseImage();
    (*waiting)->startImageDownload();
    ASSERT_TRUE(pumpUntil([&] { return !(*waiting)->isPending(); }));
    // The order matters: the release frees the bytes first, and the restarted picture then finds
    // room for itself.
    EXPECT_TRUE((*waiting)->hasloaded());
    EXPECT_LE(NFMessageImageView::pictureBytes(), NFMessageImageView::kPictureBudget);
}

// Twelve messages whose pictures are as large as the screen, on every device and in both of a
// tablet's orientations: the ten the board shows all decode, each fetched once, however often
// the urgent timer comes by.
TEST_F(NewsBoardTest, TheTenShownPicturesFitOnEveryDeviceAndEachIsFetchedOnce) {
    const struct {
        const char* device;
        int orientation;
    } cases[] = {
        {"phone", UIInterfaceOrientationLandscapeRight},
        {"phone-retina", UIInterfaceOrientationLandscapeRight},
        {"phone-tall", UIInterfaceOrientationLandscapeRight},
        {"tablet", UIInterfaceOrientationLandscapeRight},
        {"tablet-retina", UIInterfaceOrientationLandscapeRight},
        {"tablet-retina", UIInterfaceOrientationPortrait},
    };
    // With a clock moved by hand the urgent timer fires when the test says so. It is installed
    // before any board starts, so their timers run on it.
    ManualClock clock;
    RunLoop::main()->setClock(&clock);
    for (const auto& c : cases) {
        const bool landscape = c.orientation != UIInterfaceOrientationPortrait;
        SCOPED_TRACE(std::string(c.device) + (landscape ? " landscape" : " portrait"));
        // A fresh board and feed for each device; what was loaded for the previous one would
        // otherwise count here.
        Postman::reset();
        Newsfeed::destroySharedInstanceForTesting();
        const DeviceProfile device = *Device::profileNamed(c.device);
        Device::setCurrent(device);
        UIWindow::resetForTesting();
        ASSERT_TRUE(UIWindow::setStatusBarOrientation(c.orientation));
        ASSERT_TRUE(server.reset());
        // The landscape size serves in portrait too, so there the board gets a picture of a
        // different shape from its frame.
        const CGSize screen = device.landscapeSizeInPixels();
        ASSERT_TRUE(server.setScenario(R"({"answers": [{"host": "web", "png": [)" +
                                       std::to_string(int(screen.width)) + ", " +
                                       std::to_string(int(screen.height)) + "]}]}"));
        LogCapture log;
        std::vector<Message> messages;
        for (int id = 1; id <= 12; ++id)
            messages.push_back({id, 0, 0, ""});
        startWith(messages);
        // Three firings give the timer three chances to fetch a picture again; the counts below
        // must still be one.
        for (int firing = 0; firing < 3; ++firing)
            ASSERT_NO_FATAL_FAILURE(fireUrgentTimer(clock));

        const int shown = int(PostmanImpl::kPicturesShown);
        EXPECT_EQ(Postman::nrOfMessages(), shown);
        EXPECT_FALSE(log.contains("is not decoded")) << log.text();
        const std::string kind = landscape ? "-landscape.png" : "-portrait.png";
        const std::string other = landscape ? "-portrait.png" : "-landscape.png";
        // Board order: the newest first.
        for (int id = 1; id <= 12; ++id) {
            const std::string name = "news/m" + std::to_string(id);
            // With ten shown of twelve, ids 3 to 12 are asked for once, and 1 and 2 not at all.
            EXPECT_EQ(requestsFor(name + kind), id > 12 - shown ? 1 : 0) << id;
            EXPECT_EQ(requestsFor(name + other), 0) << id;
        }
        // Each no larger than the board draws it.
        const CGSize points = landscape
                                  ? (device.model == "iPad" ? CGSizeMake(860, 430) : CGSizeMake(430, 215))
                                  : (device.model == "iPad" ? CGSizeMake(520, 666) : CGSizeMake(260, 333));
        // The expected size is the drawn size in pixels, capped by the picture itself. On a 2048
        // by 1536 screen at scale 2, landscape gives 860 x 2 = 1720 by 430 x 2 = 860.
        const int width = std::min(int(screen.width), int(points.width * device.scale));
        const int height = std::min(int(screen.height), int(points.height * device.scale));
        for (const auto& e : PostmanImpl::sharedPostmanImpl()->entries()) {
            NFMessageImageView* view = landscape ? e.landscapeView.get() : e.portraitView.get();
            // Messages beyond the shown ones have no picture loaded, so there is nothing to
            // measure.
            if (!view->hasloaded()) continue;
            const UIDrawnView::Picture picture = view->drawPicture(1, false);
            EXPECT_EQ(picture.width, width);
            EXPECT_EQ(picture.height, height);
        }
    }
    // The run loop keeps a pointer to the clock, a local of this test, so it has to be taken back
    // before the clock goes out of scope.
    RunLoop::main()->setClock(nullptr);
}

// A picture the budget has no room for is not fetched again while there is still no room: not
// by the urgent timer, however often it comes by; once room is made, it is fetched once more.
TEST_F(NewsBoardTest, APictureTheBudgetRefusedIsFetchedAgainOnlyOnceThereIsRoom) {
    Device::setCurrent(*Device::profileNamed("tablet-retina"));
    UIWindow::resetForTesting();
    ASSERT_TRUE(server.setScenario(R"({"answers": [{"host": "web", "png": [2048, 1536]}]})"));
    // A picture kept at its full size takes more than one of the board's.
    Ref<NFMessageImageView> holder = makeRef<NFMessageImageView>(image("holder"), nullptr, nullptr);
    // The holder has to be decoded before the news arrives, so that its bytes already count when
    // the board's pictures ask for room.
    ASSERT_TRUE(pumpUntil([&] { return !holder->isPending(); }));
    ASSERT_TRUE(holder->hasloaded());
    ManualClock clock;
    RunLoop::main()->setClock(&clock);
    LogCapture log;
    std::vector<Message> messages;
    for (int id = 1; id <= 12; ++id)
        messages.push_back({id, 0, 0, ""});
    startWith(messages);
    const int shown = int(PostmanImpl::kPicturesShown);
    const int decoded = Postman::nrOfMessages();
    // If everything fitted, the rest would pass without testing a refusal, so the test stops here.
    ASSERT_LT(decoded, shown) << "the budget refused nothing";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is not decoded: the board's pictures already hold"))
        << log.text();
    std::vector<int> refused;
    // Looks just at the ids the board wants, 3 to 12 with ten shown; 1 and 2 are unloaded because
    // they were not asked for, not because they were refused.
    for (const auto& e : PostmanImpl::sharedPostmanImpl()->entries())
        if (e.message->messageId() > 12 - shown && !e.landscapeView->hasloaded())
            refused.push_back(e.message->messageId());
    auto expectFetches = [&](int refusedTimes) {
        for (int id = 1; id <= 12; ++id) {
            const bool isRefused = std::find(refused.begin(), refused.end(), id) != refused.end();
            // Three cases: a message outside the window has no request, a refused one has as many
            // as the caller says, and a decoded one stays at one.
            const int expected = id <= 12 - shown ? 0 : isRefused ? refusedTimes : 1;
            EXPECT_EQ(requestsFor("news/m" + std::to_string(id) + "-landscape.png"), expected) << id;
        }
    };
    for (int firing = 0; firing < 2; ++firing)
        ASSERT_NO_FATAL_FAILURE(fireUrgentTimer(clock));
    EXPECT_EQ(Postman::nrOfMessages(), decoded);
    // One request each for the refused pictures too: the download that ended in the refusal, and
    // none from the two firings.
    expectFetches(1);

    // Room made: the next firing fetches each refused picture once more, and they fit.
    holder->releaseImage();
    // The first firing fetches the refused pictures again; the second shows that it stops there
    // once they are loaded.
    for (int firing = 0; firing < 2; ++firing)
        ASSERT_NO_FATAL_FAILURE(fireUrgentTimer(clock));
    EXPECT_EQ(Postman::nrOfMessages(), shown);
    // Two is the refused download plus the one after room was made. The pictures that fitted from
    // the start stay at one.
    expectFetches(2);
    RunLoop::main()->setClock(nullptr);
}
