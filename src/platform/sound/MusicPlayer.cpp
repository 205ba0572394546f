/*
 * Streams a music file as a cycle of decoding, queueing and recycling: fillBuffer turns decoded
 * samples into a queued buffer, and service, driven by a repeating timer during playback, takes
 * back used buffers, refills one and notices the end. When no voice can be made, context_ stays
 * null and the same public calls work from silentFrame_ and silentClock_ instead. Calls on the
 * source need a ContextScope around them, since the source belongs to the player's own context.
 * Seeking, stopping and finishing go through restartFrom, which keeps queue, decoder and silent
 * clock in agreement.
 */
#include "platform/sound/MusicPlayer.h"

#include "foundation/events/RunLoop.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundDecoder.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Every live player, for the audio session's interruptions. Main thread only.
std::vector<MusicPlayer*>& livePlayers() {
    static std::vector<MusicPlayer*> players;
    return players;
}

PFNALCSETTHREADCONTEXTPROC setThreadContext() {
    static auto procedure = AudioDevice::extensionProcedure<PFNALCSETTHREADCONTEXTPROC>(
        "ALC_EXT_thread_local_context", "alcSetThreadContext");
    return procedure;
}

PFNALCGETTHREADCONTEXTPROC getThreadContext() {
    static auto procedure = AudioDevice::extensionProcedure<PFNALCGETTHREADCONTEXTPROC>(
        "ALC_EXT_thread_local_context", "alcGetThreadContext");
    return procedure;
}
} // namespace

// Makes the player's context current for this thread only, leaving the engine's process-wide
// context untouched for everyone else.
class MusicPlayer::ContextScope {
  public:
    explicit ContextScope(ALCcontext* context) {
        if (!context || !setThreadContext() || !getThreadContext()) return;
        // Null here means the thread had no context of its own; setting null again in the
        // destructor puts it back on the process-wide one.
        previous_ = getThreadContext()();
        active_ = setThreadContext()(context) == ALC_TRUE;
    }
    ~ContextScope() {
        if (active_) setThreadContext()(previous_);
    }
    bool active() const { return active_; }

  private:
    ALCcontext* previous_ = nullptr;
    bool active_ = false;
};

Ref<MusicPlayer> MusicPlayer::playerWithContentsOfFile(const std::string& path, std::string* error) {
    // The decoder skips what it cannot read and plays on: damage is looked for before.
    std::string damage;
    if (!SoundDecoder::checkStreamedFile(path, &damage)) {
        if (error) *error = damage;
        return nullptr;
    }
    auto decoder = SoundDecoder::open(path);
    if (!decoder) {
        if (error) *error = "cannot decode " + path;
        return nullptr;
    }
    Ref<MusicPlayer> player = Ref<MusicPlayer>::adopt(new MusicPlayer());
    player->path_ = path;
    // At 44100 Hz a chunk is 11025 frames. The lower bound of 1 matters for rates under 4, where
    // the product would be cut to 0 and fillBuffer could gather nothing.
    player->chunkFrames_ = std::max<int64_t>(1, static_cast<int64_t>(decoder->sampleRate() * kChunkSeconds));
    player->decoder_ = std::move(decoder);
    // The list holds plain pointers that do not keep a player alive; the destructor takes its own
    // entry out.
    livePlayers().push_back(player.get());
    return player;
}

