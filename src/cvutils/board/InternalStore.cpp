/*
 * Shows pop-up news as an alert and opens store pages, in a sheet or by link.
 * PostmanImpl::showPopup hands the newsfeed's first pop-up to a PopupAlert, which marks it as
 * shown once the alert is up and reports the chosen button when it goes. The go button leads to
 * showStore, which loads a sheet under a spinner and presents it only if the load succeeds. Both
 * steps finish after their function has returned, so the alert object holds a reference to itself
 * and the load callback holds the sheet.
 */
#include "cvutils/board/InternalStore.h"

#include "cvutils/NFPopup.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/board/DevelopmentLog.h"
#include "cvutils/board/LinkPolicy.h"
#include "cvutils/board/PostmanImpl.h"
#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIActivityIndicatorView.h"
#include "platform/views/UIAlertView.h"
#include "platform/views/UIViewController.h"

namespace pello {

namespace {
// Dismisses a finished store sheet; lives for the process.
class StoreSheetDelegate : public Object, public SKStoreProductViewControllerDelegate {
  public:
    void productViewControllerDidFinish(SKStoreProductViewController* controller) override {
        controller->dismissViewControllerAnimated(true);
    }
};

StoreSheetDelegate* storeDelegate() {
    // One delegate can serve every sheet because it has no state; the static reference keeps it in
    // being after showStore returns.
    static Ref<StoreSheetDelegate> delegate = makeRef<StoreSheetDelegate>();
    return delegate.get();
}

// The alert of one pop-up; holds itself while the alert is up.
class PopupAlert : public Object, public UIAlertViewDelegate {
  public:
    PopupAlert(NFPopup* popup, std::function<void()> clicked) : popup_(popup), clicked_(std::move(clicked)) {}

    void show() {
        // The caller's reference is a temporary that ends with this call, so without this one the
        // object would be gone before a button is pressed.
        self_ = Ref<PopupAlert>(this);
        alert_ = UIAlertView::alertWithTitle(popup_->title(), popup_->message(), this, popup_->cancelLabel(),
                                             {popup_->goLabel()});
        alert_->show();
        PostmanImpl* postman = PostmanImpl::sharedPostmanImpl();
        if (PostmanDelegate* d = postman->delegate()) d->boardDidAppear();
        Newsfeed::sharedNewsfeed()->setPopupAsShown(popup_->popupId());
        logAction("View");
    }

    void alertViewDidDismissWithButtonIndex(UIAlertView*, int index) override {
        // Clearing self_ may drop the last lasting reference, so keep holds the object until the
        // end of this method, which still uses its members.
        Ref<PopupAlert> keep = self_;
        self_ = nullptr;
        PostmanImpl* postman = PostmanImpl::sharedPostmanImpl();
        // Index 1 is the go label, the one button listed after the cancel label; any other index
        // is handled as a cancel.
        if (index == 1) {
            logAction("Click");
            InternalStore::showStore(postman->activeView(), postman->getRootViewController(),
                                     popup_->storeId(), popup_->url());
            Newsfeed::sharedNewsfeed()->sendEvent(3, popup_->popupId(), 0);
            if (clicked_) clicked_();
        } else {
            Newsfeed::sharedNewsfeed()->sendEvent(2, popup_->popupId(), 0);
        }
        // Pairs with the boardDidAppear of show(), and comes after the store and the click handler
        // have had their turn.
        if (PostmanDelegate* d = postman->delegate()) d->boardDidDisappear();
        alert_ = nullptr;
    }

  private:
    // Logs up to two events. With store id 123 and action "Click" they are "Newsfeed - 123 Click",
    // carrying the type, and "Newsfeed - Popup Click", carrying the store id instead. Without a
    // store id only the second is logged, with the text "null" for the id.
    void logAction(const std::string& action) {
        PostmanImpl* postman = PostmanImpl::sharedPostmanImpl();
        Ref<Dictionary> parameters =
            Dictionary::create({{"id", popup_->popupId()},
                                {"type", "Popup"},
                                {"atLeastIOS6", SKStoreProductViewController::isAvailable()}});
        const Value& storeId = popup_->storeId();
        if (!storeId.isNil())
            postman->logEvent("Newsfeed - " + storeId.stringValue("") + " " + action, parameters.get());
        parameters->set("storeId", storeId.isNil() ? Value("null") : storeId);
        parameters->remove("type");
        postman->logEvent("Newsfeed - Popup " + action, parameters.get());
    }

