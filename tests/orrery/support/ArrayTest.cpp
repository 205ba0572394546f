/*
 * Exercises the retaining object array: capacity growth, ownership, order after removals and
 * swaps, copying, archiving and the aborts on bad indices. Small reference-counted items serve as
 * elements, so the tests can compare identity by pointer and ownership by retain count. The
 * archive test passes elements through a coder, a file on disk and a second coder, and then
 * compares by value, since decoding makes new objects.
 */
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Dictionary.h"
#include "orrery/support/CCArray.h"
#include "platform/system/KeyedArchive.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Item : Object {};

// The returned vector holds one reference to each item, so retain counts in the tests start from
// 1.
std::vector<Ref<Item>> makeItems(int n) {
    std::vector<Ref<Item>> items;
    for (int i = 0; i < n; ++i)
        items.push_back(makeRef<Item>());
    return items;
}

// Collects raw pointers in array order. They take no reference, so comparing contents doesn't
// disturb the retain counts.
std::vector<Object*> contents(const CCArray& array) {
    return {array.begin(), array.end()};
}
} // namespace

TEST(CCArrayTest, CapacityStartsAtOneAndDoublesOnGrowth) {
    // A requested capacity of 0 is raised to 1, since doubling 0 would never make room.
    EXPECT_EQ(makeRef<CCArray>(0u)->capacity(), 1u);
    auto items = makeItems(5);
    Ref<CCArray> array = CCArray::create();
    EXPECT_EQ(array->capacity(), 2u);
    std::vector<uint32_t> capacities;
    for (auto& item : items) {
        array->addObject(item.get());
        capacities.push_back(array->capacity());
    }
    // Growth happens only when an add finds the array full: the third add takes 2 to 4, and the
    // fifth takes 4 to 8.
    EXPECT_EQ(capacities, (std::vector<uint32_t>{2, 2, 4, 4, 8}));
    array->removeAllObjects();
    EXPECT_EQ(array->capacity(), 8u) << "removing never shrinks";
    // Shrinks to the element count but not below 1, so a second call on the empty array changes
    // nothing.
    array->reduceMemoryFootprint();
    EXPECT_EQ(array->capacity(), 1u);
    array->reduceMemoryFootprint();
    EXPECT_EQ(array->capacity(), 1u);
}

TEST(CCArrayTest, HoldsEachElementUntilItLeaves) {
    auto items = makeItems(2);
    {
        Ref<CCArray> array = CCArray::create();
        array->addObject(items[0].get());
        array->addObject(items[0].get());
        array->addObject(items[1].get());
        // One reference from the vector and two from the array, since a duplicate is retained once
        // for each place it holds.
        EXPECT_EQ(items[0]->retainCount(), 3u);
        array->removeObject(items[0].get());
        EXPECT_EQ(items[0]->retainCount(), 2u);
        EXPECT_EQ(contents(*array), (std::vector<Object*>{items[0].get(), items[1].get()}))
            << "only the first occurrence goes";
    }
    // Destroying the array at the end of the block has released its remaining elements, leaving
    // the vector's reference alone.
    EXPECT_EQ(items[0]->retainCount(), 1u);
    EXPECT_EQ(items[1]->retainCount(), 1u);
}

TEST(CCArrayTest, RemovalsAndReordering) {
    auto items = makeItems(5);
    Ref<CCArray> array = CCArray::create();
    for (auto& item : items)
        array->addObject(item.get());
    Object* a = items[0].get();
    Object* b = items[1].get();
    Object* c = items[2].get();
    Object* d = items[3].get();
    Object* e = items[4].get();

    array->reverseObjects();
    EXPECT_EQ(contents(*array), (std::vector<Object*>{e, d, c, b, a}));
    array->reverseObjects();

    Ref<Item> absent = makeRef<Item>();
    // An exchange with an object that isn't in the array is ignored, leaving the order untouched.
    array->exchangeObject(a, absent.get());
    EXPECT_EQ(contents(*array), (std::vector<Object*>{a, b, c, d, e}));
    array->exchangeObject(a, e);
    EXPECT_EQ(contents(*array), (std::vector<Object*>{e, b, c, d, a}));

    // This trades order for speed: from e, b, c, d, a the last element moves into index 1.
    // removeObjectAtIndex below shifts the rest down and keeps their order.
    array->fastRemoveObject(b);
    EXPECT_EQ(contents(*array), (std::vector<Object*>{e, a, c, d})) << "the last element fills the gap";
    array->removeObjectAtIndex(0);
    EXPECT_EQ(contents(*array), (std::vector<Object*>{a, c, d}));
    // An index equal to the count is valid for insertion and appends.
    array->insertObject(e, array->count());
    EXPECT_EQ(contents(*array), (std::vector<Object*>{a, c, d, e}));
    EXPECT_EQ(array->indexOfObject(absent.get()), CCArrayNotFound);
    EXPECT_EQ(array->lastObject(), e);
    array->removeLastObject();
    EXPECT_EQ(array->lastObject(), d);

    Ref<CCArray> minus = CCArray::create();
    minus->addObject(c);
    // An element to subtract that the array lacks is passed over without stopping the removal of
    // the others.
    minus->addObject(absent.get());
    array->removeObjectsInArray(minus.get());
    EXPECT_EQ(contents(*array), (std::vector<Object*>{a, d}));
}

