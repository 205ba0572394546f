// The web pages against the loopback server: their addresses, the 15-day cache and the
// connection rules, the "No internet" alert, store links and the links a page may follow, and the
// temporary download files.
#include "cvutils/board/WebpageViewer.h"

#include "foundation/AutoreleasePool.h"
#include "foundation/Paths.h"
#include "foundation/RunLoop.h"
#include "foundation/UserDefaults.h"
#include "platform/Device.h"
#include "platform/DeviceFacts.h"
#include "platform/HttpClient.h"
#include "platform/HttpPageLoader.h"
#include "platform/MainQueue.h"
#include "platform/Reachability.h"
#include "platform/Services.h"
#include "platform/UIViewController.h"
#include "platform/UIWindow.h"
#include "platform/URLOpener.h"
#include "support/MakerdServer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace pello;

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
    template <class Condition> bool pumpUntil(Condition done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            HttpClient::shared()->perform();
            MainQueue::pump();
            RunLoop::main()->runOnce();
        }
        return true;
    }
    int pageRequests() {
        const std::string log = server.requestLog();
        int n = 0;
        for (std::size_t at = log.find("mobile/moregames"); at != std::string::npos;
             at = log.find("mobile/moregames", at + 1))
            ++n;
        return n;
    }
    bool tempFolderEmpty() { return std::filesystem::is_empty(folder.file("tmp")); }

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
    SKStoreProductViewController::setStoreItems({"12345"});
    CVMoreGames::startWithAppName("Pellodrome", nullptr);
    WebpageViewer* viewer = CVMoreGames::viewer();
    ASSERT_TRUE(pumpUntil([&] { return viewer->hasPreloadedPage(); }));
    CVMoreGames::show();
    ASSERT_TRUE(viewer->isAttached());
    ASSERT_TRUE(pumpUntil([&] { return viewer->isLoadComplete(); }));
    EXPECT_FLOAT_EQ(viewer->webView()->alpha(), 1);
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
    // Links elsewhere: refused, and plain-web or foreign ones never opened.
    CVMoreGames::show();
    ASSERT_TRUE(viewer->isAttached());
    EXPECT_FALSE(viewer->webViewShouldStartLoadWithRequest(viewer->webView(), "http://evil.example/x",
                                                           UIWebViewNavigationTypeLinkClicked));
    EXPECT_TRUE(viewer->webViewShouldStartLoadWithRequest(
        viewer->webView(), server.url("web", "smartphone-information"), UIWebViewNavigationTypeLinkClicked));
    EXPECT_TRUE(URLOpener::shared()->openedURLs().empty());
    viewer->closeButton()->touchUpInside()();
    EXPECT_FALSE(viewer->isAttached());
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
    EXPECT_FALSE(viewer->failureLabel()->isHidden());
    CorporateInfo::hide();
}
