#pragma once
// The application's audio session. A desktop has no session arbiter: categories and modes are
// kept and answered, activation always succeeds, and no other application's audio ever counts as
// playing. Interruptions (a call, an alarm) do not happen here by themselves; the platform layer
// and tests raise them through the hooks below so that the sound engine's handling really runs.
#include <string>

inline constexpr const char* kAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
inline constexpr const char* kAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
inline constexpr const char* kAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";
inline constexpr const char* kAudioSessionCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";
inline constexpr const char* kAudioSessionModeDefault = "AVAudioSessionModeDefault";

// The flag an interruption's end carries when the application may resume its audio.
inline constexpr unsigned kAudioSessionInterruptionFlagShouldResume = 1;

class AudioSessionDelegate {
  public:
    virtual ~AudioSessionDelegate() = default;
    virtual void beginInterruption() {}
    virtual void endInterruption() {}
    virtual void endInterruptionWithFlags(unsigned flags) { endInterruption(); }
};

class AudioSession {
  public:
    static AudioSession* sharedInstance();

    // Not held: the delegate clears itself before it goes away.
    void setDelegate(AudioSessionDelegate* delegate) { delegate_ = delegate; }
    AudioSessionDelegate* delegate() const { return delegate_; }

    bool setCategory(const std::string& category);
    const std::string& category() const { return category_; }
    bool setMode(const std::string& mode);
    const std::string& mode() const { return mode_; }
    bool setActive(bool active);
    bool isActive() const { return active_; }

    // Whether another application plays audio right now: never on a desktop.
    bool isOtherAudioPlaying() const { return otherAudioPlaying_; }
    // The current output route ("Speaker"); empty when there is none.
    std::string currentRoute() const { return route_; }

    // Platform layer and tests.
    void raiseInterruptionBegin();
    void raiseInterruptionEnd(unsigned flags);
    void setOtherAudioPlayingForTesting(bool playing) { otherAudioPlaying_ = playing; }
    // The next `count` activations fail (as a busy session would).
    void failNextActivationsForTesting(int count) { failingActivations_ = count; }
    void setRouteForTesting(const std::string& route) { route_ = route; }
    int activationAttempts() const { return activationAttempts_; }
    // Back to the state of a fresh program.
    void resetForTesting();

  private:
    AudioSession() = default;
    AudioSessionDelegate* delegate_ = nullptr;
    std::string category_ = kAudioSessionCategorySoloAmbient;
    std::string mode_ = kAudioSessionModeDefault;
    std::string route_ = "Speaker";
    bool active_ = true;
    bool otherAudioPlaying_ = false;
    int failingActivations_ = 0;
    int activationAttempts_ = 0;
};
