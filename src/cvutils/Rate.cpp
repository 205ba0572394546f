/*
 * Decides when the player may be asked to rate the running version, shows the prompt and keeps the
 * outcome in an archive in the documents folder. Starting creates the single RateImpl and opens a
 * session; from then on the foreground notification loads the records and the background one saves
 * and unloads them. A request to show passes a chain of checks, presents the prompt and is then
 * counted. The answer comes back through the alert's callbacks or the delegate's functions, and
 * agreeing marks the version as rated and opens the store.
 */
#include "cvutils/Rate.h"

#include "cvutils/board/DevelopmentLog.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "platform/system/Application.h"
#include "platform/system/KeyedArchive.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIAlertView.h"

#include <charconv>
#include <cstdio>

namespace pello {

namespace {
// The single prompt: the alert's delegate, so an alert outliving a reset reaches nothing.
class RateImpl : public Object, public UIAlertViewDelegate {
  public:
    RateDelegate* delegate = nullptr; // not held: lives for the process
    // Copied from the delegate once, at the start; without a delegate the defaults stand.
    Rate::Settings settings;
    int32_t appId = 0;
    // Key of this version's record in rateInfo, so a new version begins with its own count and
    // rated mark.
    std::string version;
    Ref<Dictionary> rateInfo; // nil while in the background
    double initSessionTime = 0;
    bool inSession = false;
    bool wasShownInSession = false;
    // Follows the "BoardActivated" and "BoardDeactivated" notifications, so the prompt does not
    // appear over the news board.
    bool applicationShowingPopup = false;
    // The damaged file could not be moved aside: nothing is written over it.
    bool keepFileAsItIs = false;
    // Held from presentation until the dismissal has finished; stays null when the delegate shows
    // its own prompt.
    Ref<UIAlertView> alert;

    // Points into rateInfo, so changes made through it are written at the next sessionStopped().
    // Null while in the background, which callers must check.
    Dictionary* record() const { return rateInfo ? rateInfo->valueForKey(version).dictionary() : nullptr; }

    // Whatever the disk holds, this leaves rateInfo set, with a record for the current version and
    // a "shownIds" array.
    void readData() {
        const std::string path = Paths::join(Paths::documents(), Rate::kFileName);
        Value stored = KeyedArchive::unarchiveObjectWithFile(path);
        rateInfo = nullptr;
        if (Dictionary* d = stored.dictionary()) {
            rateInfo = Ref<Dictionary>(d);
        } else {
            // A damaged file is kept aside, never overwritten by the fresh records at the background.
            if (Paths::fileExists(path)) {
                std::string aside = FileUtils::moveAside(path);
                if (aside.empty()) {
                    logLine(
                        LogLevel::Warning,
                        "RATE: \"%s\" cannot be read nor moved aside; it is left as it is and not saved over",
                        path.c_str());
                    // Nothing clears this flag again, so later sessions of this object do not save
                    // either.
                    keepFileAsItIs = true;
                } else {
                    logLine(LogLevel::Warning, "RATE: \"%s\" cannot be read; kept as \"%s\", starting afresh",
                            path.c_str(), aside.c_str());
                }
            }
            DevelopmentLog::line("RATE: Rate saved data does not exist. Creating new dictionary.");
            rateInfo = Dictionary::create();
        }
        // A record of the wrong shape is replaced rather than trusted.
        if (!rateInfo->valueForKey(version).dictionary()) {
            DevelopmentLog::line(
                "RATE: Rate saved data for version %s does not exist. Creating new dictionary with default "
                "values.",
                version.c_str());
            // A fresh record counts as the first session, which blocks the prompt until the
            // application has been in the background once.
            rateInfo->set(version, Dictionary::create(
                                       {{"showCount", 0}, {"wasRated", false}, {"isFirstSession", true}}));
        }
        // Kept beside the version records rather than inside one, so an id stays used after an
        // update.
        if (!rateInfo->valueForKey("shownIds").array()) rateInfo->set("shownIds", Array::create());
    }

