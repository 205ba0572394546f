#pragma once
// A sprite-frame piece: a frame of the engine's frame cache, kept while the description lives.
#include "game/ui/messagebox/content/ContentDescription.h"
#include "orrery/sprites/CCSpriteFrame.h"

namespace pello {

class ContentSpriteFrameDescription : public ContentDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent) override;
    using ContentDescription::renderTo;
    void setColor(CCNode* node, ccColor3B color) override;
    const std::string& frameName() const { return frameName_; }
    CCSpriteFrame* frame() const { return frame_.get(); }

  private:
    std::string frameName_;
    Ref<CCSpriteFrame> frame_;
};

} // namespace pello
