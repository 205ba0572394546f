#include "foundation/objects/Object.h"

#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Ref.h"
#include "foundation/objects/WeakRef.h"

#include <cstdio>
#include <typeinfo>

Object::~Object() {
    // Objects that end without a last release (on the stack, owned by a smart pointer).
    WeakTable::objectWillDie(this);
}

Object* Object::retain() {
    referenceCount_.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void Object::release() {
    if (referenceCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Weak references read as nothing before any destructor of the object runs.
        WeakTable::objectWillDie(this);
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::current()->add(this);
    return this;
}

unsigned Object::retainCount() const {
    return static_cast<unsigned>(referenceCount_.load(std::memory_order_relaxed));
}

Ref<Object> Object::copy() const {
    logLine(LogLevel::Warning, "%s does not support copying", typeid(*this).name());
    return nullptr;
}

std::string Object::description() const {
    char text[96];
    std::snprintf(text, sizeof text, "<%s: %p>", typeid(*this).name(), static_cast<const void*>(this));
    return text;
}

bool Object::setNumberForKey(const std::string& key, double) {
    logLine(LogLevel::Warning, "%s has no numeric property \"%s\"", typeid(*this).name(), key.c_str());
    return false;
}
