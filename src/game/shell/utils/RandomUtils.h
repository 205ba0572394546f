#pragma once
// The toolbox's random draws, all in this one place.

namespace pello::Utils {

// min + arc4random() mod (max - min); max must be above min.
int randomIntBetween(int min, int max);
// An index drawn with the weights' odds; 0 without weights.
int randomizeWeightVector(const float* weights, int count);
// A value between min and max from the process-wide random() (Random: unseeded unless --seed).
float randomBetweenMin(float min, float max);

} // namespace pello::Utils
