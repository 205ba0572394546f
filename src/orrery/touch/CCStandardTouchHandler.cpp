/*
 * Creates handlers that tie a standard delegate to a priority and record once which phases it
 * answers.
 */
#include "orrery/touch/CCStandardTouchHandler.h"

Ref<CCStandardTouchHandler> CCStandardTouchHandler::handlerWithDelegate(CCStandardTouchDelegate* delegate,
                                                                        int32_t priority) {
    auto handler = makeAutoreleased<CCStandardTouchHandler>();
    handler->initWithDelegate(delegate, priority);
    return handler;
}

bool CCStandardTouchHandler::initWithDelegate(CCStandardTouchDelegate* delegate, int32_t priority) {
    // The cast gives null for a delegate whose class is not also an Object, which would leave the
    // base nothing to hold.
    CCTouchHandler::initWithDelegate(dynamic_cast<Object*>(delegate), priority);
    standardDelegate_ = delegate;
    // Fixed at creation, like the platform's answer to "does it implement this operation".
    setEnabledSelectors(delegate->standardTouchPhases() & kCCTouchSelectorAllBits);
    return true;
}
