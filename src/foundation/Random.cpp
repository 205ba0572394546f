#include "foundation/Random.h"

#include <cstdlib>
#include <mutex>
#include <random>

void CLibraryRandom::seed_(uint32_t seed) {
    // The C library's seeding: a Lehmer sequence fills the first 31 words, the next three repeat
    // the first three, and the first 310 outputs are dropped. r[i] lives at i mod 34.
    int32_t word = seed == 0 ? 1 : int32_t(seed);
    state_[0] = word;
    for (int i = 1; i < 31; ++i) {
        int32_t hi = word / 127773, lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        state_[i] = word;
    }
    for (int i = 31; i < 34; ++i)
        state_[i] = state_[i - 31];
    front_ = 0; // 34 mod 34: the next word to produce
    for (int i = 0; i < 310; ++i)
        next();
}

long CLibraryRandom::next() {
    // r[i] = r[i - 31] + r[i - 3] (mod 2^32); the output is r[i] >> 1.
    uint32_t value = uint32_t(state_[(front_ + 3) % 34]) + uint32_t(state_[(front_ + 31) % 34]);
    state_[front_] = int32_t(value);
    front_ = (front_ + 1) % 34;
    return long(value >> 1);
}

namespace {

// Unseeded: the C library's sequence for random(), the system's unpredictable arc4random().
class DefaultSource : public RandomSource {
  public:
    long nextRandom() override { return generator_.next(); }
    uint32_t nextArc4() override { return ::arc4random(); }

  private:
    CLibraryRandom generator_;
};

// Seeded: both from the seed, the same on every machine.
class SeededSource : public RandomSource {
  public:
    explicit SeededSource(uint64_t seed) : generator_(uint32_t(seed ^ (seed >> 32))), state_(seed) {}
    long nextRandom() override { return generator_.next(); }
    uint32_t nextArc4() override {
        // splitmix64: a well-mixed stream from any seed, 0 included.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }

  private:
    CLibraryRandom generator_;
    uint64_t state_;
};

struct Shared {
    std::mutex mutex;
    std::shared_ptr<RandomSource> source = std::make_shared<DefaultSource>();
    bool seeded = false;
};

Shared& shared() {
    static Shared* instance = new Shared; // draws may happen during static destruction
    return *instance;
}

} // namespace

namespace Random {

long random() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.source->nextRandom();
}

uint32_t arc4random() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.source->nextArc4();
}

uint32_t arc4randomUniform(uint32_t bound) {
    if (bound < 2) return 0;
    // Values below 2^32 mod bound would make the low results more likely.
    uint32_t floor = uint32_t(-bound) % bound;
    for (;;) {
        uint32_t r = arc4random();
        if (r >= floor) return r % bound;
    }
}

double unit() {
    return double(random()) / 2147483648.0;
}

void seed(uint64_t value) {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = std::make_shared<SeededSource>(value);
    s.seeded = true;
}

void useDefault() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = std::make_shared<DefaultSource>();
    s.seeded = false;
}

void setSource(std::shared_ptr<RandomSource> source) {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source = source ? std::move(source) : std::make_shared<DefaultSource>();
    s.seeded = false;
}

bool isSeeded() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.seeded;
}

} // namespace Random
