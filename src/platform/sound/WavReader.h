#pragma once
// Reads uncompressed RIFF WAVE files into memory: linear PCM only, little-endian, one or two
// channels, 8 or 16 bits per sample. Anything else is refused; a file whose structure is broken
// (cut-off header, missing chunks, a chunk that runs past the end of the file) is reported as
// damaged with a reason the caller can log.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class WavReader {
  public:
    enum class Status { Ok, Unreadable, Damaged, Refused };

    struct Result {
        Status status = Status::Unreadable;
        std::string reason; // why the file was not read (empty when Ok)
        int channels = 0;
        int bitsPerSample = 0;
        uint32_t sampleRate = 0;
        // The audio bytes as stored (interleaved, native byte order on a little-endian machine),
        // allocated with malloc: the receiver owns them and frees them with free().
        void* samples = nullptr;
        int32_t size = 0;
    };

    // Far beyond any effect the game plays whole: a larger file is refused as damaged, unread.
    static constexpr uint64_t kMaximumFileSize = 32u << 20;

    static Result readFile(const std::string& path);
    // Reads from the start of an open file of `fileSize` bytes.
    static Result readStream(std::FILE* file, uint64_t fileSize);
    static Result readMemory(const uint8_t* bytes, std::size_t size);
};
