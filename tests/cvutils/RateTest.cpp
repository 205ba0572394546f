// The rate prompt's rules over sessions, versions and the news board; what rating opens; what the
// file keeps; a delegate's own prompt; a damaged file.
#include "cvutils/Rate.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "platform/system/Application.h"
#include "platform/system/KeyedArchive.h"
#include "platform/system/MainQueue.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIAlertView.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
class GameRateDelegate : public Object, public RateDelegate {
  public:
    std::string titleText() override { return "Like it?"; }
    std::string messageText() override { return "Rate it, 100%"; }
    std::string cancelText() override { return "Later"; }
    std::string rateText() override { return "Rate"; }
    unsigned questionLimitPerVersion() override { return 5; }
    double minimumActiveTimePerSession() override { return 60; }
    bool showsOwnPrompt() override { return ownPrompt; }
    void showRatePopupWithOk(std::function<void()> ok, std::function<void()> cancel) override {
        okCall = std::move(ok);
        cancelCall = std::move(cancel);
    }
    void ratePopupWillAppear() override { events.push_back("will-appear"); }
    void ratePopupDidAppear() override { events.push_back("did-appear"); }
    void ratePopupWillDisappear() override { events.push_back("will-disappear"); }
    void ratePopupDidDisappear() override { events.push_back("did-disappear"); }

    bool ownPrompt = false;
    std::function<void()> okCall, cancelCall;
    std::vector<std::string> events;
};

void pumpAll() {
    while (MainQueue::pump() > 0) {
    }
}
} // namespace

class RateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Paths::setHome(folder.path());
        RunLoop::main()->setClock(&clock);
        URLOpener::shared()->setLauncher([](const std::vector<std::string>&) { return true; });
        NotificationCenter::defaultCenter()->addObserver(
            this, "RatePopupActivated", [this](const Notification& n) { posted.push_back(n.name); });
        NotificationCenter::defaultCenter()->addObserver(
            this, "RatePopupDeactivated", [this](const Notification& n) { posted.push_back(n.name); });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        RunLoop::main()->setClock(nullptr);
        URLOpener::shared()->setLauncher(nullptr);
        URLOpener::shared()->clearOpenedURLs();
    }
    void start(const std::string& version = "1.0") {
        Rate::setVersionForTesting(version);
        Rate::startWithDelegate(&delegate, "640198412");
    }
    // Leaves for the background and comes back a new session.
    void newSession() {
        NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
        NotificationCenter::defaultCenter()->post(UIApplicationWillEnterForegroundNotification);
    }
    void answerAlert(int index) {
        pumpAll();
        UIAlertView* alert = UIAlertView::topmostAlert();
        ASSERT_NE(alert, nullptr);
        alert->pressButtonAtIndex(index);
        pumpAll();
    }
    Value savedRecord(const std::string& key) {
        Value root = KeyedArchive::unarchiveObjectWithFile(Paths::join(Paths::documents(), Rate::kFileName));
        return root.dictionary() ? root.dictionary()->valueForKey(key) : Value();
    }

    AutoreleasePool pool;
    TemporaryFolder folder{"rate"};
    ManualClock clock;
    GameRateDelegate delegate;
    std::vector<std::string> posted;
};

TEST_F(RateTest, NeverInAVersionsFirstSessionThenOnceASessionAfterTheActiveTime) {
    start();
    clock.advance(1000);
    EXPECT_FALSE(Rate::showRatePopup());
    newSession();
    clock.advance(59);
    EXPECT_FALSE(Rate::showRatePopup());
    clock.advance(1);
    ASSERT_TRUE(Rate::showRatePopup());
    pumpAll();
    UIAlertView* alert = UIAlertView::topmostAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Like it?");
    EXPECT_EQ(alert->message(), "Rate it, 100%");
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"Later", "Rate"}));
    answerAlert(0);
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"will-appear", "did-appear", "will-disappear", "did-disappear"}));
    EXPECT_EQ(posted, (std::vector<std::string>{"RatePopupActivated", "RatePopupDeactivated"}));
    EXPECT_TRUE(URLOpener::shared()->openedURLs().empty());
    // Declined: not again in this session, again in the next.
    EXPECT_FALSE(Rate::showRatePopup());
    newSession();
    clock.advance(60);
    EXPECT_TRUE(Rate::showRatePopup());
}

