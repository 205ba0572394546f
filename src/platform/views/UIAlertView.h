#pragma once
// The platform's alert: a title, a message, the cancel button at index 0 and the other buttons
// after it, drawn by the engine's overlay host over everything while shown, taking every touch.
// Texts show as given: nothing is ever filled into them. The delegate is not held; a delegate
// that has gone hears nothing. Each show and dismissal is journaled in "alerts.jsonl".
#include "platform/system/WeakDelegate.h"
#include "platform/views/ModalButtonsView.h"

#include <string>
#include <vector>

class UIAlertView;

class UIAlertViewDelegate {
  public:
    virtual ~UIAlertViewDelegate() = default;
    // alertView:clickedButtonAtIndex:
    virtual void alertViewClickedButtonAtIndex(UIAlertView* alertView, int buttonIndex) {}
    virtual void willPresentAlertView(UIAlertView* alertView) {}
    virtual void didPresentAlertView(UIAlertView* alertView) {}
    // alertView:willDismissWithButtonIndex:, alertView:didDismissWithButtonIndex:
    virtual void alertViewWillDismissWithButtonIndex(UIAlertView* alertView, int buttonIndex) {}
    virtual void alertViewDidDismissWithButtonIndex(UIAlertView* alertView, int buttonIndex) {}
};

class UIAlertView : public ModalButtonsView {
  public:
    // An empty cancel title gives no cancel button: the other buttons then start at index 0.
    static Ref<UIAlertView> alertWithTitle(const std::string& title, const std::string& message,
                                           UIAlertViewDelegate* delegate,
                                           const std::string& cancelButtonTitle,
                                           const std::vector<std::string>& otherButtonTitles = {});
    UIAlertView() : ModalButtonsView(Style::Alert) {}

    const std::string& message() const { return message_; }
    void setMessage(const std::string& message);
    UIAlertViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIAlertViewDelegate* delegate) { delegate_.reset(delegate); }
    // Answers the new button's index.
    int addButtonWithTitle(const std::string& title) { return addButton(title); }

    // Some alert is shown (the news board's "an alert view is the first subview of a window").
    static bool anyVisible() { return topmost(Style::Alert) != nullptr; }
    static UIAlertView* topmostAlert() { return static_cast<UIAlertView*>(topmost(Style::Alert)); }

  private:
    void deliverWillPresent() override;
    void deliverDidPresent() override;
    void deliverClicked(int index) override;
    void deliverWillDismiss(int index) override;
    void deliverDidDismiss(int index) override;
    const char* kindName() const override { return "alert"; }
    void addJournalFields(nlohmann::json& fields) const override;

    std::string message_;
    WeakDelegate<UIAlertViewDelegate> delegate_;
};
