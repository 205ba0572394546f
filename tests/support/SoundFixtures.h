#pragma once
// Sound files made on the spot, and OpenAL Soft's loopback device for mixing without a sound card.
#include "foundation/objects/AutoreleasePool.h"
#include "platform/sound/AudioDevice.h"
#include "support/TemporaryFolder.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace soundtest {

inline constexpr int kRate = 44100;

struct WavSpec {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = kRate;
    uint16_t bitsPerSample = 16;
    bool bigEndian = false;  // "RIFX"
    bool extensible = false; // WAVE_FORMAT_EXTENSIBLE carrying formatTag in its sub-format
};

inline void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}
inline void putTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A RIFF WAVE file around `data` (bytes as stored). A "LIST" chunk of odd size sits before the
// data, as tagging tools leave one.
inline std::vector<uint8_t> wavBytes(const WavSpec& spec, const std::vector<uint8_t>& data,
                                     uint32_t declaredDataSize = UINT32_MAX) {
    std::vector<uint8_t> out;
    putTag(out, spec.bigEndian ? "RIFX" : "RIFF");
    put32(out, 0); // patched below
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, spec.extensible ? 40 : 16);
    put16(out, spec.extensible ? 0xFFFE : spec.formatTag);
    put16(out, spec.channels);
    put32(out, spec.sampleRate);
    uint16_t blockAlign = static_cast<uint16_t>(spec.channels * spec.bitsPerSample / 8);
    put32(out, spec.sampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, spec.bitsPerSample);
    if (spec.extensible) {
        put16(out, 22);
        put16(out, spec.bitsPerSample);
        put32(out, spec.channels == 2 ? 3 : 4);
        put16(out, spec.formatTag);
        const uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        out.insert(out.end(), guidRest, guidRest + 14);
    }
    putTag(out, "LIST");
    put32(out, 5);
    out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', 0});
    putTag(out, "data");
    put32(out, declaredDataSize == UINT32_MAX ? static_cast<uint32_t>(data.size()) : declaredDataSize);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
    uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = (riffSize >> (8 * i)) & 0xFF;
    return out;
}

// 16-bit little-endian samples of a sine of `frequency` hertz (the same on every channel).
inline std::vector<uint8_t> sine16(int frames, int channels, double frequency, double amplitude,
                                   int rate = kRate) {
    std::vector<uint8_t> out;
    for (int i = 0; i < frames; ++i) {
        auto v =
            static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / rate)));
        for (int c = 0; c < channels; ++c)
            put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

// 16-bit samples of a constant level (a square wave of period `period` frames when nonzero).
inline std::vector<uint8_t> level16(int frames, double amplitude, int period = 0) {
    std::vector<uint8_t> out;
    for (int i = 0; i < frames; ++i) {
        double sign = period > 0 && (i / (period / 2)) % 2 ? -1.0 : 1.0;
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(sign * amplitude * 32767))));
    }
    return out;
}

// A file in any format libsndfile writes (SF_FORMAT_...), of 16-bit sine frames, in `folder`;
// answers its path, or "" when libsndfile cannot write that format.
inline std::string writeEncoded(const TemporaryFolder& folder, const std::string& name, int format,
                                int channels, int frames, double frequency, double amplitude = 0.5) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = format;
    const std::string path = folder.file(name);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return "";
    std::vector<uint8_t> bytes = sine16(frames, channels, frequency, amplitude);
    sf_writef_short(file, reinterpret_cast<const short*>(bytes.data()), frames);
    sf_close(file);
    return path;
}

// While alive, the engine (and everything else that opens an output) gets a loopback device.
class LoopbackOutput {
  public:
    LoopbackOutput() { AudioDevice::useLoopbackForTesting(kRate); }
    ~LoopbackOutput() { AudioDevice::useLoopbackForTesting(0); }
};

// Mixes `frames` stereo frames of the device; answers them interleaved (left, right).
inline std::vector<float> render(ALCdevice* device, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    AudioDevice::renderSamples(device, out.data(), frames);
    return out;
}

inline float peak(const std::vector<float>& samples, int channel, std::size_t fromFrame = 0) {
    float best = 0;
    for (std::size_t i = fromFrame * 2 + channel; i < samples.size(); i += 2)
        best = std::max(best, std::fabs(samples[i]));
    return best;
}

// Rising zero crossings of one channel.
inline int crossings(const std::vector<float>& samples, int channel) {
    int count = 0;
    for (std::size_t i = 2 + channel; i < samples.size(); i += 2)
        if (samples[i - 2] < 0 && samples[i] >= 0) ++count;
    return count;
}

} // namespace soundtest
