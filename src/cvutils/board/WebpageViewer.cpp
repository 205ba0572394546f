/*
 * Downloads a web page, keeps it as a dated file in the caches folder and shows it over the game
 * in a web view behind a sliding waiting view. Setup takes a fresh cached page, starts a download
 * on WiFi, or leaves the download until the page is shown on cellular. A download is written to a
 * temporary file and renamed over the cache file once whole, then read into memory and handed to
 * the web view. Slide, page load and failure can end in different orders, so they meet in
 * swapWaitForView, which acts on the shared state flags. Two long-lived viewers, one using older
 * cached copies and one ignoring them, stand behind the static front classes at the end.
 */
#include "cvutils/board/WebpageViewer.h"

#include "cvutils/board/BoardButtonArt.h"
#include "cvutils/board/DevelopmentLog.h"
#include "cvutils/board/LinkPolicy.h"
#include "cvutils/board/PostmanImpl.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/WeakRef.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/net/Reachability.h"
#include "platform/net/Services.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/SystemVersion.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace pello {

namespace {
// A label or button drawn with the rounded font.
class TextView : public UIDrawnView {
  public:
    TextView(CGRect frame, std::string text, float size, bool button)
        : UIDrawnView(frame), text_(std::move(text)), size_(size), button_(button) {}
    // The text is rendered again for the pixel scale asked for, so the label's frame stays in
    // points while the returned picture is sized in pixels.
    Picture drawPicture(float pixelScale, bool) override {
        RgbaImage image = BoardButtonArt::drawText(text_, frame().size.width, frame().size.height, size_,
                                                   button_, pixelScale);
        return {image.width, image.height, std::move(image.pixels)};
    }

