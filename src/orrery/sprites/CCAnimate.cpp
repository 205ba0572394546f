/*
 * Turns the progress of an interval action, from 0 to 1, into an index into an animation's frame
 * array and shows that frame on the target sprite. Starting records the sprite's present frame if
 * it is to be restored, each update picks a frame, and stopping puts the recorded one back. The
 * frame array is read from the animation on every update, so the action holds no list of its own.
 */
#include "orrery/sprites/CCAnimate.h"

#include "foundation/Assert.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CCArray.h"

namespace {
constexpr const char* kCCAnimateSource = "libs/Orrery/CCActionInterval";

CCAnimation* checked(CCAnimation* animation) {
    PELLO_ASSERT(animation != nullptr, kCCAnimateSource, "Animate: argument Animation must be non-nil");
    return animation;
}
} // namespace

Ref<CCAnimate> CCAnimate::actionWithAnimation(CCAnimation* animation, bool restoreOriginalFrame) {
    return makeAutoreleased<CCAnimate>(animation, restoreOriginalFrame);
}

Ref<CCAnimate> CCAnimate::actionWithDuration(float duration, CCAnimation* animation,
                                             bool restoreOriginalFrame) {
    return makeAutoreleased<CCAnimate>(duration, animation, restoreOriginalFrame);
}

// The base class is initialised before the members, so the null check sits inside its argument.
// Eight frames at a delay of 0.1 last 0.8 seconds.
CCAnimate::CCAnimate(CCAnimation* animation, bool restoreOriginalFrame)
    : CCActionInterval(float(checked(animation)->frames()->count()) * animation->delay()),
      animation_(animation), restoreOriginalFrame_(restoreOriginalFrame) {}

CCAnimate::CCAnimate(float duration, CCAnimation* animation, bool restoreOriginalFrame)
    : CCActionInterval(duration), animation_(checked(animation)),
      restoreOriginalFrame_(restoreOriginalFrame) {}

CCAnimate::~CCAnimate() = default;

void CCAnimate::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    origFrame_ = nullptr;
    if (restoreOriginalFrame_) origFrame_ = static_cast<CCSprite*>(target)->displayedFrame();
}

void CCAnimate::update(float t) {
    CCArray* frames = animation_->frames();
    const uint32_t count = frames->count();
    if (count == 0) return;
    // With 4 frames, t = 0.6 gives 2.4 and so frame 2; t = 1 gives 4, which is held to the last
    // index, 3.
    const float product = t * float(count);
    uint32_t index = product > 0 ? uint32_t(product) : 0;
    if (index >= count) index = count - 1;
    auto* sprite = static_cast<CCSprite*>(target_);
    auto* frame = frames->at<CCSpriteFrame>(index);
    if (!sprite->isFrameDisplayed(frame)) sprite->setDisplayFrame(frame);
}

void CCAnimate::stop() {
    // Restoring comes before the base class's stop because it still needs target_.
    if (restoreOriginalFrame_ && target_ && origFrame_)
        static_cast<CCSprite*>(target_)->setDisplayFrame(origFrame_);
    CCActionInterval::stop();
}

Ref<CCFiniteTimeAction> CCAnimate::reverse() const {
    CCArray* frames = animation_->frames();
    Ref<CCArray> reversed = CCArray::create(frames->count());
    // Testing before the decrement lets the unsigned index reach 0 without wrapping, and an empty
    // array skips the loop.
    for (uint32_t i = frames->count(); i-- > 0;)
        reversed->addObject(frames->at<CCSpriteFrame>(i)->copy().get());
    Ref<CCAnimation> animation = CCAnimation::animationWithFrames(reversed.get(), animation_->delay());
    return makeAutoreleased<CCAnimate>(duration_, animation.get(), restoreOriginalFrame_);
}

Ref<Object> CCAnimate::copy() const {
    // The copy shares the animation object, while reverse() builds a new one.
    return makeRef<CCAnimate>(duration_, animation_.get(), restoreOriginalFrame_);
}
