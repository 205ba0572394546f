#pragma once
// A part of a message box (its text, a button, a title): a minimum height and the measured size.
#include "game/ui/messagebox/content/ContentDescription.h"

namespace pello {

class MessageBoxSectionDescription : public Object {
  public:
    virtual bool initFromData(const Dictionary* data);
    virtual Ref<CCNode> renderTo(CGRect rect, CCNode* node);
    Ref<CCNode> renderContent(ContentDescription* content, CGRect rect, CCNode* node);
    Ref<CCNode> renderContent(ContentDescription* content, CGRect rect, CCNode* node, CGSize overrideSize);

    float minHeight() const { return minHeight_; }
    float height() const { return height_; }
    CGSize size() const { return size_; }

  protected:
    float minHeight_ = 0;
    float height_ = 0;
    CGSize size_;
};

} // namespace pello
