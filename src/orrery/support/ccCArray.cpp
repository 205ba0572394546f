/*
 * Implements a growable array of retained object pointers as free functions over a plain record.
 * Adding retains and removing releases, so the count of elements in use and the references held
 * move together. The plain append functions write without checking room, while the resizing ones
 * reserve first and then call them. Removal by object looks up the index and passes it to the
 * matching removal by index.
 */
#include "orrery/support/ccCArray.h"

#include "foundation/Assert.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kCArraySource = "libs/Orrery/Support/ccCArray";
}

ccArray* ccArrayNew(uint32_t capacity) {
    // Doubling a capacity of 0 would stay 0 and ccArrayReserveExtra would loop forever, so one
    // slot is the minimum.
    if (capacity == 0) capacity = 1;
    auto* array = new ccArray;
    array->count = 0;
    array->capacity = capacity;
    array->objects = static_cast<Object**>(std::malloc(capacity * sizeof(Object*)));
    PELLO_ASSERT(array->objects != nullptr, kCArraySource, "ccArrayNew failed. Not enough memory");
    return array;
}

void ccArrayFree(ccArray* array) {
    if (!array) return;
    // The elements are released while the block still exists, since the release loop reads them
    // from it. The block came from malloc and the record from new, hence the two ways of freeing.
    ccArrayRemoveAllObjects(array);
    std::free(array->objects);
    delete array;
}

void ccArrayDoubleCapacity(ccArray* array) {
    uint32_t capacity = array->capacity * 2;
    auto* grown = static_cast<Object**>(std::realloc(array->objects, capacity * sizeof(Object*)));
    PELLO_ASSERT(grown != nullptr, kCArraySource, "ccArrayDoubleCapacity failed. Not enough memory");
    array->objects = grown;
    array->capacity = capacity;
}

void ccArrayReserveExtra(ccArray* array, uint32_t extra) {
    // With count 4, capacity 4 and extra 7, the capacity goes to 8 and then 16. Growing may move
    // the block, so pointers into objects do not survive this call.
    while (array->capacity < array->count + extra)
        ccArrayDoubleCapacity(array);
}

void ccArrayShrink(ccArray* array) {
    if (array->capacity <= array->count) return;
    // An empty array with one slot is already at the minimum, though the test above lets it
    // through.
    if (array->count == 0 && array->capacity == 1) return;
    uint32_t capacity = std::max<uint32_t>(array->count, 1);
    auto* shrunk = static_cast<Object**>(std::realloc(array->objects, capacity * sizeof(Object*)));
    PELLO_ASSERT(shrunk != nullptr, kCArraySource, "could not reallocate the memory");
    array->objects = shrunk;
    array->capacity = capacity;
}

uint32_t ccArrayGetIndexOfObject(const ccArray* array, const Object* object) {
    // Compares pointers without touching the objects, and finds the first of several equal
    // entries.
    for (uint32_t i = 0; i < array->count; ++i)
        if (array->objects[i] == object) return i;
    return CCArrayNotFound;
}

bool ccArrayContainsObject(const ccArray* array, const Object* object) {
    return ccArrayGetIndexOfObject(array, object) != CCArrayNotFound;
}

void ccArrayAppendObject(ccArray* array, Object* object) {
    object->retain();
    array->objects[array->count++] = object;
}

void ccArrayAppendObjectWithResize(ccArray* array, Object* object) {
    ccArrayReserveExtra(array, 1);
    ccArrayAppendObject(array, object);
}

void ccArrayAppendArray(ccArray* array, const ccArray* plus) {
    for (uint32_t i = 0; i < plus->count; ++i)
        ccArrayAppendObject(array, plus->objects[i]);
}

void ccArrayAppendArrayWithResize(ccArray* array, const ccArray* plus) {
    ccArrayReserveExtra(array, plus->count);
    ccArrayAppendArray(array, plus);
}

void ccArrayInsertObjectAtIndex(ccArray* array, Object* object, uint32_t index) {
    PELLO_ASSERT(index <= array->count, kCArraySource, "Invalid index. Out of bounds");
    ccArrayReserveExtra(array, 1);
    // Taken before count changes: inserting at index 1 of 3 elements moves 2 pointers up, and
    // inserting at count moves none and appends.
    uint32_t remaining = array->count - index;
    if (remaining > 0)
        std::memmove(array->objects + index + 1, array->objects + index, remaining * sizeof(Object*));
    object->retain();
    array->objects[index] = object;
    array->count++;
}

void ccArraySwapObjectsAtIndexes(ccArray* array, uint32_t first, uint32_t second) {
    PELLO_ASSERT(first < array->count, kCArraySource, "(1) Invalid index. Out of bounds");
    PELLO_ASSERT(second < array->count, kCArraySource, "(2) Invalid index. Out of bounds");
    // Both objects stay in the array, so no reference count changes.
    std::swap(array->objects[first], array->objects[second]);
}

void ccArrayRemoveAllObjects(ccArray* array) {
    while (array->count > 0) {
        // The count drops before the release, so a destructor that looks at the array no longer
        // finds the object being destroyed.
        array->count--;
        array->objects[array->count]->release();
    }
}

void ccArrayRemoveObjectAtIndex(ccArray* array, uint32_t index) {
    Object* object = array->objects[index];
    array->count--;
    uint32_t remaining = array->count - index;
    if (remaining > 0)
        std::memmove(array->objects + index, array->objects + index + 1, remaining * sizeof(Object*));
    // Released after the gap is closed, so that a destructor reaching back into the array sees it
    // consistent.
    object->release();
}

void ccArrayFastRemoveObjectAtIndex(ccArray* array, uint32_t index) {
    Object* object = array->objects[index];
    // Removing index 1 from A, B, C, D leaves A, D, C. For the last element the copy below is onto
    // itself, and the release still comes after the array is consistent.
    uint32_t last = --array->count;
    array->objects[index] = array->objects[last];
    object->release();
}

void ccArrayFastRemoveObject(ccArray* array, const Object* object) {
    uint32_t index = ccArrayGetIndexOfObject(array, object);
    if (index != CCArrayNotFound) ccArrayFastRemoveObjectAtIndex(array, index);
}

void ccArrayRemoveObject(ccArray* array, const Object* object) {
    uint32_t index = ccArrayGetIndexOfObject(array, object);
    // An absent object is ignored, and of duplicates just the first goes.
    if (index != CCArrayNotFound) ccArrayRemoveObjectAtIndex(array, index);
}

void ccArrayRemoveArray(ccArray* array, const ccArray* minus) {
    // Each entry of minus takes out at most one occurrence: A, A, B minus A leaves A, B.
    for (uint32_t i = 0; i < minus->count; ++i)
        ccArrayRemoveObject(array, minus->objects[i]);
}
