/*
 * Builds faders that start from their target's present value and runs them as timed actions. Each
 * fade function passes its fader to run, which sets the stop flag, wraps the fader in an action
 * and adds that to the action manager. From then on update moves the property, as long as nobody
 * else has touched it.
 */
#include "quibell/CDXPropertyModifierAction.h"

#include "orrery/actions/CCActionManager.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDLongAudioSourceFader.h"
#include "quibell/CDSoundEngine.h"
#include "quibell/CDSoundEngineFader.h"
#include "quibell/CDSoundSource.h"
#include "quibell/CDSoundSourceFader.h"

Ref<CDXPropertyModifierAction> CDXPropertyModifierAction::actionWithDuration(float duration,
                                                                             CDPropertyModifier* modifier) {
    return makeAutoreleased<CDXPropertyModifierAction>(duration, modifier);
}

CDXPropertyModifierAction::CDXPropertyModifierAction(float duration, CDPropertyModifier* modifier)
    : CCActionInterval(duration), modifier_(modifier) {
    // The baseline for the first update; a change made between creation and that update already
    // counts as someone else's.
    lastSetValue_ = modifier_->_getTargetProperty();
}

void CDXPropertyModifierAction::update(float t) {
    // Exact float equality works because lastSetValue_ was read back from the target, not
    // computed, so any rounding or clamping there is already in it.
    if (modifier_->_getTargetProperty() == lastSetValue_) {
        modifier_->modify(t);
        lastSetValue_ = modifier_->_getTargetProperty();
        return;
    }
    // If the last value was 0.6 and someone has set 0.9 since, modify is not called and 0.9 stays.
    CCActionManager::sharedManager()->removeAction(this);
}

Ref<Object> CDXPropertyModifierAction::copy() const {
    // The constructor reads the property anew, so the copy's baseline is the value at copying
    // time, not this action's lastSetValue_.
    return makeRef<CDXPropertyModifierAction>(duration_, modifier_.get());
}

void CDXPropertyModifierAction::run(float duration, CDPropertyModifier* modifier, bool shouldStop,
                                    Object* target) {
    modifier->setStopTargetWhenComplete(shouldStop);
    Ref<CDXPropertyModifierAction> action = actionWithDuration(duration, modifier);
    CCActionManager::sharedManager()->addAction(action, target, false);
}

void CDXPropertyModifierAction::fadeSoundEffects(float duration, float finalVolume, int curveType,
                                                 bool shouldStop) {
    CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine();
    Ref<CDSoundEngineFader> fader =
        CDSoundEngineFader::create(engine, curveType, engine->masterGain(), finalVolume);
    run(duration, fader, shouldStop, engine);
}

void CDXPropertyModifierAction::fadeSoundEffect(float duration, float finalVolume, int curveType,
                                                bool shouldStop, CDSoundSource* effect) {
    Ref<CDSoundSourceFader> fader =
        CDSoundSourceFader::create(effect, curveType, effect->gain(), finalVolume);
    run(duration, fader, shouldStop, effect);
}

void CDXPropertyModifierAction::fadeBackgroundMusic(float duration, float finalVolume, int curveType,
                                                    bool shouldStop) {
    CDLongAudioSource* music = CDAudioManager::sharedManager()->audioSourceForChannel(kASC_Left);
    Ref<CDLongAudioSourceFader> fader =
        CDLongAudioSourceFader::create(music, curveType, music->volume(), finalVolume);
    run(duration, fader, shouldStop, music);
}
