#pragma once
// A layer whose touch handling is switched on and off by one flag (the base of the credits
// screen). Its all-touches handlers do nothing; subclasses replace them.
#include "orrery/nodes/CCLayer.h"

namespace pello {

class TouchInputLayer : public CCLayer {
  public:
    static Ref<TouchInputLayer> node() { return makeAutoreleased<TouchInputLayer>(); }
    // Touch on: a standard handler at priority 0.
    TouchInputLayer();

    bool enableTouch() const { return enableTouch_; }
    void setEnableTouch(bool enable);

    void ccTouchesBegan(const TouchSet&, UIEvent*) override {}
    void ccTouchesMoved(const TouchSet&, UIEvent*) override {}
    void ccTouchesEnded(const TouchSet&, UIEvent*) override {}

  private:
    bool enableTouch_ = false;
};

} // namespace pello
