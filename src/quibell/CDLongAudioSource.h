/*
 * Declares a channel that stands between its callers and a MusicPlayer. The settings live in plain
 * fields with defaults, so they can be set before a file is loaded. The channel holds its player,
 * and through MusicPlayerDelegate the player reports back to it.
 */
#pragma once
// A long-audio channel: one music file at a time through the platform's streaming player, with
// its own volume, loop count, mute and enabled state.
#include "foundation/objects/Ref.h"
#include "platform/sound/MusicPlayer.h"
#include "quibell/CDAudioInterruptProtocol.h"

#include <string>

class CDLongAudioSourceDelegate;

enum { kLAS_Init = 0, kLAS_Loaded = 1 };

class CDLongAudioSource : public Object, public CDAudioInterruptProtocol, public MusicPlayerDelegate {
  public:
    CDLongAudioSource() = default;
    static Ref<CDLongAudioSource> create() { return makeRef<CDLongAudioSource>(); }
    ~CDLongAudioSource() override;

    void load(const std::string& filePath);
    void play();
    void stop();
    void pause();
    void rewind();
    void resume();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    int numberOfLoops() const { return numberOfLoops_; }
    void setNumberOfLoops(int loops);
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    // Not held.
    CDLongAudioSourceDelegate* delegate() const { return delegate_; }
    // The channel keeps a bare pointer, so the delegate must outlive it or be cleared with null.
    void setDelegate(CDLongAudioSourceDelegate* delegate) { delegate_ = delegate; }
    bool backgroundMusic() const { return backgroundMusic_; }
    void setBackgroundMusic(bool backgroundMusic) { backgroundMusic_ = backgroundMusic; }
    bool systemPaused() const { return systemPaused_; }
    void setSystemPaused(bool systemPaused) { systemPaused_ = systemPaused; }
    int state() const { return state_; }
    // Null before the first load and after a load whose file could not be opened.
    MusicPlayer* audioSourcePlayer() const { return audioSourcePlayer_.get(); }
    // The path as it was given to load(), not the full path it was resolved to.
    const std::string& audioSourceFilePath() const { return audioSourceFilePath_; }

    void audioPlayerDidFinishPlaying(MusicPlayer* player, bool successfully) override;
    void audioPlayerBeginInterruption(MusicPlayer* player) override {}
    void audioPlayerEndInterruption(MusicPlayer* player) override;

  private:
    Ref<MusicPlayer> audioSourcePlayer_;
    std::string audioSourceFilePath_;
    int numberOfLoops_ = 0;
    // The wanted volume, which stays unchanged while mute silences the player.
    float volume_ = 1.0f;
    CDLongAudioSourceDelegate* delegate_ = nullptr;
    bool mute_ = false;
    bool enabled_ = true;
    bool backgroundMusic_ = false;
    // Cleared by play(), but not by resume().
    bool systemPaused_ = false;
    int state_ = kLAS_Init;
};