    // Replaces the records in memory with those on disk, so earlier changes must have been saved
    // by sessionStopped() first.
    void sessionStarted() {
        readData();
        initSessionTime = RunLoop::main()->now();
        inSession = true;
        wasShownInSession = false;
    }

    void sessionStopped() {
        // A second background notification without a foreground between them finds nothing loaded
        // and must not write.
        if (!rateInfo) return;
        // Set before the archive is written, so the next session reads it and passes the
        // first-session check.
        if (Dictionary* r = record()) r->set("isFirstSession", false);
        const std::string path = Paths::join(Paths::documents(), Rate::kFileName);
        if (keepFileAsItIs)
            logLine(LogLevel::Warning, "RATE: \"%s\" is damaged and could not be moved aside; not saved",
                    path.c_str());
        else if (!KeyedArchive::archiveRootObject(Value(rateInfo), path))
            logLine(LogLevel::Error, "RATE: Error saving file %s", path.c_str());
        rateInfo = nullptr;
        inSession = false;
    }

    // Changes nothing. The first check that fails gives the answer and the one reason logged; the
    // prompt needs all of them to pass.
    bool shouldShowPopup() {
        Dictionary* r = record();
        if (!r) {
            // Asked while in the background: nothing is loaded, so nothing may show.
            DevelopmentLog::line("RATE: Dismiss ratePopup request - no session");
            return false;
        }
        if (wasShownInSession) {
            DevelopmentLog::line(
                "RATE: Dismiss ratePopup request - Rate popup already shown in this session");
            return false;
        }
        if (r->valueForKey("wasRated").boolValue(false)) {
            DevelopmentLog::line("RATE: Dismiss ratePopup request - Version already rated");
            return false;
        }
        // With a limit of 3 the counts 0, 1 and 2 pass and 3 is refused; a limit of 0 refuses
        // every time. A negative stored count turns into a huge unsigned number and is refused
        // too.
        if (uint64_t(r->integerForKey("showCount", 0)) >= settings.questionLimitPerVersion) {
            DevelopmentLog::line(
                "RATE: Dismiss ratePopup request - Question limit exceeded for this version");
            return false;
        }
        const double active = RunLoop::main()->now() - initSessionTime;
        // With a minimum of 120 and a session begun at 50, a request at 169 is refused and one at
        // 170 passes.
        if (active < settings.minimumActiveTimePerSession) {
            DevelopmentLog::line("RATE: Dismiss ratePopup request - Session has been active for %f seconds. "
                                 "Minimum active time: %f",
                                 active, settings.minimumActiveTimePerSession);
            return false;
        }
        if (applicationShowingPopup) {
            DevelopmentLog::line("RATE: Dismiss ratePopup request - Newsfeed is showing popup");
            return false;
        }
        // A record without this entry is taken as a first session, so the doubtful case shows
        // nothing.
        if (r->valueForKey("isFirstSession").boolValue(true)) {
            DevelopmentLog::line("RATE: Dismiss ratePopup request - First session of this version");
            return false;
        }
        return true;
    }

    // Either the delegate draws the prompt or an alert is shown. With its own prompt the delegate
    // has to call one of the two functions, or "RatePopupDeactivated" is not posted for it.
    void presentPopup() {
        if (delegate && delegate->showsOwnPrompt()) {
            DevelopmentLog::line("RATE: Showing Popup - RateDelegate should show popup now");
            // The functions may be kept by the delegate beyond reset(); the weak reference then
            // yields nothing and they do nothing.
            WeakRef<RateImpl> self(this);
            delegate->showRatePopupWithOk(
                [self] {
                    if (Ref<RateImpl> impl = self.lock()) impl->rateAction();
                },
                [self] {
                    if (self.lock()) NotificationCenter::defaultCenter()->post("RatePopupDeactivated");
                });
        } else {
            DevelopmentLog::line("RATE: Showing Popup - rate alertView");
            alert = UIAlertView::alertWithTitle(settings.title, settings.message, this, settings.cancel,
                                                {settings.rate});
            alert->show();
        }
        NotificationCenter::defaultCenter()->post("RatePopupActivated");
    }

