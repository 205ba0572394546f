/*
 * Wraps the ccArray functions in an object that holds an ordered, growing list of object pointers.
 * Most methods pass the shared data block straight to those functions, and the rest add handling
 * of null arguments, conversion to and from Array, and coding. The create functions return a
 * reference the caller owns, and the array functions give the same kind of result for release when
 * the current event ends.
 */
#include "orrery/support/CCArray.h"

#include "foundation/Random.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/support/ccUtils.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace {
constexpr const char* kCCArraySource = "libs/Orrery/Support/CCArray";
constexpr const char* kCodingKey = "nsarray";

// Counts only the values that hold an object, by the same test addObjectsFromNSArray uses to pick
// what it appends. The two must stay alike, because this count decides how much room is reserved.
// A null list counts as 0.
uint32_t objectCount(const Array* list) {
    uint32_t count = 0;
    if (list)
        for (const Value& value : *list)
            if (value.object()) ++count;
    return count;
}
} // namespace

Ref<CCArray> CCArray::array() {
    return makeAutoreleased<CCArray>(2u);
}
Ref<CCArray> CCArray::arrayWithCapacity(uint32_t capacity) {
    return makeAutoreleased<CCArray>(capacity);
}
Ref<CCArray> CCArray::arrayWithArray(const CCArray* other) {
    return ccAutoreleased(createWithArray(other));
}
Ref<CCArray> CCArray::arrayWithNSArray(const Array* list) {
    return ccAutoreleased(createWithNSArray(list));
}

Ref<CCArray> CCArray::create(uint32_t capacity) {
    return makeRef<CCArray>(capacity);
}
// A null source gives an empty array with room for one object.
Ref<CCArray> CCArray::createWithArray(const CCArray* other) {
    Ref<CCArray> array = makeRef<CCArray>(other ? other->count() : 1u);
    array->addObjectsFromArray(other);
    return array;
}
Ref<CCArray> CCArray::createWithNSArray(const Array* list) {
    Ref<CCArray> array = makeRef<CCArray>(objectCount(list));
    array->addObjectsFromNSArray(list);
    return array;
}

// An absent key quietly gives an empty array; a value of another type gives one too, but with a
// warning. In both cases list.array() is null, which createWithNSArray accepts.
Ref<CCArray> CCArray::createWithCoder(const KeyedCoder& coder) {
    const Value& list = coder.decodeObjectForKey(kCodingKey);
    if (!list.isNil() && !list.array())
        logLine(LogLevel::Warning, "CCArray: the coder holds no array under \"%s\"; decoded as empty",
                kCodingKey);
    return createWithNSArray(list.array());
}

CCArray::CCArray(uint32_t capacity) : data(ccArrayNew(capacity)) {}

CCArray::~CCArray() {
    ccArrayFree(data);
}

uint32_t CCArray::indexOfObject(const Object* object) const {
    return ccArrayGetIndexOfObject(data, object);
}

bool CCArray::containsObject(const Object* object) const {
    return ccArrayContainsObject(data, object);
}

Object* CCArray::objectAtIndex(uint32_t index) const {
    if (index >= data->count) {
        char message[96];
        std::snprintf(message, sizeof message, "index out of range in objectAtIndex(%d), index %i",
                      static_cast<int>(data->count), static_cast<int>(index));
        assertionFailure(kCCArraySource, message);
    }
    return data->objects[index];
}

Object* CCArray::lastObject() const {
    return data->count ? data->objects[data->count - 1] : nullptr;
}

// Scales a random number to an index: with 4 objects, 2^30 gives r = 0.5 and index 2. The largest
// value, 2^31 - 1, becomes 2^31 as a float, so r is 1 and index 4 is pulled back to 3. An empty
// array gives null.
Object* CCArray::randomObject() const {
    if (data->count == 0) return nullptr;
    // In single precision random() * 2^-31 rounds to 1 for the largest values: keep the index
    // below the count.
    float r = static_cast<float>(Random::random()) * (1.0f / 2147483648.0f);
    auto index = static_cast<uint32_t>(static_cast<float>(data->count) * r);
    if (index >= data->count) index = data->count - 1;
    return data->objects[index];
}

