/*
 * Lets a property modifier drive one sound source's pitch through pitch and setPitch, with stop as
 * its stop hook.
 */
#pragma once
// Bends a sound source's pitch.
#include "quibell/CDPropertyModifier.h"
#include "quibell/CDSoundSource.h"

class CDSoundSourcePitchBender : public CDPropertyModifier {
  public:
    CDSoundSourcePitchBender(CDSoundSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}
    static Ref<CDSoundSourcePitchBender> create(CDSoundSource* target, int interpolationType, float startVal,
                                                float endVal) {
        return makeRef<CDSoundSourcePitchBender>(target, interpolationType, startVal, endVal);
    }
    // The value is a playback rate factor: 1 leaves the sound as recorded, 2 plays it an octave
    // up. OpenAL rejects a negative one, which shows only in the source's lastError.
    void _setTargetProperty(float value) override {
        static_cast<CDSoundSource*>(target_.get())->setPitch(value);
    }
    float _getTargetProperty() override { return static_cast<CDSoundSource*>(target_.get())->pitch(); }
    void _stopTarget() override { static_cast<CDSoundSource*>(target_.get())->stop(); }
    const std::type_info& _allowableType() const override { return typeid(CDSoundSource); }
};
