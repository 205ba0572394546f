#include "cvutils/board/PostmanImpl.h"

#include "cvutils/ABTester.h"
#include "cvutils/MakerService.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/board/DevelopmentLog.h"
#include "cvutils/board/InternalStore.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/WeakRef.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/IconBadge.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"

#include <algorithm>

namespace pello {

namespace {
// Never destroyed: at exit the notification centre it unregisters from may already be gone.
Ref<PostmanImpl>& sharedRef() {
    static Ref<PostmanImpl>* impl = new Ref<PostmanImpl>;
    return *impl;
}

bool isLandscape() {
    const int o = UIWindow::statusBarOrientation();
    return o == 3 || o == 4;
}

NFMessage* messageOf(const Notification& n) {
    if (!n.userInfo) return nullptr;
    return dynamic_cast<NFMessage*>(n.userInfo->valueForKey("message").object());
}

struct Layout {
    CGRect close, next, back, getIt, image;
};
// Rectangles in the content frame's coordinates.
constexpr Layout kTabletLandscape = {{{916, 71}, {100, 100}},
                                     {{701, 611}, {114, 80}},
                                     {{227, 611}, {114, 80}},
                                     {{386, 611}, {268, 80}},
                                     {{85, 162}, {860, 430}}};
constexpr Layout kTabletPortrait = {{{616, 39}, {100, 100}},
                                    {{530, 821}, {114, 80}},
                                    {{131, 821}, {114, 80}},
                                    {{255.5f, 821}, {268, 80}},
                                    {{124, 127}, {520, 666}}};
constexpr Layout kPhoneLandscape = {{{438, 3}, {50, 50}},
                                    {{333, 273}, {57, 40}},
                                    {{97, 273}, {57, 40}},
                                    {{176, 273}, {134, 40}},
                                    {{26, 49}, {430, 215}}};
constexpr Layout kPhonePortrait = {{{276, 5}, {50, 50}},
                                   {{233, 394}, {57, 40}},
                                   {{33, 394}, {57, 40}},
                                   {{95.5f, 394}, {134, 40}},
                                   {{30, 47}, {260, 333}}};
} // namespace

PostmanImpl* PostmanImpl::sharedPostmanImpl() {
    if (!sharedRef()) sharedRef() = makeRef<PostmanImpl>();
    return sharedRef().get();
}

bool PostmanImpl::hasShared() {
    return static_cast<bool>(sharedRef());
}

void PostmanImpl::destroySharedForTesting() {
    sharedRef() = nullptr;
}

PostmanImpl::PostmanImpl() = default;

PostmanImpl::~PostmanImpl() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (timer_) timer_->invalidate();
    if (fadeTimer_) fadeTimer_->invalidate();
    if (activeView_) activeView_->removeFromSuperview();
}

void PostmanImpl::startWithDelegate(PostmanDelegate* delegate) {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(this, kNewsfeedAvailable, [this](const Notification&) { newsfeedBecameAvailable(); });
    center->addObserver(this, kNewsfeedUnavailable,
                        [this](const Notification&) { newsfeedBecameUnavailable(); });
    center->addObserver(this, kNewsfeedMessage, [this](const Notification& n) {
        if (NFMessage* m = messageOf(n)) preloadMessage(m);
    });
    center->addObserver(this, kNewsfeedAPNMessage, [this](const Notification& n) {
        if (NFMessage* m = messageOf(n)) apnReceived(m);
    });
    center->addObserver(this, kNewsfeedMessageDisappeared, [this](const Notification& n) {
        if (NFMessage* m = messageOf(n)) messageDisappeared(m);
    });
    center->addObserver(this, kNewsfeedLatestVersion, [this](const Notification& n) {
        const std::string version = n.userInfo ? n.userInfo->valueForKey("version").stringValue("") : "";
        if (delegate_) delegate_->newApplicationVersionAvailable(version);
    });
    increaseRunCount();
    WeakRef<PostmanImpl> weak(this);
    timer_ = RunLoop::main()->scheduleTimer(kUrgentTimerSeconds, true, [weak](Timer*) {
        if (Ref<PostmanImpl> self = weak.lock()) self->showUrgentMessages();
    });
    center->addObserver(this, UIApplicationDidBecomeActiveNotification,
                        [this](const Notification&) { sessionStarted(); });
    center->addObserver(this, UIApplicationWillResignActiveNotification,
                        [this](const Notification&) { willResignActive(); });
    center->addObserver(this, "RatePopupActivated", [this](const Notification&) { ratePopupActive_ = true; });
    center->addObserver(this, "RatePopupDeactivated",
                        [this](const Notification&) { ratePopupActive_ = false; });
    Newsfeed::sharedNewsfeed()->registerApplication();
    delegate_ = delegate;
    started_ = true;
    sessionStart_ = RunLoop::main()->now();
    buildBoardViews();
}

