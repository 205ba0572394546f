#pragma once
// The owner of the audio side: chooses the audio session's category from a mode, owns the effects
// engine and the two long-audio channels (channel 0 is the background music), and follows the
// application in and out of the foreground and through audio-session interruptions.
#include "foundation/objects/Callable.h"
#include "foundation/objects/Ref.h"
#include "platform/sound/AudioSession.h"
#include "quibell/CDAudioInterruptProtocol.h"
#include "quibell/CDLongAudioSourceDelegate.h"

#include <string>
#include <vector>

class CDLongAudioSource;
class CDSoundEngine;
class Timer;

enum tAudioManagerMode {
    kCDAudioModeEffectsOnly = 0,
    kCDAudioModeEffectsAndMusic = 1,
    kCDAudioModeMusicIfNoOtherAudio = 2,
    kCDAudioModeMediaPlayback = 3,
    kCDAudioModePlayAndRecord = 4,
};

enum tAudioManagerResignBehavior { kCDResignNone = 0, kCDResignPauseResume = 1, kCDResignStop = 2 };

enum tAudioManagerState { kAMStateUninitialised = 0, kAMStateInitialising = 1, kAMStateInitialised = 2 };

enum tAudioSourceChannel { kASC_Left = 0, kASC_Right = 1 };

inline constexpr const char* kCDN_AudioManagerInitialised = "kCDN_AudioManagerInitialised";
inline constexpr const char* kCDApplicationWillResignActive = "UIApplicationWillResignActiveNotification";
inline constexpr const char* kCDApplicationDidBecomeActive = "UIApplicationDidBecomeActiveNotification";
inline constexpr const char* kCDApplicationWillTerminate = "UIApplicationWillTerminateNotification";

class CDAudioManager : public Object,
                       public CDLongAudioSourceDelegate,
                       public CDAudioInterruptProtocol,
                       public AudioSessionDelegate {
  public:
    // Activation is retried this often, this far apart, when the session refuses it after an
    // interruption.
    static constexpr int kActivationRetries = 10;
    static constexpr double kActivationRetryInterval = 0.5;

    static CDAudioManager* sharedManager();
    static bool hasSharedManager();
    static int sharedManagerState();
    static void configure(int mode);
    static void initAsynchronously(int mode);
    static void end();
    // Tests: back to "not initialised" (end keeps the state, as the program never needs it again).
    static void resetSharedManagerStateForTesting();

    explicit CDAudioManager(int mode); // init:
    ~CDAudioManager() override;

    void setMode(int mode);
    int mode() const { return mode_; }
    bool audioSessionSetActive(bool active);
    bool audioSessionSetCategory(const std::string& category);
    const std::string& audioSessionCategory() const { return audioSessionCategory_; }
    bool isOtherAudioPlaying();
    bool isDeviceMuted();

    CDSoundEngine* soundEngine() const { return soundEngine_.get(); }
    bool willPlayBackgroundMusic() const { return willPlayBackgroundMusic_; }
    CDLongAudioSource* audioSourceForChannel(int channel);
    CDLongAudioSource* audioSourceLoad(const std::string& filePath, int channel);
    CDLongAudioSource* backgroundMusic() const { return backgroundMusic_; }

    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    // The listener is not held; the operation is sent to it (with no argument) when the background
    // music ends by itself.
    void setBackgroundMusicCompletionListener(Object* listener, VoidSelector selector);

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    void setResignBehavior(int resignBehavior, bool autoHandle);
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate();

    void beginInterruption() override;
    void endInterruption() override;
    void endInterruptionWithFlags(unsigned flags) override;
    void audioSessionInterrupted();
    void audioSessionResumed();
    void badAlContextHandler();
    bool isInterrupted() const { return interrupted_; }
    bool isResigned() const { return resigned_; }

    void cdAudioSourceDidFinishPlaying(CDLongAudioSource* audioSource) override;

  private:
    void retryActivation();

    Ref<CDSoundEngine> soundEngine_;
    CDLongAudioSource* backgroundMusic_ = nullptr; // held by the channel list
    std::vector<Ref<CDLongAudioSource>> audioSourceChannels_;
    std::string audioSessionCategory_;
    int mode_ = kCDAudioModeMusicIfNoOtherAudio;
    VoidSelector backgroundMusicCompletionSelector_;
    Object* backgroundMusicCompletionListener_ = nullptr;
    bool willPlayBackgroundMusic_ = false;
    bool mute_ = false;
    bool resigned_ = false;
    bool interrupted_ = false;
    bool enabled_ = true;
    bool isObservingAppEvents_ = false;
    int resignBehavior_ = kCDResignNone;
    Ref<Timer> activationRetryTimer_;
    int activationRetriesLeft_ = 0;
};