    // Counted, so the pop-up stays usable until dismissal whatever happens to the newsfeed's list.
    Ref<NFPopup> popup_;
    std::function<void()> clicked_;
    Ref<UIAlertView> alert_;
    Ref<PopupAlert> self_;
};
} // namespace

void InternalStore::showStore(UIView* activeView, UIViewController* rootViewController, const Value& storeId,
                              const std::string& link) {
    // The cast to unsigned turns a negative test value into a huge one, so -1 fails the comparison
    // and just 0 and 1 pass.
    const bool inApplication = !storeId.isNil() && SKStoreProductViewController::isAvailable() &&
                               unsigned(PostmanImpl::sharedPostmanImpl()->getABTestValue()) < 2;
    // A sheet needs a controller to present it, so a missing root controller also leads to the
    // link.
    if (!inApplication || !rootViewController) {
        LinkPolicy::open(link, "NEWS");
        return;
    }
    // While the sheet loads, a spinner hangs with its top-left corner at the middle of the view
    // behind; a dimming cover of that view's size hangs from it so as to cover the whole view, and
    // a second spinner turns above the cover. The view behind takes no touch meanwhile.
    Ref<UIActivityIndicatorView> spinner, topSpinner;
    if (activeView) {
        const CGSize size = activeView->bounds().size;
        spinner = makeRef<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::WhiteLarge);
        const CGSize own = spinner->frame().size;
        spinner->setFrame(CGRectMake(size.width / 2, size.height / 2, own.width, own.height));
        spinner->setHidesWhenStopped(true);
        spinner->setSwallowsTouches(true);
        spinner->startAnimating();
        activeView->addSubview(spinner.get());
        // The position is relative to the spinner. In a view of 320 by 480 the spinner sits at
        // (160, 240) and the cover at (-160, -240) from it, which is the view's own (0, 0).
        Ref<UIDrawnView> cover =
            makeRef<UIDrawnView>(CGRectMake(-size.width / 2, -size.height / 2, size.width, size.height));
        cover->setBackgroundColor(0, 0, 0, 0.5f);
        cover->setSwallowsTouches(true);
        spinner->addSubview(cover.get());
        topSpinner = makeRef<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::WhiteLarge);
        topSpinner->startAnimating();
        spinner->addSubview(topSpinner.get());
    }
    Ref<SKStoreProductViewController> sheet = makeRef<SKStoreProductViewController>();
    sheet->setDelegate(storeDelegate());
    WeakRef<UIViewController> root(rootViewController);
    // The callback captures the sheet and spinners strongly, as the local references end with this
    // function. The root controller is held weakly: if it goes away during the load, nothing is
    // presented.
    sheet->loadProductWithItemIdentifier(
        storeId.stringValue(""), [sheet, spinner, topSpinner, root](bool loaded, const std::string& error) {
            // Runs before the result is looked at, so a failed load also gives the view its
            // touches back. Removing the spinner takes the cover and the second spinner with it,
            // since both are its subviews. Without an active view neither spinner was made, so
            // testing one is enough.
            if (spinner) {
                spinner->stopAnimating();
                topSpinner->stopAnimating();
                spinner->removeFromSuperview();
            }
            if (!loaded) {
                logLine(LogLevel::Warning, "ERROR SHOWING THE STORE %s", error.c_str());
                return;
            }
            if (Ref<UIViewController> presenter = root.lock())
                presenter->presentViewController(sheet.get(), true);
        });
}

void InternalStore::showPopup(NFPopup* popup, std::function<void()> clicked) {
    makeRef<PopupAlert>(popup, std::move(clicked))->show();
}

// Answers false when there is no pop-up to show and true once the alert has been put up, not when
// it is answered.
bool PostmanImpl::showPopup() {
    const auto& popups = Newsfeed::sharedNewsfeed()->popups();
    if (popups.empty()) return false;
    // The alert may outlast this object, so the click handler checks that it still exists.
    WeakRef<PostmanImpl> weak(this);
    InternalStore::showPopup(popups.front().get(), [weak] {
        // popupClickHandler: the link left the application when there is no sheet.
        if (Ref<PostmanImpl> self = weak.lock())
            if (!SKStoreProductViewController::isAvailable()) self->setHasClickedNewsfeed();
    });
    return true;
}

} // namespace pello
