#pragma once
// The strong, intrusive handle: a field or container that holds an object is a Ref<T>.
#include "foundation/objects/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Retains: the usual way to hold an object someone else made.
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& other) noexcept : object_(other.detach()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(const Ref& other) {
        reset(other.object_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    Ref& operator=(T* object) {
        reset(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset(nullptr);
        return *this;
    }

    // Takes over a count that the caller already owns (a fresh object), without retaining.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }
    // Gives up ownership of the count without releasing it.
    T* detach() { return std::exchange(object_, nullptr); }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(object_, object);
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

    template <class U> Ref<U> cast() const { return Ref<U>(dynamic_cast<U*>(object_)); }

  private:
    T* object_ = nullptr;
};

template <class T, class U> bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <class T> bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}

// A new object owned by the returned handle (count 1): plain two-step construction.
template <class T, class... Args> Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A new object released when the current event ends unless somebody holds it: what the
// convenience constructors answer.
template <class T, class... Args> Ref<T> makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return Ref<T>(object);
}

template <class T> struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<T*>()(ref.get()); }
};
