/*
 * Exposes the effects engine's master gain as a property the base class can change over time: the
 * get and set hooks map to masterGain and setMasterGain, and the stop hook to stopAllSounds.
 */
#pragma once
// Fades the engine's master gain (every effect).
#include "quibell/CDPropertyModifier.h"
#include "quibell/CDSoundEngine.h"

class CDSoundEngineFader : public CDPropertyModifier {
  public:
    CDSoundEngineFader(CDSoundEngine* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}
    static Ref<CDSoundEngineFader> create(CDSoundEngine* target, int interpolationType, float startVal,
                                          float endVal) {
        return makeRef<CDSoundEngineFader>(target, interpolationType, startVal, endVal);
    }
    // The cast has no runtime check; it holds since the constructor takes nothing but a
    // CDSoundEngine, the class _allowableType names.
    void _setTargetProperty(float value) override {
        static_cast<CDSoundEngine*>(target_.get())->setMasterGain(value);
    }
    float _getTargetProperty() override { return static_cast<CDSoundEngine*>(target_.get())->masterGain(); }
    void _stopTarget() override { static_cast<CDSoundEngine*>(target_.get())->stopAllSounds(); }
    const std::type_info& _allowableType() const override { return typeid(CDSoundEngine); }
};
