#pragma once
// A delegate that is not held: the stand-ins' delegates are interfaces, so the reference watches
// the object behind the interface and reads as nothing once it is gone. A delegate that is not an
// Object cannot be watched; its owner must outlive what it delegates for.
#include "foundation/objects/WeakRef.h"

#include <memory>

template <class T> class WeakDelegate {
  public:
    WeakDelegate() = default;
    WeakDelegate(T* delegate) { reset(delegate); }

    void reset(T* delegate = nullptr) {
        delegate_ = delegate;
        const Object* object = dynamic_cast<const Object*>(delegate);
        alive_ = object ? WeakTable::flagFor(object) : nullptr;
    }
    T* get() const { return alive_ && !*alive_ ? nullptr : delegate_; }
    // Keeps the object behind the delegate alive through a call that might free it.
    Ref<Object> lock() const { return Ref<Object>(dynamic_cast<Object*>(get())); }

  private:
    T* delegate_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
