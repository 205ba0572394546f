#pragma once
// A registration with the touch dispatcher: one delegate and its priority. The handler holds
// its delegate for as long as it exists, so a registered delegate lives until it is removed.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <cstdint>

inline constexpr const char* kCCTouchHandlerSource = "libs/Orrery/Platforms/iOS/CCTouchHandler";

class CCTouchHandler : public Object {
  public:
    // The delegate as the dispatcher compares it: the object that registered.
    Object* delegate() const { return delegate_.get(); }
    int32_t priority() const { return priority_; }
    void setPriority(int32_t priority) { priority_ = priority; }
    // For each phase, the phase's bit when the delegate implements that phase's operation.
    int32_t enabledSelectors() const { return enabledSelectors_; }

  protected:
    CCTouchHandler() = default;
    // Asserts a delegate; starts with no phase enabled.
    bool initWithDelegate(Object* delegate, int32_t priority);
    void setEnabledSelectors(int32_t bits) { enabledSelectors_ = bits; }

  private:
    Ref<Object> delegate_;
    int32_t priority_ = 0;
    int32_t enabledSelectors_ = 0;
};
