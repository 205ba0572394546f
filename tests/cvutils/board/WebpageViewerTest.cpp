// The web pages against the loopback server: their addresses, the 15-day cache and the
// connection rules, the "No internet" alert, store links and the links a page may follow, the
// temporary download files, and the waiting view's slides and fade on the game's clock.
#include "cvutils/board/WebpageViewer.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpPageLoader.h"
#include "platform/net/Reachability.h"
#include "platform/net/Services.h"
#include "platform/system/Device.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/MainQueue.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIViewAnimation.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"
#include "support/LogCapture.h"
#include "support/MakerdServer.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace pello;

namespace {
// The clock the viewer dates its cache by: the system clock in whole seconds. std::time reads a
// coarser clock whose second turns over a few milliseconds later, so the two disagree at the
// edge of a second.
double cacheClockSeconds() {
    return double(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}
} // namespace

class WebpageViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.reset();
        ASSERT_TRUE(Services::load(server.servicesFile()));
        Paths::setHome(folder.path());
        setenv("PELLO_MACHINE", "iPhone5,2", 1);
        std::filesystem::create_directories(folder.file("tmp"));
        setenv("TMPDIR", folder.file("tmp").c_str(), 1);
        Reachability::setConnectionType(Reachability::WiFi);
        URLOpener::shared()->setLauncher([](const std::vector<std::string>&) { return true; });
        UIWebView::setPageLoader(std::make_shared<HttpPageLoader>());
    }
    void TearDown() override {
        CVMoreGames::reset();
        CorporateInfo::reset();
        unsetenv("PELLO_MACHINE");
        unsetenv("TMPDIR");
        URLOpener::shared()->setLauncher(nullptr);
        URLOpener::shared()->clearOpenedURLs();
        UIWebView::setPageLoader(nullptr);
    }
    bool pumpUntil(const std::function<bool()>& done) {
        return WaitUntil(done, std::chrono::seconds(20), [] {
            HttpClient::shared()->perform();
            MainQueue::pump();
            RunLoop::main()->runOnce();
            // One frame of the game's clock per turn, for the view animations.
            UIViewAnimation::advanceAll(kFrame);
        });
    }
    // Plays `seconds` of the game's clock frame by frame, with the queued answers of each frame.
    void play(double seconds) {
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) {
            MainQueue::pump();
            UIViewAnimation::advanceAll(kFrame);
        }
        MainQueue::pump();
    }
    static constexpr double kFrame = 1.0 / 60.0;
    int pageRequests() {
        const std::string log = server.requestLog();
        int n = 0;
        for (std::size_t at = log.find("mobile/moregames"); at != std::string::npos;
             at = log.find("mobile/moregames", at + 1))
            ++n;
        return n;
    }
    // Nothing in the system's temporary folder, nothing left in the download folder.
    bool tempFolderEmpty() {
        return std::filesystem::is_empty(folder.file("tmp")) &&
               std::filesystem::is_empty(AsynchDataLoader::downloadFolder());
    }
    static std::vector<std::string> downloadFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(AsynchDataLoader::downloadFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    MakerdServer& server = MakerdServer::shared();
    AutoreleasePool pool;
    TemporaryFolder folder{"web"};
};

TEST_F(WebpageViewerTest, AddressesAreSecureAndNameTheDeviceFamily) {
    EXPECT_EQ(DeviceFacts::machineName(), "iPhone5,2");
    EXPECT_EQ(CVMoreGames::machineName(), "iphone");
    const std::string url = CVMoreGames::moreGamesURL();
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(url.size() > 31 && url.substr(url.size() - 31) == "/mobile/moregames/?model=iphone") << url;
    EXPECT_EQ(CorporateInfo::infoURL().rfind("https://", 0), 0u);

    const struct {
        std::string address, name;
        std::optional<std::string> value;
    } cases[] = {{"x?a=1&b=2", "a", "1"},     {"x?a=1&b=2", "b", "2"},      {"x?a=1&b=2", "c", std::nullopt},
                 {"x?a=", "a", std::nullopt}, {"x&a=1", "a", std::nullopt}, {"x?ab=1&a=3", "a", "3"}};
    for (const auto& c : cases)
        EXPECT_EQ(URLParser(c.address).valueForVariable(c.name), c.value) << c.address << " " << c.name;
}