  private:
    std::string text_;
    float size_;
    bool button_;
};

// Wall-clock time in whole seconds, so that a date stored in one run can be compared with the
// clock in a later one.
double nowSeconds() {
    return double(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

std::string lowerCasedAddress(std::string s) {
    // Taking the character as unsigned char matters: tolower on a negative char, as a byte above
    // 127 can be, is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The web host's address with `path`, always over HTTPS.
std::string secureWebURL(const std::string& path) {
    std::string url = Services::url("web", path);
    if (url.rfind("http://", 0) == 0) url.replace(0, 4, "https");
    return url;
}

// Compares the version as a number, since as text "10.3" would sort before "6.0". atof stops at
// the second dot, so "10.3.1" counts as 10.3 and "5.1.1" as 5.1.
bool systemAtLeastSix() {
    return std::atof(DeviceFacts::systemVersion().c_str()) >= 6.0;
}
} // namespace

// Splits what follows the first '?' at each '&' and keeps the pieces as written, without decoding
// percent escapes. "page?id=42&&ref=a" gives "id=42" and "ref=a"; an address without '?' gives no
// pieces.
URLParser::URLParser(const std::string& address) {
    const std::size_t query = address.find('?');
    if (query == std::string::npos) return;
    std::string rest = address.substr(query + 1);
    std::size_t start = 0;
    while (start < rest.size()) {
        // Skips the separator the last round stopped at, and runs of them, so no empty piece is
        // stored.
        while (start < rest.size() && (rest[start] == '&' || rest[start] == '?'))
            ++start;
        if (start >= rest.size()) break;
        std::size_t end = rest.find('&', start);
        variables_.push_back(rest.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end;
    }
}

// The first piece that starts with the name and '=' wins, and the match is case-sensitive. The
// size test needs at least one character after '=', so "id=" counts as missing, just like no "id"
// at all.
std::optional<std::string> URLParser::valueForVariable(const std::string& name) const {
    for (const std::string& v : variables_)
        if (v.size() > name.size() + 1 && v.compare(0, name.size(), name) == 0 && v[name.size()] == '=')
            return v.substr(name.size() + 1);
    return std::nullopt;
}

// Dropping the last reference to a loader stops its download and deletes the partial file.
AsynchDataLoader::~AsynchDataLoader() {
    breakConnection();
}

// Closes and deletes whatever is there, and can be called again at any time because both members
// are cleared. After the owner has renamed the file away, the remove finds nothing under the old
// name and does no harm.
void AsynchDataLoader::removeTempFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!tempFileName_.empty()) std::remove(tempFileName_.c_str());
    tempFileName_.clear();
}

// Ends the download without calling the finished callback itself, so an owner that breaks a
// connection has to settle its own state.
void AsynchDataLoader::breakConnection() {
    if (connection_) connection_->cancel();
    connection_ = nullptr;
    removeTempFile();
}

// Makes sure the folder exists, is a real directory and holds no leftovers, and returns its path,
// or an empty string when that fails. Callers must check for the empty string before building a
// file name.
std::string AsynchDataLoader::downloadFolder() {
    static std::string emptied; // main thread only
    const std::string folder = Paths::join(Paths::caches(), kFolderName);
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(folder, error).type();
    if (type != std::filesystem::file_type::directory && type != std::filesystem::file_type::not_found)
        std::filesystem::remove(folder, error); // a link goes itself, never what it points at
    Paths::createDirectories(Paths::caches());
    // Mode 0700 keeps the folder to the game's own user. A folder that exists already is fine
    // here; the check that follows decides whether it really is a directory.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        logLine(LogLevel::Error, "AsynchDataLoader: no download folder: %s", std::strerror(errno));
        return "";
    }
    if (std::filesystem::symlink_status(folder, error).type() != std::filesystem::file_type::directory) {
        logLine(LogLevel::Error, "AsynchDataLoader: the download folder is not a folder");
        return "";
    }
    // The emptying happens once per run for a given folder. Doing it on each call would delete the
    // file of a download still running, for instance when the second viewer is set up while the
    // first one is loading.
    if (emptied != folder) {
        emptied = folder;
        // What a run that ended mid-download left (the game leaves without unwinding).
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            std::filesystem::remove_all(entry.path(), error);
    }
    return folder;
}

// Opens the temporary file, then starts the request with handlers that hold the loader weakly, so
// a pending connection does not keep an abandoned loader alive. In each handler the locked
// reference keeps the loader alive until the handler returns, even if the finished callback drops
// the owner's reference.
void AsynchDataLoader::load(Finished finished) {
    done_ = std::move(finished);
    Reachability::setNetworkActivityIndicatorVisible(true);
    const std::string folder = downloadFolder();
    // mkostemp writes the chosen name over the six X characters in this string, so afterwards the
    // pattern is the real path.
    std::string pattern = Paths::join(folder, "page-XXXXXX");
    // Created here and now, exclusively: never an existing file or link.
    const int fd = folder.empty() ? -1 : mkostemp(pattern.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        tempFileName_ = pattern;
        file_ = fdopen(fd, "wb");
    }
    // Without a file the request still runs: the data handler drops the bytes and the finish
    // handler reports failure, so the owner hears of it through the same callback as for other
    // errors.
    if (!file_) {
        logLine(LogLevel::Error, "AsynchDataLoader:: no temporary file for the download");
        // Once fdopen has succeeded, fclose closes the descriptor too; it needs its own close only
        // when fdopen failed.
        if (fd >= 0) close(fd);
        removeTempFile();
    }
    HttpRequest request;
    request.url = address_;
    request.timeoutSeconds = 60;
    request.maxBytes = HttpRequest::kPageAnswerBytes;
    WeakRef<AsynchDataLoader> weak(this);
    HttpConnection::Handlers handlers;
    handlers.response = [weak](HttpConnection*, const HttpResponse& response) {
        Ref<AsynchDataLoader> self = weak.lock();
        if (!self) return;
        const std::string length = response.header("Content-Length");
        // -1 stands for an answer that gave no length.
        self->fileSize_ = length.empty() ? -1 : std::atoll(length.c_str());
        logLine("content-length: %lli bytes", static_cast<long long>(self->fileSize_));
        if (response.status != 200) {
            // Only a 200 answer is the page: an error page, or an empty 204 or 304, is never
            // cached in its place.
            logLine(LogLevel::Warning,
                    "WebpageViewer: the web host answered %ld, not the page; nothing cached",
                    response.status);
            self->connection_->cancel();
            self->connection_ = nullptr;
            Reachability::setNetworkActivityIndicatorVisible(false);
            self->removeTempFile();
            // The callback is moved to a local before it runs, since it may let go of this loader
            // or start another download.
            if (auto done = std::move(self->done_)) done(self.get(), nullptr);
        }
    };
    handlers.data = [weak](HttpConnection*, const std::string& bytes) {
        Ref<AsynchDataLoader> self = weak.lock();
        if (self && self->file_) std::fwrite(bytes.data(), 1, bytes.size(), self->file_);
    };
    handlers.fail = [weak](HttpConnection*, const HttpError&) {
        Ref<AsynchDataLoader> self = weak.lock();
        if (!self) return;
        Reachability::setNetworkActivityIndicatorVisible(false);
        self->connection_ = nullptr;
        self->removeTempFile();
        if (auto done = std::move(self->done_)) done(self.get(), nullptr);
    };
    handlers.finish = [weak](HttpConnection*) {
        Ref<AsynchDataLoader> self = weak.lock();
        if (!self) return;
        Reachability::setNetworkActivityIndicatorVisible(false);
        self->connection_ = nullptr;
        // Taken out before the checks, so that the failure and success paths below both call the
        // same local callback.
        auto done = std::move(self->done_);
        const bool empty = self->file_ && std::ftell(self->file_) == 0;
        if (empty)
            logLine(LogLevel::Warning,
                    "WebpageViewer: the web host answered no page (an empty body); nothing cached");
        // The bytes must be out of the stdio buffer and on disk before the owner renames the file,
        // or a short page could take the place of a good cached one. A failed flush or sync is
        // therefore treated as a failed download.
        if (!self->file_ || empty || std::fflush(self->file_) != 0 || ::fsync(fileno(self->file_)) != 0) {
            self->removeTempFile();
            if (done) done(self.get(), nullptr);
            return;
        }
        const std::string path = self->tempFileName_;
        // The path is valid only during this call: the owner renames the file inside it, and
        // whatever is still under that name is deleted right after.
        if (done) done(self.get(), &path);
        // The owner has moved or copied what it needs.
        self->removeTempFile();
    };
    connection_ = HttpConnection::start(request, std::move(handlers));
}

WebpageViewer::~WebpageViewer() {
    cancelAnimations();
    if (loader_) loader_->breakConnection();
}

// The cache file is named after the address with its slashes taken out, so "a/b/c" becomes "abc"
// and the name cannot lead into another folder. A different address, such as another model
// parameter, gets its own file.
std::string WebpageViewer::cacheFilePath() const {
    std::string name = url_;
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    return Paths::join(Paths::caches(), name);
}

bool WebpageViewer::cacheExists() const {
    // This only keeps an older copy from being used. A viewer that ignores the cache still passes
    // its own download through the cache file, because readCache does not ask here.
    if (ignoreCache_) {
        DevelopmentLog::line("WebpageViewer: Cached Page found but decided to IGNORE cache");
        return false;
    }
    // Only a file the game put there itself: never read through a link.
    std::error_code error;
    const std::string path = cacheFilePath();
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::regular)
        return false;
    // An empty file is no page, whatever its date says.
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        logLine(LogLevel::Warning, "WebpageViewer: the cached page is empty; not used");
        return false;
    }
    // Still set if the size could not be read, in which case the file is not used.
    return !error;
}

