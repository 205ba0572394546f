#pragma once
// A reference that does not hold its object and reads as none once the object is gone: for
// objects that must not keep their target or delegate alive (a message box and the screen that
// showed it). Main thread only, as the object model is.
#include "foundation/Ref.h"

#include <memory>

namespace WeakReferences {
// The liveness flag shared by every weak reference to the object (made on first request).
std::shared_ptr<bool> flagFor(const Object* object);
// Called as an object is destroyed: its flag, when it has one, becomes false.
void objectDestroyed(const Object* object);
} // namespace WeakReferences

template <class T> class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); }
    WeakRef& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        object_ = object;
        alive_ = object ? WeakReferences::flagFor(object) : nullptr;
    }
    // The object while it lives, else none.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    // A strong handle for the duration of a call, so the object survives what the call does.
    Ref<T> lock() const { return Ref<T>(get()); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};