TEST_F(WebpageViewerTest, WifiPrefetchesIntoTheCacheWhichServesFifteenDaysWithoutTheNetwork) {
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->hasPreloadedPage() || viewer->isLoadFailed(); }));
    ASSERT_TRUE(viewer->hasPreloadedPage());
    EXPECT_TRUE(std::filesystem::exists(viewer->cacheFilePath()));
    EXPECT_TRUE(tempFolderEmpty()); // the download's temporary file is gone
    EXPECT_EQ(pageRequests(), 1);
    // A fresh set-up within 15 days reads the cache, without a request.
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_TRUE(CVMoreGames::viewer()->hasPreloadedPage());
    EXPECT_EQ(pageRequests(), 1);
    // Older than 15 days, on WiFi: downloaded again.
    UserDefaults::standard()->setObject(
        WebpageViewer::kDateKey, UserDefaults::standard()->doubleForKey(WebpageViewer::kDateKey) - 1296001);
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_TRUE(CVMoreGames::viewer()->isDownloading());
    ASSERT_TRUE(pumpUntil([] { return !CVMoreGames::viewer()->isDownloading(); }));
    EXPECT_EQ(pageRequests(), 2);
    // Old and offline: the old page is the last resort.
    UserDefaults::standard()->setObject(WebpageViewer::kDateKey, 0.0);
    Reachability::setConnectionType(Reachability::None);
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_TRUE(CVMoreGames::viewer()->hasPreloadedPage());
}

// The cache's age is the clock's distance past its date: a date ahead of the clock (the clock set
// back, or a date that came from elsewhere) is no fresh cache, whatever its distance; offline the
// page still serves as the last resort.
TEST_F(WebpageViewerTest, ACacheDatedAheadOfTheClockIsNotFresh) {
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    ASSERT_TRUE(pumpUntil([] { return !CVMoreGames::viewer()->isDownloading(); }));
    ASSERT_TRUE(CVMoreGames::viewer()->hasPreloadedPage());
    const double now = cacheClockSeconds();
    constexpr double kDay = 86400;
    const struct {
        const char* name;
        double date;
        bool fresh;
    } cases[] = {{"a day old", now - kDay, true},
                 {"sixteen days old", now - 16 * kDay, false},
                 {"an hour ahead", now + 3600, false},
                 {"a year ahead", now + 365 * kDay, false},
                 {"in 2107", 4.35e9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Reachability::ConnectionType connection : {Reachability::WiFi, Reachability::None}) {
            Reachability::setConnectionType(connection);
            UserDefaults::standard()->setObject(WebpageViewer::kDateKey, c.date);
            const int asked = pageRequests();
            CVMoreGames::reset();
            CVMoreGames::startWithAppName("Pellodrome", nullptr);
            WebpageViewer* viewer = CVMoreGames::viewer();
            if (connection == Reachability::None) {
                EXPECT_TRUE(viewer->hasPreloadedPage()) << "offline, the cached page is the last resort";
                continue;
            }
            EXPECT_EQ(viewer->isDownloading(), !c.fresh);
            EXPECT_EQ(viewer->hasPreloadedPage(), c.fresh) << "read from the cache";
            ASSERT_TRUE(pumpUntil([&] { return !viewer->isDownloading(); }));
            EXPECT_EQ(pageRequests(), asked + (c.fresh ? 0 : 1));
            if (!c.fresh) {
                const double dated = UserDefaults::standard()->doubleForKey(WebpageViewer::kDateKey);
                EXPECT_GE(dated, now);
                EXPECT_LE(dated, cacheClockSeconds()) << "dated again by the download";
            }
        }
    }
}

