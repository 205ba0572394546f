#pragma once
// Runs a property modifier as an interval action on the engine's action manager. Should anyone
// else change the property while it runs, the action steps aside and leaves their value.
#include "orrery/actions/CCActionInterval.h"
#include "quibell/CDPropertyModifier.h"

class CDSoundSource;

class CDXPropertyModifierAction : public CCActionInterval {
  public:
    static Ref<CDXPropertyModifierAction> actionWithDuration(float duration, CDPropertyModifier* modifier);
    // Holds the modifier.
    CDXPropertyModifierAction(float duration, CDPropertyModifier* modifier); // initWithDuration:modifier:

    void update(float t) override;
    // The same duration, sharing the same modifier.
    Ref<Object> copy() const override;

    CDPropertyModifier* modifier() const { return modifier_.get(); }
    float lastSetValue() const { return lastSetValue_; }

    // Fades of the audio manager's objects, added to the action manager with the faded object as
    // the target: every effect (the engine's master gain), one effect, the background music.
    static void fadeSoundEffects(float duration, float finalVolume, int curveType, bool shouldStop);
    static void fadeSoundEffect(float duration, float finalVolume, int curveType, bool shouldStop,
                                CDSoundSource* effect);
    static void fadeBackgroundMusic(float duration, float finalVolume, int curveType, bool shouldStop);

  private:
    static void run(float duration, CDPropertyModifier* modifier, bool shouldStop, Object* target);

    Ref<CDPropertyModifier> modifier_;
    float lastSetValue_ = 0;
};
