#pragma once
// Swipe controls: any touch raises the lift ahead, an upward swipe of more than 24 x the square
// root of deviceScale points jumps (once per touch), letting go lowers the lift.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "game/gameplay/controls/GameControls.h"

namespace pello {

class SwipeGameControls : public GameControls {
  public:
    static constexpr float kSwipeThresholdSquared = 576.0f; // x deviceScale: (24 points)^2

    template <class T> static Ref<SwipeGameControls> controlsWithDelegate(T* delegate) {
        Ref<SwipeGameControls> made = makeRef<SwipeGameControls>();
        made->initWithDelegate(delegate);
        return made;
    }

    void ccTouchesBegan(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesMoved(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesEnded(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesCancelled(const TouchSet& touches, UIEvent* event) override;

    CGPoint startTouchPosition() const { return startTouchPosition_; }
    bool canMakeSwipe() const { return canMakeSwipe_; }

  private:
    CGPoint startTouchPosition_ = CGPointZero;
    bool canMakeSwipe_ = false;
};

} // namespace pello
