/*
 * Wraps one OpenAL source in transport, gain, pan, pitch and loop calls. Those that reach OpenAL
 * end in keep(), which reads the pending error into lastError_, so that field tells of the latest
 * call only. Muting works through the gain, with preMuteGain_ standing in for it meanwhile;
 * buffers and durations are asked of the engine.
 */
#include "quibell/CDSoundSource.h"

#include "foundation/events/NotificationCenter.h"
#include "quibell/CDSoundEngine.h"

#include <AL/alc.h>

CDSoundSource::CDSoundSource(ALuint sourceId, int sourceIndex, CDSoundEngine* engine)
    : sourceId_(sourceId), sourceIndex_(sourceIndex), engine_(engine) {
    enabled_ = true;
    mute_ = false;
    // mute_ has to be false here, or gain() would answer preMuteGain_ instead of asking OpenAL.
    preMuteGain_ = gain();
}

CDSoundSource::~CDSoundSource() {
    // Null once the engine has gone first and called detachFromEngine.
    if (engine_) engine_->_soundSourcePreRelease(this);
}

bool CDSoundSource::play() {
    if (!enabled_) return false;
    alSourcePlay(sourceId_);
    if (keep() == AL_NO_ERROR) return true;
    // Only a failure without a current context is announced; other errors stay in lastError_.
    if (!alcGetCurrentContext()) NotificationCenter::defaultCenter()->post(kCDN_BadAlContext);
    return false;
}

bool CDSoundSource::pause() {
    alSourcePause(sourceId_);
    return keep() == AL_NO_ERROR;
}

bool CDSoundSource::stop() {
    alSourceStop(sourceId_);
    return keep() == AL_NO_ERROR;
}

bool CDSoundSource::rewind() {
    alSourceRewind(sourceId_);
    return keep() == AL_NO_ERROR;
}

float CDSoundSource::pitch() {
    float value = 1.0f;
    alGetSourcef(sourceId_, AL_PITCH, &value);
    keep();
    return value;
}

void CDSoundSource::setPitch(float pitch) {
    alSourcef(sourceId_, AL_PITCH, pitch);
    keep();
}

float CDSoundSource::gain() {
    if (mute_) return preMuteGain_;
    float value = 0.0f;
    alGetSourcef(sourceId_, AL_GAIN, &value);
    keep();
    return value;
}

void CDSoundSource::setGain(float gain) {
    if (mute_) {
        preMuteGain_ = gain;
        return;
    }
    alSourcef(sourceId_, AL_GAIN, gain);
    keep();
}

float CDSoundSource::pan() {
    float x = 0, y = 0, z = 0;
    alGetSource3f(sourceId_, AL_POSITION, &x, &y, &z);
    keep();
    return x;
}

void CDSoundSource::setPan(float pan) {
    alSource3f(sourceId_, AL_POSITION, pan, 0.0f, 0.0f);
    keep();
}

bool CDSoundSource::looping() {
    ALint value = AL_FALSE;
    alGetSourcei(sourceId_, AL_LOOPING, &value);
    keep();
    return value == AL_TRUE;
}

void CDSoundSource::setLooping(bool looping) {
    alSourcei(sourceId_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    keep();
}

bool CDSoundSource::isPlaying() {
    ALint state = AL_STOPPED;
    alGetSourcei(sourceId_, AL_SOURCE_STATE, &state);
    keep();
    return state == AL_PLAYING;
}

void CDSoundSource::setSoundId(int soundId) {
    engine_->_soundSourceAttachToBuffer(this, soundId);
}

float CDSoundSource::durationInSeconds() {
    return engine_->bufferDurationInSeconds(soundId_);
}

void CDSoundSource::setMute(bool mute) {
    if (mute == mute_) return;
    if (mute) {
        // OpenAL gets its zero before mute_ is set, as setGain would otherwise just overwrite
        // preMuteGain_. A gain of 0.8, then mute, setGain(0.5) and unmute, ends at 0.5.
        preMuteGain_ = gain();
        setGain(0.0f);
        mute_ = true;
    } else {
        // Cleared first so that setGain reaches OpenAL again.
        mute_ = false;
        setGain(preMuteGain_);
    }
}

void CDSoundSource::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Enabling again restarts nothing; it only lets play() through.
    if (!enabled) stop();
}
