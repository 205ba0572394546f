/*
 * Supplies the default behaviour of an action and three actions that run without a length of their
 * own. An action is given its target by startWithTarget(), then receives step() with the frame
 * time until isDone() answers true. The repeating and speed actions pass these calls on to an
 * inner interval action, while the following action works out a new target position from another
 * node on each step. Factories return autoreleased objects; copy() returns a plain new reference.
 */
#include "orrery/actions/CCAction.h"

#include "foundation/Log.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/CGPointExtension.h"
#include "orrery/support/ccUtils.h"

#include <cstdio>

// --- CCAction

Ref<CCAction> CCAction::action() {
    return makeAutoreleased<CCAction>();
}

CCAction::~CCAction() = default;

// snprintf cuts the text to the buffer and still terminates it, so a long class name shortens the
// description and does not overrun.
std::string CCAction::description() const {
    char text[160];
    std::snprintf(text, sizeof text, "<%s = %08X | Tag = %i>", ccClassName(this).c_str(), ccAddressBits(this),
                  tag_);
    return text;
}

Ref<Object> CCAction::copy() const {
    Ref<CCAction> copy = makeRef<CCAction>();
    copy->tag_ = tag_;
    return copy;
}

void CCAction::startWithTarget(Object* target) {
    originalTarget_ = target_ = target;
}

void CCAction::stop() {
    target_ = nullptr;
}

// A plain action counts as finished at once; subclasses that take time override this.
bool CCAction::isDone() const {
    return true;
}

void CCAction::step(float) {
    orreryLog(LogLevel::Warning, "[Action step]. override me");
}

void CCAction::update(float) {
    orreryLog(LogLevel::Warning, "[Action update]. override me");
}

// Null means that the action has no reverse, so callers must check before using the result.
Ref<CCFiniteTimeAction> CCFiniteTimeAction::reverse() const {
    return nullptr;
}

// --- CCRepeatForever

Ref<CCRepeatForever> CCRepeatForever::actionWithAction(CCActionInterval* action) {
    return makeAutoreleased<CCRepeatForever>(action);
}

CCRepeatForever::CCRepeatForever(CCActionInterval* action) : innerAction_(action) {}

CCRepeatForever::~CCRepeatForever() = default;

CCActionInterval* CCRepeatForever::innerAction() const {
    return innerAction_.get();
}

void CCRepeatForever::setInnerAction(CCActionInterval* action) {
    innerAction_ = action;
}

// The inner action is copied too, because it keeps its own target and elapsed time and two repeats
// sharing it would disturb each other.
Ref<Object> CCRepeatForever::copy() const {
    return makeRef<CCRepeatForever>(innerAction_->copyAs<CCActionInterval>().get());
}

// The base call records the target, which step() needs again for each restart of the inner action.
void CCRepeatForever::startWithTarget(Object* target) {
    CCAction::startWithTarget(target);
    innerAction_->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
    innerAction_->step(dt);
    if (innerAction_->isDone()) {
        float leftover = innerAction_->duration() + dt - innerAction_->elapsed();
        // The inner action is restarted directly, with no stop() between two rounds.
        innerAction_->startWithTarget(target_);
        // A freshly started interval action ignores its first step's time and shows its start
        // state: the restart is visible in this same frame and the leftover is not carried over.
        innerAction_->step(leftover);
    }
}

bool CCRepeatForever::isDone() const {
    return false;
}

Ref<CCRepeatForever> CCRepeatForever::reverse() const {
    Ref<CCActionInterval> reversed = innerAction_->reverseInterval();
    return actionWithAction(reversed.get());
}

// --- CCSpeed

Ref<CCSpeed> CCSpeed::actionWithAction(CCActionInterval* action, float speed) {
    return makeAutoreleased<CCSpeed>(action, speed);
}

CCSpeed::CCSpeed(CCActionInterval* action, float speed) : innerAction_(action), speed_(speed) {}

CCSpeed::~CCSpeed() = default;

CCActionInterval* CCSpeed::innerAction() const {
    return innerAction_.get();
}

void CCSpeed::setInnerAction(CCActionInterval* action) {
    innerAction_ = action;
}

Ref<Object> CCSpeed::copy() const {
    return makeRef<CCSpeed>(innerAction_->copyAs<CCActionInterval>().get(), speed_);
}

void CCSpeed::startWithTarget(Object* target) {
    CCAction::startWithTarget(target);
    innerAction_->startWithTarget(target);
}

// The inner action is stopped as well because it was started with the same target and holds its
// own pointer to it.
void CCSpeed::stop() {
    innerAction_->stop();
    CCAction::stop();
}

