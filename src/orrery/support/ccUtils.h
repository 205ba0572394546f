#pragma once
#include <cstdint>
#include <string>

class Object;

// The smallest power of two >= n; a power of two answers itself and 0 answers 0.
uint32_t ccNextPowerOfTwo(uint32_t n);

// The class name of an object as descriptions print it; "(null)" for none.
std::string ccClassName(const Object* object);
// An address as the eight hexadecimal digits that descriptions print.
inline unsigned ccAddressBits(const void* address) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(address));
}

#include "foundation/objects/Ref.h"

// Hands an owned object (count from its creation) to the current autorelease pool and answers
// a handle to it: what a convenience constructor answers.
template <class T> Ref<T> ccAutoreleased(Ref<T> owned) {
    T* object = owned.detach();
    if (object) object->autorelease();
    return Ref<T>(object);
}
