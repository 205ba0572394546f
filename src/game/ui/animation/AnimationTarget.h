#pragma once
// What an Animation reports to (both optional).
namespace pello {

class Animation;

class AnimationTarget {
  public:
    virtual ~AnimationTarget() = default;
    virtual void animationChangedToFrame(Animation* animation, int frame) {}
    virtual void animationFinished(Animation* animation) {}
};

} // namespace pello
