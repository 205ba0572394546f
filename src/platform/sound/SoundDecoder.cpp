#include "platform/sound/SoundDecoder.h"

#include "foundation/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>

#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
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

template <class F> bool bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const SndFile& sndfile() {
    static const SndFile library = [] {
        SndFile l;
        void* handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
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
    if (file_) sndfile().close(file_);
}

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    const SndFile& library = sndfile();
    if (!library.ok) return nullptr;
    SF_INFO info;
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

int64_t SoundDecoder::read(int16_t* interleaved, int64_t count) {
    if (count <= 0) return 0;
    sf_count_t got = sndfile().readfShort(file_, interleaved, count);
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
    if (::stat(path.c_str(), &info) != 0) info.st_size = 0;
    if (static_cast<uint64_t>(info.st_size) > kMaximumWholeFileSize)
        return refuse(std::to_string(info.st_size) + " bytes, more than a sound file may hold");
    auto decoder = open(path);
    // A missing file or a sound of more channels is refused, not damaged: no reason to give.
    if (!decoder)
        return ::access(path.c_str(), F_OK) == 0 ? refuse("not a sound the decoder can read") : false;
    if (decoder->channels() > 2) return false;
    const int64_t bytesPerFrame = 2 * decoder->channels();
    const int64_t limit = int64_t(kMaximumDecodedSize) / bytesPerFrame;
    const int64_t claimed = decoder->frames();
    if (claimed > limit)
        return refuse("a header claiming " + std::to_string(claimed) +
                      " frames, more than a sound may decode to");
    // The header's length (like its rate) is a claim, not the frames there: the first buffer holds
    // no more frames than the file has bytes, and grows as further frames come (compressed sounds,
    // and those whose length is not known up front).
    constexpr int64_t kFirstFrames = 4096;
    const int64_t fileFrames = std::max<int64_t>(int64_t(info.st_size), kFirstFrames);
    const int64_t capacityWanted = claimed > 0 ? std::min(claimed, fileFrames) : kFirstFrames;
    int64_t capacity = std::clamp<int64_t>(capacityWanted, 1, limit);
    auto* samples = static_cast<int16_t*>(std::malloc(std::size_t(capacity * bytesPerFrame)));
    if (!samples) return false;
    int64_t total = 0;
    auto fail = [&](const std::string& reason) {
        std::free(samples);
        return reason.empty() ? false : refuse(reason);
    };
    for (;;) {
        if (total == capacity) {
            // Full: one frame more says whether the buffer has to grow.
            int16_t next[2];
            const int64_t more = decoder->read(next, 1);
            if (more < 0) return fail("damaged sound data");
            if (more == 0) break;
            if (capacity >= limit)
                return fail("more than " + std::to_string(kMaximumDecodedSize) + " bytes of samples");
            const int64_t bigger = std::min(capacity * 2, limit);
            auto* grown = static_cast<int16_t*>(std::realloc(samples, std::size_t(bigger * bytesPerFrame)));
            if (!grown) return fail("");
            samples = grown;
            capacity = bigger;
            std::memcpy(samples + total * decoder->channels(), next, std::size_t(bytesPerFrame));
            ++total;
            continue;
        }
        const int64_t got = decoder->read(samples + total * decoder->channels(), capacity - total);
        if (got < 0) return fail("damaged sound data");
        if (got == 0) break;
        total += got;
    }
    out.samples = samples;
    out.size = static_cast<int32_t>(total * bytesPerFrame);
    out.channels = decoder->channels();
    out.sampleRate = decoder->sampleRate();
    return true;
}

namespace {
// The length of the MPEG audio frame whose header starts at `h`, or 0 when these four bytes are
// no frame header (or one of free bitrate, which the game's files never use).
size_t mpegFrameLengthAt(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static const int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // 2 and 2.5, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // 2 and 2.5, II and III
    };
    static const int kRates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const long bitrate = kBitrates[table][bitrateIndex] * 1000L;
    const long rate = kRates[version][rateIndex];
    if (layer == 3) return size_t((12 * bitrate / rate + padding) * 4);
    if (layer == 1 && !mpeg1) return size_t(72 * bitrate / rate + padding);
    return size_t(144 * bitrate / rate + padding);
}
} // namespace

bool SoundDecoder::checkStreamedFile(const std::string& path, std::string* why) {
    auto refuse = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return true;
    if (static_cast<uint64_t>(info.st_size) > kMaximumStreamedFileSize)
        return refuse(std::to_string(info.st_size) + " bytes, more than a music file may hold");
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".mp3") return true;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size == 0) return refuse("an empty file");
    size_t at = 0;
    // A leading ID3v2 tag: ten bytes of header, its size in four 7-bit bytes, a footer when flagged.
    if (size >= 10 && std::memcmp(data, "ID3", 3) == 0) {
        if ((data[6] | data[7] | data[8] | data[9]) & 0x80) return refuse("a damaged tag at its start");
        at = 10 + ((size_t(data[6]) << 21) | (size_t(data[7]) << 14) | (size_t(data[8]) << 7) | data[9]) +
             ((data[5] & 0x10) ? 10 : 0);
    }
    size_t frames = 0;
    while (at < size) {
        const size_t left = size - at;
        // Trailing tags: an ID3v1 tag fills the last 128 bytes, an APE tag runs to the end.
        if (left == 128 && std::memcmp(data + at, "TAG", 3) == 0) break;
        if (left >= 8 && std::memcmp(data + at, "APETAGEX", 8) == 0) break;
        // Too short for a header: the end of a cut file.
        if (left < 4) break;
        const size_t length = mpegFrameLengthAt(data + at);
        if (length < 4)
            return refuse("no audio frame at byte " + std::to_string(at) + " (damaged or padded data)");
        ++frames;
        at += length; // a last frame cut short ends the loop
    }
    if (frames == 0) return refuse("no audio frame");
    return true;
}