// Judges the age by the date stored when a page was last cached; without a numeric date the page
// counts as old. It does not look at the file, so it is asked together with cacheExists.
bool WebpageViewer::cacheIsValid() const {
    const Value date = UserDefaults::standard()->objectForKey(kDateKey);
    if (!date.isNumber()) return false;
    // A date ahead of the clock (a clock set back, or a date from elsewhere) says nothing of the
    // page's age: not fresh, or the page would be kept for as long as the date is ahead.
    const double age = nowSeconds() - date.doubleValue(0);
    return age >= 0 && age < kCacheSeconds;
}

// Loads the cache file into memory, where it stays for later openings. If the file cannot be read,
// the page held so far and its flag are left as they were.
void WebpageViewer::readCache() {
    std::ifstream in(cacheFilePath(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        logLine(LogLevel::Warning, "WebpageViewer: the cached page cannot be read");
        return;
    }
    preloadedPage_ = bytes.str();
    hasPreloaded_ = true;
}

// Resets the load state and forgets the page in memory before asking for the new address, so a
// page from an earlier address is not shown under this one.
void WebpageViewer::setup(const std::string& appName, const std::string& address,
                          WebpageViewerDelegate* delegate) {
    url_ = address;
    delegate_ = delegate;
    appName_ = appName;
    loadComplete_ = false;
    loadFailed_ = false;
    hasPreloaded_ = false;
    preloadedPage_.clear();
    // Clears what an earlier run left mid-download, before anything is downloaded in this one.
    AsynchDataLoader::downloadFolder();
    startRequest();
}

// Picks the source of the page: a fresh cached copy first, then the network according to the
// connection type. With no connection an out-of-date copy is better than none, and only without
// any copy is the load marked as failed.
void WebpageViewer::startRequest() {
    loadFailed_ = false;
    if (loadComplete_) return;
    if (cacheExists() && cacheIsValid()) {
        readCache();
        DevelopmentLog::line("WebpageViewer: Ready to load More Games Page");
        return;
    }
    switch (Reachability::connectionType()) {
    case Reachability::WiFi:
        startDownload();
        break;
    case Reachability::Cellular:
        // Nothing is fetched over cellular at startup; show starts the download when the player
        // opens the page.
        DevelopmentLog::line("WebpageViewer: Postpone page download until click");
        break;
    default:
        if (cacheExists()) {
            DevelopmentLog::line("WebpageViewer: Loading old page as last resort");
            readCache();
        } else {
            DevelopmentLog::line("WebpageViewer: Don't have connection! Download will fail!");
            downloadFailed();
        }
    }
}

void WebpageViewer::startDownload() {
    if (url_.empty()) {
        downloadFailed();
        return;
    }
    // One download at a time: a newer one replaces the one running.
    if (loader_) loader_->breakConnection();
    loader_ = makeRef<AsynchDataLoader>(url_);
    WeakRef<WebpageViewer> weak(this);
    loader_->load([weak](AsynchDataLoader* loader, const std::string* file) {
        Ref<WebpageViewer> self = weak.lock();
        // The callback of a loader that has since been replaced is ignored, so an older download
        // cannot overwrite the newer one's result.
        if (!self || self->loader_.get() != loader) return;
        if (file)
            self->downloadFinished(file);
        else {
            DevelopmentLog::line("WebpageViewer: ERROR Preloading page!");
            self->loader_ = nullptr;
            self->downloadFailed();
        }
    });
}

void WebpageViewer::downloadFinished(const std::string* tempFile) {
    std::error_code error;
    // The download is whole, and a file the game made itself in the caches folder: renamed over
    // the cache file (replacing whatever stands there, a link included, never writing through it).
    const std::string cache = cacheFilePath();
    // Both paths lie within the caches folder, so the rename swaps the whole file in one step and
    // a reader finds either the old page or the new one.
    std::filesystem::rename(*tempFile, cache, error);
    if (error) {
        logLine(LogLevel::Error, "WebpageViewer: the page could not be cached: %s", error.message().c_str());
        loader_ = nullptr;
        downloadFailed();
        return;
    }
    // The date is written only after the rename has worked; written earlier, it would make an old
    // page look fresh if the rename failed.
    UserDefaults::standard()->setObject(kDateKey, nowSeconds());
    UserDefaults::standard()->synchronize();
    readCache();
    // With the viewer open the page goes straight into the web view; otherwise it waits in memory
    // until show asks for it.
    if (attached_) loadDataIntoView();
    loader_ = nullptr;
    DevelopmentLog::line("WebpageViewer - Data Loaded successfully\ndatafile is %s", cache.c_str());
}

// Records the failure even while nothing is on screen. swapWaitForView returns at once in that
// case, and the flag is read again after the waiting view has slid in.
void WebpageViewer::downloadFailed() {
    loadFailed_ = true;
    swapWaitForView();
}

void WebpageViewer::loadDataIntoView() {
    // The page's own address is passed as its base, so relative links in it resolve against the
    // web host although the bytes come from memory.
    if (webView_ && hasPreloaded_) webView_->loadData(preloadedPage_, "text/html", "utf-8", url_);
}

// Builds a new set of views for each opening. They are only created here: the waiting view is
// added to the screen by show, the web view by swapWaitForView.
void WebpageViewer::prepareUI() {
    const CGSize screen = UIWindow::keyWindow()->bounds().size;
    const int o = UIWindow::statusBarOrientation();
    const bool portrait = o == 1 || o == 2;
    // Width and height are exchanged in portrait: bounds of 1024 by 768 give a page of 768 by
    // 1024.
    const CGSize win = portrait ? CGSizeMake(screen.height, screen.width) : screen;
    webView_ = makeRef<UIWebView>(CGRectMake(0, 0, win.width, win.height));
    webView_->setDelegate(this);
    webView_->setOpaque(false);
    // The page starts fully transparent. swapWaitForView takes an alpha above 0 as the sign that
    // the page has already been brought in.
    webView_->setAlpha(0);
    webView_->setScalesPageToFit(true);
    // On a 768 by 1024 portrait page the button is 192 by 51.2 with text of size 23.04; on a 1024
    // by 768 landscape page it is 204.8 by 76.8 with size 34.56. The text does not go below 12.
    const CGSize button = portrait ? CGSizeMake(win.width * 0.25f, win.height * 0.05f)
                                   : CGSizeMake(win.width * 0.2f, win.height * 0.1f);
    backButton_ = Ref<UIDrawnView>::adopt(new TextView(
        CGRectMake(win.width - button.width, win.height - button.height, button.width, button.height),
        "Close", std::max(12.0f, button.height * 0.45f), true));
    WeakRef<WebpageViewer> weak(this);
    backButton_->setTouchUpInside([weak] {
        if (Ref<WebpageViewer> self = weak.lock()) self->hide();
    });
    loadingView_ = makeRef<UIDrawnView>(CGRectMake(0, 0, win.width, win.height));
    loadingView_->setBackgroundColor(0.333f, 0.333f, 0.333f, 1);
    loadingView_->setAlpha(0.85f);
    loadingView_->setSwallowsTouches(true);
    failedLabel_ = Ref<UIDrawnView>::adopt(
        new TextView(CGRectMake(0, win.height / 2 + 30 - 43, win.width, 86),
                     "Could not retrieve data.\nPlease check your internet connection.", 16, false));
    failedLabel_->setHidden(true);
    activityIndicator_ = makeRef<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::White,
                                                          CGRectMake((win.width - kSpinnerSide) / 2,
                                                                     (win.height - kSpinnerSide) / 2,
                                                                     kSpinnerSide, kSpinnerSide));
    loadingLabel_ = Ref<UIDrawnView>::adopt(new TextView(
        CGRectMake(0, win.height / 2 + 30 - 21.5f, win.width, 43), "Fetching data . . .", 16, false));
    loadingView_->addSubview(failedLabel_.get());
    loadingView_->addSubview(backButton_.get());
    loadingView_->addSubview(activityIndicator_.get());
    loadingView_->addSubview(loadingLabel_.get());
    activityIndicator_->startAnimating();
}