MusicPlayer::~MusicPlayer() {
    // The timer goes first because its callback holds a plain pointer to this player.
    stopTimer();
    destroyVoice();
    auto& players = livePlayers();
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

// Builds the context, source and buffers once. On false context_ is null, which the other methods
// take as silent playback. The engine's context must be current beforehand, because the new one is
// made on its device.
bool MusicPlayer::createVoice() {
    if (context_) return true;
    ALCcontext* engineContext = alcGetCurrentContext();
    if (!engineContext || !setThreadContext()) return false;
    ALCdevice* device = alcGetContextsDevice(engineContext);
    if (!device) return false;
    std::vector<ALCint> attributes = AudioDevice::contextAttributesFor(device);
    ALCcontext* context = alcCreateContext(device, attributes.empty() ? nullptr : attributes.data());
    if (!context) return false;
    context_ = context;
    ContextScope scope(context_);
    // Drops any older error, so that the check below speaks for the two generating calls.
    alGetError();
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_);
    if (!scope.active() || alGetError() != AL_NO_ERROR) {
        destroyVoice();
        return false;
    }
    // Music is heard as recorded, not placed in the listener's space.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    // setVolume merely stores the value while there is no voice, so it is applied here.
    alSourcef(source_, AL_GAIN, volume_);
    freeBuffers_.assign(buffers_, buffers_ + kBufferCount);
    chunk_ = std::make_unique<int16_t[]>(chunkFrames_ * decoder_->channels());
    return true;
}

void MusicPlayer::destroyVoice() {
    if (!context_) return;
    {
        ContextScope scope(context_);
        if (source_) {
            alSourceStop(source_);
            // A buffer still attached to a source cannot be deleted, so the source lets go of its
            // queue first. Buffers belong to the device, not the context, and would outlive it if
            // they were not deleted below.
            alSourcei(source_, AL_BUFFER, 0);
            alDeleteSources(1, &source_);
        }
        if (buffers_[0]) alDeleteBuffers(kBufferCount, buffers_);
        alGetError();
    }
    // The scope above has closed, so the context is no longer this thread's current one when it is
    // destroyed.
    alcDestroyContext(context_);
    context_ = nullptr;
    source_ = 0;
    std::fill(std::begin(buffers_), std::end(buffers_), 0);
    queued_.clear();
    freeBuffers_.clear();
}

// Returns true even when no voice could be made, since silent playback takes over. prepared_ keeps
// later calls from refilling the loop count: play() after pause() goes on counting, while play()
// after stop() starts the count afresh.
bool MusicPlayer::prepareToPlay() {
    if (!prepared_) {
        prepared_ = true;
        createVoice();
        loopsRemaining_ = numberOfLoops_;
    }
    return true;
}

bool MusicPlayer::play() {
    prepareToPlay();
    if (playing_) return true;
    playing_ = true;
    interrupted_ = false;
    if (context_) {
        ContextScope scope(context_);
        // Two chunks to start with; the timer adds the rest, one per turn.
        for (int i = 0; i < 2 && !decodedEnd_ && !freeBuffers_.empty(); ++i) {
            ALuint buffer = freeBuffers_.front();
            if (!fillBuffer(buffer)) break;
            freeBuffers_.pop_front();
        }
        // A paused source carries on from where it was, as pause() leaves its queue in place.
        alSourcePlay(source_);
        alGetError();
    } else {
        // Silent time is measured from this moment, so the time spent paused is not counted as
        // played.
        silentFrame_ = static_cast<double>(decodeFrame_);
        silentClock_ = RunLoop::main()->now();
    }
    startTimer();
    return true;
}

void MusicPlayer::pause() {
    if (!playing_) return;
    if (context_) {
        ContextScope scope(context_);
        alSourcePause(source_);
        alGetError();
    } else {
        // Brings silentFrame_ up to the present before playing_ goes false and the clock stops
        // counting.
        serviceSilently();
    }
    playing_ = false;
    stopTimer();
}

void MusicPlayer::stop() {
    // Adding a half rounds to the nearest frame: 12345 divided by the rate and multiplied back may
    // come out just below 12345, which a bare cast would cut to 12344.
    int64_t frame = static_cast<int64_t>(currentTime() * decoder_->sampleRate() + 0.5);
    bool wasPlaying = playing_;
    if (wasPlaying) pause();
    restartFrom(frame);
    prepared_ = false;
}