// The factor is read on each step, so setSpeed() takes effect from the next one. At speed 2 a
// frame of 0.02 s advances the inner action by 0.04 s; at speed 0 it stands still.
void CCSpeed::step(float dt) {
    innerAction_->step(dt * speed_);
}

bool CCSpeed::isDone() const {
    return innerAction_->isDone();
}

// Only the inner action is reversed; the speed is kept as it is, not negated.
Ref<CCSpeed> CCSpeed::reverse() const {
    Ref<CCActionInterval> reversed = innerAction_->reverseInterval();
    return actionWithAction(reversed.get(), speed_);
}

// --- CCFollow

Ref<CCFollow> CCFollow::actionWithTarget(CCNode* followedNode) {
    return makeAutoreleased<CCFollow>(followedNode);
}

Ref<CCFollow> CCFollow::actionWithTarget(CCNode* followedNode, const CGRect& worldBoundary) {
    return makeAutoreleased<CCFollow>(followedNode, worldBoundary);
}

// The window size is read once, at construction, so a later change of size does not reach an
// existing follow action. With no director the size is zero.
void CCFollow::initScreenSize() {
    CGSize winSize = CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSizeZero;
    fullScreenSize_ = CGPoint{winSize.width, winSize.height};
    halfScreenSize_ = ccpMult(fullScreenSize_, 0.5f);
}

CCFollow::CCFollow(CCNode* followedNode) : followedNode_(followedNode) {
    initScreenSize();
}

CCFollow::CCFollow(CCNode* followedNode, const CGRect& rect) : followedNode_(followedNode) {
    initScreenSize();
    boundarySet_ = true;
    // The limits apply to the target's position, which moves opposite to the world, hence the
    // minus signs. For a 480x320 window and a 960x640 world at the origin, x may run from -480 to
    // 0 and y from -320 to 0.
    leftBoundary_ = -((rect.origin.x + rect.size.width) - fullScreenSize_.x);
    rightBoundary_ = -rect.origin.x;
    topBoundary_ = -rect.origin.y;
    bottomBoundary_ = -((rect.origin.y + rect.size.height) - fullScreenSize_.y);
    // A world narrower (or lower) than the window is centred.
    if (rightBoundary_ < leftBoundary_)
        rightBoundary_ = leftBoundary_ = (leftBoundary_ + rightBoundary_) * 0.5f;
    // The same centring for height: a world 240 high in a window 320 high gives bottom 80 and top
    // 0, so both become 40.
    if (topBoundary_ < bottomBoundary_)
        topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) * 0.5f;
    // Both ranges have shrunk to a single point, so there is nothing to follow, and step() returns
    // without touching the target.
    if (topBoundary_ == bottomBoundary_ && leftBoundary_ == rightBoundary_) boundaryFullyCovered_ = true;
}

CCFollow::~CCFollow() = default;

Ref<Object> CCFollow::copy() const {
    // The limits and screen sizes are taken over as they stand, not worked out again from the
    // director. Both actions refer to the same followed node, and the tag is carried along.
    Ref<CCFollow> copy = Ref<CCFollow>::adopt(new CCFollow());
    copy->followedNode_ = followedNode_;
    copy->boundarySet_ = boundarySet_;
    copy->boundaryFullyCovered_ = boundaryFullyCovered_;
    copy->halfScreenSize_ = halfScreenSize_;
    copy->fullScreenSize_ = fullScreenSize_;
    copy->leftBoundary_ = leftBoundary_;
    copy->rightBoundary_ = rightBoundary_;
    copy->topBoundary_ = topBoundary_;
    copy->bottomBoundary_ = bottomBoundary_;
    copy->tag_ = tag_;
    return copy;
}

// The frame time is ignored, since the position depends only on where the followed node is now.
// With half sizes (240, 160) and the node at (600, 100) the target goes to (-360, 60); the 960x640
// world above clamps that to (-360, 0).
void CCFollow::step(float) {
    auto* target = static_cast<CCNode*>(target_);
    if (!target) return;
    CGPoint followed = followedNode_ ? followedNode_->position() : CGPointZero;
    if (boundarySet_) {
        if (boundaryFullyCovered_) return;
        CGPoint position = ccpSub(halfScreenSize_, followed);
        target->setPosition(CGPoint{ccClampFloat(position.x, leftBoundary_, rightBoundary_),
                                    ccClampFloat(position.y, bottomBoundary_, topBoundary_)});
    } else {
        target->setPosition(ccpSub(halfScreenSize_, followed));
    }
}

// The action ends by itself once the followed node is no longer running, or if there was none.
bool CCFollow::isDone() const {
    return !followedNode_ || !followedNode_->isRunning();
}

void CCFollow::stop() {
    target_ = nullptr;
    CCAction::stop();
}