TEST_F(RateTest, AtMostTheLimitPerVersionAndANewVersionAsksAgain) {
    start("1.0");
    for (int i = 0; i < 5; ++i) {
        newSession();
        clock.advance(60);
        EXPECT_TRUE(Rate::showRatePopup()) << i;
        answerAlert(0);
    }
    newSession();
    clock.advance(60);
    EXPECT_FALSE(Rate::showRatePopup());
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(savedRecord("1.0").dictionary()->integerForKey("showCount"), 5);

    Rate::reset();
    start("1.1");
    clock.advance(60);
    EXPECT_FALSE(Rate::showRatePopup()); // the new version's first session
    newSession();
    clock.advance(60);
    EXPECT_TRUE(Rate::showRatePopup());
}

TEST_F(RateTest, RatingOpensTheReviewPageAndTheVersionNeverAsksAgainAfterARestart) {
    start();
    newSession();
    clock.advance(60);
    ASSERT_TRUE(Rate::showRatePopup());
    answerAlert(1);
    EXPECT_EQ(
        URLOpener::shared()->openedURLs(),
        std::vector<std::string>{"itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
                                 "viewContentsUserReviews?id=640198412&pageNumber=0&sortOrdering=1&type="
                                 "Purple+Software&mt=8"});
    EXPECT_EQ(posted.back(), "RatePopupDeactivated");
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    const Value saved = savedRecord("1.0");
    Dictionary* record = saved.dictionary();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->integerForKey("showCount"), 1);
    EXPECT_TRUE(record->valueForKey("wasRated").boolValue(false));
    EXPECT_FALSE(record->valueForKey("isFirstSession").boolValue(true));
    EXPECT_NE(savedRecord("shownIds").array(), nullptr);

    Rate::reset();
    start();
    newSession();
    clock.advance(600);
    EXPECT_FALSE(Rate::showRatePopup());
}

TEST_F(RateTest, TheBoardOnScreenBlocksThePromptAndAnIdentifierPromptsOnceEver) {
    start();
    newSession();
    clock.advance(60);
    NotificationCenter::defaultCenter()->post("BoardActivated");
    EXPECT_FALSE(Rate::showRatePopup());
    NotificationCenter::defaultCenter()->post("BoardDeactivated");
    EXPECT_TRUE(Rate::showRatePopupWithId(Value("level-3")));
    answerAlert(0);
    newSession();
    clock.advance(60);
    EXPECT_FALSE(Rate::showRatePopupWithId(Value("level-3")));
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    // Kept across versions.
    Rate::reset();
    start("2.0");
    newSession();
    clock.advance(60);
    EXPECT_FALSE(Rate::showRatePopupWithId(Value("level-3")));
    EXPECT_TRUE(Rate::showRatePopupWithId(Value("level-4")));
}

TEST_F(RateTest, ADelegatesOwnPromptGetsNoAlertAndItsCancelRecordsNothing) {
    delegate.ownPrompt = true;
    start();
    newSession();
    clock.advance(60);
    ASSERT_TRUE(Rate::showRatePopup());
    pumpAll();
    EXPECT_EQ(UIAlertView::topmostAlert(), nullptr);
    ASSERT_TRUE(delegate.cancelCall);
    delegate.cancelCall();
    EXPECT_EQ(posted, (std::vector<std::string>{"RatePopupActivated", "RatePopupDeactivated"}));
    EXPECT_TRUE(delegate.events.empty());
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_FALSE(savedRecord("1.0").dictionary()->valueForKey("wasRated").boolValue(true));
    EXPECT_TRUE(URLOpener::shared()->openedURLs().empty());
}

TEST_F(RateTest, ADamagedFileIsKeptAsideReadsAsEmptyAndIsWrittenAfreshAtTheBackground) {
    Paths::createDirectories(Paths::documents());
    const std::string path = Paths::join(Paths::documents(), Rate::kFileName);
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("bplist00 not really", f);
        std::fclose(f);
    }
    LogCapture log;
    start();
    newSession();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot be read; kept as")) << log.text();
    std::optional<Data> aside = FileUtils::readFile(path + ".damaged");
    ASSERT_TRUE(aside);
    EXPECT_EQ(std::string(aside->begin(), aside->end()), "bplist00 not really");
    clock.advance(60);
    EXPECT_TRUE(Rate::showRatePopup());
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(savedRecord("1.0").dictionary()->integerForKey("showCount"), 1);
}