// Opens the viewer over the given controller, or shows an alert when there is neither a connection
// nor a usable cached page. A viewer that ignores the cache therefore needs a connection each
// time. Calling it while already attached changes nothing.
void WebpageViewer::show(UIViewController* controller) {
    if (!controller) {
        DevelopmentLog::line("WevpageViewer::show - ERROR didn't get a valid controller!");
        return;
    }
    DevelopmentLog::line("WebpageViewer::show - Got a valid controller!");
    if (attached_) return;
    const bool internet = Reachability::hasInternet();
    logLine(internet ? "InternetChecker::hasInternet - There IS internet connection"
                     : "InternetChecker::hasInternet - There IS NO internet connection");
    if (!internet && !cacheExists()) {
        alert_ = UIAlertView::alertWithTitle(
            "No internet",
            "It seems you don't have an internet connection. Please connect to the internet and try again!",
            this, "OK");
        alert_->show();
        return;
    }
    prepareUI();
    if (delegate_) delegate_->logEvent("WebpageViewer:", Dictionary::create({{"action", "show"}}).get());
    controller_ = controller;
    controller->view()->addSubview(loadingView_.get());
    // The waiting view comes down from one window height above its place.
    movingIn_ = true;
    attached_ = true;
    WeakRef<WebpageViewer> weak(this);
    const CGRect place = loadingView_->frame();
    const float height = place.size.height;
    Ref<UIDrawnView> moving = loadingView_;
    animation_ = UIViewAnimation::animate(
        kSlideSeconds,
        [moving, place, height](float t) {
            // With a height of 768 the view stands at -768 when t is 0, at -384 when t is 0.5, and
            // at its place when t is 1.
            moving->setFrame(CGRectMake(place.origin.x, place.origin.y - height * (1 - t), place.size.width,
                                        place.size.height));
        },
        [weak] {
            Ref<WebpageViewer> self = weak.lock();
            if (!self || self->detaching_ || !self->attached_) return;
            self->movingIn_ = false;
            // An animation without a step function serves as a delay. The call at its end picks up
            // a page that finished, or a failure that came, while the view was still moving and
            // was turned away then.
            self->swapDelay_ = UIViewAnimation::animate(kSwapDelaySeconds, nullptr, [weak] {
                if (Ref<WebpageViewer> viewer = weak.lock()) viewer->swapWaitForView();
            });
        });
    // The page can be handed over while the waiting view is still sliding; it stays invisible
    // until the swap.
    if (hasPreloaded_) loadDataIntoView();
    if (loadFailed_) swapWaitForView();
    if (Reachability::connectionType() == Reachability::Cellular) {
        DevelopmentLog::line("WebpageViewer: Start Postboned download");
        startDownload();
    }
}

