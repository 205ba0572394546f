/*
 * Changes a node's visibility, opacity or colour as an interval action's progress t goes from 0 to
 * 1. Fades and tints share a start step that looks up the target's colour interface; their updates
 * then do nothing if it was not found. Actions that begin from the node's present look read it at
 * start, so each start takes a fresh reading, and every computed channel passes through one
 * float-to-byte conversion.
 */
#include "orrery/actions/CCActionAppearance.h"

#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"

#include <cmath>

// Writing the test as !(value > 0) also sends NaN to 0. Both range checks must come before the
// cast, because converting a float that does not fit the byte is undefined.
GLubyte ccByteFromFloat(float value) {
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<GLubyte>(value);
}

// --- CCBlink

Ref<CCBlink> CCBlink::actionWithDuration(float duration, unsigned blinks) {
    return makeAutoreleased<CCBlink>(duration, blinks);
}

CCBlink::CCBlink(float duration, unsigned blinks) : CCActionInterval(duration), times_(blinks) {}

Ref<Object> CCBlink::copy() const {
    return makeRef<CCBlink>(duration_, times_);
}

void CCBlink::update(float t) {
    // The final update leaves the visibility as it was.
    if (isDone()) return;
    auto* node = static_cast<CCNode*>(target_);
    if (!node) return;
    // Each blink takes an equal slice of the progress, hidden in its first half and visible in its
    // second. With 2 blinks the slice is 0.5: t = 0.1 hides the node, t = 0.3 shows it, and t =
    // 0.6 hides it again.
    float slice = 1.0f / static_cast<float>(times_);
    float m = fmodf(t, slice);
    node->setVisible(m > slice / 2);
}

// A blink has no direction, so its reverse is simply another blink with the same settings.
Ref<CCFiniteTimeAction> CCBlink::reverse() const {
    return actionWithDuration(duration_, times_);
}

// --- CCColorAction

void CCColorAction::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    // The cast crosses from Object to a separate interface, which needs dynamic_cast. It gives
    // null for a target without that interface, which is why the updates test rgba_ first.
    rgba_ = dynamic_cast<CCRGBAProtocol*>(target);
}

// --- CCFadeIn / CCFadeOut / CCFadeTo

Ref<CCFadeIn> CCFadeIn::actionWithDuration(float duration) {
    return makeAutoreleased<CCFadeIn>(duration);
}

Ref<Object> CCFadeIn::copy() const {
    return makeRef<CCFadeIn>(duration_);
}

// The fade runs from 0 whatever opacity the node had before. At t = 0.5 the value 127.5 is stored
// as 127.
void CCFadeIn::update(float t) {
    if (rgba_) rgba_->setOpacity(ccByteFromFloat(255 * t));
}

Ref<CCFiniteTimeAction> CCFadeIn::reverse() const {
    return CCFadeOut::actionWithDuration(duration_);
}

Ref<CCFadeOut> CCFadeOut::actionWithDuration(float duration) {
    return makeAutoreleased<CCFadeOut>(duration);
}

Ref<Object> CCFadeOut::copy() const {
    return makeRef<CCFadeOut>(duration_);
}

void CCFadeOut::update(float t) {
    if (rgba_) rgba_->setOpacity(ccByteFromFloat(255 * (1 - t)));
}

Ref<CCFiniteTimeAction> CCFadeOut::reverse() const {
    return CCFadeIn::actionWithDuration(duration_);
}

Ref<CCFadeTo> CCFadeTo::actionWithDuration(float duration, GLubyte opacity) {
    return makeAutoreleased<CCFadeTo>(duration, opacity);
}

CCFadeTo::CCFadeTo(float duration, GLubyte opacity) : CCColorAction(duration), toOpacity_(opacity) {}

Ref<Object> CCFadeTo::copy() const {
    return makeRef<CCFadeTo>(duration_, toOpacity_);
}

// The base call must come first, because it sets the rgba_ that the next line reads.
void CCFadeTo::startWithTarget(Object* target) {
    CCColorAction::startWithTarget(target);
    fromOpacity_ = rgba_ ? rgba_->opacity() : 0;
}

void CCFadeTo::update(float t) {
    // The bytes are promoted to int before subtracting, so fading downwards works: from 200 to 100
    // at t = 0.25 gives 200 - 25 = 175.
    if (rgba_) rgba_->setOpacity(ccByteFromFloat(fromOpacity_ + (toOpacity_ - fromOpacity_) * t));
}

// --- CCTintTo / CCTintBy

Ref<CCTintTo> CCTintTo::actionWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    return makeAutoreleased<CCTintTo>(duration, red, green, blue);
}

CCTintTo::CCTintTo(float duration, GLubyte red, GLubyte green, GLubyte blue)
    : CCColorAction(duration), to_{red, green, blue} {}

Ref<Object> CCTintTo::copy() const {
    return makeRef<CCTintTo>(duration_, to_.r, to_.g, to_.b);
}

// The starting colour is captured here, so restarting the action tints from whatever colour the
// node has by then.
void CCTintTo::startWithTarget(Object* target) {
    CCColorAction::startWithTarget(target);
    from_ = rgba_ ? rgba_->color() : ccColor3B{};
}

void CCTintTo::update(float t) {
    if (!rgba_) return;
    rgba_->setColor(ccColor3B{ccByteFromFloat(from_.r + (to_.r - from_.r) * t),
                              ccByteFromFloat(from_.g + (to_.g - from_.g) * t),
                              ccByteFromFloat(from_.b + (to_.b - from_.b) * t)});
}

Ref<CCTintBy> CCTintBy::actionWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen,
                                           int16_t deltaBlue) {
    return makeAutoreleased<CCTintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

CCTintBy::CCTintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
    : CCColorAction(duration), deltaR_(deltaRed), deltaG_(deltaGreen), deltaB_(deltaBlue) {}

Ref<Object> CCTintBy::copy() const {
    return makeRef<CCTintBy>(duration_, deltaR_, deltaG_, deltaB_);
}

// The starting channels are kept as signed 16-bit values, alongside deltas that may be negative.
void CCTintBy::startWithTarget(Object* target) {
    CCColorAction::startWithTarget(target);
    ccColor3B color = rgba_ ? rgba_->color() : ccColor3B{};
    fromR_ = color.r;
    fromG_ = color.g;
    fromB_ = color.b;
}

void CCTintBy::update(float t) {
    if (!rgba_) return;
    rgba_->setColor(ccColor3B{ccByteFromFloat(fromR_ + deltaR_ * t), ccByteFromFloat(fromG_ + deltaG_ * t),
                              ccByteFromFloat(fromB_ + deltaB_ * t)});
}

// Negating an int16_t yields an int, so each delta is cast back to the constructor's type.
Ref<CCFiniteTimeAction> CCTintBy::reverse() const {
    return makeAutoreleased<CCTintBy>(duration_, static_cast<int16_t>(-deltaR_),
                                      static_cast<int16_t>(-deltaG_), static_cast<int16_t>(-deltaB_));
}
