#pragma once
// TrueType text: one label per line, stacked from the top of a holder node.
#include "game/ui/messagebox/content/ContentTextDescription.h"

namespace pello {

class ContentTTTextDescription : public ContentTextDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent) override;
    using ContentDescription::renderTo;
    // Recolours every label of the holder node.
    void setColor(CCNode* node, ccColor3B color) override;

    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }

  private:
    std::string font_;
    float fontSize_ = 0;
};

} // namespace pello
