#pragma once
// A handler whose delegate sees one touch at a time, claims a touch by accepting its beginning,
// receives that touch's later phases, and may hide the touches it claims from later handlers.
#include "orrery/touch/CCTouchDelegateProtocol.h"
#include "orrery/touch/CCTouchHandler.h"

#include <vector>

class CCTargetedTouchHandler : public CCTouchHandler {
  public:
    static Ref<CCTargetedTouchHandler> handlerWithDelegate(CCTargetedTouchDelegate* delegate,
                                                           int32_t priority, bool swallowsTouches);

    CCTargetedTouchDelegate* targetedDelegate() const { return targetedDelegate_; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    // The touches claimed and not yet ended or cancelled (held, so that a finger's touch
    // object cannot be mistaken for a new one at the same address).
    bool hasClaimed(const UITouch* touch) const;
    void claim(UITouch* touch);
    void forget(const UITouch* touch);
    std::size_t claimedCount() const { return claimedTouches_.size(); }

    CCTargetedTouchHandler() = default;
    bool initWithDelegate(CCTargetedTouchDelegate* delegate, int32_t priority, bool swallowsTouches);

  private:
    CCTargetedTouchDelegate* targetedDelegate_ = nullptr; // lives as long as delegate() is held
    bool swallowsTouches_ = false;
    std::vector<Ref<UITouch>> claimedTouches_;
};