// The one place that turns the waiting view into the failure text or the page. It is called after
// the slide, after a load and after a failure, and does nothing until its conditions hold, so the
// order of those events does not matter. After a failure the waiting view stays, with its Close
// button.
void WebpageViewer::swapWaitForView() {
    if (movingIn_ || detaching_ || !attached_ || !loadingView_) return;
    if (loadFailed_) {
        activityIndicator_->stopAnimating();
        failedLabel_->setHidden(false);
        loadingLabel_->setHidden(true);
        return;
    }
    // A page already visible is left alone, so later loads inside it do not start the fade again.
    if (!loadComplete_ || webView_->alpha() > 0 || !controller_) return;
    // The page goes over the waiting view and takes the Close button; the web view here draws
    // no views of its own, so the button sits just above it and fades in with it.
    controller_->view()->addSubview(webView_.get());
    controller_->view()->addSubview(backButton_.get());
    activityIndicator_->stopAnimating();
    Ref<UIDrawnView> waiting = loadingView_, button = backButton_;
    Ref<UIWebView> page = webView_;
    // The fade starts from the waiting view's own alpha: from 0.85 it is at 0.425 halfway, while
    // page and button are at 0.5.
    const float from = waiting->alpha();
    animation_ = UIViewAnimation::animate(
        kFadeSeconds,
        [waiting, page, button, from](float t) {
            waiting->setAlpha(from * (1 - t));
            page->setAlpha(t);
            button->setAlpha(t);
        },
        nullptr);
}