void PostmanImpl::increaseRunCount() {
    UserDefaults* defaults = UserDefaults::standard();
    const Value stored = defaults->objectForKey("NF_runcount");
    runCount_ = stored.isNil() ? 0 : unsigned(stored.integerValue(0)) + 1;
    defaults->setObject("NF_runcount", int64_t(runCount_));
    // Written behind the launch, not waited for: the application flushes its writes when it
    // resigns, goes to the background and ends.
    defaults->synchronizeInBackground();
}

void PostmanImpl::sessionStarted() {
    const double now = RunLoop::main()->now();
    if (hasResignedAlready_) {
        const double active = now - sessionStart_;
        if (active > Newsfeed::sharedNewsfeed()->suggestedUrgentMessageDelay())
            increaseRunCount();
        else
            DevelopmentLog::line("NEWS: Session has been active for %f seconds. Not increasing run count.",
                                 active);
    } else {
        DevelopmentLog::line("NEWS: Got a session start but app did not resign yet");
    }
    hasClickedOnNewsfeed_ = false;
    sessionStart_ = now;
    hasShownUrgentMessageInSession_ = false;
}

void PostmanImpl::willResignActive() {
    hasResignedAlready_ = true;
    if (showBadge_) IconBadge::setApplicationIconBadgeNumber(nrOfUnreadMessages());
    UserDefaults* defaults = UserDefaults::standard();
    defaults->setObject("HAS_CLICK_NEWSFEED_PREVIOUS_SESSION_KEY", hasClickedOnNewsfeed_);
    // An application that is ending waits for all its queued writes once the rest of its ending
    // has run beside them.
    Application* application = Application::sharedApplication();
    if (application && application->isTerminating())
        defaults->synchronizeInBackground();
    else
        defaults->synchronize();
}

bool PostmanImpl::hasClickedNewsfeedPreviousSession() const {
    return UserDefaults::standard()->boolForKey("HAS_CLICK_NEWSFEED_PREVIOUS_SESSION_KEY");
}

