/*
 * Plays short sounds through a limited pool of OpenAL sources. Sound ids index a growable table of
 * buffers filled by the load calls. playSound() asks a source group for a slot, attaches the
 * buffer and starts it, while soundSourceForSound() locks a slot for a CDSoundSource until that
 * object goes away. A group covers a run of consecutive slots and hands them out in rotation. The
 * device and context must exist before buffers and sources are generated, and tear-down runs the
 * other way round.
 */
#include "quibell/CDSoundEngine.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "platform/sound/AudioDevice.h"
#include "quibell/CDAsynchBufferLoader.h"
#include "quibell/CDOpenALSupport.h"
#include "quibell/CDSoundSource.h"
#include "quibell/CDUtilities.h"

#include <cstdlib>
#include <new>

namespace {
float mixerSampleRate = 0; // 0: never set
constexpr float kDefaultMixerSampleRate = 44100.0f;
} // namespace

// The rate is read when an engine is constructed, so set it before create(); zero or a negative
// rate selects the default.
void CDSoundEngine::setMixerSampleRate(float rate) {
    mixerSampleRate = rate;
}

Ref<CDSoundEngine> CDSoundEngine::create() {
    Ref<CDSoundEngine> engine = Ref<CDSoundEngine>::adopt(new CDSoundEngine());
    return engine;
}

CDSoundEngine::CDSoundEngine() {
    asynchLoadProgress_ = 0;
    bufferTotal_ = kCDBufferTotalInitial;
    // The table must have its size before _initOpenAL(), which generates a buffer name for each
    // entry.
    buffers_.resize(bufferTotal_);
    if (_initOpenAL()) {
        int total = sourceTotal_.load();
        // A single group over all generated sources serves until defineSourceGroups() replaces it.
        _setUpSourceGroups(&total, 1);
        functioning_ = true;
        preMuteGain_ = masterGain();
        mute_ = false;
        enabled_ = true;
        _testGetGain();
    } else {
        functioning_ = false;
    }
}

bool CDSoundEngine::_initOpenAL() {
    context_ = nullptr;
    // The rate applies to the next device opened, so it has to be set before openOutput().
    CDSetMixerOutputRate(mixerSampleRate > 0 ? mixerSampleRate : kDefaultMixerSampleRate);
    std::vector<ALCint> attributes;
    device_ = AudioDevice::openOutput(attributes);
    if (!device_) return false;
    context_ = alcCreateContext(device_, attributes.empty() ? nullptr : attributes.data());
    if (context_) {
        alcMakeContextCurrent(context_);
        _generateBuffers(0, bufferTotal_ - 1);
        _generateSources();
    }
    alGetError();
    return true;
}

void CDSoundEngine::_generateSources() {
    sources_.assign(kCDMaxSources, _sourceInfo{});
    sourceTotal_ = 0;
    // OpenAL keeps the first error until it is read; an old one left here would be blamed on the
    // first source.
    alGetError();
    int total = 0;
    // Sources are requested one at a time until OpenAL refuses, since the number it can give is
    // not known beforehand. The usable ones fill the front of the table, so sourceTotal_ serves as
    // the bound for later loops.
    for (int i = 0; i < kCDMaxSources; ++i) {
        alGenSources(1, &sources_[i].sourceId);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        if (alGetError() != AL_NO_ERROR) break;
        sources_[i].usable = true;
        ++total;
    }
    for (int i = total; i < kCDMaxSources; ++i)
        sources_[i].usable = false;
    sourceTotal_ = total;
}

// Checks whether a source's gain can be read back: it writes 0, then 0.7, and expects exactly
// 0.7f. The 0.7 left on the source does not last, because playSound() and soundSourceForSound()
// set the gain anew.
void CDSoundEngine::_testGetGain() {
    if (sourceTotal_.load() == 0) return;
    ALuint source = sources_[0].sourceId;
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcef(source, AL_GAIN, 0.7f);
    float gain = 0;
    alGetSourcef(source, AL_GAIN, &gain);
    getGainWorks_ = gain == 0.7f;
}

