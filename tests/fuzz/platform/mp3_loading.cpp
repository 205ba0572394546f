// Sound files (MP3 above all: the bundle's music and most effects) on arbitrary bytes, loaded as
// the game does: whole for an effect, chunk by chunk with a seek back for streamed music. The
// decoder must answer, never crash, and never hand out more samples than it says it decoded.
#include "platform/sound/SoundDecoder.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One scratch file for every input, removed when the process ends.
    static const TemporaryFolder scratch{"fuzz-sound"};
    static const std::string path = scratch.file("input.mp3");
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size > 0) std::fwrite(data, 1, size, out); // an empty input comes with no buffer
    std::fclose(out);

    SoundDecoder::Decoded effect;
    if (SoundDecoder::decodeFile(path, effect)) {
        if (effect.size < 0 || effect.channels < 1 || effect.channels > 2) std::abort();
        // Touch every byte handed out.
        uint8_t sum = 0;
        for (int32_t i = 0; i < effect.size; ++i)
            sum += static_cast<const uint8_t*>(effect.samples)[i];
        volatile uint8_t sink = sum;
        (void)sink;
    } else if (effect.samples) {
        std::abort();
    }
    std::free(effect.samples);

    if (std::unique_ptr<SoundDecoder> music = SoundDecoder::open(path)) {
        if (music->channels() < 1) std::abort();
        std::vector<int16_t> chunk(4096 * static_cast<std::size_t>(std::min(music->channels(), 64)));
        const int64_t frames = static_cast<int64_t>(chunk.size()) / std::min(music->channels(), 64);
        if (music->channels() <= 64) {
            for (int round = 0; round < 2; ++round) {
                for (int64_t got = 1; got > 0;)
                    got = music->read(chunk.data(), frames);
                music->seek(0); // the music loops
            }
        }
    }
    return 0;
}