void PostmanImpl::buildBoardViews() {
    const bool tablet = UIWindow::userInterfaceIdiom() != UIUserInterfaceIdiomPhone;
    const CGSize screen = UIWindow::keyWindow()->bounds().size; // landscape
    const CGSize landscape =
        CGSizeMake(std::max(screen.width, screen.height), std::min(screen.width, screen.height));
    const CGSize portrait = CGSizeMake(landscape.height, landscape.width);
    auto dimming = [](CGSize size) {
        Ref<UIDrawnView> view = makeRef<UIDrawnView>(CGRect{{0, 0}, size});
        view->setBackgroundColor(0, 0, 0, kDimmingAlpha);
        view->setSwallowsTouches(true);
        return view;
    };
    landscapeFrame_ = dimming(landscape);
    portraitFrame_ = dimming(portrait);
    const CGSize landscapeContent = tablet ? CGSizeMake(1024, 768) : CGSizeMake(480, 320);
    const CGSize portraitContent = tablet ? CGSizeMake(768, 1024) : CGSizeMake(320, 480);
    auto centred = [](CGSize outer, CGSize inner) {
        return CGRectMake((outer.width - inner.width) / 2, (outer.height - inner.height) / 2, inner.width,
                          inner.height);
    };
    landscapeContentFrame_ =
        makeRef<NewsFrameView>(tablet ? NewsFrameLayout::TabletLandscape : NewsFrameLayout::PhoneLandscape,
                               centred(landscape, landscapeContent));
    portraitContentFrame_ =
        makeRef<NewsFrameView>(tablet ? NewsFrameLayout::TabletPortrait : NewsFrameLayout::PhonePortrait,
                               centred(portrait, portraitContent));
    const Layout& l = tablet ? kTabletLandscape : kPhoneLandscape;
    const Layout& p = tablet ? kTabletPortrait : kPhonePortrait;
    landscapeWebViewSize_ = l.image;
    portraitWebViewSize_ = p.image;
    // Room for every picture the board shows at this screen's density, each at most the size it
    // is drawn at, so that none of them waits for room; never less than a view's own budget.
    auto bytes = [](CGSize pixels) {
        return std::size_t(uint32_t(pixels.width)) * uint32_t(pixels.height) * 4;
    };
    pictureBudget_ = std::max(NFMessageImageView::kPictureBudget,
                              kPicturesShown * std::max(bytes(picturePixels(landscapeWebViewSize_)),
                                                        bytes(picturePixels(portraitWebViewSize_))));
    WeakRef<PostmanImpl> weak(this);
    auto button = [&](BoardButtonKind kind, CGRect frame, void (PostmanImpl::*action)()) {
        Ref<BoardButton> b = makeRef<BoardButton>(kind, frame);
        b->setTouchUpInside([weak, action] {
            if (Ref<PostmanImpl> self = weak.lock()) (self.get()->*action)();
        });
        return b;
    };
    close_ = button(BoardButtonKind::Close, l.close, &PostmanImpl::closePressed);
    next_ = button(BoardButtonKind::Next, l.next, &PostmanImpl::nextPressed);
    prev_ = button(BoardButtonKind::Back, l.back, &PostmanImpl::prevPressed);
    getIt_ = button(BoardButtonKind::GetIt, l.getIt, &PostmanImpl::getItPressed);
    pclose_ = button(BoardButtonKind::Close, p.close, &PostmanImpl::closePressed);
    pnext_ = button(BoardButtonKind::Next, p.next, &PostmanImpl::nextPressed);
    pprev_ = button(BoardButtonKind::Back, p.back, &PostmanImpl::prevPressed);
    pgetIt_ = button(BoardButtonKind::GetIt, p.getIt, &PostmanImpl::getItPressed);
    for (BoardButton* b : {close_.get(), next_.get(), prev_.get(), getIt_.get()})
        landscapeContentFrame_->addSubview(b);
    for (BoardButton* b : {pclose_.get(), pnext_.get(), pprev_.get(), pgetIt_.get()})
        portraitContentFrame_->addSubview(b);
    landscapeFrame_->addSubview(landscapeContentFrame_.get());
    portraitFrame_->addSubview(portraitContentFrame_.get());
}

void PostmanImpl::preloadMessage(NFMessage* message) {
    if (messagesDropped_) return;
    for (const Entry& e : messages_)
        if (e.message->isEqual(message)) return;
    Entry entry;
    entry.message = Ref<NFMessage>(message);
    WeakRef<PostmanImpl> weak(this);
    auto clicked = [weak](NFMessageImageView*) {
        if (Ref<PostmanImpl> self = weak.lock()) self->imageClickHandler();
    };
    auto loaded = [weak](NFMessageImageView* view) {
        if (Ref<PostmanImpl> self = weak.lock()) self->handleMessageLoad(view);
    };
    // Fetched only once the board wants them, no larger than the board draws them.
    if (!message->portraitContent().empty())
        entry.portraitView =
            makeRef<NFMessageImageView>(message->portraitContent(), clicked, loaded,
                                        picturePixels(portraitWebViewSize_), false, pictureBudget_);
    if (!message->landscapeContent().empty())
        entry.landscapeView =
            makeRef<NFMessageImageView>(message->landscapeContent(), clicked, loaded,
                                        picturePixels(landscapeWebViewSize_), false, pictureBudget_);
    if (!entry.portraitView && !entry.landscapeView) {
        DevelopmentLog::line("NEWS: Message %d does not have content", message->messageId());
        return;
    }
    messages_.push_back(std::move(entry));
    if (!preloadingAll_) fetchShownPictures();
}

void PostmanImpl::fetchShownPictures() {
    if (showingNews_) return;
    std::vector<const Entry*> order;
    for (const Entry& e : messages_)
        order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return boardOrder(*a, *b); });
    const bool landscape = isLandscape();
    std::size_t wanted = 0;
    for (const Entry* e : order) {
        NFMessageImageView* shown = landscape ? e->landscapeView.get() : e->portraitView.get();
        NFMessageImageView* other = landscape ? e->portraitView.get() : e->landscapeView.get();
        if (other) other->releaseImage();
        if (!shown || shown->hasFailed()) continue;
        if (wanted >= kPicturesShown) {
            shown->releaseImage();
            continue;
        }
        ++wanted;
        // One the budget refused is fetched again only once there is room for it.
        if (!shown->hasloaded() && !shown->isPending() && !shown->waitsForRoom()) shown->startImageDownload();
    }
}