// Both indexes are inclusive. A name that cannot be generated marks only its own entry as failed,
// and the loop goes on with the rest.
void CDSoundEngine::_generateBuffers(int startIndex, int endIndex) {
    if (buffers_.empty()) return;
    alGetError();
    for (int i = startIndex; i <= endIndex; ++i) {
        alGenBuffers(1, &buffers_[i].bufferId);
        buffers_[i].bufferData = nullptr;
        buffers_[i].bufferState = alGetError() == AL_NO_ERROR ? CD_BS_EMPTY : CD_BS_FAILED;
    }
}

bool CDSoundEngine::_resizeBuffers(int increment) {
    try {
        // The table grows before bufferTotal_ changes, so when memory runs out the old entries and
        // the old count still agree.
        buffers_.resize(static_cast<std::size_t>(bufferTotal_) + increment);
    } catch (const std::bad_alloc&) {
        return false;
    }
    int oldTotal = bufferTotal_;
    bufferTotal_ += increment;
    _generateBuffers(oldTotal, bufferTotal_ - 1);
    return true;
}

bool CDSoundEngine::loadBufferFromData(int soundId, void* soundData, ALenum format, ALsizei size,
                                       ALsizei freq) {
    // One load at a time may grow the table or change an entry.
    std::lock_guard lock(mutexBufferLoad_);
    if (!functioning_.load() || soundId < 0) return false;
    if (soundId >= bufferTotal_) {
        // Growth goes in whole steps, just enough to include the id. If total and step were both
        // 16, id 40 would give (24 / 16 + 1) * 16 = 32 and a new total of 48.
        int increment = ((soundId - bufferTotal_) / kCDBufferTotalIncrement + 1) * kCDBufferTotalIncrement;
        if (!_resizeBuffers(increment)) return false;
    }
    // loadBuffer() passes a failed decode on as null, and that marks the entry as failed.
    if (!soundData) {
        buffers_[soundId].bufferState = CD_BS_FAILED;
        return false;
    }
    // An entry in any state but empty, a failed one included, first gets a fresh buffer name from
    // unloadBuffer().
    if (buffers_[soundId].bufferState != CD_BS_EMPTY && !unloadBuffer(soundId)) return false;
    alBufferData(buffers_[soundId].bufferId, format, soundData, size, freq);
    ALenum error = alGetError();
    keepError(error);
    if (error != AL_NO_ERROR) {
        buffers_[soundId].bufferState = CD_BS_FAILED;
        return false;
    }
    buffers_[soundId].format = format;
    buffers_[soundId].sizeInBytes = size;
    buffers_[soundId].frequencyInHertz = freq;
    buffers_[soundId].bufferState = CD_BS_LOADED;
    return true;
}

bool CDSoundEngine::loadBuffer(int soundId, const std::string& filePath) {
    // Without a device the upload would refuse it anyway: spare the decoding.
    if (!functioning_.load()) return false;
    std::string path = CDUtilities::fullPathFromRelativePath(filePath);
    if (path.empty()) return false;
    ALsizei size = 0;
    ALenum format = 0;
    ALsizei freq = 0;
    void* data = CDLoadAudioFileData(path, &size, &format, &freq);
    bool result = loadBufferFromData(soundId, data, format, size, freq);
    // alBufferData copies the samples, so the block can go at once; after a failed decode this
    // frees null, which does nothing.
    std::free(data);
    return result;
}

