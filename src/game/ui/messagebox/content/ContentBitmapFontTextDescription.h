#pragma once
// Bitmap-font text: one label of the joined lines with a ".fnt" font of the bundle.
#include "game/ui/messagebox/content/ContentTextDescription.h"

namespace pello {

class ContentBitmapFontTextDescription : public ContentTextDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent) override;
    using ContentDescription::renderTo;
    void setColor(CCNode* node, ccColor3B color) override;
    const std::string& font() const { return font_; }

  private:
    std::string font_;
};

} // namespace pello
