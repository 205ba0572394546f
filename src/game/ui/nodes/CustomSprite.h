#pragma once
// A sprite whose opacity is scaled to a maximum alpha (alphaMultiplier, 1 at creation).
#include "orrery/sprites/CCSprite.h"

namespace pello {

class CustomSprite : public CCSprite {
  public:
    static Ref<CustomSprite> spriteWithSpriteFrameName(const std::string& name);
    CustomSprite() = default;

    void setOpacity(GLubyte opacity) override;
    GLubyte opacity() const override;
    float alphaMultiplier() const { return alphaMultiplier_; }
    void setAlphaMultiplier(float multiplier) { alphaMultiplier_ = multiplier; }

  private:
    float alphaMultiplier_ = 1.0f;
};

} // namespace pello