// Moves every record of the position to one frame. A file of unknown or zero length goes to 0, and
// a frame past the end is held at the end. Audio queued from the old position is dropped, or it
// would still be heard.
void MusicPlayer::restartFrom(int64_t frame) {
    int64_t total = decoder_->frames();
    frame = total > 0 ? std::clamp<int64_t>(frame, 0, total) : 0;
    if (context_) {
        ContextScope scope(context_);
        unqueueAll();
    }
    decoder_->seek(frame);
    decodeFrame_ = frame;
    decodedEnd_ = false;
    silentFrame_ = static_cast<double>(frame);
    silentClock_ = RunLoop::main()->now();
}

void MusicPlayer::unqueueAll() {
    alSourceStop(source_);
    // Setting buffer 0 on a stopped source detaches the whole queue, including chunks not yet
    // played, so all the buffers are free again.
    alSourcei(source_, AL_BUFFER, 0);
    alGetError();
    queued_.clear();
    freeBuffers_.assign(buffers_, buffers_ + kBufferCount);
}

// Decodes one chunk and queues it, noting the frame it began at. With a 4000-frame file looping
// for ever and chunks of 11025, the first buffer holds two passes and 3025 frames of a third, and
// the next one starts at 3025. False means nothing was queued, and the caller keeps the buffer in
// the free list.
bool MusicPlayer::fillBuffer(ALuint buffer) {
    // A chunk runs across the loop seam, so short loops stay seamless.
    const int channels = decoder_->channels();
    int64_t filled = 0;
    int64_t startFrame = decodeFrame_;
    while (filled < chunkFrames_) {
        int64_t got = decoder_->read(chunk_.get() + filled * channels, chunkFrames_ - filled);
        if (got > 0) {
            filled += got;
            decodeFrame_ += got;
            continue;
        }
        // The end of the file (or an unreadable rest, which ends it too).
        if (loopsRemaining_ == 0 || decodeFrame_ == 0) {
            // With decodeFrame_ at 0, a pass from the start gave no frames, and rewinding again
            // would spin here for ever. Samples already gathered are still queued below as a short
            // last chunk.
            decodedEnd_ = true;
            break;
        }
        // A count of -1 is left alone and so never runs out; 2 goes to 1 and then 0, which makes
        // three passes.
        if (loopsRemaining_ > 0) --loopsRemaining_;
        decoder_->seek(0);
        decodeFrame_ = 0;
    }
    if (filled == 0) return false;
    ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, chunk_.get(), static_cast<ALsizei>(filled * channels * sizeof(int16_t)),
                 decoder_->sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    queued_.push_back({buffer, startFrame});
    return true;
}

void MusicPlayer::service() {
    if (!playing_) return;
    if (!context_) {
        serviceSilently();
        return;
    }
    // The delegate told by finish() may drop the last reference, so this one keeps the player
    // alive until the turn is over.
    Ref<MusicPlayer> keep(this);
    bool finished = false;
    {
        ContextScope scope(context_);
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0 && !queued_.empty()) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            // queued_ mirrors the source's queue in order, so its front is the buffer just taken
            // back.
            queued_.pop_front();
            freeBuffers_.push_back(buffer);
        }
        // One chunk per turn keeps each turn short.
        if (!decodedEnd_ && !freeBuffers_.empty() && fillBuffer(freeBuffers_.front()))
            freeBuffers_.pop_front();
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            if (!queued_.empty())
                alSourcePlay(source_); // an underrun: the queue ran dry before the timer came
            else if (decodedEnd_)
                finished = true;
        }
        alGetError();
    }
    // Called after the scope has closed, so the delegate runs with the thread's former context
    // restored.
    if (finished) finish();
}