TEST(CCArrayTest, CopyAndPropertyListRoundTrip) {
    // Declared first, so it is destroyed last and drains after the local references are gone.
    AutoreleasePool pool;
    auto items = makeItems(3);
    Ref<CCArray> array = CCArray::create();
    for (auto& item : items)
        array->addObject(item.get());
    Ref<CCArray> copy = array->copy().cast<CCArray>();
    EXPECT_EQ(contents(*copy), contents(*array));
    // The copy is shallow: the vector, the array and the copy each hold one reference to the same
    // item. This has to be checked before the round trip below adds further holders.
    EXPECT_EQ(items[0]->retainCount(), 3u);
    Ref<CCArray> back = CCArray::arrayWithNSArray(array->getNSArray().get());
    EXPECT_EQ(contents(*back), contents(*array));
    EXPECT_NE(array->randomObject(), nullptr);
    EXPECT_EQ(CCArray::array()->randomObject(), nullptr);
    EXPECT_EQ(CCArray::array()->lastObject(), nullptr);
}

TEST(CCArrayTest, CodesItsElementsThroughTheKeyedArchive) {
    AutoreleasePool pool;
    TemporaryFolder folder;
    Ref<CCArray> array = CCArray::create();
    Ref<Dictionary> first = makeRef<Dictionary>();
    first->set("name", "first");
    Ref<Array> second = Array::create({1, "two"});
    array->addObject(first.get());
    array->addObject(second.get());

    KeyedCoder coder;
    array->encodeWithCoder(coder);
    const std::string path = folder.file("array.dat");
    ASSERT_TRUE(KeyedArchive::archiveRootObject(Value(coder.values()), path));

    Value stored = KeyedArchive::unarchiveObjectWithFile(path);
    ASSERT_NE(stored.dictionary(), nullptr);
    ASSERT_NE(stored.dictionary()->valueForKey("nsarray").array(), nullptr)
        << "the elements sit under \"nsarray\"";
    // The stored dictionary is wrapped in a new coder, the reverse of encodeWithCoder filling one
    // above.
    Ref<CCArray> back = CCArray::createWithCoder(KeyedCoder(Ref<Dictionary>(stored.dictionary())));
    ASSERT_EQ(back->count(), 2u);
    EXPECT_TRUE(back->objectAtIndex(0)->isEqual(first.get()));
    EXPECT_TRUE(back->objectAtIndex(1)->isEqual(second.get()));
    EXPECT_NE(back->objectAtIndex(0), first.get()) << "decoded from the file, not shared";

    // A coder with nothing, or something other than an array, under the key decodes as empty.
    LogCapture log;
    EXPECT_EQ(CCArray::createWithCoder(KeyedCoder())->count(), 0u);
    // A string under the expected key has the wrong type and must give an empty array, not a
    // failure.
    KeyedCoder wrong;
    wrong.encodeObject("not a list", "nsarray");
    EXPECT_EQ(CCArray::createWithCoder(wrong)->count(), 0u);
    EXPECT_TRUE(log.contains("no array under \"nsarray\""));
}

// A death test runs its statement in a child process, so the array here still holds one item for
// each check. The patterns are regular expressions, hence the escaped brackets. Index 2 is refused
// for insertion because only 0 and the count, 1, are allowed; in the exchange index 0 exists, so
// the second index is the bad one.
TEST(CCArrayDeathTest, IndexViolationsStopWithTheirMessages) {
    Ref<CCArray> array = CCArray::create();
    Ref<Item> item = makeRef<Item>();
    array->addObject(item.get());
    EXPECT_DEATH(array->insertObject(item.get(), 2), "Invalid index. Out of bounds");
    EXPECT_DEATH(array->objectAtIndex(3), "index out of range in objectAtIndex\\(1\\), index 3");
    EXPECT_DEATH(array->exchangeObjectAtIndex(0, 1), "\\(2\\) Invalid index. Out of bounds");
    EXPECT_DEATH(CCArray::create()->removeLastObject(), "no objects added");
}