// Empties an entry but leaves it ready for another load: the old buffer name is deleted and a new
// one generated. If either step fails, the entry is marked as failed.
bool CDSoundEngine::unloadBuffer(int soundId) {
    if (soundId < 0 || soundId >= bufferTotal_) return false;
    _bufferInfo& entry = buffers_[soundId];
    int total = sourceTotal_.load();
    for (int i = 0; i < total; ++i) {
        // OpenAL will not delete a buffer that is still attached to a source, so the sources that
        // use it are stopped and detached first.
        if (sources_[i].attachedBufferId != entry.bufferId) continue;
        alSourceStop(sources_[i].sourceId);
        keepError(alGetError());
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        ALenum error = alGetError();
        keepError(error);
        if (error == AL_NO_ERROR) sources_[i].attachedBufferId = 0;
    }
    alDeleteBuffers(1, &entry.bufferId);
    ALenum error = alGetError();
    keepError(error);
    if (error != AL_NO_ERROR) {
        entry.bufferState = CD_BS_FAILED;
        return false;
    }
    alGenBuffers(1, &entry.bufferId);
    error = alGetError();
    keepError(error);
    if (error != AL_NO_ERROR) {
        entry.bufferState = CD_BS_FAILED;
        return false;
    }
    entry.bufferState = CD_BS_EMPTY;
    return true;
}

void CDSoundEngine::loadBuffersAsynchronously(std::vector<Ref<CDBufferLoadRequest>> loadRequests) {
    std::lock_guard lock(monitor_);
    // Progress goes back to 0 before the loader starts; the other order could wipe out progress
    // already reported.
    setAsynchLoadProgress(0);
    Ref<CDAsynchBufferLoader> loader = CDAsynchBufferLoader::create(std::move(loadRequests), this);
    loader->start();
}

bool CDSoundEngine::validateBufferId(int soundId) {
    return soundId >= 0 && soundId < bufferTotal_ && buffers_[soundId].bufferState == CD_BS_LOADED;
}

// Multiplies the byte count by the reciprocal of the bytes per sample frame and divides by the
// frequency. For 16-bit stereo, 176400 bytes at 44100 Hz give 0.25 * 176400 / 44100 = 1 second. A
// sound that is not loaded answers -1, an unlisted format 0.
float CDSoundEngine::bufferDurationInSeconds(int soundId) {
    if (!validateBufferId(soundId)) return -1.0f;
    const _bufferInfo& entry = buffers_[soundId];
    float factor = 0;
    switch (entry.format) {
    case AL_FORMAT_MONO8:
        factor = 1.0f;
        break;
    case AL_FORMAT_MONO16:
        factor = 0.5f;
        break;
    case AL_FORMAT_STEREO8:
        factor = 0.5f;
        break;
    case AL_FORMAT_STEREO16:
        factor = 0.25f;
        break;
    default:
        factor = 0;
        break;
    }
    return factor * entry.sizeInBytes / entry.frequencyInHertz;
}

ALsizei CDSoundEngine::bufferSizeInBytes(int soundId) {
    return validateBufferId(soundId) ? buffers_[soundId].sizeInBytes : -1;
}

ALsizei CDSoundEngine::bufferFrequencyInHertz(int soundId) {
    return validateBufferId(soundId) ? buffers_[soundId].frequencyInHertz : -1;
}

