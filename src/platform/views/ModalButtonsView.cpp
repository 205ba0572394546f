/*
 * Keeps the list of shown views and queues their delegate events. Showing and dismissing change
 * the list, visible_ and the revision at once, while the events run later from the main queue. A
 * delegate told of a dismissal therefore finds the view already off the list.
 */
#include "platform/views/ModalButtonsView.h"

#include "foundation/Log.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"

#include <algorithm>

namespace {
// Ordered bottom to top. The references own the views, so a shown one lives on after its creator
// lets go.
std::vector<Ref<ModalButtonsView>>& shown() {
    static std::vector<Ref<ModalButtonsView>> views;
    return views;
}
} // namespace

void ModalButtonsView::setTitle(const std::string& title) {
    title_ = title;
    ++revision_;
}

std::string ModalButtonsView::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[std::size_t(index)] : std::string();
}

int ModalButtonsView::addButton(const std::string& title) {
    buttons_.push_back(title);
    ++revision_;
    // The new button is last, so the first one added gets index 0.
    return numberOfButtons() - 1;
}

void ModalButtonsView::show() {
    if (visible_) return;
    visible_ = true;
    ++revision_;
    shown().emplace_back(this);
    record("show", -1);
    post([](ModalButtonsView* view) { view->deliverWillPresent(); });
    post([](ModalButtonsView* view) { view->deliverDidPresent(); });
}

bool ModalButtonsView::pressButtonAtIndex(int index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) {
        logLine(LogLevel::Warning, "%s \"%s\": no button %d to press (%d buttons, %s)", kindName(),
                title_.c_str(), index, numberOfButtons(), visible_ ? "shown" : "not shown");
        return false;
    }
    // Posted before dismissWithIndex posts its two events, which is what puts clicked ahead of
    // will-dismiss.
    post([index](ModalButtonsView* view) { view->deliverClicked(index); });
    dismissWithIndex(index);
    return true;
}

void ModalButtonsView::dismissWithClickedButtonIndex(int index, bool) {
    if (visible_) dismissWithIndex(index);
}

void ModalButtonsView::dismissWithIndex(int index) {
    // Dropping the list's reference could free this view in mid-method; keep prevents that and is
    // also the value to look for.
    Ref<ModalButtonsView> keep(this);
    visible_ = false;
    ++revision_;
    auto& views = shown();
    views.erase(std::remove(views.begin(), views.end(), keep), views.end());
    record("dismiss", index);
    post([index](ModalButtonsView* view) { view->deliverWillDismiss(index); });
    post([index](ModalButtonsView* view) { view->deliverDidDismiss(index); });
}

void ModalButtonsView::post(std::function<void(ModalButtonsView*)> event) {
    Ref<ModalButtonsView> self(this);
    MainQueue::post([self, event = std::move(event)] { event(self.get()); });
}

void ModalButtonsView::record(const char* call, int pressed) const {
    if (!Journal::isOn()) return;
    nlohmann::json fields = {{"kind", kindName()}, {"title", title_}, {"buttons", buttons_}};
    addJournalFields(fields);
    // An index of -1 means no button, as for show, and leaves the field out.
    if (pressed >= 0) fields["pressed"] = pressed;
    Journal::record("alerts", call, fields);
}

const std::vector<Ref<ModalButtonsView>>& ModalButtonsView::visible() {
    return shown();
}

ModalButtonsView* ModalButtonsView::topmost(Style style) {
    const auto& views = shown();
    // Searched from the back, where the newest view is.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if ((*it)->style() == style) return it->get();
    return nullptr;
}

void ModalButtonsView::resetForTesting() {
    // A view still held elsewhere would otherwise count as shown, and its next show() would do
    // nothing.
    for (const auto& view : shown())
        view->visible_ = false;
    shown().clear();
}
