/*
 * Binds the general property modifier to a channel's volume: modify() in the base class works out
 * the value, and the overrides here pass it to the channel.
 */
#pragma once
// Fades a long-audio channel's volume.
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDPropertyModifier.h"

class CDLongAudioSourceFader : public CDPropertyModifier {
  public:
    // Taking only a CDLongAudioSource here is what makes the downcasts of the target below valid;
    // it must not be null.
    CDLongAudioSourceFader(CDLongAudioSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}
    static Ref<CDLongAudioSourceFader> create(CDLongAudioSource* target, int interpolationType,
                                              float startVal, float endVal) {
        return makeRef<CDLongAudioSourceFader>(target, interpolationType, startVal, endVal);
    }
    void _setTargetProperty(float value) override {
        static_cast<CDLongAudioSource*>(target_.get())->setVolume(value);
    }
    float _getTargetProperty() override { return static_cast<CDLongAudioSource*>(target_.get())->volume(); }
    // Completion pauses the channel and does not call its stop().
    void _stopTarget() override { static_cast<CDLongAudioSource*>(target_.get())->pause(); }
    const std::type_info& _allowableType() const override { return typeid(CDLongAudioSource); }
};
