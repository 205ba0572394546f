#pragma once
// A reference that does not hold its object and reads as nothing once the object is gone: for the
// fields that do "not hold" a target or delegate. The object model keeps no per-object field for
// it: a side table maps each watched object to a shared "alive" flag, which the object clears as
// its last release starts (before any destructor runs) and again when its base is destroyed.
//
//   WeakRef<Target> target_;                 // not held
//   target_ = someTarget;                    // starts watching
//   if (Target* t = target_.get()) t->fire(); // skipped once the target was freed
//   Ref<Target> keep = target_.lock();       // a strong handle while the call runs
//
// Main-thread objects only for reading (an object freed on another thread while the main thread
// reads the reference is not guarded); the table itself is thread-safe.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <memory>

namespace WeakTable {
// The flag of `object`, made on first request; shared by every weak reference to it.
std::shared_ptr<const bool> flagFor(const Object* object);
// Called by Object when it is about to go: clears its flag and forgets it.
void objectWillDie(const Object* object);
// How many objects are watched now (for tests of the table's own bookkeeping).
std::size_t watchedCount();
} // namespace WeakTable

template <class T> class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) { reset(object); }
    WeakRef(const Ref<T>& object) { reset(object.get()); }

    WeakRef& operator=(T* object) {
        reset(object);
        return *this;
    }
    WeakRef& operator=(const Ref<T>& object) {
        reset(object.get());
        return *this;
    }
    WeakRef& operator=(std::nullptr_t) {
        reset(nullptr);
        return *this;
    }

    void reset(T* object = nullptr) {
        object_ = object;
        alive_ = object ? WeakTable::flagFor(object) : nullptr;
    }

    // The object while it lives, else nothing.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    // A strong handle on the object while it lives (keeps it through a call that might free it).
    Ref<T> lock() const { return Ref<T>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    // Whether a target was set and has gone since (a set reference that now reads as nothing).
    bool expired() const { return alive_ && !*alive_; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
