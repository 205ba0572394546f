/*
 * Turns elapsed time into a frame index of the definition and calls the target when the index
 * changes or a pass ends. tick chooses the mode by frameCountForLoop_: negative runs on time,
 * otherwise ticks are counted. The counted mode works out a time step and hands it to the
 * time-based one, so both share the frame choice and the callbacks. setDefinition rebuilds the
 * timing state, and setSpeed rescales it.
 */
#include "game/ui/animation/Animation.h"

#include <cmath>

namespace pello {

Ref<Animation> Animation::animationWithDefinition(AnimationDefinition* definition, Object* target,
                                                  float speed, bool respondToSpeedChanges) {
    auto animation = makeAutoreleased<Animation>();
    animation->initWithDefinition(definition, target, speed, respondToSpeedChanges);
    return animation;
}

Animation::Animation() = default;

void Animation::initWithDefinition(AnimationDefinition* definition, Object* target, float speed,
                                   bool respondToSpeedChanges) {
    frameCountForLoop_ = -1;
    animationTarget_ = target;
    respondToSpeedChanges_ = respondToSpeedChanges;
    setDefinition(definition);
    // The speed is stored without changing the frame time.
    speed_ = speed;
}

void Animation::setZero() {
    currentFrameNumber_ = 0;
    definition_ = nullptr;
    spf_ = 0;
    speed_ = 1;
    elapsedTime_ = 0;
    currentFrameName_.clear();
    currentFrame_ = nullptr;
    loopTime_ = 0;
    currentFrameCount_ = 0;
}

void Animation::setDefinition(AnimationDefinition* definition) {
    // The argument may be the object definition_ already holds; this reference keeps it alive
    // while setZero lets go of it.
    Ref<AnimationDefinition> keep(definition);
    setZero();
    definition_ = keep;
    if (!definition_) return;
    spf_ = definition_->spf();
    currentFrameName_ = definition_->getFirstFrameName();
    currentFrame_ = definition_->getFirstFrame();
    loopTime_ = static_cast<float>(definition_->numFrames()) * spf_;
}

// Speed returns to 1 and the frame time to the definition's own. The target and a forced loop
// length stay, since setZero does not touch them.
void Animation::reset() {
    Ref<AnimationDefinition> keep = definition_;
    setDefinition(keep);
}

void Animation::tick(float dt) {
    if (frameCountForLoop_ < 0)
        tickFramerateIndependant(dt);
    else
        tickFramerateDependant();
}

void Animation::tickFramerateIndependant(float dt) {
    if (!definition_ || loopTime_ <= 0) return;
    const float e = elapsedTime_ + dt;
    elapsedTime_ = e;
    const float L = loopTime_;
    // With 4 frames of 0.25 s a loop lasts 1 s. At e = 1.5 one loop is complete: a loopable
    // definition shows frame 2 (0.5 / 1 * 4), any other stays on frame 3 and ends.
    const int loops = static_cast<int>(e / L);
    const int numFrames = definition_->numFrames();
    bool ended = false;
    int frame;
    if (definition_->isLoopable() || loops < 1) {
        frame = static_cast<int>(std::fmod(e, L) / L * static_cast<float>(numFrames));
    } else {
        frame = numFrames - 1;
        ended = true;
    }
    if (frame != currentFrameNumber_) {
        currentFrameNumber_ = frame;
        currentFrameName_ = definition_->getFrameName(frame);
        currentFrame_ = definition_->getFrame(frame);
        performChangedFrameCallback();
    }
    elapsedTime_ -= static_cast<float>(loops) * L;
    // The end is reported last, so a reset made by the target in this callback is not overwritten
    // by the step above.
    if (ended) performEndCallback();
}

void Animation::forceLoopFramerate(int ticksPerLoop) {
    frameCountForLoop_ = ticksPerLoop;
    currentFrameCount_ = 0;
}

void Animation::tickFramerateDependant() {
    // Zero ticks per loop holds the animation still, and the division below never sees a zero.
    if (frameCountForLoop_ <= 0) return;
    ++currentFrameCount_;
    // The step is the wanted time less the elapsed time. At tick 3 of 6 in a 1 s loop the wanted
    // time is 0.5 s, whatever dt tick was given.
    tickFramerateIndependant(static_cast<float>(currentFrameCount_) / static_cast<float>(frameCountForLoop_) *
                                 loopTime_ -
                             elapsedTime_);
}

void Animation::setSpeed(float speed) {
    if (!respondToSpeedChanges_ || speed == 0 || !definition_) return;
    speed_ = speed;
    const float oldSpf = spf_;
    spf_ = definition_->spf() / speed;
    // Elapsed time shrinks or grows with the frame time, so the position in the loop is kept: at
    // double speed, 0.5 s of a 1 s loop becomes 0.25 s of 0.5 s.
    if (oldSpf != 0) elapsedTime_ = elapsedTime_ * spf_ / oldSpf;
    loopTime_ = static_cast<float>(definition_->numFrames()) * spf_;
}

CCSpriteFrame* Animation::getLastFrame() const {
    return definition_ ? definition_->getFrame(definition_->numFrames() - 1) : nullptr;
}

void Animation::performChangedFrameCallback() {
    // A target that is gone or does not implement AnimationTarget makes the cast null, and the
    // call is skipped.
    if (auto* target = dynamic_cast<AnimationTarget*>(animationTarget_.get()))
        target->animationChangedToFrame(this, currentFrameNumber_);
}

void Animation::performEndCallback() {
    if (auto* target = dynamic_cast<AnimationTarget*>(animationTarget_.get()))
        target->animationFinished(this);
}

} // namespace pello
