/*
 * Declares an action that carries a sound key with pitch, pan, gain and loop settings, which are
 * read when it starts.
 */
#pragma once
// Plays an effect by resource key through the game's sound layer when it starts.
#include "orrery/actions/CCActionInstant.h"

#include <string>

namespace pello {

class PlayEffect : public CCActionInstant {
  public:
    static Ref<PlayEffect> actionWithName(const std::string& key);
    explicit PlayEffect(std::string key); // initWithName:

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;

    const std::string& name() const { return name_; }
    float pitch() const { return pitch_; }
    // Setters take effect only if called before the action starts; a sound already playing is not
    // changed.
    void setPitch(float pitch) { pitch_ = pitch; }
    float pan() const { return pan_; }
    void setPan(float pan) { pan_ = pan; }
    float gain() const { return gain_; }
    void setGain(float gain) { gain_ = gain; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

  private:
    std::string name_;
    // The defaults match those of SoundUtils' one-argument playEffect.
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    float gain_ = 1.0f;
    bool loop_ = false;
};

} // namespace pello