void WebpageViewer::cancelAnimations() {
    if (animation_) animation_->cancel();
    if (swapDelay_) swapDelay_->cancel();
    animation_ = swapDelay_ = nullptr;
}

// Slides out what is on screen and leaves the rest to hideComplete. The detaching flag makes a
// second tap on Close do nothing and keeps a late load from swapping views during the slide.
void WebpageViewer::hide() {
    if (!attached_ || detaching_) return;
    detaching_ = true;
    movingIn_ = false;
    // The slide in and its delay must stop first, or they would go on moving the views this slide
    // moves.
    cancelAnimations();
    // Everything shown slides down below the screen, its own way from where it stands.
    const float bottom = UIWindow::keyWindow()->bounds().size.height;
    struct Slide {
        Ref<UIView> view;
        CGRect from;
        float to;
    };
    std::vector<Slide> slides;
    // The page and the waiting view go to y = the screen's height.
    for (UIView* v : {static_cast<UIView*>(webView_.get()), static_cast<UIView*>(loadingView_.get())})
        if (v && v->superview()) slides.push_back({Ref<UIView>(v), v->frame(), bottom});
    // The button, once it has left the waiting view, keeps its place on the page.
    if (backButton_ && backButton_->superview() != loadingView_.get()) {
        // The button keeps its distance to the page: at y 700 on a page at 0, with a screen height
        // of 768, it ends at 1468 while the page ends at 768. Inside the waiting view it is
        // carried along and needs no slide of its own.
        const float onPage = backButton_->frame().origin.y - (webView_ ? webView_->frame().origin.y : 0);
        slides.push_back({Ref<UIView>(backButton_.get()), backButton_->frame(), bottom + onPage});
    }
    WeakRef<WebpageViewer> weak(this);
    animation_ = UIViewAnimation::animate(
        kSlideSeconds,
        [slides](float t) {
            for (const Slide& s : slides)
                s.view->setFrame(CGRectMake(s.from.origin.x, s.from.origin.y + (s.to - s.from.origin.y) * t,
                                            s.from.size.width, s.from.size.height));
        },
        [weak] {
            if (Ref<WebpageViewer> self = weak.lock()) self->hideComplete();
        });
}