CGSize PostmanImpl::picturePixels(CGRect image) {
    const float scale = Device::current().scale;
    return CGSizeMake(image.size.width * scale, image.size.height * scale);
}

void PostmanImpl::handleMessageLoad(NFMessageImageView*) {
    if (!delegate_) return;
    delegate_->availabilityChanged(true);
    delegate_->nrOfUnreadMessagesChanged(nrOfUnreadMessages());
}

void PostmanImpl::newsfeedBecameAvailable() {
    messages_.clear();
    messagesDropped_ = false;
    preloadingAll_ = true;
    for (const Ref<NFMessage>& m : Newsfeed::sharedNewsfeed()->messages())
        preloadMessage(m.get());
    preloadingAll_ = false;
    fetchShownPictures();
}

void PostmanImpl::newsfeedBecameUnavailable() {
    messages_.clear();
    messagesDropped_ = true;
    if (delegate_) delegate_->availabilityChanged(false);
}

void PostmanImpl::apnReceived(NFMessage* message) {
    for (Entry& e : messages_) {
        if (!e.message->isEqual(message)) continue;
        e.message->setIsAPN(true);
        showUrgentMessages(); // the timer fires at once
        return;
    }
}

void PostmanImpl::messageDisappeared(NFMessage* message) {
    const int before = nrOfUnreadMessages();
    auto it = std::find_if(messages_.begin(), messages_.end(),
                           [message](const Entry& e) { return e.message->isEqual(message); });
    if (it == messages_.end()) return;
    messages_.erase(it);
    fetchShownPictures();
    const int after = nrOfUnreadMessages();
    if (after != before && delegate_) delegate_->nrOfUnreadMessagesChanged(after);
}

NFMessageImageView* PostmanImpl::viewForOrientation(const Entry& entry) const {
    return isLandscape() ? entry.landscapeView.get() : entry.portraitView.get();
}

bool PostmanImpl::entryLoadedForOrientation(const Entry& entry) const {
    NFMessageImageView* view = viewForOrientation(entry);
    return view && view->hasloaded();
}

int PostmanImpl::nrOfMessages() const {
    return int(std::count_if(messages_.begin(), messages_.end(),
                             [this](const Entry& e) { return entryLoadedForOrientation(e); }));
}

bool PostmanImpl::isLoading() const {
    if (Newsfeed::hasInstance()) {
        const Newsfeed* feed = Newsfeed::sharedNewsfeed();
        if (feed->isWaitingForToken() || feed->isRequestRunning()) return true;
    }
    return std::any_of(messages_.begin(), messages_.end(), [this](const Entry& e) {
        NFMessageImageView* view = viewForOrientation(e);
        return view && view->isPending();
    });
}

int PostmanImpl::nrOfUnreadUrgentMessages() const {
    return int(std::count_if(messages_.begin(), messages_.end(), [this](const Entry& e) {
        return entryLoadedForOrientation(e) && !e.message->isRead() && e.message->urgency() != 0;
    }));
}

int PostmanImpl::nrOfUnreadMessages() const {
    return int(std::count_if(messages_.begin(), messages_.end(),
                             [this](const Entry& e) {
                                 return entryLoadedForOrientation(e) && !e.message->isRead() &&
                                        e.message->urgency() < 1;
                             })) +
           nrOfUnreadUrgentMessages();
}

bool PostmanImpl::hasPopupsToShow() const {
    return !Newsfeed::sharedNewsfeed()->popups().empty();
}

bool PostmanImpl::hasUrgentUnreadMessages() const {
    for (const Entry& e : messages_)
        if (e.message->urgency() > 0) return true;
    return hasPopupsToShow();
}

// Only the orientation on screen is fetched: an entry is ready once that picture has come.
bool PostmanImpl::hasAnyMessageReadyToShow() const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [this](const Entry& e) { return entryLoadedForOrientation(e); });
}

bool PostmanImpl::alertVisible() const {
    const bool visible = UIAlertView::anyVisible();
    DevelopmentLog::line(visible ? "NEWS: I'm sensing that an UIAlertView is visible"
                                 : "NEWS: I'm sensing that NO UIAlertView's are visible");
    return visible;
}

