#pragma once
// The engine's ordered collection of objects: a reference-counted wrapper over a ccArray that it
// owns. It holds every element it contains. Iteration hands out the element block directly.
#include "foundation/objects/Array.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccCArray.h"
#include "platform/system/KeyedArchive.h"

#include <cstdint>

class CCArray : public Object {
  public:
    // Convenience constructors: released when the current event ends unless held.
    static Ref<CCArray> array();
    static Ref<CCArray> arrayWithCapacity(uint32_t capacity);
    static Ref<CCArray> arrayWithArray(const CCArray* other);
    // From a property-list array: its object values, in order (other values are skipped).
    static Ref<CCArray> arrayWithNSArray(const Array* list);

    // Plain construction (count 1, owned by the caller): the initialisers.
    static Ref<CCArray> create(uint32_t capacity = 2);
    static Ref<CCArray> createWithArray(const CCArray* other);
    static Ref<CCArray> createWithNSArray(const Array* list);
    // From a coder: the platform array under "nsarray", as createWithNSArray (nothing there, or
    // something else, gives an empty array).
    static Ref<CCArray> createWithCoder(const KeyedCoder& coder);

    explicit CCArray(uint32_t capacity = 2);
    ~CCArray() override;

    uint32_t count() const { return data->count; }
    uint32_t capacity() const { return data->capacity; }

    uint32_t indexOfObject(const Object* object) const;
    bool containsObject(const Object* object) const;
    Object* objectAtIndex(uint32_t index) const;
    // The element at index as a T (the caller knows what the array holds).
    template <class T> T* at(uint32_t index) const { return static_cast<T*>(objectAtIndex(index)); }
    Object* lastObject() const;
    Object* randomObject() const;
    // A new property-list array (released when the current event ends) holding the elements.
    Ref<Array> getNSArray() const;
    // Encodes getNSArray under "nsarray".
    void encodeWithCoder(KeyedCoder& coder) const;

    void addObject(Object* object);
    void addObjectsFromArray(const CCArray* other);
    void addObjectsFromNSArray(const Array* list);
    void insertObject(Object* object, uint32_t index);

    void removeObject(const Object* object);
    void removeObjectAtIndex(uint32_t index);
    void fastRemoveObject(const Object* object);
    void fastRemoveObjectAtIndex(uint32_t index);
    void removeObjectsInArray(const CCArray* other);
    void removeLastObject();
    void removeAllObjects();

    void exchangeObject(const Object* a, const Object* b);
    void exchangeObjectAtIndex(uint32_t first, uint32_t second);
    void reverseObjects();
    void reduceMemoryFootprint();

    // Calls the operation on every element in index order; the count is read again after each
    // call. Every element must be a T.
    template <class T> void makeObjectsPerformSelector(void (T::*operation)()) {
        for (uint32_t i = 0; i < data->count; ++i)
            (static_cast<T*>(data->objects[i])->*operation)();
    }
    template <class T, class A> void makeObjectsPerformSelector(void (T::*operation)(A), A argument) {
        for (uint32_t i = 0; i < data->count; ++i)
            (static_cast<T*>(data->objects[i])->*operation)(argument);
    }

    // Fast enumeration: the element block itself. Do not add or remove while iterating.
    Object* const* begin() const { return data->objects; }
    Object* const* end() const { return data->objects + data->count; }

    Ref<Object> copy() const override;
    std::string description() const override;

    ccArray* data;
};
