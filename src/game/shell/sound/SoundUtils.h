#pragma once
// The game's front for sound. Callers name sounds by resource key; the layer turns a key into a
// file through the resource manager, refuses to replay an effect sooner than its "minTime", keeps
// the savegame's music and effects switches in force, changes music with a fade-out and fade-in
// run as an action sequence on the audio engine, holds music back while another application's
// plays, and sets music aside while the application is in the background.
#include "foundation/objects/Callable.h"
#include "foundation/objects/Singleton.h"

#include <AL/al.h>

#include <string>
#include <unordered_map>

class CDSoundSource;

namespace pello {

// What `scheduleEffectEndNotification` reports to.
class SoundEffectEndDelegate {
  public:
    virtual ~SoundEffectEndDelegate() = default;
    virtual void soundEffectEnded(const std::string& key) = 0;
};

class SoundUtils : public GameSingleton<SoundUtils> {
  public:
    static constexpr int kMusicChangeTag = 647382;
    static constexpr float kDefaultFadeOut = 1.5f;
    static constexpr float kDefaultFadeIn = 6.0f;

    static SoundUtils* sharedSoundUtils() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // The program keeps the layer for its whole life; tests destroy it between tests
    // (destroySharedInstanceForTesting), after the actions that call it are gone.
    ~SoundUtils() override;

    // Effects: the OpenAL source name, kCDPlayRefused, kCDSourceNone, or 0 when the layer drops
    // the play (no key, no such sound, or replayed within its minTime).
    ALuint playEffect(const std::string& key) { return playEffect(key, 1.0f, 0.0f, 1.0f, false); }
    ALuint playEffect(const std::string& key, float gain) { return playEffect(key, 1.0f, 0.0f, gain, false); }
    ALuint playEffect(const std::string& key, float gain, bool loop) {
        return playEffect(key, 1.0f, 0.0f, gain, loop);
    }
    ALuint playEffect(const std::string& key, float pitch, float pan, float gain) {
        return playEffect(key, pitch, pan, gain, false);
    }
    ALuint playEffect(const std::string& key, float pitch, float pan, float gain, bool loop);
    // Plays the effect after the delay, with the replay rule applied then.
    void scheduleEffect(const std::string& key, float delay);
    // After the duration, tells the delegate (not held: it must outlive the wait or stop its
    // actions) that the effect ended.
    void scheduleEffectEndNotification(const std::string& key, float duration,
                                       SoundEffectEndDelegate* delegate);
    void stopEffect(ALuint effectId);
    void fadeEffectVolumeTo(float gain, ALuint effectId, float duration);
    void setEffectGain(ALuint effectId, float gain);
    float getEffectGain(ALuint effectId);
    Ref<CDSoundSource> sourceForSound(const std::string& key);

    // Music (defaults: volume 1, looped, not forced, fades 1.5 s out and 6 s in).
    void playMusic(const std::string& key) { playMusic(key, 1.0f, true, false); }
    void playMusic(const std::string& key, bool loop) { playMusic(key, 1.0f, loop, false); }
    void playMusic(const std::string& key, bool loop, bool force) { playMusic(key, 1.0f, loop, force); }
    void playMusic(const std::string& key, float volume, bool loop) { playMusic(key, volume, loop, false); }
    void playMusic(const std::string& key, float volume, bool loop, bool force) {
        playMusic(key, volume, loop, force, kDefaultFadeOut, kDefaultFadeIn);
    }
    void playMusic(const std::string& key, float volume, bool loop, bool force, float fadeOutDuration,
                   float fadeInDuration);
    bool isChangingMusic() const;

    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const;
    void setMusicEnabled(bool enabled);
    bool musicEnabled() const;
    void setSoundEnabled(bool enabled);
    bool soundEnabled() const;

    void onMusicFinishedPlaying();
    void sessionStarted();
    void sessionEnded();
    void invokeInvocation(Invocation* invocation);
    // The start action of a music change has started `file`.
    void musicChangeStarted(const std::string& file);

    // The key asked for last, and the key set aside (empty when none).
    const std::string& currentMusicFile() const { return currentMusicFile_; }
    const std::string& musicScheduledToPlay() const { return musicScheduledToPlay_; }

  private:
    friend class GameSingleton<SoundUtils>;
    SoundUtils();
    // The file a key names: the resource's sound name, or the key itself when none is declared.
    static std::string musicFileFor(const std::string& key);

    std::unordered_map<std::string, double> effectTimestamps_;
    std::string currentMusicFile_;
    std::string musicScheduledToPlay_;
    bool sessionEnded_ = false;
    // The file of the running music change until its start action has run: switching music off
    // before then starts it at once (silently), so that switching on again plays the right track.
    std::string pendingChangeFile_;
    bool pendingChangeLoop_ = true;
};

} // namespace pello
