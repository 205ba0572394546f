#pragma once
// The run's touch controls: they turn touches into the three requests of the run (jump, raise the
// lift, lower it). The base handles no touch; the split-screen and swipe controls do.
#include "foundation/objects/Object.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/controls/GameControlsDelegate.h"
#include "orrery/touch/CCTouchDelegateProtocol.h"

namespace pello {

class GameControls : public Object, public CCStandardTouchDelegate {
  public:
    // `delegate` (the run) is not held: once it is gone, no request goes out.
    template <class T> void initWithDelegate(T* delegate) { setDelegate(delegate, delegate); }
    void setDelegate(Object* object, GameControlsDelegate* delegate);
    GameControlsDelegate* delegate() const { return delegateObject_.get() ? delegate_ : nullptr; }

    void ccTouchesBegan(const TouchSet&, UIEvent*) override {}
    void ccTouchesMoved(const TouchSet&, UIEvent*) override {}
    void ccTouchesEnded(const TouchSet&, UIEvent*) override {}
    void ccTouchesCancelled(const TouchSet&, UIEvent*) override {}

  protected:
    void requestJump();
    void requestRaise();
    void requestLower();

  private:
    WeakRef<Object> delegateObject_;
    GameControlsDelegate* delegate_ = nullptr;
};

} // namespace pello
