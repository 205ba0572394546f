#pragma once
// An image piece: the file of an image resource.
#include "game/ui/messagebox/content/ContentDescription.h"

namespace pello {

class ContentSpriteDescription : public ContentDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent) override;
    using ContentDescription::renderTo;
    void setColor(CCNode* node, ccColor3B color) override;
    const std::string& image() const { return image_; }

  private:
    std::string image_;
};

} // namespace pello
