#pragma once
// One box of "MessageBoxes.plist" read into descriptions: its text, its one or two rows of
// buttons, the operations it performs on its target, its background and borders, and whether it
// has a close button. Lengths are multiplied by deviceScale as they are read.
#include "foundation/objects/Array.h"
#include "game/ui/messagebox/descriptions/MessageBoxButtonDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxTextDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxTitleDescription.h"

#include <string>
#include <vector>

namespace pello {

class MessageBoxDescription : public Object {
  public:
    // Why the box dictionary cannot make a box (no dictionary, no "Buttons", a piece or button of
    // an unknown kind, no background name), or empty when it can.
    static std::string problemWith(const Value& box);

    bool initFromData(const Dictionary* data, const std::string& name);

    const std::string& name() const { return name_; }
    MessageBoxTitleDescription* title() const { return title_.get(); }
    MessageBoxTextDescription* text() const { return text_.get(); }
    const std::vector<Ref<MessageBoxButtonDescription>>& buttonDescriptions() const {
        return buttonDescriptions_;
    }
    // Empty without a second row.
    const std::vector<Ref<MessageBoxButtonDescription>>& buttonDescriptions2() const {
        return buttonDescriptions2_;
    }
    bool hasSecondRow() const { return hasSecondRow_; }
    const std::string& startSelector() const { return startSelector_; }
    const std::string& endSelector() const { return endSelector_; }
    const std::string& framedSprite() const { return framedSprite_; }
    CGPoint topLeftBorder() const { return topLeftBorder_; }
    CGPoint bottomRightBorder() const { return bottomRightBorder_; }
    bool absorbAllInput() const { return absorbAllInput_; }
    bool useCloseButton() const { return useCloseButton_; }
    const std::string& closeButtonSelector() const { return closeButtonSelector_; }

  private:
    std::vector<Ref<MessageBoxButtonDescription>> readButtons(const Array* list) const;

    std::string name_;
    Ref<MessageBoxTitleDescription> title_;
    Ref<MessageBoxTextDescription> text_;
    std::vector<Ref<MessageBoxButtonDescription>> buttonDescriptions_;
    std::vector<Ref<MessageBoxButtonDescription>> buttonDescriptions2_;
    bool hasSecondRow_ = false;
    std::string startSelector_;
    std::string endSelector_;
    std::string framedSprite_;
    CGPoint topLeftBorder_;
    CGPoint bottomRightBorder_;
    bool absorbAllInput_ = true;
    bool useCloseButton_ = false;
    std::string closeButtonSelector_;
};

} // namespace pello
