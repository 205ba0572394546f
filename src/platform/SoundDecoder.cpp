/*
 * Decodes sound files to interleaved 16-bit samples through libsndfile, which is looked up at run
 * time. Each operation goes through the function table from sndfile(), and open refuses every file
 * when that table is incomplete. A caller can hold a decoder and read piece by piece, or use
 * decodeFile, which runs open and read itself and hands back one block.
 */
#include "platform/SoundDecoder.h"

#include "foundation/Log.h"

#include <sndfile.h>

#include <cstdlib>

#include <cstring>
#include <dlfcn.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// libsndfile and its codecs are loaded with the first sound, not when the program starts: the
// first frame needs none of them.
struct SndFile {
    decltype(&::sf_open) open = nullptr;
    decltype(&::sf_close) close = nullptr;
    decltype(&::sf_readf_short) readfShort = nullptr;
    decltype(&::sf_error) error = nullptr;
    decltype(&::sf_seek) seek = nullptr;
    bool ok = false;
};

// F is deduced from the table's field, so the looked-up symbol is cast to the signature that the
// libsndfile header declares.
template <class F> bool bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const SndFile& sndfile() {
    // The static initialiser runs once, even with several threads, so a failed load is neither
    // retried nor logged again.
    static const SndFile library = [] {
        SndFile l;
        void* handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        // The chain stops at the first missing symbol and leaves later pointers null, so ok must
        // be checked before the table is used.
        l.ok = handle && bind(handle, "sf_open", l.open) && bind(handle, "sf_close", l.close) &&
               bind(handle, "sf_readf_short", l.readfShort) && bind(handle, "sf_error", l.error) &&
               bind(handle, "sf_seek", l.seek);
        if (!l.ok) logLine("SoundDecoder: libsndfile cannot be loaded; sounds stay silent");
        return l;
    }();
    return library;
}
} // namespace

SoundDecoder::~SoundDecoder() {
    // A set file_ implies that the library loaded, because only open assigns it after checking ok.
    if (file_) sndfile().close(file_);
}

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    const SndFile& library = sndfile();
    if (!library.ok) return nullptr;
    SF_INFO info;
    // libsndfile expects a zero format field when it opens a file for reading.
    std::memset(&info, 0, sizeof info);
    SNDFILE* file = library.open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    if (info.channels <= 0 || info.samplerate <= 0) {
        library.close(file);
        return nullptr;
    }
    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder());
    decoder->file_ = file;
    decoder->channels_ = info.channels;
    decoder->sampleRate_ = info.samplerate;
    decoder->frames_ = info.frames;
    return decoder;
}

// Counts are in frames, so the buffer needs room for count times the channel number of samples.
int64_t SoundDecoder::read(int16_t* interleaved, int64_t count) {
    if (count <= 0) return 0;
    sf_count_t got = sndfile().readfShort(file_, interleaved, count);
    // A short read is normal at the end of the sound; only the library's error state tells that
    // from damage, reported as -1.
    if (got < count && sndfile().error(file_) != SF_ERR_NO_ERROR) return -1;
    return got;
}

bool SoundDecoder::seek(int64_t frame) {
    return sndfile().seek(file_, frame, SEEK_SET) >= 0;
}

bool SoundDecoder::decodeFile(const std::string& path, Decoded& out, std::string* why) {
    auto refuse = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    struct stat info {};
    // Checked before anything is decoded. When stat fails, the file goes on to open, which deals
    // with a missing one.
    if (::stat(path.c_str(), &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaximumWholeFileSize)
        return refuse(std::to_string(info.st_size) + " bytes, more than a sound file may hold");
    auto decoder = open(path);
    // A missing file or a sound of more channels is refused, not damaged: no reason to give.
    if (!decoder)
        return ::access(path.c_str(), F_OK) == 0 ? refuse("not a sound the decoder can read") : false;
    if (decoder->channels() > 2) return false;
    const int64_t bytesPerFrame = 2 * decoder->channels();
    // Keeps the byte size within int32_t: stereo takes 4 bytes per frame, so the limit is
    // 2147483647 / 4 = 536870911 frames.
    const int64_t limit = std::numeric_limits<int32_t>::max() / bytesPerFrame;
    int64_t capacity = decoder->frames();
    // Some compressed files do not know their length up front: grow as the frames come.
    bool lengthKnown = capacity > 0 && capacity <= limit;
    // Starts with room for one second of sound.
    if (!lengthKnown) capacity = decoder->sampleRate();
    auto* samples = static_cast<int16_t*>(std::malloc(capacity * bytesPerFrame));
    if (!samples) return false;
    int64_t total = 0;
    for (;;) {
        int64_t got = decoder->read(samples + total * decoder->channels(), capacity - total);
        if (got < 0) {
            std::free(samples);
            return refuse("damaged sound data");
        }
        total += got;
        // A known length is read in one call; otherwise reading goes on until no frames come.
        if (got == 0 || lengthKnown) break;
        if (total == capacity) {
            if (capacity >= limit) break;
            // Doubles the room up to the limit: 44100 frames, then 88200, then 176400.
            int64_t bigger = capacity * 2 > limit ? limit : capacity * 2;
            // The result goes into a second pointer because a failed realloc leaves the old block
            // allocated, and it must still be freed.
            auto* grown = static_cast<int16_t*>(std::realloc(samples, bigger * bytesPerFrame));
            if (!grown) {
                std::free(samples);
                return false;
            }
            samples = grown;
            capacity = bigger;
        }
    }
    // The malloc block passes to the caller through out, so it has to be released with free.
    out.samples = samples;
    out.size = static_cast<int32_t>(total * bytesPerFrame);
    out.channels = decoder->channels();
    out.sampleRate = decoder->sampleRate();
    return true;
}
