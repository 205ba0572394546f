// Enciphering and deciphering 1 MiB with the game's cipher against OpenSSL's Blowfish in ECB
// mode on the same buffer. The two differ in byte order, so only their speed compares; the
// "ratio" counter of the game's runs is its time over OpenSSL's (aim: no more than 1.5).
#include "game/shell/data/BlowfishContext.h"

#include <benchmark/benchmark.h>

// OpenSSL 3 marks the low-level Blowfish interface deprecated; it is the reference here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/blowfish.h>

#include <chrono>
#include <cstring>
#include <vector>

using namespace pello;

namespace {
constexpr std::size_t kBufferSize = 1 << 20;
constexpr const char* kKey = "quartzlemonpy";

std::vector<uint8_t> makeBuffer() {
    std::vector<uint8_t> buffer(kBufferSize);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<uint8_t>(i * 131 + 7);
    return buffer;
}

void opensslRoundTrip(const BF_KEY& key, std::vector<uint8_t>& buffer) {
    for (std::size_t offset = 0; offset < buffer.size(); offset += 8) {
        BF_ecb_encrypt(buffer.data() + offset, buffer.data() + offset, &key, BF_ENCRYPT);
    }
    for (std::size_t offset = 0; offset < buffer.size(); offset += 8) {
        BF_ecb_encrypt(buffer.data() + offset, buffer.data() + offset, &key, BF_DECRYPT);
    }
}

void gameRoundTrip(const BlowfishContext& context, std::vector<uint8_t>& buffer) {
    context.encrypt(buffer.data(), buffer.size());
    context.decrypt(buffer.data(), buffer.size());
}

BF_KEY opensslKey() {
    BF_KEY key;
    BF_set_key(&key, static_cast<int>(std::strlen(kKey)), reinterpret_cast<const unsigned char*>(kKey));
    return key;
}

// Seconds per round trip of each, measured back to back, for the ratio counter.
double secondsPerRoundTrip(void (*body)(std::vector<uint8_t>&), std::vector<uint8_t>& buffer) {
    constexpr int kRepeats = 8;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i)
        body(buffer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

void BM_OpenSSLBlowfishECB(benchmark::State& state) {
    BF_KEY key = opensslKey();
    std::vector<uint8_t> buffer = makeBuffer();
    for (auto _ : state) {
        opensslRoundTrip(key, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * kBufferSize));
}
BENCHMARK(BM_OpenSSLBlowfishECB)->Unit(benchmark::kMillisecond);

void BM_BlowfishContextECB(benchmark::State& state) {
    BlowfishContext context;
    context.setKey(kKey);
    std::vector<uint8_t> buffer = makeBuffer();
    for (auto _ : state) {
        gameRoundTrip(context, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(2 * kBufferSize));

    static BF_KEY reference = opensslKey();
    static BlowfishContext measured;
    measured.setKey(kKey);
    double ours = secondsPerRoundTrip([](std::vector<uint8_t>& b) { gameRoundTrip(measured, b); }, buffer);
    double theirs =
        secondsPerRoundTrip([](std::vector<uint8_t>& b) { opensslRoundTrip(reference, b); }, buffer);
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_BlowfishContextECB)->Unit(benchmark::kMillisecond);

// What every table read or savegame write pays before touching data: the key schedule.
void BM_BlowfishContextKeySchedule(benchmark::State& state) {
    for (auto _ : state) {
        BlowfishContext context;
        context.setKey(kKey);
        benchmark::DoNotOptimize(&context);
    }
}
BENCHMARK(BM_BlowfishContextKeySchedule)->Unit(benchmark::kMicrosecond);
} // namespace

#pragma GCC diagnostic pop
