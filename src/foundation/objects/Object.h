#pragma once
// The root of every reference-counted class. Counting follows the classic retain/release model:
// an object starts with a count of 1 owned by its creator; autorelease hands one release to the
// current AutoreleasePool, which the run loop drains at the end of each event.
#include <atomic>
#include <cstddef>
#include <string>

template <class T> class Ref;

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual Object* retain();
    virtual void release();
    Object* autorelease();
    virtual unsigned retainCount() const;

    // Copying: a new object with the same settings (count 1, owned by the caller). Classes that
    // cannot be copied answer nothing.
    virtual Ref<Object> copy() const;

    virtual bool isEqual(const Object* other) const { return this == other; }
    virtual std::size_t hash() const { return reinterpret_cast<std::size_t>(this); }
    virtual std::string description() const;

    // Setting a numeric property by name (key-value coding for the few places data names a
    // property). Answers false when the class has no such property.
    virtual bool setNumberForKey(const std::string& key, double value);

  private:
    std::atomic<int> referenceCount_{1};
};

// Whether `object` is a `T` (or derived from it).
template <class T> bool isKindOf(const Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}