bool CDSoundEngine::_setUpSourceGroups(const int* definitions, int total) {
    try {
        sourceGroups_.assign(total, _sourceGroup{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    sourceGroupTotal_ = total;
    int first = 0;
    for (int i = 0; i < total; ++i) {
        _sourceGroup& group = sourceGroups_[i];
        // A negative size counts as 0, which gives an empty group that still keeps its id.
        group.totalSources = definitions[i] > 0 ? definitions[i] : 0;
        group.sourceStatuses.resize(group.totalSources);
        // A status holds the source index shifted left by one, with bit 0 as the lock flag. Sizes
        // 2 and 3 give the statuses 0 and 2 in the first group and 4, 6 and 8 in the second.
        for (int j = 0; j < group.totalSources; ++j)
            group.sourceStatuses[j] = (first + j) << 1;
        first += group.totalSources;
    }
    return true;
}

bool CDSoundEngine::_redefineSourceGroups(const int* definitions, int total) {
    if (!sourceGroups_.empty()) {
        // The new groups start with all their slots unlocked, so whatever is playing is stopped
        // first.
        stopAllSounds();
        _freeSourceGroups();
    }
    return _setUpSourceGroups(definitions, total);
}

void CDSoundEngine::_freeSourceGroups() {
    sourceGroups_.clear();
    sourceGroupTotal_ = 0;
}

void CDSoundEngine::defineSourceGroups(const int* sourceGroupDefinitions, int total) {
    _redefineSourceGroups(sourceGroupDefinitions, total);
}

void CDSoundEngine::defineSourceGroups(const Array& sourceGroupDefinitions) {
    std::vector<int> sizes;
    // An entry that is not a number becomes an empty group and is not skipped, so the groups after
    // it keep their ids.
    for (const Value& value : sourceGroupDefinitions)
        sizes.push_back(value.isNumber() ? value.intValue() : 0);
    _redefineSourceGroups(sizes.data(), static_cast<int>(sizes.size()));
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible) {
    if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal_) return;
    sourceGroups_[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled) {
    if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal_) return;
    sourceGroups_[sourceGroupId].enabled = enabled;
    if (enabled) stopSourceGroup(sourceGroupId);
}

bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId) {
    if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal_) return false;
    return sourceGroups_[sourceGroupId].enabled;
}

// Picks the next slot of a group in rotation and answers its source index, or kCDSourceNone when
// no slot can be taken. It does not stop the source; the callers do that.
int CDSoundEngine::_getSourceIndexForSourceGroup(int sourceGroupId) {
    if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal_) return static_cast<int>(kCDSourceNone);
    _sourceGroup& group = sourceGroups_[sourceGroupId];
    // The loop below reads a status before it tests anything, so an empty group must leave here.
    if (group.totalSources == 0) return static_cast<int>(kCDSourceNone);
    int taken = static_cast<int>(kCDSourceNone);
    group.currentIndex = group.startIndex;
    // Goes round the group once from startIndex: with three slots and a start of 2 it tries 2, 0
    // and 1. Locked slots are passed over.
    do {
        int status = group.sourceStatuses[group.currentIndex];
        if ((status & 1) == 0) {
            int sourceIndex = status >> 1;
            bool take = true;
            // A non-interruptible group also passes over sources that are playing or paused. In
            // other groups the slot is taken even while it plays, which cuts that sound off.
            if (group.nonInterruptible) {
                ALint state = AL_STOPPED;
                alGetSourcei(sources_[sourceIndex].sourceId, AL_SOURCE_STATE, &state);
                take = state != AL_PLAYING && state != AL_PAUSED;
            }
            if (take) {
                taken = sourceIndex;
                group.startIndex = group.currentIndex + 1;
                break;
            }
        }
        if (++group.currentIndex == group.totalSources) group.currentIndex = 0;
    } while (group.currentIndex != group.startIndex);
    // Taking the last slot leaves startIndex one past the end, so it wraps here: slot 2 of three
    // gives 3, then 0.
    if (group.startIndex >= group.totalSources) group.startIndex = 0;
    return taken;
}

