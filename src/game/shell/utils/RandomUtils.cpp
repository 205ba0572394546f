/*
 * Integer draws take the remainder of arc4random(), while weighted and float draws scale random()
 * by 2^-31 to a factor from 0 to 1.
 */
#include "game/shell/utils/RandomUtils.h"

#include "foundation/Random.h"

#include "game/shell/utils/GeometryUtils.h"

#include <cstdint>
#include <cstdlib>

namespace pello {

int Utils::randomIntBetween(int min, int max) {
    // Subtracting as unsigned avoids signed overflow. max itself is not drawn: 3 and 7 give 3 to
    // 6.
    uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    if (span == 0) return min;
    return min + static_cast<int>(Random::arc4random() % span);
}

int Utils::randomizeWeightVector(const float* weights, int count) {
    if (!weights || count <= 0) return 0;
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weights[i];
    // With weights 1 and 3, a factor of 0.5 gives r = 2; the running sums 1 and 4 pick index 1.
    float r = static_cast<float>(Random::random()) * 0x1p-31f * sum;
    float running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (running >= r) return i;
    }
    return count - 1;
}

float Utils::randomBetweenMin(float min, float max) {
    float factor = static_cast<float>(Random::random()) * 0x1p-31f;
    return Utils::lerp(min, max, factor);
}

} // namespace pello
