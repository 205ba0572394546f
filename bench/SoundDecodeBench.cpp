// Decoding a minute of CD-quality sound, ours against libsndfile reading the same file alone, and
// the cost of starting an effect whose buffer is already loaded.
#include "foundation/objects/AutoreleasePool.h"
#include "platform/sound/AudioDevice.h"
#include "quibell/CDOpenALSupport.h"
#include "quibell/CDSoundEngine.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr int kSeconds = 60;

// Interleaved samples, left at 440 Hz and right at 660 Hz, so the channels differ. One minute is
// 2,646,000 frames, or 5,292,000 samples and about 10.6 MB. The peak of 12,000 stays well inside
// the 16-bit range.
std::vector<int16_t> minuteOfStereo() {
    std::vector<int16_t> samples(static_cast<std::size_t>(kRate) * kSeconds * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        samples[2 * i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * i / kRate));
        samples[2 * i + 1] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 660.0 * i / kRate));
    }
    return samples;
}

// The file of a format, made once per run in a scratch folder removed when the process ends.
const std::string& minuteFile(int format, const char* extension) {
    // Files are looked up by `format` alone; `extension` matters only when a format is first made.
    // The returned reference points into the vector and holds until another format is added.
    static const TemporaryFolder folder{"sound-bench"};
    static std::vector<std::pair<int, std::string>> made;
    for (auto& entry : made)
        if (entry.first == format) return entry.second;
    std::string path = folder.file(std::string("minute.") + extension);
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<int16_t> samples = minuteOfStereo();
    // The count is in frames, not samples: one frame is a left and right pair.
    sf_writef_short(file, samples.data(), kRate * kSeconds);
    // Closing completes the file, which must happen before a benchmark opens it by path.
    sf_close(file);
    made.emplace_back(format, path);
    return made.back().second;
}

// The decoder returns a buffer that the caller releases with `free`, so each pass times both
// allocation and release along with the decoding.
void ours(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        ALsizei size = 0, rate = 0;
        ALenum format = 0;
        void* data = CDLoadAudioFileData(path, &size, &format, &rate);
        if (!data) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(data);
        std::free(data);
    }
}

void libsndfileAlone(benchmark::State& state, const std::string& path) {
    // One buffer serves every pass, unlike the loop above. The extra 8,192 samples leave room for
    // 4,096 more stereo frames, as an MP3 can decode to more frames than were encoded.
    std::vector<int16_t> samples(static_cast<std::size_t>(kRate) * kSeconds * 2 + 8192);
    for (auto _ : state) {
        // Cleared on each pass, because libsndfile expects a zero format when opening a file to
        // read and then fills in the rest.
        SF_INFO info{};
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
        benchmark::DoNotOptimize(got);
        sf_close(file);
    }
}

void BM_DecodeWav_Ours(benchmark::State& state) {
    // The file is made while the argument is evaluated, before the timing loop begins.
    ours(state, minuteFile(SF_FORMAT_WAV | SF_FORMAT_PCM_16, "wav"));
}
void BM_DecodeWav_LibsndfileAlone(benchmark::State& state) {
    libsndfileAlone(state, minuteFile(SF_FORMAT_WAV | SF_FORMAT_PCM_16, "wav"));
}
void BM_DecodeMp3_Ours(benchmark::State& state) {
    ours(state, minuteFile(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "mp3"));
}
void BM_DecodeMp3_LibsndfileAlone(benchmark::State& state) {
    libsndfileAlone(state, minuteFile(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "mp3"));
}

// A play on an engine mixing into a loopback device; every play takes the next of the 32 sources
// and so also cuts off the sound it had.
void BM_PlayLoadedEffect(benchmark::State& state) {
    // Must precede the engine's creation, so that the engine opens the loopback device. The inner
    // block then destroys the engine and drains the pool before the setting is undone.
    AudioDevice::useLoopbackForTesting(kRate);
    {
        AutoreleasePool pool;
        Ref<CDSoundEngine> engine = CDSoundEngine::create();
        // Half a second of a mono tone near 421 Hz.
        std::vector<int16_t> samples(kRate / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.06));
        engine->loadBufferFromData(0, samples.data(), AL_FORMAT_MONO16,
                                   static_cast<ALsizei>(samples.size() * 2), kRate);
        // Room for 64 stereo frames, about 1.5 ms of sound.
        std::vector<float> mix(2 * 64);
        for (auto _ : state) {
            ALuint source = engine->playSound(0, 0, 1.0f, 0.0f, 0.8f, false);
            benchmark::DoNotOptimize(source);
            // Mixing moves the sound on but is not part of starting it, so it stays untimed. Going
            // once round 32 sources mixes only about 46 ms, so a half-second effect is still
            // playing when its source comes up again.
            state.PauseTiming();
            AudioDevice::renderSamples(engine->openALDevice(), mix.data(), 64);
            state.ResumeTiming();
        }
    }
    AudioDevice::useLoopbackForTesting(0);
}
} // namespace

BENCHMARK(BM_DecodeWav_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeWav_LibsndfileAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeMp3_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeMp3_LibsndfileAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayLoadedEffect)->Unit(benchmark::kMicrosecond);
