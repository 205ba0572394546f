#pragma once
// A handler whose delegate receives the whole set of touches of a phase.
#include "orrery/touch/CCTouchDelegateProtocol.h"
#include "orrery/touch/CCTouchHandler.h"

class CCStandardTouchHandler : public CCTouchHandler {
  public:
    // Released when the current event ends unless someone holds it. The delegate must be an
    // Object (it is held through the handler).
    static Ref<CCStandardTouchHandler> handlerWithDelegate(CCStandardTouchDelegate* delegate,
                                                           int32_t priority);

    CCStandardTouchDelegate* standardDelegate() const { return standardDelegate_; }

    CCStandardTouchHandler() = default;
    bool initWithDelegate(CCStandardTouchDelegate* delegate, int32_t priority);

  private:
    CCStandardTouchDelegate* standardDelegate_ = nullptr; // lives as long as delegate() is held
};
