#pragma once
// The text section of a box: its dictionary is itself the content dictionary of one piece.
#include "game/ui/messagebox/descriptions/MessageBoxSectionDescription.h"

namespace pello {

class MessageBoxTextDescription : public MessageBoxSectionDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* node) override;
    ContentDescription* content() const { return content_.get(); }

  private:
    Ref<ContentDescription> content_;
};

} // namespace pello