// Answers the OpenAL source name on success. kCDPlayRefused means that no slot was asked for,
// kCDSourceNone that no slot was available or that the start failed.
ALuint CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain,
                                bool loop) {
    if (!enabled_ || !functioning_.load()) return kCDPlayRefused;
    if (!validateBufferId(soundId)) return kCDPlayRefused;
    if (sourceGroupId >= 0 && sourceGroupId < sourceGroupTotal_ && sourceGroups_[sourceGroupId].enabled)
        return kCDPlayRefused;
    int sourceIndex = _getSourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex == static_cast<int>(kCDSourceNone)) return kCDSourceNone;

    ALuint source = sources_[sourceIndex].sourceId;
    ALuint buffer = buffers_[soundId].bufferId;
    alGetError();
    // A paused source refuses a new buffer, and would resume its old sound: stop it as well.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, gain);
    // Pan is the x coordinate of the source, negative to the left; OpenAL places only mono buffers
    // in space, so stereo sounds ignore it.
    alSource3f(source, AL_POSITION, pan, 0.0f, 0.0f);
    // Errors from the settings above are dropped here, so that only a failure of alSourcePlay
    // decides the result.
    alGetError();
    alSourcePlay(source);
    ALenum error = alGetError();
    keepError(error);
    if (error == AL_NO_ERROR) {
        // unloadBuffer() finds the sources to detach through this record.
        sources_[sourceIndex].attachedBufferId = buffer;
        return source;
    }
    // A start that fails while no context is current is also announced to observers.
    if (!alcGetCurrentContext()) NotificationCenter::defaultCenter()->post(kCDN_BadAlContext);
    return kCDSourceNone;
}

void CDSoundEngine::stopSound(ALuint sourceId) {
    if (!functioning_.load()) return;
    alSourceStop(sourceId);
    alGetError();
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId) {
    if (!functioning_.load() || sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal_) return;
    const _sourceGroup& group = sourceGroups_[sourceGroupId];
    // The shift drops the lock flag, so sources held by a CDSoundSource are stopped as well.
    for (int status : group.sourceStatuses)
        alSourceStop(sources_[status >> 1].sourceId);
    alGetError();
}

void CDSoundEngine::stopAllSounds() {
    int total = sourceTotal_.load();
    for (int i = 0; i < total; ++i)
        alSourceStop(sources_[i].sourceId);
    alGetError();
}

void CDSoundEngine::pauseAllSounds() {
    int total = sourceTotal_.load();
    for (int i = 0; i < total; ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[i].sourceId, AL_SOURCE_STATE, &state);
        // Only playing sources are paused, so stopped ones are not started by a later
        // resumeAllSounds().
        if (state == AL_PLAYING) alSourcePause(sources_[i].sourceId);
    }
    alGetError();
}

// Starts every paused source among the generated ones again, whichever call paused it.
void CDSoundEngine::resumeAllSounds() {
    int total = sourceTotal_.load();
    for (int i = 0; i < total; ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[i].sourceId, AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(sources_[i].sourceId);
    }
    alGetError();
}

Ref<CDSoundSource> CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
    if (!functioning_.load()) return nullptr;
    int sourceIndex = _getSourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex == static_cast<int>(kCDSourceNone)) return nullptr;
    Ref<CDSoundSource> soundSource =
        makeRef<CDSoundSource>(sources_[sourceIndex].sourceId, sourceIndex, this);
    // The lock and the list entry come before the attach, so that a failed attach is undone by the
    // same release path as a normal one.
    _lockSource(sourceIndex, true);
    // The list holds bare pointers and does not keep the objects alive; _soundSourcePreRelease()
    // takes them out again.
    soundSources_.push_back(soundSource.get());
    if (!_soundSourceAttachToBuffer(soundSource, soundId)) return nullptr; // dropping it unlocks the slot
    // Only a source that is handed out waits for the end of the event.
    soundSource->retain();
    soundSource->autorelease();
    // The slot may still carry settings from an earlier playSound(), so all four are reset.
    soundSource->setPitch(1.0f);
    soundSource->setPan(0.0f);
    soundSource->setGain(1.0f);
    soundSource->setLooping(false);
    return soundSource;
}

// Sets or clears bit 0 of the status that belongs to a source: index 3 is stored as 6 when free
// and 7 when locked, and both shift back to 3. An index appears in one group at most, so the
// search ends at the first match.
void CDSoundEngine::_lockSource(int sourceIndex, bool lock) {
    for (_sourceGroup& group : sourceGroups_) {
        for (int& status : group.sourceStatuses) {
            if ((status >> 1) != sourceIndex) continue;
            status = lock ? (status | 1) : (status & ~1);
            return;
        }
    }
}

