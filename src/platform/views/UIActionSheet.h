#pragma once
// The platform's action sheet: a title, the other buttons from index 0 and the cancel button after
// them, drawn by the engine's overlay host at the bottom of the screen while shown. A sheet
// dismissed without a button (a tap beside it, `cancel`) tells the delegate actionSheetCancel:
// and then dismisses with the cancel index. The delegate is not held. Journaled in "alerts.jsonl".
#include "platform/system/WeakDelegate.h"
#include "platform/views/ModalButtonsView.h"

#include <string>
#include <vector>

class UIActionSheet;
class UIView;

class UIActionSheetDelegate {
  public:
    virtual ~UIActionSheetDelegate() = default;
    // actionSheet:clickedButtonAtIndex:
    virtual void actionSheetClickedButtonAtIndex(UIActionSheet* actionSheet, int buttonIndex) {}
    virtual void actionSheetCancel(UIActionSheet* actionSheet) {}
    virtual void willPresentActionSheet(UIActionSheet* actionSheet) {}
    virtual void didPresentActionSheet(UIActionSheet* actionSheet) {}
    virtual void actionSheetWillDismissWithButtonIndex(UIActionSheet* actionSheet, int buttonIndex) {}
    virtual void actionSheetDidDismissWithButtonIndex(UIActionSheet* actionSheet, int buttonIndex) {}
};

class UIActionSheet : public ModalButtonsView {
  public:
    // An empty cancel title gives no cancel button.
    static Ref<UIActionSheet> sheetWithTitle(const std::string& title, UIActionSheetDelegate* delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles);
    UIActionSheet() : ModalButtonsView(Style::Sheet) {}

    UIActionSheetDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIActionSheetDelegate* delegate) { delegate_.reset(delegate); }

    // The sheet covers the screen whatever view it is shown in.
    void showInView(UIView*) { show(); }
    // Dismissed without a button. False (logged) when the sheet is not shown.
    bool cancel();

    static UIActionSheet* topmostSheet() { return static_cast<UIActionSheet*>(topmost(Style::Sheet)); }

  private:
    void deliverWillPresent() override;
    void deliverDidPresent() override;
    void deliverClicked(int index) override;
    void deliverWillDismiss(int index) override;
    void deliverDidDismiss(int index) override;
    const char* kindName() const override { return "sheet"; }

    WeakDelegate<UIActionSheetDelegate> delegate_;
};
