/*
 * Checks when reference-counted objects die: at the drain of an autorelease pool, on leaving a
 * container, or not at all for a game singleton. Objects report their death by raising a counter
 * in the test, so each expectation compares deaths with the holders that remain. The later tests
 * cover the lenient number readers of a dictionary and the reuse of a posted table.
 */
#include "foundation/objects/Array.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"

#include <gtest/gtest.h>

namespace {
struct Tracked : Object {
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    // The counter belongs to the test and is reached by a plain pointer, so it has to outlive
    // every object that counts into it.
    ~Tracked() override { ++*deaths_; }
    static Ref<Tracked> create(int* deaths) { return makeAutoreleased<Tracked>(deaths); }
    int* deaths_;
};
} // namespace

TEST(ObjectTest, ConvenienceObjectsDieWhenTheirEventEndsUnlessHeld) {
    int deaths = 0;
    Ref<Tracked> held;
    {
        AutoreleasePool event;
        Tracked::create(&deaths);
        held = Tracked::create(&deaths);
        EXPECT_EQ(held->retainCount(), 2u); // the holder and the pending release
    }
    // The first object had only its pending release and died with the pool; the second lost that
    // release but still has held.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(held->retainCount(), 1u);
    held = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(ObjectTest, ContainersHoldTheirObjects) {
    int deaths = 0;
    auto array = Array::create();
    {
        AutoreleasePool event;
        array->add(Value(Ref<Object>(Tracked::create(&deaths))));
    }
    EXPECT_EQ(deaths, 0);
    array->removeAll();
    EXPECT_EQ(deaths, 1);
}

namespace {
struct GameThing : GameSingleton<GameThing> {};
} // namespace

TEST(ObjectTest, GameSingletonCountNeverChangesAndSecondAllocationYieldsNothing) {
    GameThing* thing = GameThing::sharedInstance();
    unsigned before = thing->retainCount();
    thing->retain();
    thing->release();
    // One release more than there were retains: an ordinary count would end one lower.
    thing->release();
    EXPECT_EQ(thing->retainCount(), before);
    EXPECT_EQ(GameThing::allocate(), nullptr);
    EXPECT_EQ(GameThing::sharedInstance(), thing);
}

namespace {
struct EngineThing : Object, EngineSingleton<EngineThing> {};
} // namespace

TEST(ObjectDeathTest, SecondEngineSingletonStops) {
    EngineThing::sharedInstance();
    // The statement runs in a child process, so the abort leaves this process with its one
    // instance, which the purge below then removes.
    EXPECT_DEATH({ new EngineThing(); }, "Attempted to allocate a second instance of a singleton.");
    EngineThing::purgeSharedInstance();
    EXPECT_FALSE(EngineThing::hasInstance());
}

TEST(ValueTest, LenientReaders) {
    auto d = Dictionary::create({{"real", 2.9}, {"negative", -2.9}, {"text", "42"}, {"flag", true}});
    EXPECT_EQ(d->intForKey("real"), 2);
    // Reals are cut toward zero: -2.9 reads as -2, where rounding down would give -3.
    EXPECT_EQ(d->intForKey("negative"), -2);
    EXPECT_EQ(d->intForKey("text"), 42);
    EXPECT_EQ(d->intForKey("missing", -1), -1);
    EXPECT_FLOAT_EQ(d->floatForKey("missing", 0.5f), 0.5f);
    EXPECT_TRUE(d->boolForKey("flag"));
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"real", "negative", "text", "flag"}));
}

namespace {
// Autoreleases a successor as it dies: the drain must release what its releases add.
struct Chained : Object {
    Chained(int* deaths, int successors) : deaths_(deaths), successors_(successors) {}
    ~Chained() override {
        ++*deaths_;
        // The successor enters the pool while that pool is being drained, and it carries one
        // successor fewer, so the chain ends at zero.
        if (successors_ > 0) makeAutoreleased<Chained>(deaths_, successors_ - 1);
    }
    int* deaths_;
    int successors_;
};
} // namespace

TEST(ObjectTest, EveryDrainReleasesAllItsObjectsAndThoseTheirReleasesAdd) {
    AutoreleasePool event;
    // The counter is declared after the pool and so goes away first. That is fine only because
    // each round drains the pool and leaves nothing pending.
    int deaths = 0;
    // Rounds of different sizes: the pool's lists change turns and sizes between drains.
    const struct {
        int objects;
        int successors;
    } rounds[] = {{1, 0}, {40, 2}, {3, 5}, {100, 0}, {0, 0}, {7, 1}};
    for (const auto& round : rounds) {
        deaths = 0;
        for (int i = 0; i < round.objects; ++i)
            makeAutoreleased<Chained>(&deaths, round.successors);
        event.drain();
        // Every object brings its whole chain with it: 40 objects with 2 successors each make 40 *
        // 3 = 120 deaths in a single drain.
        EXPECT_EQ(deaths, round.objects * (round.successors + 1)) << round.objects << " objects";
        EXPECT_EQ(event.size(), 0u);
    }
}

// A posted table is filled again in place only while nothing else holds it: an observer that kept
// the last one keeps it as it was posted.
TEST(ValueTest, ARefilledTableIsNewOnlyWhenSomebodyKeptTheLastOne) {
    Ref<Dictionary> kept;
    Dictionary* first = Dictionary::refill(kept, {{"value", Value(1)}});
    first->set("added by an observer", Value(true));
    Dictionary* again = Dictionary::refill(kept, {{"value", Value(2)}});
    EXPECT_EQ(again, first) << "nobody else held it: the same table, filled again";
    EXPECT_EQ(again->count(), 1u) << "what an observer added goes";
    EXPECT_EQ(again->integerForKey("value"), 2);

    // A second holder of the same table, so the next refill has to put a new one into kept.
    Ref<Dictionary> observer = kept;
    Dictionary* fresh = Dictionary::refill(kept, {{"value", Value(3)}});
    EXPECT_NE(fresh, observer.get());
    EXPECT_EQ(observer->integerForKey("value"), 2) << "the kept table stays as it was posted";
    EXPECT_EQ(fresh->integerForKey("value"), 3);
}
