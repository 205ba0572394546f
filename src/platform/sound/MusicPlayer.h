#pragma once
// The streaming music player: plays one sound file through its own OpenAL source, decoding it a
// chunk at a time on the main run loop (a repeating timer tops up the source's queue), so neither
// a long file nor a slow decoder stalls a frame. It mixes in its own context on the engine's
// device, so the effects' listener gain (the effects volume and its mute) leaves the music alone.
// Without a device it plays silently: the position still moves with the clock and the end of the
// file is still reported.
#include "foundation/objects/Ref.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <deque>
#include <memory>
#include <string>

class MusicPlayer;
class SoundDecoder;
class Timer;

class MusicPlayerDelegate {
  public:
    virtual ~MusicPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying(MusicPlayer* player, bool successfully) {}
    virtual void audioPlayerBeginInterruption(MusicPlayer* player) {}
    virtual void audioPlayerEndInterruption(MusicPlayer* player) {}
};

class MusicPlayer : public Object {
  public:
    // How often the queue is topped up, and how much one queued buffer holds.
    static constexpr double kServiceInterval = 0.05;
    static constexpr double kChunkSeconds = 0.25;
    static constexpr int kBufferCount = 4;

    // A player on the file, or null (with a reason in `error`) when it cannot be decoded.
    static Ref<MusicPlayer> playerWithContentsOfFile(const std::string& path, std::string* error = nullptr);
    ~MusicPlayer() override;

    bool prepareToPlay();
    bool play();
    void pause();
    // Stops and lets go of the queued audio; the position stays where it was.
    void stop();
    bool isPlaying() const { return playing_; }

    float volume() const { return volume_; }
    void setVolume(float volume);
    // -1 loops for ever, 0 plays once, n plays n + 1 times.
    int numberOfLoops() const { return numberOfLoops_; }
    void setNumberOfLoops(int loops);
    double currentTime() const;
    void setCurrentTime(double seconds);
    double duration() const;
    const std::string& path() const { return path_; }

    // Not held: the delegate clears itself before it goes away.
    void setDelegate(MusicPlayerDelegate* delegate) { delegate_ = delegate; }
    MusicPlayerDelegate* delegate() const { return delegate_; }

    // Tops up the queue, restarts after an underrun and reports the end. Its timer calls it on the
    // main run loop; tests call it directly between loopback renders.
    void service();

    // The audio session's interruptions reach every player: playing ones pause and are told.
    static void beginInterruptionOfAll();
    static void endInterruptionOfAll();

  private:
    MusicPlayer() = default;
    struct Queued {
        ALuint buffer;
        int64_t startFrame;
    };
    class ContextScope;

    bool createVoice();
    void destroyVoice();
    bool fillBuffer(ALuint buffer);
    void unqueueAll();
    void restartFrom(int64_t frame);
    int64_t playbackFrame() const;
    void finish();
    void startTimer();
    void stopTimer();
    void serviceSilently();

    std::string path_;
    std::unique_ptr<SoundDecoder> decoder_;
    MusicPlayerDelegate* delegate_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint source_ = 0;
    ALuint buffers_[kBufferCount] = {};
    std::deque<Queued> queued_;
    std::deque<ALuint> freeBuffers_;
    std::unique_ptr<int16_t[]> chunk_;
    int64_t chunkFrames_ = 0;
    int64_t decodeFrame_ = 0; // where the decoder reads next
    bool decodedEnd_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool interrupted_ = false;
    float volume_ = 1.0f;
    int numberOfLoops_ = 0;
    int loopsRemaining_ = 0;
    // Silent playback (no device): the position and the clock time it was taken at.
    double silentFrame_ = 0;
    double silentClock_ = 0;
    Ref<Timer> timer_;
};