// Takes the views down and returns to the state before show. The page in memory is kept, but
// loadComplete_ is cleared because the next opening builds a new web view that has to load it
// again.
void WebpageViewer::hideComplete() {
    for (UIView* v : {static_cast<UIView*>(webView_.get()), static_cast<UIView*>(loadingView_.get()),
                      static_cast<UIView*>(backButton_.get())})
        if (v) v->removeFromSuperview();
    if (webView_) webView_->setDelegate(nullptr);
    if (activityIndicator_) activityIndicator_->stopAnimating();
    animation_ = nullptr;
    detaching_ = false;
    attached_ = false;
    loadFailed_ = false;
    loadComplete_ = false;
    controller_ = nullptr;
    // Sent after the flags are cleared, so a listener or the delegate that opens the viewer again
    // is not turned away by attached_.
    NotificationCenter::defaultCenter()->post("webPageClosed");
    if (delegate_) delegate_->backCallback();
}

// Decides for each address whether the web view may load it; false means it was handled elsewhere
// or dropped. Store links come first, then the page's own address, then other addresses on its
// host.
bool WebpageViewer::webViewShouldStartLoadWithRequest(UIWebView*, const std::string& address,
                                                      UIWebViewNavigationType) {
    DevelopmentLog::line("WebpageViewer: should start load %s", HttpClient::redactedURL(address).c_str());
    if (lowerCasedAddress(address).find("appstore.php") != std::string::npos) {
        // The unsigned conversion turns a negative test value into a very large one, so only 0 and
        // 1 choose the store sheet inside the game.
        const unsigned test = unsigned(PostmanImpl::sharedPostmanImpl()->getABTestValue());
        const bool inGame = test < 2;
        const std::optional<std::string> id = URLParser(address).valueForVariable("id");
        // "123" passes, while "12a" or a missing id does not; such a link opens nothing at all.
        const bool numeric = id && !id->empty() && std::all_of(id->begin(), id->end(), ::isdigit);
        if (systemAtLeastSix() && inGame && numeric && SKStoreProductViewController::isAvailable()) {
            Ref<SKStoreProductViewController> sheet = makeRef<SKStoreProductViewController>();
            sheet->setDelegate(this);
            // The callback holds the sheet, which otherwise has only the local reference, until
            // the product has loaded and the sheet can be presented.
            sheet->loadProductWithItemIdentifier(*id, [sheet](bool loaded, const std::string& error) {
                if (!loaded) {
                    logLine(LogLevel::Warning, "WebpageViewer: the store sheet did not load: %s",
                            error.c_str());
                    return;
                }
                UIWindow::keyWindow()->rootViewController()->presentViewController(sheet.get(), true);
            });
            return false;
        }
        // The store outside: its own address for the item, never the page's link as given.
        if (numeric) URLOpener::shared()->openURL("itms-apps://itunes.apple.com/app/id" + *id);
        return false;
    }
    if (address == url_) return true;
    // Until the viewer is on screen only the page itself may load, so a page cannot send the
    // player elsewhere from the background.
    if (!attached_) return false;
    // Inside the page only the page's own host loads; anything else leaves through the opener.
    const std::optional<LinkPolicy::Origin> target = LinkPolicy::originOf(address);
    // The target is tested first because two addresses without an origin would otherwise compare
    // as equal.
    if (target && target->scheme == "https" && target == LinkPolicy::originOf(url_)) {
        DevelopmentLog::line("WebpageViewer is attached and is going to load %s",
                             HttpClient::redactedURL(address).c_str());
        return true;
    }
    LinkPolicy::open(address, "WebpageViewer");
    return false;
}

