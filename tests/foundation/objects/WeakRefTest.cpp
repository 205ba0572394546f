#include "foundation/objects/WeakRef.h"

#include <gtest/gtest.h>

namespace {
class Target : public Object {
  public:
    explicit Target(bool* seenByWeak, WeakRef<Target>* weak) : seen_(seenByWeak), weak_(weak) {}
    ~Target() override {
        // While its destructor runs, a weak reference to the object already reads as nothing.
        if (weak_) *seen_ = weak_->get() != nullptr;
    }

  private:
    bool* seen_;
    WeakRef<Target>* weak_;
};
} // namespace

TEST(WeakRefTest, ReadsTheObjectWhileItLivesAndNothingOnceItIsFreed) {
    bool seen = true;
    WeakRef<Target> weak;
    Ref<Target> target = makeRef<Target>(&seen, &weak);
    weak = target;
    EXPECT_EQ(weak.get(), target.get());
    EXPECT_EQ(target->retainCount(), 1u) << "not held";
    EXPECT_FALSE(weak.expired());
    {
        Ref<Target> locked = weak.lock();
        EXPECT_EQ(target->retainCount(), 2u);
    }
    target = nullptr;
    EXPECT_FALSE(seen);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(weak.lock());
}

TEST(WeakRefTest, CopiesShareTheFlagAndTheTableForgetsFreedObjects) {
    std::size_t before = WeakTable::watchedCount();
    WeakRef<Object> first, second;
    {
        Ref<Object> object = makeRef<Object>();
        first = object.get();
        second = first;
        EXPECT_EQ(WeakTable::watchedCount(), before + 1);
    }
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(WeakTable::watchedCount(), before);
    WeakRef<Object> empty;
    EXPECT_FALSE(empty.expired()) << "never set: not expired";
}

// The table keeps the entries of freed objects for the next watched ones: a weak reference to a
// freed object must read nothing however many objects are watched after it, and the new ones
// must read as alive.
TEST(WeakRefTest, KeptEntriesNeverReviveAFreedObject) {
    for (bool oldReferenceKept : {true, false}) {
        SCOPED_TRACE(oldReferenceKept ? "the old weak reference is still held" : "the old one was dropped");
        std::vector<WeakRef<Object>> gone;
        for (int i = 0; i < 8; ++i) {
            Ref<Object> object = makeRef<Object>();
            gone.emplace_back(object.get());
        }
        if (!oldReferenceKept) gone.clear();
        std::vector<Ref<Object>> alive;
        std::vector<WeakRef<Object>> watching;
        for (int i = 0; i < 8; ++i) {
            alive.push_back(makeRef<Object>());
            watching.emplace_back(alive.back().get());
        }
        for (const WeakRef<Object>& each : gone) {
            EXPECT_FALSE(each.get());
            EXPECT_TRUE(each.expired());
        }
        for (std::size_t i = 0; i < alive.size(); ++i) {
            EXPECT_EQ(watching[i].get(), alive[i].get());
            EXPECT_FALSE(watching[i].expired());
        }
    }
}
