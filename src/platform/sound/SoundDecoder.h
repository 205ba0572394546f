#pragma once
// The converting decoder: any format libsndfile reads (WAV, CAF, AIFF, OGG, FLAC, MP3...) turned
// into interleaved signed 16-bit samples in native byte order. Used whole for effects and chunk by
// chunk for streamed music.
#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;

class SoundDecoder {
  public:
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Null when the file is missing or in no format the decoder knows.
    static std::unique_ptr<SoundDecoder> open(const std::string& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // The length in frames (as the file's header tells it).
    int64_t frames() const { return frames_; }
    double duration() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0; }

    // Reads up to `count` frames; answers the frames read (0 at the end) or -1 on a read error.
    int64_t read(int16_t* interleaved, int64_t count);
    bool seek(int64_t frame);

    struct Decoded {
        // Allocated with malloc; the receiver frees them with free().
        void* samples = nullptr;
        int32_t size = 0;
        int channels = 0;
        int sampleRate = 0;
    };
    // Far beyond any effect the game decodes whole; streamed music has no such bound.
    static constexpr uint64_t kMaximumWholeFileSize = 32u << 20;
    // And the samples it decodes to, whatever its header claims: some six minutes of stereo at
    // 44.1 kHz.
    static constexpr uint64_t kMaximumDecodedSize = 64u << 20;
    // Decodes a whole file of one or two channels. Answers false (and no data) on any failure,
    // a file of more channels, beyond kMaximumWholeFileSize or decoding (or claiming to decode)
    // to more than kMaximumDecodedSize included; for a damaged file (one
    // that is there but cannot be decoded, or beyond the bound) `why` says what is wrong, and is
    // left empty for a missing file or a refused format.
    static bool decodeFile(const std::string& path, Decoded& out, std::string* why = nullptr);

    // Streamed music is decoded as it plays, so it is checked before: a file beyond this bound is
    // refused unread (the game's music is well under a megabyte).
    static constexpr uint64_t kMaximumStreamedFileSize = 32u << 20;
    // Answers false, with what is wrong in `why`, for a streamed file beyond the bound or an MPEG
    // audio file (".mp3") whose frames do not follow one another from its start to its end (bytes
    // damaged, zeros padded on). A last frame cut short is a shorter sound and passes; a missing
    // file passes too, for the opening to refuse.
    static bool checkStreamedFile(const std::string& path, std::string* why);

  private:
    SoundDecoder() = default;
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};
