#pragma once
// Small numeric conveniences of the engine.
#include <cfloat>
#include <cstdlib>

#include "foundation/Random.h"

// Degrees to radians with the single-precision factor π/180, as the transforms use it.
#define CC_DEGREES_TO_RADIANS(angle) ((angle)*0.017453292f)
#define CC_RADIANS_TO_DEGREES(angle) ((angle)*57.29577951f)

// A random float in [-1, 1] and in [0, 1], from the process-wide random source.
#define CCRANDOM_MINUS1_1() ((Random::random() / (float)0x3fffffff) - 1.0f)
#define CCRANDOM_0_1() ((Random::random() / (float)0x7fffffff))

// The engine's time type: seconds in single precision.
using ccTime = float;
