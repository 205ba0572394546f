/*
 * Describes the animation store by its address and the number of entries it holds.
 */
#include "orrery/sprites/CCAnimationCache.h"

#include "foundation/Text.h"

std::string CCAnimationCache::description() const {
    return Text::format("<%s = %08X | num of animations =  %i>", "CCAnimationCache",
                        unsigned(reinterpret_cast<uintptr_t>(this)), int(animations_.size()));
}