bool CDSoundEngine::_soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId) {
    if (soundId < 0 || soundId >= bufferTotal_) return false;
    ALuint source = soundSource->sourceId();
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(source);
    alGetError();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[soundId].bufferId));
    ALenum error = alGetError();
    keepError(error);
    if (error != AL_NO_ERROR) return false;
    // The records change only after OpenAL has accepted the buffer.
    sources_[soundSource->sourceIndex()].attachedBufferId = buffers_[soundId].bufferId;
    soundSource->storeSoundId(soundId);
    return true;
}

// Undoes what soundSourceForSound() set up: the slot returns to its group's rotation and the bare
// pointer leaves the list.
void CDSoundEngine::_soundSourcePreRelease(CDSoundSource* soundSource) {
    _lockSource(soundSource->sourceIndex(), false);
    std::erase(soundSources_, soundSource);
}

float CDSoundEngine::masterGain() {
    // While muted the listener's gain is 0, so the remembered value is answered.
    if (mute_) return preMuteGain_;
    if (!context_) return detachedGain_;
    // Starting from detachedGain_ leaves a sensible answer if the query does not write a value.
    float gain = detachedGain_;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

void CDSoundEngine::setMasterGain(float gain) {
    if (mute_) {
        // Kept for later; setMute(false) applies it.
        preMuteGain_ = gain;
        return;
    }
    detachedGain_ = gain;
    alListenerf(AL_GAIN, gain);
}

void CDSoundEngine::setMute(bool mute) {
    if (mute == mute_) return;
    if (mute) {
        // This must be read before mute_ is set, because masterGain() would then answer the old
        // preMuteGain_.
        preMuteGain_ = masterGain();
        mute_ = true;
        detachedGain_ = 0.0f;
        alListenerf(AL_GAIN, 0.0f);
    } else {
        // The flag is cleared first; otherwise setMasterGain() would only store the gain and the
        // listener would stay silent.
        mute_ = false;
        setMasterGain(preMuteGain_);
    }
}

void CDSoundEngine::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Sounds stopped here do not come back when the engine is enabled again.
    if (!enabled) stopAllSounds();
}

void CDSoundEngine::dumpBuffers() {
    double total = 0;
    for (int i = 0; i < bufferTotal_; ++i) {
        // Only loaded entries are listed and counted in the total.
        if (!validateBufferId(i)) continue;
        logLine("====Buffer with id %d======", static_cast<int>(buffers_[i].bufferId));
        logLine("buffer size: %.0f kb", buffers_[i].sizeInBytes / 1024.0);
        logLine("===========================");
        total += buffers_[i].sizeInBytes;
    }
    logLine("total sound size is %.3f MB", total / 1024 / 1024);
}

CDSoundEngine::~CDSoundEngine() {
    // An interruption may have left no context current; the tear-down needs ours.
    if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    // Sound sources can outlive the engine, so they are detached before the OpenAL sources they
    // use are deleted.
    for (CDSoundSource* soundSource : soundSources_)
        soundSource->detachFromEngine();
    stopAllSounds();
    _freeSourceGroups();
    int total = sourceTotal_.load();
    for (int i = 0; i < total; ++i) {
        // Sources let go of their buffers and are deleted first, since OpenAL refuses to delete a
        // buffer in use.
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        alDeleteSources(1, &sources_[i].sourceId);
        keepError(alGetError());
    }
    for (_bufferInfo& entry : buffers_)
        alDeleteBuffers(1, &entry.bufferId);
    alGetError();
    buffers_.clear();
    if (context_) {
        // A context must not be current when it is destroyed, and it has to be gone before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    AudioDevice::close(device_);
    sources_.clear();
}
