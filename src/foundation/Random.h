#pragma once
// The one source of every random draw of the process: the engine's and the game's `random()`
// (chance tests, ranges), the game's `arc4random()` picks and the Utils helpers all come here.
//
// By default `random()` gives the sequence of the C library's generator that was never seeded
// (the same at every launch, as the game expects) and `arc4random()` is unpredictable. `seed(n)`
// (the program's `--seed N`) makes both repeatable, identically on every machine: `random()` then
// gives the C library's sequence for `srandom(n)` and `arc4random()` a stream derived from n.
// Tests may inject their own source. Draws are serialised by a lock.
#include <cstdint>
#include <memory>

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // 0 .. 2^31 - 1, as random() answers.
    virtual long nextRandom() = 0;
    // Any 32-bit value, as arc4random() answers.
    virtual uint32_t nextArc4() = 0;
};

// The C library's additive feedback generator (the default "TYPE_3" state of random()), written
// out so that its sequence does not depend on the platform's library or on anybody else's draws.
class CLibraryRandom {
  public:
    explicit CLibraryRandom(uint32_t seed = 1) { seed_(seed); }
    long next();

  private:
    void seed_(uint32_t seed);
    int32_t state_[34];
    int front_ = 0;
};

namespace Random {
long random();
uint32_t arc4random();
// 0 .. bound - 1 without modulo bias; 0 for a bound of 0.
uint32_t arc4randomUniform(uint32_t bound);
// random() / 2^31: a chance in [0, 1).
double unit();

// Every draw repeatable from `seed`.
void seed(uint64_t seed);
// Back to the default: random() from the start of the unseeded sequence, arc4random() unpredictable.
void useDefault();
// Draws come from `source` until another source, a seed or the default replaces it.
void setSource(std::shared_ptr<RandomSource> source);
bool isSeeded();
} // namespace Random
