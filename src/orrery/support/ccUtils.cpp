/*
 * Rounds sizes up to powers of two and gives readable class names for descriptions.
 */
#include "orrery/support/ccUtils.h"

#include "foundation/objects/Object.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

uint32_t ccNextPowerOfTwo(uint32_t n) {
    // Subtracting first keeps exact powers unchanged, and the shifts fill every lower bit: 100
    // becomes 99, then 127, then 128.
    uint32_t m = n - 1;
    m |= m >> 1;
    m |= m >> 2;
    m |= m >> 4;
    m |= m >> 8;
    m |= m >> 16;
    return m + 1;
}

std::string ccClassName(const Object* object) {
    if (!object) return "(null)";
    const char* mangled = typeid(*object).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : mangled;
    // The demangled name is malloc memory owned here, so it is copied into result before being
    // freed; free accepts null.
    std::free(name);
    return result;
}
