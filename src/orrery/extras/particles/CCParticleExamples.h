/*
 * Declares one emitter class per entry of a single list, so that a preset's name and default
 * particle count are written in one place. The list macro applies whatever macro it is given to
 * each entry: here that produces the class declarations, and the implementation expands the same
 * list again for the method bodies.
 */
#pragma once
// Eleven ready-made quad emitters with fixed parameters, all drawing "fire.png". Each is made
// with its own particle count by init(), or with another count by initWithTotalParticles().
#include "orrery/extras/particles/CCParticleSystemQuad.h"

// Kept defined after this header, unlike the declaring macro, because the implementation needs it
// too. The second value is the pool size that init() allocates, and for most presets it also sets
// the emission rate, so raising it makes the effect denser.
#define PELLO_PARTICLE_PRESETS(X)                                                                            \
    X(CCParticleFireworks, 1500)                                                                             \
    X(CCParticleFire, 250)                                                                                   \
    X(CCParticleSun, 350)                                                                                    \
    X(CCParticleGalaxy, 200)                                                                                 \
    X(CCParticleFlower, 250)                                                                                 \
    X(CCParticleMeteor, 150)                                                                                 \
    X(CCParticleSpiral, 500)                                                                                 \
    X(CCParticleExplosion, 700)                                                                              \
    X(CCParticleSmoke, 200)                                                                                  \
    X(CCParticleSnow, 700)                                                                                   \
    X(CCParticleRain, 1000)

// Overriding both initialisers means that either route applies the preset's values; init() only
// supplies kDefaultCount.
#define PELLO_DECLARE_PARTICLE_PRESET(Name, count)                                                           \
    class Name : public CCParticleSystemQuad {                                                               \
      public:                                                                                                \
        static constexpr uint32_t kDefaultCount = count;                                                     \
        /* Released when the current event ends; none when the pool cannot be made. */                       \
        static Ref<Name> node();                                                                             \
        bool init() override;                                                                                \
        bool initWithTotalParticles(uint32_t numberOfParticles) override;                                    \
    };
// Expands to eleven separate classes, each a direct subclass of CCParticleSystemQuad.
PELLO_PARTICLE_PRESETS(PELLO_DECLARE_PARTICLE_PRESET)
#undef PELLO_DECLARE_PARTICLE_PRESET
