/*
 * Animates a node's rotation, position, skew and scale. Each action reads the node's current value
 * in startWithTarget() and fixes a difference or a curve from it; update(t) then writes the value
 * for progress t, computed from that start. Nothing adds up from frame to frame, so the frame rate
 * does not change where an action ends, but other changes to the same property are overwritten
 * while it runs. The To actions work out their way from the destination at every start, while the
 * By actions apply the amount they were given. copy() builds a new action from the original
 * arguments, not from the running state.
 */
#include "orrery/actions/CCActionMotion.h"

#include "orrery/nodes/CCNode.h"

#include <cmath>

namespace {
// Property actions run on nodes; a missing target reads as zero and takes no changes.
CCNode* motionTargetNode(Object* target) {
    // The cast is unchecked: a target that is not null must be a CCNode.
    return static_cast<CCNode*>(target);
}

// Turns a difference into the shorter way round, in degrees: from 350 to 10 gives -340, which
// becomes 20. Exactly 180 or -180 keeps its direction. It corrects by one full turn at most, so
// 900 comes out as 540.
float shortestTurn(float difference) {
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return difference;
}
} // namespace

// --- CCRotateTo

Ref<CCRotateTo> CCRotateTo::actionWithDuration(float duration, float angle) {
    return makeAutoreleased<CCRotateTo>(duration, angle);
}

CCRotateTo::CCRotateTo(float duration, float angle) : CCActionInterval(duration), dstAngle_(angle) {}

Ref<Object> CCRotateTo::copy() const {
    return makeRef<CCRotateTo>(duration_, dstAngle_);
}

void CCRotateTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    // The sign of the rotation is kept, so -350 starts at -350 and turns by 0 towards 10.
    startAngle_ = fmodf(node ? node->rotation() : 0.0f, 360.0f);
    // The node therefore ends at an angle equivalent to dstAngle_, not always equal to it: from
    // 350 towards 10 it finishes at 370.
    diffAngle_ = shortestTurn(dstAngle_ - startAngle_);
}

void CCRotateTo::update(float t) {
    if (CCNode* node = motionTargetNode(target_)) node->setRotation(startAngle_ + diffAngle_ * t);
}

// --- CCRotateBy

Ref<CCRotateBy> CCRotateBy::actionWithDuration(float duration, float angle) {
    return makeAutoreleased<CCRotateBy>(duration, angle);
}

CCRotateBy::CCRotateBy(float duration, float angle) : CCActionInterval(duration), angle_(angle) {}

Ref<Object> CCRotateBy::copy() const {
    return makeRef<CCRotateBy>(duration_, angle_);
}

void CCRotateBy::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    // Neither the start nor the angle is reduced to one turn, so an angle of 720 makes two full
    // turns.
    startAngle_ = node ? node->rotation() : 0.0f;
}

void CCRotateBy::update(float t) {
    if (CCNode* node = motionTargetNode(target_)) node->setRotation(startAngle_ + angle_ * t);
}

// Turns back by the same angle from wherever the node is when the reversed action starts.
Ref<CCFiniteTimeAction> CCRotateBy::reverse() const {
    return actionWithDuration(duration_, -angle_);
}

// --- CCMoveTo / CCMoveBy

Ref<CCMoveTo> CCMoveTo::actionWithDuration(float duration, CGPoint position) {
    return makeAutoreleased<CCMoveTo>(duration, position);
}

CCMoveTo::CCMoveTo(float duration, CGPoint position) : CCActionInterval(duration), endPosition_(position) {}

Ref<Object> CCMoveTo::copy() const {
    return makeRef<CCMoveTo>(duration_, endPosition_);
}

void CCMoveTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    startPosition_ = node ? node->position() : CGPointZero;
    // Worked out anew at each start, so a restarted action still ends at endPosition_ from
    // wherever the node is by then.
    delta_ = CGPoint{endPosition_.x - startPosition_.x, endPosition_.y - startPosition_.y};
}

void CCMoveTo::update(float t) {
    if (CCNode* node = motionTargetNode(target_))
        node->setPosition(CGPoint{startPosition_.x + delta_.x * t, startPosition_.y + delta_.y * t});
}

Ref<CCMoveBy> CCMoveBy::actionWithDuration(float duration, CGPoint delta) {
    return makeAutoreleased<CCMoveBy>(duration, delta);
}

