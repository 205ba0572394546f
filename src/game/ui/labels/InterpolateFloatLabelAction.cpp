/*
 * Counts a label's decimal number towards an end value by writing new text as the action advances.
 * startWithTarget reads the starting number from the label, update writes the steps in between,
 * and stop writes the exact end value and ends the sound. Targets that are not labels are left
 * alone.
 */
#include "game/ui/labels/InterpolateFloatLabelAction.h"

#include "game/ui/UISound.h"
#include "orrery/text/CCLabelProtocol.h"

#include <cstdio>
#include <cstdlib>

namespace pello {

Ref<InterpolateFloatLabelAction>
InterpolateFloatLabelAction::actionWithDuration(float duration, float endNumber, bool playSound) {
    return makeAutoreleased<InterpolateFloatLabelAction>(duration, endNumber, playSound);
}

InterpolateFloatLabelAction::InterpolateFloatLabelAction(float duration, float endNumber, bool playSound)
    : CCActionInterval(duration), endNumber_(endNumber), withSound_(playSound) {}

// "%g" keeps six significant digits and drops trailing zeros.
std::string InterpolateFloatLabelAction::textForFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

Ref<Object> InterpolateFloatLabelAction::copy() const {
    return makeRef<InterpolateFloatLabelAction>(duration(), endNumber_, withSound_);
}

void InterpolateFloatLabelAction::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    auto* label = dynamic_cast<CCLabelProtocol*>(target);
    if (!label) return;
    // Reads the leading number only; text that doesn't start with one counts as 0.
    startNumber_ = std::strtof(label->string().c_str(), nullptr);
    dif_ = endNumber_ - startNumber_;
    label->setString(textForFloat(startNumber_));
    if (withSound_) soundId_ = UISound::play("counter");
}

void InterpolateFloatLabelAction::update(float t) {
    auto* label = dynamic_cast<CCLabelProtocol*>(target());
    if (!label) return;
    if (nrOfFramesToSkip_ > 0) {
        ++currentFrame_;
        // With the initial skip of 2, every third update writes. The last update may be skipped,
        // so stop writes the end value.
        if (currentFrame_ % (nrOfFramesToSkip_ + 1) != 0) return;
    }
    label->setString(textForFloat(startNumber_ + t * dif_));
}

void InterpolateFloatLabelAction::stop() {
    // Written before the base class's stop, which lets go of the target.
    if (auto* label = dynamic_cast<CCLabelProtocol*>(target())) label->setString(textForFloat(endNumber_));
    if (soundId_ != 0) {
        UISound::stop(soundId_);
        soundId_ = 0;
    }
    CCActionInterval::stop();
}

} // namespace pello