bool PostmanImpl::showBoard() {
    fetchShownPictures();
    if (alertVisible()) {
        DevelopmentLog::line("NEWS: showBoard called but alertview is active");
        return false;
    }
    if (!hasAnyMessageReadyToShow()) {
        DevelopmentLog::line("NEWS: showBoard requested but views still loading");
        return false;
    }
    return showBoardInternal(false);
}

// The first five refusals of urgent news, shared by the request and the timer.
bool PostmanImpl::sessionRulesRefuse(const char* alertLine) {
    if (hasClickedNewsfeedPreviousSession()) {
        DevelopmentLog::line("NEWS: has clicked on Previous Session so this is ignored");
        return true;
    }
    if (runCount_ == 0) {
        DevelopmentLog::line(
            "NEWS: Running application for very first time. Ignored request for urgent message");
        return true;
    }
    if (alertVisible()) {
        DevelopmentLog::line("%s", alertLine);
        return true;
    }
    if (hasShownUrgentMessageInSession_) {
        DevelopmentLog::line("NEWS: urgent message already shown in current session");
        return true;
    }
    const double active = RunLoop::main()->now() - sessionStart_;
    if (active < Newsfeed::sharedNewsfeed()->suggestedUrgentMessageDelay()) {
        DevelopmentLog::line(
            "NEWS: Session has been active for %f seconds. Ignored request for urgent message", active);
        return true;
    }
    return false;
}

bool PostmanImpl::showUrgentBoard() {
    fetchShownPictures();
    if (sessionRulesRefuse("NEWS: showUrgentBoard called but alertview is active")) return false;
    if (hasPopupsToShow()) {
        DevelopmentLog::line("NEWS: going to show a popup");
        showPopup();
        hasShownUrgentMessageInSession_ = true;
        return true;
    }
    DevelopmentLog::line("NEWS: no popus to show");
    if (hasAnyMessageReadyToShow()) {
        if (hasUrgentUnreadMessages()) return showBoardInternal(true);
        DevelopmentLog::line("NEWS: There are no urgent unread messages to be shown");
        return false;
    }
    DevelopmentLog::line("NEWS: showUrgentBoard called but there is no message ready to be shown");
    return false;
}

void PostmanImpl::showUrgentMessages() {
    fetchShownPictures();
    if (sessionRulesRefuse("NEWS: Alertview is visible. Ignored request for urgent message")) return;
    if (ratePopupActive_ || showingNews_) {
        DevelopmentLog::line("NEWS: urgent message already shown in current session");
        return;
    }
    if (!shouldShowMessages_) {
        DevelopmentLog::line("NEWS: show was blocked");
        return;
    }
    if (!delegate_ || !delegate_->shouldShowUrgentMessage()) {
        DevelopmentLog::line("NEWS: Delegate blocked urgent message display");
        return;
    }
    if (hasPopupsToShow()) {
        showPopup();
        hasShownUrgentMessageInSession_ = true;
    } else if (hasAnyMessageReadyToShow() && hasUrgentUnreadMessages()) {
        showBoardInternal(true);
    }
}

bool PostmanImpl::boardOrder(const Entry& x, const Entry& y) {
    const NFMessage* a = x.message.get();
    const NFMessage* b = y.message.get();
    if (a->isRead() || b->isRead()) {
        if (a->isRead() != b->isRead()) return !a->isRead();
    } else {
        if (a->isAPN() != b->isAPN()) return a->isAPN();
        if (a->urgency() != b->urgency()) return a->urgency() > b->urgency();
    }
    if (a->priority() != b->priority()) return a->priority() > b->priority();
    return a->messageId() > b->messageId();
}

UIViewController* PostmanImpl::getRootViewController() const {
    return UIWindow::keyWindow()->topViewController();
}

