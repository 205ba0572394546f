/*
 * Lets a property modifier drive one sound source's pan through pan and setPan, with stop as its
 * stop hook.
 */
#pragma once
// Moves a sound source across the stereo field.
#include "quibell/CDPropertyModifier.h"
#include "quibell/CDSoundSource.h"

class CDSoundSourcePanner : public CDPropertyModifier {
  public:
    CDSoundSourcePanner(CDSoundSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}
    static Ref<CDSoundSourcePanner> create(CDSoundSource* target, int interpolationType, float startVal,
                                           float endVal) {
        return makeRef<CDSoundSourcePanner>(target, interpolationType, startVal, endVal);
    }
    // Pan is the x coordinate of the OpenAL position, and y and z are rewritten as 0; a linear
    // move from -1 to 1 passes 0, the centre, halfway.
    void _setTargetProperty(float value) override {
        static_cast<CDSoundSource*>(target_.get())->setPan(value);
    }
    float _getTargetProperty() override { return static_cast<CDSoundSource*>(target_.get())->pan(); }
    void _stopTarget() override { static_cast<CDSoundSource*>(target_.get())->stop(); }
    const std::type_info& _allowableType() const override { return typeid(CDSoundSource); }
};