TEST_F(WebpageViewerTest, AnAnswerWithoutAPageIsNeverCachedAndAnEmptyCacheIsNeverTrusted) {
    // A 304 or a 204 carries no page, and a 200 with an empty body is none either: nothing is
    // cached or dated, and the next set-up asks again.
    const struct {
        const char* status;
        const char* logged;
    } answers[] = {{"304", "the web host answered 304, not the page; nothing cached"},
                   {"204", "the web host answered 204, not the page; nothing cached"},
                   {"200", "the web host answered no page (an empty body); nothing cached"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.status);
        server.reset();
        UserDefaults::standard()->removeObject(WebpageViewer::kDateKey);
        ASSERT_TRUE(
            server.setScenario(std::string(R"({"answers":[{"host":"web","path":"mobile/moregames/",)") +
                               R"("status":)" + answer.status + R"(,"body":"","times":1}]})"));
        LogCapture log;
        CVMoreGames::reset();
        CVMoreGames::startWithAppName("Pellodrome", nullptr);
        WebpageViewer* viewer = CVMoreGames::viewer();
        ASSERT_TRUE(pumpUntil([&] { return viewer->isLoadFailed() || viewer->hasPreloadedPage(); }));
        EXPECT_TRUE(viewer->isLoadFailed());
        EXPECT_FALSE(viewer->hasPreloadedPage());
        EXPECT_TRUE(log.contains(LogLevel::Warning, answer.logged)) << log.text();
        EXPECT_FALSE(std::filesystem::exists(viewer->cacheFilePath()));
        EXPECT_TRUE(UserDefaults::standard()->objectForKey(WebpageViewer::kDateKey).isNil());
        EXPECT_TRUE(tempFolderEmpty());
        // The next launch asks again, and the page the host now gives is kept.
        CVMoreGames::reset();
        CVMoreGames::startWithAppName("Pellodrome", nullptr);
        ASSERT_TRUE(pumpUntil([] { return CVMoreGames::viewer()->hasPreloadedPage(); }));
        EXPECT_EQ(pageRequests(), 2);
        EXPECT_GT(std::filesystem::file_size(CVMoreGames::viewer()->cacheFilePath()), 0u);
        std::filesystem::remove(CVMoreGames::viewer()->cacheFilePath());
    }

    // An empty cache file dated today (as an earlier version left it) is no page: it is fetched.
    server.reset();
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    const std::string cache = CVMoreGames::viewer()->cacheFilePath();
    ASSERT_TRUE(pumpUntil([] { return CVMoreGames::viewer()->hasPreloadedPage(); }));
    std::ofstream(cache, std::ios::trunc).close();
    ASSERT_EQ(std::filesystem::file_size(cache), 0u);
    LogCapture log;
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "the cached page is empty; not used")) << log.text();
    EXPECT_TRUE(CVMoreGames::viewer()->isDownloading());
    ASSERT_TRUE(pumpUntil([] { return CVMoreGames::viewer()->hasPreloadedPage(); }));
    EXPECT_EQ(pageRequests(), 2);
    EXPECT_GT(std::filesystem::file_size(cache), 0u);
    // Offline, an empty cache is no last resort either.
    std::ofstream(cache, std::ios::trunc).close();
    Reachability::setConnectionType(Reachability::None);
    CVMoreGames::reset();
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_FALSE(CVMoreGames::viewer()->hasPreloadedPage());
    EXPECT_TRUE(CVMoreGames::viewer()->isLoadFailed());
}

TEST_F(WebpageViewerTest, WithoutConnectionOrCacheShowingGivesTheNoInternetAlert) {
    Reachability::setConnectionType(Reachability::None);
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    EXPECT_TRUE(CVMoreGames::viewer()->isLoadFailed());
    CVMoreGames::show();
    MainQueue::pump();
    UIAlertView* alert = UIAlertView::topmostAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "No internet");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(CVMoreGames::viewer()->isAttached());
    alert->pressButtonAtIndex(0);
    MainQueue::pump();
}

