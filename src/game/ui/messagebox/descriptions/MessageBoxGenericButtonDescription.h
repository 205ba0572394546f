#pragma once
// The standard button of a box: a front piece (its text or icon) inside the button border.
#include "game/ui/messagebox/descriptions/MessageBoxButtonDescription.h"

namespace pello {

class MessageBoxGenericButtonDescription : public MessageBoxButtonDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* node) override;
    ContentDescription* front() const { return front_.get(); }
    // The front's text, empty when the front is not a text.
    std::string text() const;

  private:
    Ref<ContentDescription> front_;
};

} // namespace pello
