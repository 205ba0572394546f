/*
 * Fills in a touch registration: the delegate goes into an owning Ref, and the phase bits start at
 * zero until setEnabledSelectors supplies them.
 */
#include "orrery/touch/CCTouchHandler.h"

#include "foundation/Assert.h"

bool CCTouchHandler::initWithDelegate(Object* delegate, int32_t priority) {
    PELLO_ASSERT(delegate != nullptr, kCCTouchHandlerSource, "Touch delegate may not be nil");
    delegate_ = delegate;
    priority_ = priority;
    enabledSelectors_ = 0;
    return true;
}
