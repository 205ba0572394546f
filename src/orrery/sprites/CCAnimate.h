#pragma once
// The interval action that shows an animation's frames on a sprite over its duration, and
// optionally shows the sprite's original frame again when it finishes by itself.
#include "foundation/objects/Ref.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/sprites/CCAnimation.h"

class CCSpriteFrame;

class CCAnimate : public CCActionInterval {
  public:
    // Released when the current event ends. The duration is frames x delay unless given.
    static Ref<CCAnimate> actionWithAnimation(CCAnimation* animation, bool restoreOriginalFrame = true);
    static Ref<CCAnimate> actionWithDuration(float duration, CCAnimation* animation,
                                             bool restoreOriginalFrame);

    CCAnimate(CCAnimation* animation, bool restoreOriginalFrame);
    CCAnimate(float duration, CCAnimation* animation, bool restoreOriginalFrame);
    ~CCAnimate() override;

    CCAnimation* animation() const { return animation_.get(); }
    void setAnimation(CCAnimation* animation) { animation_ = animation; }
    bool restoreOriginalFrame() const { return restoreOriginalFrame_; }

    void startWithTarget(Object* target) override;
    void update(float t) override;
    void stop() override;
    Ref<CCFiniteTimeAction> reverse() const override;
    Ref<Object> copy() const override;

  private:
    Ref<CCAnimation> animation_;
    Ref<CCSpriteFrame> origFrame_;
    bool restoreOriginalFrame_;
};