TEST_F(WebpageViewerTest, ThePageShowsAndItsLinksGoToTheStoreSheetTheirHostOrNowhere) {
    // The store sheet knows the products the services file names: the page's 12345 among them.
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->hasPreloadedPage(); }));
    CVMoreGames::show();
    ASSERT_TRUE(viewer->isAttached());
    ASSERT_TRUE(pumpUntil([&] { return viewer->webView()->alpha() >= 1; }));
    EXPECT_FLOAT_EQ(viewer->loadingView()->alpha(), 0);
    EXPECT_FALSE(viewer->webView()->recordedScripts().empty()); // recorded, never run
    // A store link opens the sheet for its item.
    viewer->webView()->clickLink("appStore.php?id=12345");
    ASSERT_TRUE(pumpUntil([] {
        return dynamic_cast<SKStoreProductViewController*>(UIWindow::keyWindow()->topViewController()) !=
               nullptr;
    }));
    auto* sheet = dynamic_cast<SKStoreProductViewController*>(UIWindow::keyWindow()->topViewController());
    sheet->pressDone();
    ASSERT_TRUE(pumpUntil([] { return !CVMoreGames::viewer()->isAttached(); }));
    // A product the store does not have ends in the sheet's failure, and no sheet shows.
    CVMoreGames::show();
    {
        LogCapture log;
        viewer->webView()->clickLink("appStore.php?id=999");
        ASSERT_TRUE(
            pumpUntil([&] { return log.contains(SKStoreProductViewController::kNotFoundDescription); }));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "the store sheet did not load"));
        // (The first sheet may still be sliding away.)
        auto* top = dynamic_cast<SKStoreProductViewController*>(UIWindow::keyWindow()->topViewController());
        EXPECT_TRUE(!top || top->itemIdentifier() != "999") << "no sheet for the unknown item";
        EXPECT_TRUE(viewer->isAttached()) << "the page stays";
    }
    viewer->closeButton()->touchUpInside()();
    ASSERT_TRUE(pumpUntil([&] { return !viewer->isAttached(); }));
    // Links elsewhere: refused, and plain-web or foreign ones never opened.
    CVMoreGames::show();
    ASSERT_TRUE(viewer->isAttached());
    EXPECT_FALSE(viewer->webViewShouldStartLoadWithRequest(viewer->webView(), "http://evil.example/x",
                                                           UIWebViewNavigationTypeLinkClicked));
    EXPECT_TRUE(viewer->webViewShouldStartLoadWithRequest(
        viewer->webView(), server.url("web", "smartphone-information"), UIWebViewNavigationTypeLinkClicked));
    EXPECT_TRUE(URLOpener::shared()->openedURLs().empty());
    viewer->closeButton()->touchUpInside()();
    ASSERT_TRUE(pumpUntil([&] { return !viewer->isAttached(); }));
}

TEST_F(WebpageViewerTest, AFailedDownloadShowsTheFailureTextAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(server.setScenario(
        R"({"answers": [{"host": "web", "path": "smartphone-information", "status": 500}]})"));
    CorporateInfo::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CorporateInfo::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->isLoadFailed(); }));
    EXPECT_TRUE(tempFolderEmpty());
    EXPECT_FALSE(std::filesystem::exists(viewer->cacheFilePath()));
    CorporateInfo::show();
    ASSERT_TRUE(viewer->isAttached());
    // The failure shows once the waiting view has come down; the spinner stops.
    ASSERT_TRUE(pumpUntil([&] { return !viewer->failureLabel()->isHidden(); }));
    EXPECT_TRUE(viewer->loadingLabel()->isHidden());
    EXPECT_FALSE(viewer->activityIndicator()->isAnimating());
    EXPECT_TRUE(viewer->activityIndicator()->isHidden());
    CorporateInfo::hide();
    ASSERT_TRUE(pumpUntil([&] { return !viewer->isAttached(); }));
}

namespace {
class CountingWebDelegate : public WebpageViewerDelegate {
  public:
    void backCallback() override { ++backs; }
    int backs = 0;
};
} // namespace

