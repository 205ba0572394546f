/*
 * Counts a label from one whole number to another, writing grouped digits. startWithTarget shows
 * the start number and starts the sound, update writes the steps in between, and stop shows the
 * end number, silences the sound and releases the target. Since stop can run twice for one count,
 * show and update both cope with a target that is gone.
 */
#include "game/ui/labels/InterpolateNumberLabelAction.h"

#include "foundation/Text.h"
#include "game/ui/UISound.h"
#include "orrery/text/CCLabelProtocol.h"

namespace pello {

Ref<InterpolateNumberLabelAction> InterpolateNumberLabelAction::actionWithDuration(float duration,
                                                                                   int startNumber,
                                                                                   int endNumber,
                                                                                   bool playSound) {
    return makeAutoreleased<InterpolateNumberLabelAction>(duration, startNumber, endNumber, playSound);
}

InterpolateNumberLabelAction::InterpolateNumberLabelAction(float duration, int startNumber, int endNumber,
                                                           bool playSound)
    : CCActionInterval(duration), startNumber_(startNumber), endNumber_(endNumber), withSound_(playSound) {}

Ref<Object> InterpolateNumberLabelAction::copy() const {
    return makeRef<InterpolateNumberLabelAction>(duration(), startNumber_, endNumber_, withSound_);
}

// Does nothing once the target is released or when it is not a label.
void InterpolateNumberLabelAction::show(int value) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(target())) label->setString(Text::formatGrouped(value));
}

void InterpolateNumberLabelAction::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    auto* label = dynamic_cast<CCLabelProtocol*>(target);
    if (!label) return;
    dif_ = endNumber_ - startNumber_;
    // Nothing to count: the action lets go of its label at once, but its sound still runs
    // until the action's time is up (the final stop ends it).
    if (dif_ == 0) stop();
    // Uses the local pointer because stop may just have released the target, in which case show
    // would write nothing.
    label->setString(Text::formatGrouped(startNumber_));
    if (withSound_) soundId_ = UISound::play("counter");
}

void InterpolateNumberLabelAction::update(float t) {
    if (!dynamic_cast<CCLabelProtocol*>(target())) return;
    if (nrOfFramesToSkip_ > 0) {
        ++currentFrame_;
        // The last update can fall on a skipped frame; the end number then comes from stop.
        if (currentFrame_ % (nrOfFramesToSkip_ + 1) != 0) return;
    }
    // The counted part is cut toward zero: from 10 down to 0, t = 0.55 shows 5.
    show(startNumber_ + static_cast<int>(t * static_cast<float>(dif_)));
}

void InterpolateNumberLabelAction::stop() {
    // Must come before the base class's stop, while the target is still there.
    show(endNumber_);
    // An id of 0 means no sound is running. Resetting it keeps a later stop from ending the same
    // sound twice.
    if (soundId_ != 0) {
        UISound::stop(soundId_);
        soundId_ = 0;
    }
    CCActionInterval::stop();
}

} // namespace pello
