#pragma once
// The one-object front of the audio package: effects and background music by file name. Every
// effect plays in source group 0, the group of every source.
#include "foundation/objects/Ref.h"
#include "quibell/CDAudioInterruptProtocol.h"

#include <AL/al.h>

#include <string>

class CDAudioManager;
class CDBufferManager;
class CDSoundEngine;
class CDSoundSource;

class SimpleAudioEngine : public Object, public CDAudioInterruptProtocol {
  public:
    static SimpleAudioEngine* sharedEngine();
    static bool hasSharedEngine();
    // Ends the audio manager and drops the facade; a later sharedEngine starts afresh.
    static void end();

    SimpleAudioEngine(); // init
    ~SimpleAudioEngine() override;

    ALuint playEffect(const std::string& filePath);
    ALuint playEffect(const std::string& filePath, float pitch, float pan, float gain);
    ALuint playEffect(const std::string& filePath, float pitch, float pan, float gain, bool loop);
    void stopEffect(ALuint soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& filePath);
    void unloadEffect(const std::string& filePath);
    Ref<CDSoundSource> soundSourceForFile(const std::string& filePath);
    float effectsVolume();
    void setEffectsVolume(float volume);

    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    bool willPlayBackgroundMusic();
    float backgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

  private:
    bool mute_ = false;
    bool enabled_ = true;
};
