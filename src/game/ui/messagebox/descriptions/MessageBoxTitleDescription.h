#pragma once
// A title section: a front piece over a back piece, with borders around the front.
#include "game/ui/messagebox/descriptions/MessageBoxSectionDescription.h"

namespace pello {

class MessageBoxTitleDescription : public MessageBoxSectionDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* node) override;
    ContentDescription* front() const { return front_.get(); }
    ContentDescription* back() const { return back_.get(); }
    CGPoint topLeftBorder() const { return topLeftBorder_; }
    CGPoint bottomRightBorder() const { return bottomRightBorder_; }

  private:
    Ref<ContentDescription> front_;
    Ref<ContentDescription> back_;
    CGPoint topLeftBorder_;
    CGPoint bottomRightBorder_;
};

} // namespace pello
