#pragma once
// The plain growable array record under CCArray, also used directly by the engine's hot loops
// (children visit, scheduler and action-manager ticks): one contiguous block of object
// references. The array holds one reference to each element in use; lookups go by identity.
#include "foundation/objects/Object.h"

#include <cstdint>

struct ccArray {
    uint32_t count = 0;    // elements in use, at indices 0 to count - 1
    uint32_t capacity = 0; // slots allocated; never 0
    Object** objects = nullptr;
};

// The platform's not-found index.
inline constexpr uint32_t CCArrayNotFound = 0x7FFFFFFF;

// A new record with count 0 and capacity max(capacity, 1).
ccArray* ccArrayNew(uint32_t capacity);
// Drops every element's reference (last to first) and frees the record.
void ccArrayFree(ccArray* array);

void ccArrayDoubleCapacity(ccArray* array);
// Makes room for `extra` more elements, doubling as often as needed.
void ccArrayReserveExtra(ccArray* array, uint32_t extra);
// Capacity down to max(count, 1).
void ccArrayShrink(ccArray* array);

uint32_t ccArrayGetIndexOfObject(const ccArray* array, const Object* object);
bool ccArrayContainsObject(const ccArray* array, const Object* object);

// Holds the object and appends it; the caller has made room.
void ccArrayAppendObject(ccArray* array, Object* object);
// Makes room, holds the object and appends it.
void ccArrayAppendObjectWithResize(ccArray* array, Object* object);
void ccArrayAppendArray(ccArray* array, const ccArray* plus);
void ccArrayAppendArrayWithResize(ccArray* array, const ccArray* plus);
void ccArrayInsertObjectAtIndex(ccArray* array, Object* object, uint32_t index);
void ccArraySwapObjectsAtIndexes(ccArray* array, uint32_t first, uint32_t second);

// From the last element to the first: count - 1, then drop that element's reference.
void ccArrayRemoveAllObjects(ccArray* array);
// Drops the element and closes the gap, keeping the order.
void ccArrayRemoveObjectAtIndex(ccArray* array, uint32_t index);
// Drops the element and moves the last element into its slot.
void ccArrayFastRemoveObjectAtIndex(ccArray* array, uint32_t index);
void ccArrayFastRemoveObject(ccArray* array, const Object* object);
void ccArrayRemoveObject(ccArray* array, const Object* object);
void ccArrayRemoveArray(ccArray* array, const ccArray* minus);