TEST_F(WebpageViewerTest, TheWaitingViewSlidesInTurnsItsSpinnerFadesToThePageAndSlidesOutOnce) {
    CountingWebDelegate delegate;
    CVMoreGames::startWithAppName("Pellodrome", &delegate);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->hasPreloadedPage(); }));
    int closed = 0;
    NotificationCenter::defaultCenter()->addObserver(this, "webPageClosed",
                                                     [&](const Notification&) { ++closed; });

    CVMoreGames::show();
    ASSERT_TRUE(viewer->isAttached());
    UIDrawnView* waiting = viewer->loadingView();
    const CGRect place = waiting->frame();
    const float height = place.size.height;
    ASSERT_GT(height, 0);
    // The spinner: 40 x 40 in the middle of the waiting view, turning while the page loads.
    UIActivityIndicatorView* spinner = viewer->activityIndicator();
    EXPECT_EQ(spinner->superview(), waiting);
    EXPECT_EQ(spinner->frame(), CGRectMake((place.size.width - 40) / 2, (height - 40) / 2, 40, 40));
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_FLOAT_EQ(waiting->alpha(), 0.85f);

    // Slide in from one window height above over 0.5 s; the page has loaded meanwhile but waits.
    const struct {
        double after; // seconds since the previous row
        float y;
    } slide[] = {{0, -height}, {0.25, -height / 2}, {0.25, 0}};
    float turn = spinner->rotationDegrees();
    for (const auto& row : slide) {
        play(row.after);
        EXPECT_NEAR(waiting->frame().origin.y, row.y, 0.5f) << row.after;
    }
    EXPECT_NE(spinner->rotationDegrees(), turn); // it has turned on the game's clock
    EXPECT_FALSE(viewer->isMovingIn());
    EXPECT_TRUE(viewer->isLoadComplete());
    EXPECT_FLOAT_EQ(viewer->webView()->alpha(), 0);

    // 1.0 s later the waiting view fades to the page in 0.5 s, and the spinner stops.
    play(1.0);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
    play(0.25);
    EXPECT_NEAR(viewer->webView()->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(waiting->alpha(), 0.425f, 0.02f);
    play(0.25);
    EXPECT_FLOAT_EQ(viewer->webView()->alpha(), 1);
    EXPECT_FLOAT_EQ(waiting->alpha(), 0);

    // Close slides everything down in 0.5 s; a second close meanwhile changes nothing.
    const float bottom = UIWindow::keyWindow()->bounds().size.height;
    UIWebView* page = viewer->webView();
    viewer->closeButton()->touchUpInside()();
    EXPECT_TRUE(viewer->isDetaching());
    play(0.25);
    EXPECT_NEAR(page->frame().origin.y, bottom / 2, 0.5f);
    viewer->closeButton()->touchUpInside()();
    CVMoreGames::hide();
    play(0.1);
    EXPECT_NEAR(page->frame().origin.y, bottom * 0.7f, 0.5f);
    EXPECT_TRUE(viewer->isAttached());
    play(0.15);
    EXPECT_NEAR(page->frame().origin.y, bottom, 0.5f);
    EXPECT_NEAR(waiting->frame().origin.y, bottom, 0.5f);
    EXPECT_FALSE(viewer->isAttached());
    EXPECT_FALSE(viewer->isDetaching());
    EXPECT_EQ(page->superview(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(delegate.backs, 1);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

TEST_F(WebpageViewerTest, ClosingWhileTheWaitingViewSlidesInNeverShowsThePageAfterwards) {
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->hasPreloadedPage(); }));
    UIView* host = UIWindow::keyWindow()->rootViewController()->view();
    const std::size_t before = host->subviews().size();
    CVMoreGames::show();
    play(0.25);
    EXPECT_TRUE(viewer->isMovingIn());
    CVMoreGames::hide();
    EXPECT_FALSE(viewer->isMovingIn());
    // The waiting view goes down from where it stood, halfway above the screen.
    const float bottom = UIWindow::keyWindow()->bounds().size.height;
    const float from = viewer->loadingView()->frame().origin.y;
    EXPECT_LT(from, 0);
    play(0.25);
    EXPECT_NEAR(viewer->loadingView()->frame().origin.y, (from + bottom) / 2, 0.5f);
    play(0.25);
    EXPECT_FALSE(viewer->isAttached());
    // Long past the slide-in's look again: nothing comes back.
    play(2);
    EXPECT_EQ(host->subviews().size(), before);
    EXPECT_FLOAT_EQ(viewer->webView()->alpha(), 0);
}

