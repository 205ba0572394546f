#pragma once
// One button of a message box: its description and the visible standard button, whose click
// closes the box with this button.
#include "game/ui/buttons/HexagonGenericButton.h"
#include "game/ui/messagebox/descriptions/MessageBoxButtonDescription.h"

namespace pello {

class MessageBox;

class MessageBoxButton : public Object {
  public:
    // The box is not held: it holds its buttons.
    static Ref<MessageBoxButton> messageBoxButtonWithDesc(MessageBoxButtonDescription* description,
                                                          MessageBox* messageBox, CGRect rect);
    ~MessageBoxButton() override;
    void initButtonWithDesc(MessageBoxButtonDescription* description, MessageBox* messageBox, CGRect rect);

    void buttonClicked(Object* sender);
    void buttonSelected(Object*) {}

    MessageBoxButtonDescription* buttonDescription() const { return desc_.get(); }
    // None when the front is neither a text nor a sprite frame.
    HexagonGenericButton* button() const { return button_.get(); }
    // The rect the button was laid out in (top-left origin, the background's space).
    CGRect rect() const { return rect_; }

  private:
    MessageBox* messageBox_ = nullptr; // not held
    Ref<MessageBoxButtonDescription> desc_;
    Ref<HexagonGenericButton> button_;
    CGRect rect_;
};

} // namespace pello
