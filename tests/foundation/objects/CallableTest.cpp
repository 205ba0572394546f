/*
 * Exercises three ways of reaching code through data: an invocation that keeps a target, a
 * function and its arguments; a selector wrapping a float callback; and a registry that builds
 * objects from class names. The registry test registers its two classes itself before asking for
 * them by name. It captures the log to see that a refused name is reported.
 */
#include "foundation/objects/Callable.h"
#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
struct Counter : Object {
    int total = 0;
};
struct SpecialCounter : Counter {};
} // namespace

TEST(InvocationTest, HoldsItsTargetAndArgumentsAndKeepsTheResult) {
    auto target = makeRef<Counter>();
    // Only argument 0 is given here. The function also reads argument 1 through at(), which throws
    // when the index is missing, so setArgument has to come before invoke.
    auto invocation = Invocation::create(target.get(), "add:to:",
                                         [](Object* t, const std::vector<Value>& args) {
                                             auto* counter = static_cast<Counter*>(t);
                                             counter->total += args.at(0).intValue() + args.at(1).intValue();
                                             return Value(counter->total);
                                         },
                                         {Value(2)});
    EXPECT_EQ(target->retainCount(), 2u);
    invocation->setArgument(1, Value(5));
    Counter* raw = target.get();
    target = nullptr; // the invocation alone keeps it alive
    EXPECT_EQ(invocation->invoke(), Value(7));
    // The total lives in the target, not in the invocation: 2 + 5 gives 7, and the second call
    // adds 7 more to reach 14.
    EXPECT_EQ(invocation->invoke(), Value(14));
    EXPECT_EQ(invocation->result(), Value(14));
    EXPECT_EQ(invocation->target(), raw);
    EXPECT_EQ(invocation->name(), "add:to:");
}

TEST(SelectorTest, EmptySelectorDoesNothing) {
    FloatSelector empty;
    EXPECT_FALSE(empty);
    empty(1.0f);
    float seen = 0;
    FloatSelector bound(nullptr, "update:", [&](float dt) { seen = dt; });
    bound(0.5f);
    EXPECT_EQ(seen, 0.5f);
    EXPECT_EQ(bound.name, "update:");
}

TEST(ClassRegistryTest, CreatesByNameTestsKindsAndRefusesUnknownNames) {
    registerClassNamed<Counter>("Counter");
    registerClassNamed<SpecialCounter>("SpecialCounter");
    Ref<Counter> special = createInstanceOf<Counter>("SpecialCounter");
    ASSERT_TRUE(special);
    EXPECT_EQ(special->retainCount(), 1u);
    EXPECT_TRUE(ClassRegistry::shared().isKindOf(special.get(), "Counter"));
    EXPECT_TRUE(ClassRegistry::shared().isKindOf(special.get(), "SpecialCounter"));
    // The temporary Ref lives until the end of the full expression, so the raw pointer stays valid
    // during the call.
    EXPECT_FALSE(ClassRegistry::shared().isKindOf(makeRef<Counter>().get(), "SpecialCounter"));
    EXPECT_FALSE(ClassRegistry::shared().isKindOf(special.get(), "NoSuchClass"));
    LogCapture log;
    EXPECT_FALSE(ClassRegistry::shared().create("NoSuchClass"));
    EXPECT_TRUE(log.contains("NoSuchClass"));
}