bool PostmanImpl::showBoardInternal(bool urgent) {
    if (showingNews_) {
        DevelopmentLog::line("NEWS: showBoard called but already showing");
        return false;
    }
    if (urgent) {
        hasShownUrgentMessageInSession_ = true;
    } else if (nrOfMessages() == 0) {
        DevelopmentLog::line("NEWS: showBoard called but nothing to show");
        return false;
    }
    std::stable_sort(messages_.begin(), messages_.end(), boardOrder);
    upsellLink_.clear();
    storeId_ = Value();
    UIViewController* controller = getRootViewController();
    if (!controller) {
        DevelopmentLog::line("NEWS: keyWindow and rootVC are nil. can not show anything");
        return false;
    }
    const bool landscape = isLandscape();
    viewsDisplayed_.clear();
    for (const Entry& e : messages_) {
        if (urgent && e.message->urgency() < 1 && !(e.message->isAPN() && !e.message->isRead())) continue;
        NFMessageImageView* view = viewForOrientation(e);
        if (!view || !view->hasloaded()) continue;
        view->setFrame(landscape ? landscapeWebViewSize_ : portraitWebViewSize_);
        viewsDisplayed_.push_back(Ref<NFMessageImageView>(view));
        if (urgent) break;
    }
    if (viewsDisplayed_.empty()) {
        DevelopmentLog::line("NEWS: showBoard called but all messages are still loading");
        return false;
    }
    activeView_ = landscape ? landscapeFrame_ : portraitFrame_;
    DevelopmentLog::line(landscape ? "NF: RVC is UIInterfaceOrientationLandscapeRight"
                                   : "NF: RVC is UIInterfaceOrientationPortrait");
    controller->view()->addSubview(activeView_.get());
    activeView_->setAlpha(0);
    currentWebView_ = uint32_t(20 * viewsDisplayed_.size());
    showOnView(0);
    // Lowered only for the first image of an opening.
    if (NFMessage* first = messageForView(viewsDisplayed_.front().get()); first && first->urgency() > 0) {
        first->setUrgency(first->urgency() - 1);
        DevelopmentLog::line("NEWS: decreased urgency for message %d", first->messageId());
    }
    const bool paging = viewsDisplayed_.size() >= 2;
    for (BoardButton* b : {next_.get(), prev_.get(), pnext_.get(), pprev_.get()})
        b->setHidden(!paging);
    NotificationCenter::defaultCenter()->post("BoardActivated");
    showingNews_ = true;
    fade(true);
    return true;
}

NFMessageImageView* PostmanImpl::imageOnView() const {
    if (viewsDisplayed_.empty()) return nullptr;
    return viewsDisplayed_[currentWebView_ % viewsDisplayed_.size()].get();
}

// Puts the image at `currentWebView_` on the content frame with its link, and marks it read.
void PostmanImpl::showOnView(std::size_t) {
    NFMessageImageView* view = imageOnView();
    if (!view) return;
    NFMessage* message = messageForView(view);
    // A message without a link shows no Get it, on the first image as when paging.
    if (!message || message->upsellLink().empty()) {
        upsellLink_.clear();
        storeId_ = Value();
        setGetItVisible(false);
    } else {
        upsellLink_ = message->upsellLink();
        storeId_ = message->storeId();
        setGetItVisible(true);
    }
    NewsFrameView* frame = contentFrame(activeView_ == landscapeFrame_);
    frame->addSubview(view);
    markReadAndReport(view);
}

void PostmanImpl::setGetItVisible(bool visible) {
    getIt_->setHidden(!visible);
    pgetIt_->setHidden(!visible);
}

void PostmanImpl::markReadAndReport(NFMessageImageView* view) {
    NFMessage* message = messageForView(view);
    if (!message) return;
    const int before = nrOfUnreadMessages();
    message->setIsRead(true);
    const int after = nrOfUnreadMessages();
    if (after != before) {
        if (delegate_) delegate_->nrOfUnreadMessagesChanged(after);
        logNewsItem(message, "View");
    }
}

void PostmanImpl::nextPressed() {
    if (!showingNews_ || viewsDisplayed_.empty()) return;
    if (NFMessageImageView* old = imageOnView()) old->removeFromSuperview();
    ++currentWebView_;
    showOnView(0);
}

void PostmanImpl::prevPressed() {
    if (!showingNews_ || viewsDisplayed_.empty()) return;
    if (NFMessageImageView* old = imageOnView()) old->removeFromSuperview();
    --currentWebView_;
    showOnView(0);
}

void PostmanImpl::imageClickHandler() {
    getItPressed();
}

void PostmanImpl::getItPressed() {
    NFMessageImageView* view = imageOnView();
    NFMessage* message = view ? messageForView(view) : nullptr;
    if (!message) return;
    message->setIsClicked(true);
    logNewsItem(message, "Click");
    InternalStore::showStore(activeView_.get(), getRootViewController(), storeId_, upsellLink_);
    if (!SKStoreProductViewController::isAvailable()) setHasClickedNewsfeed();
}

