#pragma once
// One page of the maker's web site shown over the game with a Close button: the more-games page
// (cached for 15 days in the caches folder) and the corporate information page (never read from
// the cache). Pages are fetched ahead of time, over HTTPS: at once on WiFi, only when shown on a
// cellular connection; without a connection an old cached page still serves, and with neither a
// connection nor a cache showing gives the "No internet" alert. Inside the page only links to the
// page's own host load; store links ("appStore.php?id=N") open the store sheet or the store, other
// allowed links the URL opener. The page's scripts never run. Shown, a waiting view with a turning
// spinner slides down over the game, then fades to the page once it has loaded; closing slides
// both down off the screen. Those animations run on the game's clock (UIViewAnimation). Main
// thread only.
#include "foundation/objects/Dictionary.h"
#include "platform/net/HttpClient.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIDrawnView.h"
#include "platform/views/UIViewAnimation.h"
#include "platform/views/UIWebView.h"

#include <string>
#include <vector>

class UIViewController;

namespace pello {

class WebpageViewerDelegate {
  public:
    virtual ~WebpageViewerDelegate() = default;
    virtual void logEvent(const std::string& name, Dictionary* parameters) {}
    virtual void backCallback() {}
    virtual void noInternetCallback() {}
};

// The variables of an address's query ("a=1", "b=2").
class URLParser {
  public:
    explicit URLParser(const std::string& address);
    const std::vector<std::string>& variables() const { return variables_; }
    // Nothing when no variable is named so or its value is empty.
    std::optional<std::string> valueForVariable(const std::string& name) const;

  private:
    std::vector<std::string> variables_;
};

// Downloads one address into a file of its own (created exclusively, never through a link) in
// the caches' download folder; the file is removed once its owner has used it, unless the owner
// has moved it away.
class AsynchDataLoader : public Object {
  public:
    using Finished = std::function<void(AsynchDataLoader*, const std::string* tempFile)>;
    static constexpr const char* kFolderName = "WebpageDownloads";
    explicit AsynchDataLoader(std::string address) : address_(std::move(address)) {}
    ~AsynchDataLoader() override;
    // "<caches>/WebpageDownloads", made if missing (whatever else stands at that name goes) and,
    // the first time a process asks, emptied of what a run that ended mid-download left. Empty
    // when it cannot be made.
    static std::string downloadFolder();
    // `done` gets the temporary file's path, or nothing on failure.
    void load(Finished done);
    void breakConnection();
    const std::string& tempFileName() const { return tempFileName_; }
    int64_t fileSize() const { return fileSize_; }

  private:
    void removeTempFile();

    std::string address_;
    Ref<HttpConnection> connection_;
    std::FILE* file_ = nullptr;
    std::string tempFileName_;
    int64_t fileSize_ = -1;
    Finished done_;
};

class WebpageViewer : public Object,
                      public UIWebViewDelegate,
                      public SKStoreProductViewControllerDelegate,
                      public UIAlertViewDelegate {
  public:
    static constexpr double kCacheSeconds = 1296000; // 15 days
    static constexpr const char* kDateKey = "WebpageViewerDate";
    // The waiting view's slide in, the fade to the page and the slide out.
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.5;
    // After the slide in, the waiting view looks again for a page that finished meanwhile.
    static constexpr double kSwapDelaySeconds = 1.0;
    static constexpr float kSpinnerSide = 40;

    explicit WebpageViewer(bool ignoreCache) : ignoreCache_(ignoreCache) {}
    ~WebpageViewer() override;

    void setup(const std::string& appName, const std::string& address, WebpageViewerDelegate* delegate);
    void show(UIViewController* controller);
    void hide();

    bool isAttached() const { return attached_; }
    bool isMovingIn() const { return movingIn_; }
    bool isDetaching() const { return detaching_; }
    bool isLoadFailed() const { return loadFailed_; }
    bool isLoadComplete() const { return loadComplete_; }
    bool hasPreloadedPage() const { return hasPreloaded_; }
    bool isDownloading() const { return static_cast<bool>(loader_); }
    const std::string& address() const { return url_; }
    // "<caches>/<address without its slashes>".
    std::string cacheFilePath() const;
    UIWebView* webView() const { return webView_.get(); }
    UIDrawnView* loadingView() const { return loadingView_.get(); }
    UIDrawnView* closeButton() const { return backButton_.get(); }
    UIDrawnView* failureLabel() const { return failedLabel_.get(); }
    UIDrawnView* loadingLabel() const { return loadingLabel_.get(); }
    UIActivityIndicatorView* activityIndicator() const { return activityIndicator_.get(); }

    bool webViewShouldStartLoadWithRequest(UIWebView* webView, const std::string& address,
                                           UIWebViewNavigationType type) override;
    void webViewDidFinishLoad(UIWebView* webView) override;
    void webViewDidFailLoadWithError(UIWebView* webView, int code, const std::string& description) override;
    void productViewControllerDidFinish(SKStoreProductViewController* controller) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView* alertView, int buttonIndex) override;

  private:
    void startRequest();
    bool cacheExists() const;
    bool cacheIsValid() const;
    void readCache();
    void startDownload();
    void downloadFinished(const std::string* tempFile);
    void downloadFailed();
    void prepareUI();
    void loadDataIntoView();
    void swapWaitForView();
    void hideComplete();
    void cancelAnimations();

    bool ignoreCache_;
    std::string url_;
    std::string appName_;
    WebpageViewerDelegate* delegate_ = nullptr; // not held: lives for the process
    Ref<AsynchDataLoader> loader_;
    Ref<UIWebView> webView_;
    Ref<UIDrawnView> loadingView_, backButton_, failedLabel_, loadingLabel_;
    Ref<UIActivityIndicatorView> activityIndicator_;
    // The running slide or fade, and the look again after the slide in.
    Ref<UIViewAnimation> animation_, swapDelay_;
    UIViewController* controller_ = nullptr; // not held: the window's controller
    bool attached_ = false;
    bool movingIn_ = false;
    bool detaching_ = false;
    bool loadComplete_ = false;
    bool loadFailed_ = false;
    bool hasPreloaded_ = false;
    std::string preloadedPage_;
    Ref<UIAlertView> alert_;
};

// The more-games page: "https://<web host>/mobile/moregames/?model=<device family>".
class CVMoreGames {
  public:
    static void startWithAppName(const std::string& appName, WebpageViewerDelegate* delegate);
    static void show();
    static void show(UIViewController* controller);
    static void hide();
    static std::string machineName();
    static std::string moreGamesURL();
    static WebpageViewer* viewer();
    static void reset();
};

// The corporate information page: "https://<web host>/smartphone-information".
class CorporateInfo {
  public:
    static void startWithAppName(const std::string& appName, WebpageViewerDelegate* delegate);
    static void show();
    static void show(UIViewController* controller);
    static void hide();
    static std::string infoURL();
    static WebpageViewer* viewer();
    static void reset();
};

} // namespace pello
