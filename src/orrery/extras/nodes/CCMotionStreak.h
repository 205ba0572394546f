#pragma once
// A node that leaves a fading trail where it moves: every frame it hands its world position to a
// child ribbon once it has moved more than a threshold, and offsets the ribbon so that the trail
// stays in world coordinates wherever the streak and its ancestors go.
#include "orrery/extras/nodes/CCRibbon.h"

class CCMotionStreak : public CCNode, public CCTextureProtocol {
  public:
    // Released when the current event ends.
    static Ref<CCMotionStreak> streakWithFade(float fade, float minSeg, const std::string& image, float width,
                                              float length, ccColor4B color);
    CCMotionStreak() = default;
    bool initWithFade(float fade, float minSeg, const std::string& image, float width, float length,
                      ccColor4B color);

    void update(float dt) override;

    CCRibbon* ribbon() const { return ribbon_; }
    CCTexture2D* texture() const override { return ribbon_ ? ribbon_->texture() : nullptr; }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override;
    void setBlendFunc(ccBlendFunc blendFunc) override;

  private:
    CCRibbon* ribbon_ = nullptr; // a child: the children hold it
    float segThreshold_ = 0;
    float width_ = 0;
    CGPoint lastLocation_;
};