void PostmanImpl::dismissBoard() {
    if (!showingNews_ || !activeView_) {
        DevelopmentLog::line("NEWS: dismiss requested but not showing anything");
        return;
    }
    DevelopmentLog::line("NEWS: board will disappear");
    NotificationCenter::defaultCenter()->post("BoardDeactivated");
    fade(false);
}

void PostmanImpl::fade(bool in) {
    if (fadeTimer_) fadeTimer_->invalidate();
    const double start = RunLoop::main()->now();
    const float from = activeView_->alpha();
    const float to = in ? 1.0f : 0.0f;
    if (delegate_) in ? delegate_->boardWillAppear() : delegate_->boardWillDisappear();
    WeakRef<PostmanImpl> weak(this);
    fadeTimer_ = RunLoop::main()->scheduleTimer(1.0 / 60.0, true, [weak, start, from, to, in](Timer* timer) {
        Ref<PostmanImpl> self = weak.lock();
        if (!self || !self->activeView_) {
            timer->invalidate();
            return;
        }
        const double t = std::min(1.0, (RunLoop::main()->now() - start) / kFadeSeconds);
        self->activeView_->setAlpha(from + (to - from) * float(t));
        if (t < 1.0) return;
        timer->invalidate();
        self->fadeTimer_ = nullptr;
        if (in) {
            if (self->delegate_) self->delegate_->boardDidAppear();
            return;
        }
        if (self->delegate_) self->delegate_->boardDidDisappear();
        for (const Ref<NFMessageImageView>& v : self->viewsDisplayed_)
            v->removeFromSuperview();
        self->activeView_->removeFromSuperview();
        self->showingNews_ = false;
        // What was read goes to the end of the board order: the next messages' pictures come.
        self->fetchShownPictures();
    });
}

NFMessage* PostmanImpl::messageForView(NFMessageImageView* view) const {
    for (const Entry& e : messages_)
        if (e.portraitView.get() == view || e.landscapeView.get() == view) return e.message.get();
    return nullptr;
}

void PostmanImpl::startEventLogging() {
    canLogEvents_ = true;
    UserDefaults* defaults = UserDefaults::standard();
    if (!defaults->objectForKey("CVU_FL").isNil()) return;
    logEvent("First Run", nullptr);
    if (!Newsfeed::sharedNewsfeed()->sandBox()) logEvent("Is Live", nullptr);
    getABTestValue();
    defaults->setObject("CVU_FL", true);
    defaults->synchronize();
}

void PostmanImpl::logEvent(const std::string& name, Dictionary* parameters) {
    if (!canLogEvents_) {
        DevelopmentLog::line("\n\n\n\nNEWS-event: %s DISCARDED because logging was not enabled",
                             name.c_str());
        return;
    }
    if (delegate_ && delegate_->answersLogNewsEvent()) delegate_->logNewsEvent(name, parameters);
}

void PostmanImpl::logNewsItem(NFMessage* message, const std::string& action) {
    Ref<Dictionary> parameters =
        Dictionary::create({{"campaign", message->applicationId()},
                            {"type", "ImgNews"},
                            {"atLeastIOS6", SKStoreProductViewController::isAvailable()}});
    const Value& storeId = message->storeId();
    if (!storeId.isNil()) logEvent("Newsfeed - " + storeId.stringValue("") + " " + action, parameters.get());
    parameters->set("storeId", storeId.isNil() ? Value("null") : storeId);
    parameters->remove("type");
    logEvent("Newsfeed - IMGNews " + action, parameters.get());
}

int PostmanImpl::getABTestValue() {
    const std::string name = MakerService::bundleString("CFBundleIdentifier") + ": Newsfeed Built-In Store";
    const int value = ABTester::getValueForTest(name, 0);
    UserDefaults* defaults = UserDefaults::standard();
    const Value logged = defaults->objectForKey("CV_ABTL_D");
    if (logged.isNil() || logged.integerValue(-1) != value) {
        logEvent(
            "Newsfeed Built-In Store",
            Dictionary::create({{"group", "Newsfeed Built-In Store_Group_" + std::to_string(value)}}).get());
        defaults->setObject("CV_ABTL_D", value);
        defaults->synchronize();
    }
    return value;
}

} // namespace pello