// Advances the position by the clock time since the last call and takes off whole passes. With
// 1000 frames, one loop left and the position at 2300, the first turn leaves 1300 and no loops,
// and the second finishes.
void MusicPlayer::serviceSilently() {
    double now = RunLoop::main()->now();
    silentFrame_ += (now - silentClock_) * decoder_->sampleRate();
    silentClock_ = now;
    const double total = static_cast<double>(decoder_->frames());
    while (total > 0 && silentFrame_ >= total) {
        if (loopsRemaining_ == 0) {
            finish();
            return;
        }
        if (loopsRemaining_ > 0) --loopsRemaining_;
        silentFrame_ -= total;
    }
    decodeFrame_ = static_cast<int64_t>(silentFrame_);
}

// The player is rewound and its loop count refilled before the delegate hears of it, so the
// delegate can call play() straight away.
void MusicPlayer::finish() {
    playing_ = false;
    stopTimer();
    restartFrom(0);
    loopsRemaining_ = numberOfLoops_;
    if (delegate_) delegate_->audioPlayerDidFinishPlaying(this, true);
}

int64_t MusicPlayer::playbackFrame() const {
    if (!context_) return static_cast<int64_t>(silentFrame_);
    if (queued_.empty()) return decodeFrame_;
    ContextScope scope(context_);
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    alGetError();
    // The offset counts from the start of the oldest buffer still queued, hence the front entry.
    // It can pass a loop seam: start 3025 plus offset 5000 in a 4000-frame file is 8025, which
    // wraps to frame 25.
    int64_t frame = queued_.front().startFrame + offset;
    int64_t total = decoder_->frames();
    return total > 0 ? frame % total : frame;
}

double MusicPlayer::currentTime() const {
    if (!context_ && playing_) {
        // Silent playback moves with the clock even between timer turns.
        double frame = silentFrame_ + (RunLoop::main()->now() - silentClock_) * decoder_->sampleRate();
        double total = static_cast<double>(decoder_->frames());
        if (total > 0) frame = std::fmod(frame, total);
        return frame / decoder_->sampleRate();
    }
    return static_cast<double>(playbackFrame()) / decoder_->sampleRate();
}

// A playing player is paused and played again around the move, which queues fresh chunks from the
// new frame; a paused one just takes the new position. Negative times become 0.
void MusicPlayer::setCurrentTime(double seconds) {
    bool wasPlaying = playing_;
    if (wasPlaying) pause();
    restartFrom(static_cast<int64_t>(std::max(0.0, seconds) * decoder_->sampleRate()));
    if (wasPlaying) play();
}

double MusicPlayer::duration() const {
    return decoder_->duration();
}

void MusicPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!context_) return;
    ContextScope scope(context_);
    alSourcef(source_, AL_GAIN, volume_);
    alGetError();
}

void MusicPlayer::setNumberOfLoops(int loops) {
    numberOfLoops_ = loops;
    // This restarts the countdown even in the middle of playback, so passes already played do not
    // count against the new number.
    loopsRemaining_ = loops;
}

void MusicPlayer::startTimer() {
    if (timer_) return;
    timer_ = RunLoop::main()->scheduleTimer(kServiceInterval, true, [this](Timer*) { service(); });
}

void MusicPlayer::stopTimer() {
    if (!timer_) return;
    timer_->invalidate();
    timer_ = nullptr;
}

void MusicPlayer::beginInterruptionOfAll() {
    for (MusicPlayer* player : std::vector<MusicPlayer*>(livePlayers())) {
        if (!player->playing_) continue;
        Ref<MusicPlayer> keep(player);
        player->pause();
        // Set after pausing and just for players that were playing, so one the user had paused
        // hears nothing when the interruption ends. play() clears it again.
        player->interrupted_ = true;
        if (player->delegate_) player->delegate_->audioPlayerBeginInterruption(player);
    }
}

void MusicPlayer::endInterruptionOfAll() {
    for (MusicPlayer* player : std::vector<MusicPlayer*>(livePlayers())) {
        if (!player->interrupted_) continue;
        Ref<MusicPlayer> keep(player);
        // Playback is not resumed here; that is left to the delegate.
        player->interrupted_ = false;
        if (player->delegate_) player->delegate_->audioPlayerEndInterruption(player);
    }
}