    void rateAction() {
        // Marked before the store opens: leaving the application saves and unloads the records,
        // and a later mark would find none.
        if (Dictionary* r = record()) r->set("wasRated", true);
        URLOpener::shared()->openURL(Rate::reviewAddress(appId));
        NotificationCenter::defaultCenter()->post("RatePopupDeactivated");
    }

    // This and the other alert callbacks report to the delegate for the alert only; a prompt the
    // delegate draws itself does not pass through them.
    void willPresentAlertView(UIAlertView*) override {
        DevelopmentLog::line("RATE: willPresentAlertView");
        if (delegate) delegate->ratePopupWillAppear();
    }
    void didPresentAlertView(UIAlertView*) override {
        DevelopmentLog::line("RATE: didPresentAlertView");
        if (delegate) delegate->ratePopupDidAppear();
    }
    void alertViewClickedButtonAtIndex(UIAlertView*, int index) override {
        // Index 0 is the cancel button, and 1 is the single other button, the one that rates.
        if (index == 1)
            rateAction();
        else
            NotificationCenter::defaultCenter()->post("RatePopupDeactivated");
    }
    void alertViewWillDismissWithButtonIndex(UIAlertView*, int) override {
        DevelopmentLog::line("RATE: willDismissWithButtonIndex");
        if (delegate) delegate->ratePopupWillDisappear();
    }
    void alertViewDidDismissWithButtonIndex(UIAlertView*, int) override {
        DevelopmentLog::line("RATE: didDismissWithButtonIndex");
        alert = nullptr;
        if (delegate) delegate->ratePopupDidDisappear();
    }
};

// Empty until startWithDelegate() fills it; asking does not create the prompt. The reference lets
// the start and reset() assign it.
Ref<RateImpl>& shared() {
    static Ref<RateImpl> impl;
    return impl;
}

// Read once, when the prompt starts, so a test has to set it before startWithDelegate().
std::string& versionOverride() {
    static std::string version;
    return version;
}

// The result is not empty, as it serves as a key in the records: an override wins, then the
// bundle's version, then "unknown".
std::string bundleVersion() {
    if (!versionOverride().empty()) return versionOverride();
    const std::string path = Paths::join(Paths::bundle(), "Info.plist");
    std::optional<Value> info = Paths::fileExists(path) ? PropertyList::readFile(path) : std::nullopt;
    Dictionary* d = info ? info->dictionary() : nullptr;
    std::string version = d ? d->valueForKey("CFBundleShortVersionString").stringValue("") : "";
    if (version.empty()) {
        logLine(LogLevel::Warning, "RATE: the bundle names no version; records are kept under \"unknown\"");
        version = "unknown";
    }
    return version;
}

const Rate::Settings& defaultSettings() {
    static const Rate::Settings settings;
    return settings;
}
} // namespace

void Rate::startWithDelegate(RateDelegate* delegate, const std::string& appId) {
    if (shared()) {
        logLine(LogLevel::Warning, "RATE: started twice; the first start stands");
        return;
    }
    Ref<RateImpl> impl = makeRef<RateImpl>();
    shared() = impl;
    impl->delegate = delegate;
    int32_t id = 0;
    auto [end, error] = std::from_chars(appId.data(), appId.data() + appId.size(), id);
    // The whole text must be a number: "123abc" parses as 123 but stops early, so it becomes 0, as
    // do an empty text and 3000000000, which exceeds 32 bits.
    if (error != std::errc() || end != appId.data() + appId.size()) {
        logLine(LogLevel::Error, "RATE: the store id \"%s\" is not a 32-bit number; using 0", appId.c_str());
        id = 0;
    }
    impl->appId = id;
    impl->version = bundleVersion();
    if (delegate) {
        impl->settings.title = delegate->titleText();
        impl->settings.message = delegate->messageText();
        impl->settings.cancel = delegate->cancelText();
        impl->settings.rate = delegate->rateText();
        impl->settings.questionLimitPerVersion = delegate->questionLimitPerVersion();
        impl->settings.minimumActiveTimePerSession = delegate->minimumActiveTimePerSession();
    }
    // Opens the first session directly; later ones follow the foreground notification. The version
    // must be set by now, because readData() looks up the record by it.
    impl->sessionStarted();
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // The handlers capture this bare pointer, so reset() has to remove the observer before it lets
    // the object go.
    RateImpl* raw = impl.get();
    center->addObserver(raw, UIApplicationWillEnterForegroundNotification,
                        [raw](const Notification&) { raw->sessionStarted(); });
    center->addObserver(raw, UIApplicationDidEnterBackgroundNotification,
                        [raw](const Notification&) { raw->sessionStopped(); });
    center->addObserver(raw, "BoardActivated",
                        [raw](const Notification&) { raw->applicationShowingPopup = true; });
    center->addObserver(raw, "BoardDeactivated",
                        [raw](const Notification&) { raw->applicationShowingPopup = false; });
}

bool Rate::showRatePopup() {
    // The local reference keeps the object alive if the delegate's code calls reset() while the
    // prompt is being presented.
    Ref<RateImpl> impl = shared();
    if (!impl || !impl->shouldShowPopup()) return false;
    impl->presentPopup();
    impl->wasShownInSession = true;
    // Counts prompts shown, whatever the answer. The record is looked up again after presenting
    // and may be gone by then.
    if (Dictionary* r = impl->record()) r->set("showCount", r->integerForKey("showCount", 0) + 1);
    return true;
}

// Shows the prompt at most once per identifier, on top of the usual checks. A refused request does
// not use the identifier up, so it can be tried again later.
bool Rate::showRatePopupWithId(const Value& identifier) {
    Ref<RateImpl> impl = shared();
    if (!impl || !impl->rateInfo) return false;
    Array* shown = impl->rateInfo->valueForKey("shownIds").array();
    if (shown && shown->contains(identifier)) {
        DevelopmentLog::line("RATE: Dismiss ratePopup request - id: %s", identifier.description().c_str());
        return false;
    }
    if (!showRatePopup()) return false;
    DevelopmentLog::line("RATE: Showing Popup - first time with id: %s", identifier.description().c_str());
    if (shown) shown->add(identifier);
    return true;
}

std::string Rate::reviewAddress(int32_t appId) {
    char query[128];
    // The longest 32-bit number has 11 characters, which makes 68 in all, well within the buffer.
    std::snprintf(query, sizeof query, "id=%d&pageNumber=0&sortOrdering=1&type=Purple+Software&mt=8",
                  int(appId));
    return std::string("itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?") +
           query;
}

bool Rate::isStarted() {
    return static_cast<bool>(shared());
}
const Rate::Settings& Rate::settings() {
    // Before the start the defaults are answered; afterwards the reference points into the prompt
    // and lasts until reset().
    return shared() ? shared()->settings : defaultSettings();
}
int32_t Rate::appId() {
    return shared() ? shared()->appId : 0;
}
const std::string& Rate::version() {
    static const std::string none;
    return shared() ? shared()->version : none;
}
void Rate::setVersionForTesting(const std::string& version) {
    versionOverride() = version;
}
void Rate::reset() {
    // Removed first, while the pointer is still valid. Nothing is saved here, so changes since the
    // last background are dropped.
    if (shared()) NotificationCenter::defaultCenter()->removeObserver(shared().get());
    shared() = nullptr;
    versionOverride().clear();
}

} // namespace pello
