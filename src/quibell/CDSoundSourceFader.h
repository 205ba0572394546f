/*
 * Lets a property modifier drive one sound source's gain through gain and setGain, with stop as
 * its stop hook.
 */
#pragma once
// Fades a sound source's gain.
#include "quibell/CDPropertyModifier.h"
#include "quibell/CDSoundSource.h"

class CDSoundSourceFader : public CDPropertyModifier {
  public:
    CDSoundSourceFader(CDSoundSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}
    static Ref<CDSoundSourceFader> create(CDSoundSource* target, int interpolationType, float startVal,
                                          float endVal) {
        return makeRef<CDSoundSourceFader>(target, interpolationType, startVal, endVal);
    }
    // On a muted source setGain stores into preMuteGain_ and gain answers from it, so a fade runs
    // on unheard and its latest value sounds at unmute.
    void _setTargetProperty(float value) override {
        static_cast<CDSoundSource*>(target_.get())->setGain(value);
    }
    float _getTargetProperty() override { return static_cast<CDSoundSource*>(target_.get())->gain(); }
    void _stopTarget() override { static_cast<CDSoundSource*>(target_.get())->stop(); }
    const std::type_info& _allowableType() const override { return typeid(CDSoundSource); }
};
