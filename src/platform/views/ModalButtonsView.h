#pragma once
// What alerts and action sheets share: a title, buttons by index, a place on top of the game
// while shown, and the order of their delegate's events. Every event reaches the delegate through
// MainQueue, in the order the platform gives them (will-present, did-present, clicked(i),
// will-dismiss(i), did-dismiss(i)), never inside the call that caused it. The engine's overlay
// host draws what `visible()` lists and turns a tap into `pressButtonAtIndex`.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

class ModalButtonsView : public Object {
  public:
    enum class Style { Alert, Sheet };

    Style style() const { return style_; }
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    // The buttons' titles by index.
    const std::vector<std::string>& buttonTitles() const { return buttons_; }
    int numberOfButtons() const { return int(buttons_.size()); }
    // Empty for an index that has no button.
    std::string buttonTitleAtIndex(int index) const;
    // -1 without a cancel button.
    int cancelButtonIndex() const { return cancelIndex_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Puts it on top of everything shown; showing one already up does nothing.
    void show();
    bool isVisible() const { return visible_; }
    // A tap on a button: clicked, will-dismiss and did-dismiss with its index. False (logged) for
    // an index without a button or a view that is not shown.
    bool pressButtonAtIndex(int index);
    // Dismissal by the program: will-dismiss and did-dismiss, without clicked, as the platform does.
    void dismissWithClickedButtonIndex(int index, bool animated);

    // Bumped at every change the drawing shows.
    unsigned revision() const { return revision_; }

    // What is shown, bottom to top.
    static const std::vector<Ref<ModalButtonsView>>& visible();
    // The topmost of a style, or nothing.
    static ModalButtonsView* topmost(Style style);
    // Drops what is shown and the events not yet delivered are kept only by the queue (tests).
    static void resetForTesting();

  protected:
    explicit ModalButtonsView(Style style) : style_(style) {}
    int addButton(const std::string& title);
    void markChanged() { ++revision_; }
    void setCancelButtonIndex(int index) { cancelIndex_ = index; }
    // Takes it off the screen and posts will-dismiss and did-dismiss with the index.
    void dismissWithIndex(int index);

    // The delegate's operations, each run from the queue.
    virtual void deliverWillPresent() = 0;
    virtual void deliverDidPresent() = 0;
    virtual void deliverClicked(int index) = 0;
    virtual void deliverWillDismiss(int index) = 0;
    virtual void deliverDidDismiss(int index) = 0;
    // The journal's name for the kind ("alert", "sheet") and its extra fields.
    virtual const char* kindName() const = 0;
    virtual void addJournalFields(nlohmann::json& fields) const {}
    void record(const char* call, int pressed) const;

    // Runs the event from the queue, the view kept alive until then.
    void post(std::function<void(ModalButtonsView*)> event);

  private:
    Style style_;
    std::string title_;
    std::vector<std::string> buttons_;
    int cancelIndex_ = -1;
    int tag_ = 0;
    bool visible_ = false;
    unsigned revision_ = 0;
};
