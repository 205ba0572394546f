#pragma once
// The effects engine: a fixed set of OpenAL sources made at start-up, shared out by source groups
// in round-robin order, and a growable table of OpenAL buffers addressed by small sound ids.
#include "foundation/objects/Ref.h"
#include "quibell/CDAudioInterruptProtocol.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class Array;
class CDBufferLoadRequest;
class CDSoundSource;

// Answered where a play or a source request finds no source.
inline constexpr ALuint kCDSourceNone = 0xFEEDFAC;
// Answered by a play refused before any source is looked for.
inline constexpr ALuint kCDPlayRefused = 0xFEEDBAB;
inline constexpr int kCDMaxSources = 32;
inline constexpr int kCDBufferTotalInitial = 64;
inline constexpr int kCDBufferTotalIncrement = 16;

enum CDBufferState { CD_BS_EMPTY = 0, CD_BS_LOADED = 1, CD_BS_FAILED = 2 };

inline constexpr const char* kCDN_BadAlContext = "kCDN_BadAlContext";
inline constexpr const char* kCDN_AsynchLoadComplete = "kCDN_AsynchLoadComplete";

struct _sourceInfo {
    bool usable = false;
    ALuint sourceId = 0;
    ALuint attachedBufferId = 0;
};

struct _bufferInfo {
    ALuint bufferId = 0;
    int bufferState = CD_BS_EMPTY;
    void* bufferData = nullptr;
    ALenum format = 0;
    ALsizei sizeInBytes = 0;
    ALsizei frequencyInHertz = 0;
};

struct _sourceGroup {
    int startIndex = 0;
    int currentIndex = 0;
    int totalSources = 0;
    bool enabled = false; // true while the group refuses plays
    bool nonInterruptible = false;
    // Per slot: source index * 2, plus 1 while a CDSoundSource holds it.
    std::vector<int> sourceStatuses;
};

class CDSoundEngine : public Object, public CDAudioInterruptProtocol {
  public:
    // Start-up: opens the output device, makes the sources and the first 64 buffer names. Without a
    // device the engine is not functioning and refuses every play.
    static Ref<CDSoundEngine> create();
    ~CDSoundEngine() override;

    static void setMixerSampleRate(float rate);

    ALuint playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);
    void stopSound(ALuint sourceId);
    void stopSourceGroup(int sourceGroupId);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();

    bool loadBuffer(int soundId, const std::string& filePath);
    bool loadBufferFromData(int soundId, void* soundData, ALenum format, ALsizei size, ALsizei freq);
    void loadBuffersAsynchronously(std::vector<Ref<CDBufferLoadRequest>> loadRequests);
    bool unloadBuffer(int soundId);
    bool validateBufferId(int soundId);
    float bufferDurationInSeconds(int soundId);
    ALsizei bufferSizeInBytes(int soundId);
    ALsizei bufferFrequencyInHertz(int soundId);

    void defineSourceGroups(const int* sourceGroupDefinitions, int total);
    // Numbers give their integer value, anything else counts as 0.
    void defineSourceGroups(const Array& sourceGroupDefinitions);
    void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);
    // true marks the group as refusing plays (and stops it); false clears the mark.
    void setSourceGroupEnabled(int sourceGroupId, bool enabled);
    bool sourceGroupEnabled(int sourceGroupId);

    // A source held for the caller's own use, released when the current event ends; none when no
    // source is free or the buffer cannot be attached.
    Ref<CDSoundSource> soundSourceForSound(int soundId, int sourceGroupId);

    float masterGain();
    void setMasterGain(float gain);
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    ALCcontext* openALContext() const { return context_; }
    ALCdevice* openALDevice() const { return device_; }
    int sourceGroupTotal() const { return sourceGroupTotal_; }
    int sourceTotal() const { return sourceTotal_.load(); }
    ALenum lastErrorCode() const { return lastErrorCode_.load(); }
    bool functioning() const { return functioning_.load(); }
    bool getGainWorks() const { return getGainWorks_.load(); }
    float asynchLoadProgress() const { return asynchLoadProgress_.load(); }
    void setAsynchLoadProgress(float progress) { asynchLoadProgress_.store(progress); }
    int bufferTotal() const { return bufferTotal_; }
    void dumpBuffers();

    // Internal steps, for the engine itself and its sound sources.
    bool _initOpenAL();
    void _generateSources();
    void _generateBuffers(int startIndex, int endIndex);
    bool _resizeBuffers(int increment);
    bool _setUpSourceGroups(const int* definitions, int total);
    bool _redefineSourceGroups(const int* definitions, int total);
    void _freeSourceGroups();
    int _getSourceIndexForSourceGroup(int sourceGroupId);
    void _lockSource(int sourceIndex, bool lock);
    bool _soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId);
    void _soundSourcePreRelease(CDSoundSource* soundSource);
    void _testGetGain();
    void _dumpSourceGroupsInfo() {}

    // The source records (tests and sound sources read them).
    const _sourceInfo& sourceInfo(int index) const { return sources_[index]; }
    const _bufferInfo& bufferInfo(int soundId) const { return buffers_[soundId]; }

  private:
    CDSoundEngine();
    void keepError(ALenum error) { lastErrorCode_.store(error); }

    std::vector<_bufferInfo> buffers_;
    std::vector<_sourceInfo> sources_;
    std::vector<_sourceGroup> sourceGroups_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    int sourceGroupTotal_ = 0;
    float preMuteGain_ = 1.0f;
    // The listener gain while there is no context to hold it.
    float detachedGain_ = 1.0f;
    std::mutex mutexBufferLoad_;
    std::mutex monitor_;
    bool mute_ = false;
    bool enabled_ = false;
    std::atomic<ALenum> lastErrorCode_{AL_NO_ERROR};
    std::atomic<bool> functioning_{false};
    std::atomic<float> asynchLoadProgress_{0};
    std::atomic<bool> getGainWorks_{false};
    std::atomic<int> sourceTotal_{0};
    // Sound sources still alive, so that an engine ended before them leaves none pointing at it.
    std::vector<CDSoundSource*> soundSources_;
    int bufferTotal_ = 0;
};
