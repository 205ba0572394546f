#pragma once
// One of the engine's sources held for a caller's own use: the engine's round robin skips it
// until the sound source is destroyed.
#include "foundation/objects/Ref.h"
#include "quibell/CDAudioInterruptProtocol.h"
#include "quibell/CDAudioTransportProtocol.h"

#include <AL/al.h>

class CDSoundEngine;

class CDSoundSource : public Object, public CDAudioInterruptProtocol, public CDAudioTransportProtocol {
  public:
    // `engine` is not held: the engine outlives every sound source it hands out.
    CDSoundSource(ALuint sourceId, int sourceIndex, CDSoundEngine* engine);
    ~CDSoundSource() override;

    bool play() override;
    bool pause() override;
    bool stop() override;
    bool rewind() override;

    float pitch();
    void setPitch(float pitch);
    float gain();
    void setGain(float gain);
    float pan();
    void setPan(float pan);
    bool looping();
    void setLooping(bool looping);
    bool isPlaying();
    int soundId() const { return soundId_; }
    // Attaches the buffer of another sound id.
    void setSoundId(int soundId);
    float durationInSeconds();

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    ALenum lastError() const { return lastError_; }

    ALuint sourceId() const { return sourceId_; }
    int sourceIndex() const { return sourceIndex_; }
    // The engine records the buffer it attached.
    void storeSoundId(int soundId) { soundId_ = soundId; }
    // The engine is going away first: the source no longer reaches it.
    void detachFromEngine() { engine_ = nullptr; }

  private:
    ALenum keep() { return lastError_ = alGetError(); }

    ALenum lastError_ = AL_NO_ERROR;
    ALuint sourceId_ = 0;
    int sourceIndex_ = 0;
    CDSoundEngine* engine_ = nullptr;
    int soundId_ = 0;
    float preMuteGain_ = 1.0f;
    bool enabled_ = true;
    bool mute_ = false;
};