// A download is written into the caches' own download folder, never the system's temporary one;
// a run that ended mid-download leaves its file there, and the next start clears it.
TEST_F(WebpageViewerTest, DownloadsStayInTheCachesFolderAndWhatARunLeftGoesAtTheNextStart) {
    const std::string downloads = Paths::join(Paths::caches(), AsynchDataLoader::kFolderName);
    std::filesystem::create_directories(downloads + "/nested");
    std::ofstream(downloads + "/page-cut1") << "half a page";
    std::ofstream(downloads + "/nested/x") << "x";
    ASSERT_TRUE(server.setScenario(R"({"answers": [{"host": "web", "path": "smartphone-information",
        "delay": 1.0, "contentType": "text/html", "body": "<html>About us</html>"}]})"));
    CorporateInfo::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CorporateInfo::viewer();
    ASSERT_TRUE(viewer->isDownloading());
    // Mid-download: the download's own file alone, where the game keeps its caches.
    const std::vector<std::string> during = downloadFiles();
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].rfind("page-", 0), 0u) << during[0];
    EXPECT_NE(during[0], "page-cut1");
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("tmp")));
    ASSERT_TRUE(pumpUntil([&] { return !viewer->isDownloading(); }));
    EXPECT_TRUE(viewer->hasPreloadedPage());
    EXPECT_EQ(fileText(viewer->cacheFilePath()), "<html>About us</html>");
    EXPECT_TRUE(tempFolderEmpty());
}

// Links planted where the cache goes (the cache file, its old ".part" name, the download folder)
// are replaced, never written through: the files they point at keep their bytes.
TEST_F(WebpageViewerTest, LinksPlantedInTheCacheAreReplacedNeverFollowed) {
    std::filesystem::create_directories(folder.file("outside/elsewhere"));
    std::ofstream(folder.file("outside/victim")) << "keep";
    std::ofstream(folder.file("outside/victim2")) << "keep";
    std::string name = CVMoreGames::moreGamesURL();
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    const std::string cache = Paths::join(Paths::caches(), name);
    std::filesystem::create_directories(Paths::caches());
    std::filesystem::create_symlink(folder.file("outside/victim"), cache);
    std::filesystem::create_symlink(folder.file("outside/victim2"), cache + ".part");
    std::filesystem::create_directory_symlink(folder.file("outside/elsewhere"),
                                              Paths::join(Paths::caches(), AsynchDataLoader::kFolderName));
    UserDefaults::standard()->setObject(WebpageViewer::kDateKey,
                                        cacheClockSeconds()); // "fresh", were it a cache
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_EQ(viewer->cacheFilePath(), cache);
    EXPECT_TRUE(viewer->isDownloading()) << "a link is no cache";
    ASSERT_TRUE(pumpUntil([&] { return !viewer->isDownloading(); }));
    ASSERT_TRUE(viewer->hasPreloadedPage());
    EXPECT_EQ(fileText(folder.file("outside/victim")), "keep");
    EXPECT_EQ(fileText(folder.file("outside/victim2")), "keep");
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("outside/elsewhere")));
    EXPECT_EQ(std::filesystem::symlink_status(cache).type(), std::filesystem::file_type::regular);
    EXPECT_NE(fileText(cache).find("More games"), std::string::npos);
    EXPECT_EQ(std::filesystem::symlink_status(AsynchDataLoader::downloadFolder()).type(),
              std::filesystem::file_type::directory);
}