// The base gets a zero destination that has no effect on the movement; the offset lives in delta_,
// which update() of CCMoveTo applies.
CCMoveBy::CCMoveBy(float duration, CGPoint delta) : CCMoveTo(duration, CGPointZero) {
    delta_ = delta;
}

Ref<Object> CCMoveBy::copy() const {
    return makeRef<CCMoveBy>(duration_, delta_);
}

void CCMoveBy::startWithTarget(Object* target) {
    // The offset is the given one, not recomputed from a destination.
    CGPoint delta = delta_;
    // Called for the start position, but it also overwrites delta_ with the way to the zero
    // destination, hence the saved copy. Without it, reverse() and copy() would go wrong too, as
    // both read delta_.
    CCMoveTo::startWithTarget(target);
    delta_ = delta;
}

Ref<CCFiniteTimeAction> CCMoveBy::reverse() const {
    return actionWithDuration(duration_, CGPoint{-delta_.x, -delta_.y});
}

// --- CCSkewTo / CCSkewBy

Ref<CCSkewTo> CCSkewTo::actionWithDuration(float duration, float skewX, float skewY) {
    return makeAutoreleased<CCSkewTo>(duration, skewX, skewY);
}

// The arguments are held twice: skewX_ and skewY_ stay as given, for copy() and for CCSkewBy,
// while the end values may be rewritten at a start.
CCSkewTo::CCSkewTo(float duration, float skewX, float skewY)
    : CCActionInterval(duration), skewX_(skewX), skewY_(skewY), endSkewX_(skewX), endSkewY_(skewY) {}

Ref<Object> CCSkewTo::copy() const {
    return makeRef<CCSkewTo>(duration_, skewX_, skewY_);
}

void CCSkewTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    // x is taken modulo 180 and y modulo 360, signs kept.
    startSkewX_ = fmodf(node ? node->skewX() : 0.0f, 180.0f);
    // With a y skew of 350 and an end of 10, the start stays 350 and the difference becomes 20.
    // With an x skew of 200 and an end of 30, the start is 20 and the difference 10.
    startSkewY_ = fmodf(node ? node->skewY() : 0.0f, 360.0f);
    deltaX_ = shortestTurn(endSkewX_ - startSkewX_);
    deltaY_ = shortestTurn(endSkewY_ - startSkewY_);
}

void CCSkewTo::update(float t) {
    CCNode* node = motionTargetNode(target_);
    if (!node) return;
    node->setSkewX(startSkewX_ + deltaX_ * t);
    node->setSkewY(startSkewY_ + deltaY_ * t);
}

Ref<CCSkewBy> CCSkewBy::actionWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
    return makeAutoreleased<CCSkewBy>(duration, deltaSkewX, deltaSkewY);
}

CCSkewBy::CCSkewBy(float duration, float deltaSkewX, float deltaSkewY)
    : CCSkewTo(duration, deltaSkewX, deltaSkewY) {}

Ref<Object> CCSkewBy::copy() const {
    return makeRef<CCSkewBy>(duration_, skewX_, skewY_);
}

void CCSkewBy::startWithTarget(Object* target) {
    // Captures the start values; the differences it computes treat the given amounts as
    // destinations, so they are replaced below. The start stays reduced as in CCSkewTo: an x skew
    // of 200 changed by 30 runs from 20 to 50.
    CCSkewTo::startWithTarget(target);
    deltaX_ = skewX_;
    deltaY_ = skewY_;
    endSkewX_ = startSkewX_ + deltaX_;
    endSkewY_ = startSkewY_ + deltaY_;
}

Ref<CCFiniteTimeAction> CCSkewBy::reverse() const {
    // Built from the given amounts, so it can be called before or after a start.
    return actionWithDuration(duration_, -skewX_, -skewY_);
}

// --- CCJumpBy / CCJumpTo

Ref<CCJumpBy> CCJumpBy::actionWithDuration(float duration, CGPoint position, float height, unsigned jumps) {
    return makeAutoreleased<CCJumpBy>(duration, position, height, jumps);
}

CCJumpBy::CCJumpBy(float duration, CGPoint position, float height, unsigned jumps)
    : CCActionInterval(duration), delta_(position), height_(height), jumps_(jumps) {}

