#pragma once
// Split-screen controls: a touch on one half of the screen jumps, a touch on the other half raises
// the lift ahead until it is let go. The jump-type option says which half jumps. A touch keeps the
// half it began on.
#include "foundation/objects/Ref.h"
#include "game/gameplay/controls/GameControls.h"

#include <vector>

class UITouch;

namespace pello {

class SplitScreenGameControls : public GameControls {
  public:
    template <class T> static Ref<SplitScreenGameControls> controlsWithDelegate(T* delegate) {
        Ref<SplitScreenGameControls> made = makeRef<SplitScreenGameControls>();
        made->initWithDelegate(delegate);
        return made;
    }
    SplitScreenGameControls();

    void ccTouchesBegan(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesEnded(const TouchSet& touches, UIEvent* event) override;

    void performStartLeftSideAction();
    void performStartRightSideAction();
    void performEndLeftSideAction();
    void performEndRightSideAction();
    bool touchIsOnRightSide(const UITouch* touch) const;
    // Lowers a raised lift without asking the permissions (the controls are being cancelled, or
    // the application resigns).
    void stopRightMovement();
    std::size_t leftTouchCount() const { return leftTouches_.size(); }
    std::size_t rightTouchCount() const { return rightTouches_.size(); }

  private:
    std::vector<Ref<UITouch>> leftTouches_;
    std::vector<Ref<UITouch>> rightTouches_;
};

} // namespace pello