// Builds a separate list in the same order; adding to or removing from it does not change this
// array.
Ref<Array> CCArray::getNSArray() const {
    Ref<Array> list = makeAutoreleased<Array>();
    for (uint32_t i = 0; i < data->count; ++i)
        list->add(Value(data->objects[i]));
    return list;
}

// Stores a plain list under the key that createWithCoder reads, so the key must stay the same on
// both sides.
void CCArray::encodeWithCoder(KeyedCoder& coder) const {
    coder.encodeObject(Value(getNSArray()), kCodingKey);
}

void CCArray::addObject(Object* object) {
    ccArrayAppendObjectWithResize(data, object);
}

void CCArray::addObjectsFromArray(const CCArray* other) {
    if (other) ccArrayAppendArrayWithResize(data, other->data);
}

void CCArray::addObjectsFromNSArray(const Array* list) {
    if (!list) return;
    // Room for all objects is reserved once, up front, because the loop appends with the function
    // that does not resize. Values without an object are skipped.
    ccArrayReserveExtra(data, objectCount(list));
    for (const Value& value : *list)
        if (Object* object = value.object()) ccArrayAppendObject(data, object);
}

void CCArray::insertObject(Object* object, uint32_t index) {
    ccArrayInsertObjectAtIndex(data, object, index);
}

void CCArray::removeObject(const Object* object) {
    ccArrayRemoveObject(data, object);
}

void CCArray::removeObjectAtIndex(uint32_t index) {
    ccArrayRemoveObjectAtIndex(data, index);
}

void CCArray::fastRemoveObject(const Object* object) {
    ccArrayFastRemoveObject(data, object);
}

void CCArray::fastRemoveObjectAtIndex(uint32_t index) {
    ccArrayFastRemoveObjectAtIndex(data, index);
}

// A null argument removes nothing.
void CCArray::removeObjectsInArray(const CCArray* other) {
    if (other) ccArrayRemoveArray(data, other->data);
}

// Needs at least one object: with a count of 0 the unsigned index would wrap around.
void CCArray::removeLastObject() {
    PELLO_ASSERT(data->count > 0, kCCArraySource, "no objects added");
    Object* last = data->objects[data->count - 1];
    // The count drops before the release, since releasing may destroy the object and run code that
    // looks at this array; by then the object is no longer part of it.
    data->count--;
    last->release();
}

void CCArray::removeAllObjects() {
    ccArrayRemoveAllObjects(data);
}

// Does nothing unless both objects are found.
void CCArray::exchangeObject(const Object* a, const Object* b) {
    uint32_t first = indexOfObject(a);
    uint32_t second = indexOfObject(b);
    if (first == CCArrayNotFound || second == CCArrayNotFound) return;
    ccArraySwapObjectsAtIndexes(data, first, second);
}

void CCArray::exchangeObjectAtIndex(uint32_t first, uint32_t second) {
    ccArraySwapObjectsAtIndexes(data, first, second);
}

void CCArray::reverseObjects() {
    if (data->count < 2) return;
    // Swaps pairs from the ends inwards and leaves a middle object in place: with 5 objects half
    // is 2, so 0 and 4, then 1 and 3 change places.
    uint32_t half = data->count / 2;
    for (uint32_t i = 0; i < half; ++i)
        ccArraySwapObjectsAtIndexes(data, i, data->count - 1 - i);
}

void CCArray::reduceMemoryFootprint() {
    ccArrayShrink(data);
}

// The copy is shallow: it has its own list, but its entries are the same objects.
Ref<Object> CCArray::copy() const {
    Ref<CCArray> copy = makeRef<CCArray>(data->count);
    copy->addObjectsFromArray(this);
    return copy;
}

// Asks each object for its own description, so nested arrays are written out in full.
std::string CCArray::description() const {
    std::string text = "(\n";
    for (uint32_t i = 0; i < data->count; ++i)
        text += data->objects[i]->description() + ",\n";
    return text + ")";
}