Ref<Object> CCJumpBy::copy() const {
    return makeRef<CCJumpBy>(duration_, delta_, height_, jumps_);
}

void CCJumpBy::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    startPosition_ = node ? node->position() : CGPointZero;
}

void CCJumpBy::update(float t) {
    CCNode* node = motionTargetNode(target_);
    if (!node) return;
    // Position within the current jump, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the top
    // of the first jump; t = 1 gives 0, back on the ground. With 0 jumps it stays 0 and the node
    // moves in a straight line.
    float f = fmodf(t * static_cast<float>(jumps_), 1.0f);
    // 4 * f * (1 - f) is a parabola that is 0 at both ends and 1 at f = 0.5, so each jump rises by
    // exactly height_ above the straight path to delta_.
    float y = startPosition_.y + height_ * 4 * f * (1 - f) + delta_.y * t;
    float x = startPosition_.x + delta_.x * t;
    node->setPosition(CGPoint{x, y});
}

Ref<CCFiniteTimeAction> CCJumpBy::reverse() const {
    // The height keeps its sign, so the way back also jumps upwards.
    return actionWithDuration(duration_, CGPoint{-delta_.x, -delta_.y}, height_, jumps_);
}

Ref<CCJumpTo> CCJumpTo::actionWithDuration(float duration, CGPoint position, float height, unsigned jumps) {
    return makeAutoreleased<CCJumpTo>(duration, position, height, jumps);
}

// delta_ holds the destination only until the first start, which replaces it with an offset;
// destination_ keeps the original for restarts and for copy().
CCJumpTo::CCJumpTo(float duration, CGPoint position, float height, unsigned jumps)
    : CCJumpBy(duration, position, height, jumps), destination_(position) {}

Ref<Object> CCJumpTo::copy() const {
    return makeRef<CCJumpTo>(duration_, destination_, height_, jumps_);
}

void CCJumpTo::startWithTarget(Object* target) {
    CCJumpBy::startWithTarget(target);
    // From the destination given at creation, afresh at every start, so a restarted jump
    // heads for the same place.
    delta_ = CGPoint{destination_.x - startPosition_.x, destination_.y - startPosition_.y};
}

// Bypasses the version in CCJumpBy, which would answer a relative jump built from delta_; the base
// version asserts.
Ref<CCFiniteTimeAction> CCJumpTo::reverse() const {
    return CCActionInterval::reverse();
}

// --- CCBezierBy / CCBezierTo

namespace {
// One coordinate of a cubic Bezier curve that starts at 0, which is why the term for the starting
// point is absent. It gives 0 at t = 0 and e at t = 1; for c1 = 10, c2 = 20, e = 30 and t = 0.5 it
// gives 3.75 + 7.5 + 3.75 = 15.
float bezierAt(float c1, float c2, float e, float t) {
    return 3.0f * t * powf(1 - t, 2) * c1 + 3.0f * powf(t, 2) * (1 - t) * c2 + powf(t, 3) * e;
}
} // namespace

Ref<CCBezierBy> CCBezierBy::actionWithDuration(float duration, const ccBezierConfig& config) {
    return makeAutoreleased<CCBezierBy>(duration, config);
}

CCBezierBy::CCBezierBy(float duration, const ccBezierConfig& config)
    : CCActionInterval(duration), config_(config) {}

Ref<Object> CCBezierBy::copy() const {
    return makeRef<CCBezierBy>(duration_, config_);
}

void CCBezierBy::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    startPosition_ = node ? node->position() : CGPointZero;
}

// The curve is relative to the start, so the node's start position is added to both coordinates.
void CCBezierBy::update(float t) {
    CCNode* node = motionTargetNode(target_);
    if (!node) return;
    float x = bezierAt(config_.controlPoint_1.x, config_.controlPoint_2.x, config_.endPosition.x, t);
    float y = bezierAt(config_.controlPoint_1.y, config_.controlPoint_2.y, config_.endPosition.y, t);
    node->setPosition(CGPoint{startPosition_.x + x, startPosition_.y + y});
}

