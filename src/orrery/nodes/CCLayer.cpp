/*
 * Ties a layer's input to its time on the stage. The two enable flags record what is wanted;
 * registration happens when the layer enters, or at once if a flag changes while it is running.
 * Touches start on entering, the accelerometer only after the transition has finished, and both
 * stop on exit.
 */
#include "orrery/nodes/CCLayer.h"

#include "foundation/Assert.h"
#include "orrery/director/CCDirector.h"
#include "orrery/touch/CCTouchDispatcher.h"

Ref<CCLayer> CCLayer::node() {
    return makeAutoreleased<CCLayer>();
}

CCLayer::CCLayer() {
    // Asks first whether a director exists, so a layer can be built without one.
    CGSize size = CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSizeZero;
    setContentSize(size);
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    setIsRelativeAnchorPoint(false);
}

void CCLayer::registerWithTouchDispatcher() {
    CCTouchDispatcher::sharedDispatcher()->addStandardDelegate(this, 0);
}

void CCLayer::setIsTouchEnabled(bool enabled) {
    // Skips repeated calls, so a running layer is not registered twice.
    if (isTouchEnabled_ == enabled) return;
    isTouchEnabled_ = enabled;
    // Off the stage just the flag changes; onEnter reads it later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        CCTouchDispatcher::sharedDispatcher()->removeDelegate(this);
}

void CCLayer::setIsAccelerometerEnabled(bool enabled) {
    if (isAccelerometerEnabled_ == enabled) return;
    isAccelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    // The accelerometer is given one delegate at a time, so switching off means setting null.
    UIAccelerometer::sharedAccelerometer()->setDelegate(enabled ? this : nullptr);
}

void CCLayer::onEnter() {
    // Before the children, so that a layer is asked before the layers it contains.
    if (isTouchEnabled_) registerWithTouchDispatcher();
    CCNode::onEnter();
}

void CCLayer::onEnterTransitionDidFinish() {
    if (isAccelerometerEnabled_) UIAccelerometer::sharedAccelerometer()->setDelegate(this);
    CCNode::onEnterTransitionDidFinish();
}

// The flags stay set, so a layer that enters again registers again.
void CCLayer::onExit() {
    if (isTouchEnabled_) CCTouchDispatcher::sharedDispatcher()->removeDelegate(this);
    if (isAccelerometerEnabled_) UIAccelerometer::sharedAccelerometer()->setDelegate(nullptr);
    CCNode::onExit();
}

bool CCLayer::ccTouchBegan(UITouch*, UIEvent*) {
    PELLO_ASSERT(false, kCCLayerSource, "Layer#ccTouchBegan override me");
    return true;
}
