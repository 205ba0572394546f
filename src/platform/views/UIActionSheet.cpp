/*
 * Builds action sheets and passes the base class's queued events on to a delegate that is not
 * held. The base keeps the order of events and the list of shown views; this class adds the cancel
 * event. The delegate is looked up when an event runs, so one that is replaced in between does not
 * get it.
 */
#include "platform/views/UIActionSheet.h"

#include "foundation/Log.h"

Ref<UIActionSheet> UIActionSheet::sheetWithTitle(const std::string& title, UIActionSheetDelegate* delegate,
                                                 const std::string& cancelButtonTitle,
                                                 const std::vector<std::string>& otherButtonTitles) {
    Ref<UIActionSheet> sheet = makeAutoreleased<UIActionSheet>();
    sheet->setTitle(title);
    sheet->delegate_.reset(delegate);
    for (const std::string& other : otherButtonTitles)
        sheet->addButton(other);
    // Added last, so with two other buttons the cancel index is 2. Without a cancel title it stays
    // -1.
    if (!cancelButtonTitle.empty()) sheet->setCancelButtonIndex(sheet->addButton(cancelButtonTitle));
    return sheet;
}

bool UIActionSheet::cancel() {
    if (!isVisible()) {
        logLine(LogLevel::Warning, "sheet \"%s\": nothing to cancel (not shown)", title().c_str());
        return false;
    }
    // Posted before dismissWithIndex queues its events, so the delegate hears of the cancel first.
    post([](ModalButtonsView* view) {
        auto* sheet = static_cast<UIActionSheet*>(view);
        Ref<Object> keep = sheet->delegate_.lock();
        if (UIActionSheetDelegate* d = sheet->delegate_.get()) d->actionSheetCancel(sheet);
    });
    dismissWithIndex(cancelButtonIndex());
    return true;
}

// All five deliveries work alike: keep holds the delegate through a call that might free it, and
// without a delegate the event is dropped.
void UIActionSheet::deliverWillPresent() {
    Ref<Object> keep = delegate_.lock();
    if (UIActionSheetDelegate* d = delegate_.get()) d->willPresentActionSheet(this);
}
void UIActionSheet::deliverDidPresent() {
    Ref<Object> keep = delegate_.lock();
    if (UIActionSheetDelegate* d = delegate_.get()) d->didPresentActionSheet(this);
}
void UIActionSheet::deliverClicked(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIActionSheetDelegate* d = delegate_.get()) d->actionSheetClickedButtonAtIndex(this, index);
}
void UIActionSheet::deliverWillDismiss(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIActionSheetDelegate* d = delegate_.get()) d->actionSheetWillDismissWithButtonIndex(this, index);
}
void UIActionSheet::deliverDidDismiss(int index) {
    Ref<Object> keep = delegate_.lock();
    if (UIActionSheetDelegate* d = delegate_.get()) d->actionSheetDidDismissWithButtonIndex(this, index);
}