// Retraces the same curve when started where the forward action ended. The control points swap
// places and are measured from the old end: with end (100, 0) and control points (20, 50) and (80,
// 50), the reverse has end (-100, 0) and control points (-20, 50) and (-80, 50).
Ref<CCFiniteTimeAction> CCBezierBy::reverse() const {
    const CGPoint& e = config_.endPosition;
    ccBezierConfig reversed;
    reversed.endPosition = CGPoint{-e.x, -e.y};
    reversed.controlPoint_1 = CGPoint{config_.controlPoint_2.x - e.x, config_.controlPoint_2.y - e.y};
    reversed.controlPoint_2 = CGPoint{config_.controlPoint_1.x - e.x, config_.controlPoint_1.y - e.y};
    return actionWithDuration(duration_, reversed);
}

Ref<CCBezierTo> CCBezierTo::actionWithDuration(float duration, const ccBezierConfig& config) {
    return makeAutoreleased<CCBezierTo>(duration, config);
}

CCBezierTo::CCBezierTo(float duration, const ccBezierConfig& config)
    : CCBezierBy(duration, config), absolute_(config) {}

Ref<Object> CCBezierTo::copy() const {
    return makeRef<CCBezierTo>(duration_, absolute_);
}

void CCBezierTo::startWithTarget(Object* target) {
    CCBezierBy::startWithTarget(target);
    // CCBezierBy::update() expects offsets from the start, so all three points are converted. They
    // are read from absolute_ each time; converting config_ in place would shift the curve again
    // at every restart.
    auto relative = [this](CGPoint p) { return CGPoint{p.x - startPosition_.x, p.y - startPosition_.y}; };
    config_.endPosition = relative(absolute_.endPosition);
    config_.controlPoint_1 = relative(absolute_.controlPoint_1);
    config_.controlPoint_2 = relative(absolute_.controlPoint_2);
}

// The inherited version would reverse config_, whose contents depend on whether the action has
// started; the base version asserts instead.
Ref<CCFiniteTimeAction> CCBezierTo::reverse() const {
    return CCActionInterval::reverse();
}

// --- CCScaleTo / CCScaleBy

Ref<CCScaleTo> CCScaleTo::actionWithDuration(float duration, float scale) {
    return makeAutoreleased<CCScaleTo>(duration, scale, scale);
}

Ref<CCScaleTo> CCScaleTo::actionWithDuration(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<CCScaleTo>(duration, scaleX, scaleY);
}

CCScaleTo::CCScaleTo(float duration, float scaleX, float scaleY)
    : CCActionInterval(duration), endScaleX_(scaleX), endScaleY_(scaleY) {}

Ref<Object> CCScaleTo::copy() const {
    return makeRef<CCScaleTo>(duration_, endScaleX_, endScaleY_);
}

void CCScaleTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCNode* node = motionTargetNode(target);
    startScaleX_ = node ? node->scaleX() : 0.0f;
    startScaleY_ = node ? node->scaleY() : 0.0f;
    // A change of sign passes through zero: from 1 to -1 the scale is 0 at half time.
    deltaX_ = endScaleX_ - startScaleX_;
    deltaY_ = endScaleY_ - startScaleY_;
}

void CCScaleTo::update(float t) {
    CCNode* node = motionTargetNode(target_);
    if (!node) return;
    node->setScaleX(startScaleX_ + deltaX_ * t);
    node->setScaleY(startScaleY_ + deltaY_ * t);
}

Ref<CCScaleBy> CCScaleBy::actionWithDuration(float duration, float scale) {
    return makeAutoreleased<CCScaleBy>(duration, scale, scale);
}

Ref<CCScaleBy> CCScaleBy::actionWithDuration(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<CCScaleBy>(duration, scaleX, scaleY);
}

// Here the end values of the base hold factors, not final scales.
CCScaleBy::CCScaleBy(float duration, float scaleX, float scaleY) : CCScaleTo(duration, scaleX, scaleY) {}

Ref<Object> CCScaleBy::copy() const {
    return makeRef<CCScaleBy>(duration_, endScaleX_, endScaleY_);
}

void CCScaleBy::startWithTarget(Object* target) {
    CCScaleTo::startWithTarget(target);
    // Replaces the base's difference so that the scale ends at start times factor: a start of 2
    // with a factor of 3 gives a difference of 4 and ends at 6.
    deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
    deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

Ref<CCFiniteTimeAction> CCScaleBy::reverse() const {
    // The inverse factors undo the change: after 2 has become 6, a factor of 1/3 leads back to 2.
    return actionWithDuration(duration_, 1 / endScaleX_, 1 / endScaleY_);
}
