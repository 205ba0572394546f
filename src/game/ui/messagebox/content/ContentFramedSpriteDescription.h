/*
 * Declares a content piece that keeps a sprite name and a size, and overrides both forms of
 * renderTo because a size from the caller goes to the sprite as a request, not as a scale.
 */
#pragma once
// A framed-sprite piece of a requested size.
#include "game/ui/messagebox/content/ContentDescription.h"

namespace pello {

class ContentFramedSpriteDescription : public ContentDescription {
  public:
    bool initFromData(const Dictionary* data) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent) override;
    Ref<CCNode> renderTo(CGRect rect, CCNode* parent, CGSize overrideSize) override;
    void setColor(CCNode* node, ccColor3B color) override;
    const std::string& framedSprite() const { return framedSprite_; }
    CGSize size() const { return size_; }

  private:
    Ref<CCNode> render(CGRect rect, CCNode* parent, CGSize size, int preference);

    std::string framedSprite_;
    // The size asked for, after deviceScale; minSize_ holds the sprite's answer plus the margins.
    CGSize size_;
};

} // namespace pello
