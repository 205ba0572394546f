/*
 * Builds an alert from its texts and passes the alert's events on to its delegate. The button
 * list, the title and the showing belong to ModalButtonsView, which calls the deliver overrides
 * here; this class adds the message and the weakly held delegate. A change of message marks the
 * alert changed.
 */
#include "platform/views/UIAlertView.h"

#include <nlohmann/json.hpp>

// The cancel button goes in first because an index is simply the order of adding: cancel "No" with
// others "Yes" and "Later" gives 0, 1 and 2. With an empty cancel title, "Yes" is 0 and no cancel
// index is set.
Ref<UIAlertView> UIAlertView::alertWithTitle(const std::string& title, const std::string& message,
                                             UIAlertViewDelegate* delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles) {
    Ref<UIAlertView> alert = makeAutoreleased<UIAlertView>();
    alert->setTitle(title);
    alert->message_ = message;
    alert->delegate_.reset(delegate);
    if (!cancelButtonTitle.empty()) alert->setCancelButtonIndex(alert->addButton(cancelButtonTitle));
    for (const std::string& other : otherButtonTitles)
        alert->addButton(other);
    return alert;
}

void UIAlertView::setMessage(const std::string& message) {
    message_ = message;
    markChanged();
}

// Each event finds the delegate anew: one that went while the event waited is skipped.
void UIAlertView::deliverWillPresent() {
    // Held for the whole call, so a delegate that drops its last other reference inside its own
    // callback isn't destroyed while still running.
    Ref<Object> keep = delegate_.lock();
    if (UIAlertViewDelegate* d = delegate_.get()) d->willPresentAlertView(this);
}
void UIAlertView::deliverDidPresent() {
    Ref<Object> keep = delegate_.lock();
    if (UIAlertViewDelegate* d = delegate_.get()) d->didPresentAlertView(this);
}
void UIAlertView::deliverClicked(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIAlertViewDelegate* d = delegate_.get()) d->alertViewClickedButtonAtIndex(this, index);
}
void UIAlertView::deliverWillDismiss(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIAlertViewDelegate* d = delegate_.get()) d->alertViewWillDismissWithButtonIndex(this, index);
}
void UIAlertView::deliverDidDismiss(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIAlertViewDelegate* d = delegate_.get()) d->alertViewDidDismissWithButtonIndex(this, index);
}

void UIAlertView::addJournalFields(nlohmann::json& fields) const {
    fields["message"] = message_;
}