// Marks the page as loaded, adds a viewport tag so it is laid out at the device's width, and asks
// for the swap, which waits if the slide is still running.
void WebpageViewer::webViewDidFinishLoad(UIWebView* webView) {
    loadComplete_ = true;
    webView->stringByEvaluatingJavaScriptFromString(
        "var meta = document.createElement('meta'); meta.setAttribute( 'name', 'viewport' ); "
        "meta.setAttribute( 'content', 'width = device-width' ); "
        "document.getElementsByTagName('head')[0].appendChild(meta)");
    swapWaitForView();
}

void WebpageViewer::webViewDidFailLoadWithError(UIWebView*, int code, const std::string& description) {
    DevelopmentLog::line("WebpageViewer: failed loading: %s", description.c_str());
    // An interrupted frame load is not counted as a missing page, so it does not bring up the
    // failure text.
    if (code != UIWebView::kErrorFrameLoadInterrupted) downloadFailed();
}

// Closing the store sheet closes the page under it as well, which takes the player back to the
// game.
void WebpageViewer::productViewControllerDidFinish(SKStoreProductViewController* controller) {
    controller->dismissViewControllerAnimated(true);
    hide();
}

// Lets go of the alert, which was held while on screen, and tells the delegate that the page was
// not opened.
void WebpageViewer::alertViewDidDismissWithButtonIndex(UIAlertView*, int) {
    alert_ = nullptr;
    if (delegate_) delegate_->noInternetCallback();
}

namespace {
Ref<WebpageViewer>& moreGames() {
    static Ref<WebpageViewer> viewer;
    return viewer;
}
Ref<WebpageViewer>& corporate() {
    static Ref<WebpageViewer> viewer;
    return viewer;
}
// Creates the viewer on first use; the cache choice counts only then, as later calls return the
// existing one until it is reset.
WebpageViewer* viewerOf(Ref<WebpageViewer>& slot, bool ignoreCache) {
    if (!slot) slot = makeRef<WebpageViewer>(ignoreCache);
    return slot.get();
}
} // namespace

void CVMoreGames::startWithAppName(const std::string& appName, WebpageViewerDelegate* delegate) {
    viewer()->setup(appName, moreGamesURL(), delegate);
}
void CVMoreGames::show() {
    viewer()->show(UIWindow::keyWindow()->topViewController());
}
void CVMoreGames::show(UIViewController* controller) {
    viewer()->show(controller);
}
void CVMoreGames::hide() {
    viewer()->hide();
}
// The device's family name without its model number: "iPhone10,3" gives "iphone". A name without
// digits is used whole.
std::string CVMoreGames::machineName() {
    std::string machine = DeviceFacts::machineName();
    const auto digit = std::find_if(machine.begin(), machine.end(), ::isdigit);
    return lowerCasedAddress(std::string(machine.begin(), digit));
}
std::string CVMoreGames::moreGamesURL() {
    const std::string base = secureWebURL("mobile/moregames/");
    // An empty address goes through setup as it is, and startDownload turns it into a failed load
    // instead of a request.
    if (base.empty()) return "";
    const std::string url = base + "?model=" + machineName();
    DevelopmentLog::line("MoreGames: URL %s", url.c_str());
    return url;
}
WebpageViewer* CVMoreGames::viewer() {
    return viewerOf(moreGames(), false);
}
// Lets go of the shared viewer; the next call makes a new one, which has to be set up before it
// has a page to show.
void CVMoreGames::reset() {
    moreGames() = nullptr;
}

void CorporateInfo::startWithAppName(const std::string& appName, WebpageViewerDelegate* delegate) {
    viewer()->setup(appName, infoURL(), delegate);
}
void CorporateInfo::show() {
    viewer()->show(UIWindow::keyWindow()->topViewController());
}
void CorporateInfo::show(UIViewController* controller) {
    viewer()->show(controller);
}
void CorporateInfo::hide() {
    viewer()->hide();
}
std::string CorporateInfo::infoURL() {
    return secureWebURL("smartphone-information");
}
WebpageViewer* CorporateInfo::viewer() {
    return viewerOf(corporate(), true);
}
void CorporateInfo::reset() {
    corporate() = nullptr;
}

} // namespace pello
