/*
 * Checks that a weak reference follows an object without keeping it alive and reads as null once
 * the object is gone, even when a new object is made afterwards.
 */
#include "foundation/WeakRef.h"

#include <gtest/gtest.h>

namespace {

TEST(WeakRefTest, ReadsAsNoneOnceTheObjectIsGoneAndNeverHoldsIt) {
    auto object = makeRef<Object>();
    WeakRef<Object> weak(object.get());
    WeakRef<Object> second(object.get());
    EXPECT_EQ(weak.get(), object.get());
    EXPECT_EQ(object->retainCount(), 1u);
    {
        // Locking takes a real reference. It ends with this block; otherwise the object would
        // outlive the assignment below.
        Ref<Object> locked = weak.lock();
        EXPECT_EQ(object->retainCount(), 2u);
    }
    object = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_FALSE(second.lock());
    WeakRef<Object> empty;
    EXPECT_EQ(empty.get(), nullptr);
}

TEST(WeakRefTest, ANewObjectIsNotMistakenForAGoneOne) {
    WeakRef<Object> weak;
    {
        auto first = makeRef<Object>();
        weak = first.get();
    }
    // Whatever is made next, the reference stays empty.
    auto next = makeRef<Object>();
    EXPECT_EQ(weak.get(), nullptr);
    WeakRef<Object> fresh(next.get());
    EXPECT_EQ(fresh.get(), next.get());
}

} // namespace
