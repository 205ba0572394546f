#include "foundation/WeakRef.h"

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
