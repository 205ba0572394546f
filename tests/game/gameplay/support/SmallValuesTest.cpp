/*
 * Checks small gameplay helpers by themselves, without a run: a pair of objects, a colour, a named
 * array and an action that takes a node out of its parent. The tests share no state; each builds
 * its objects, calls the helper directly and reads the outcome back through its getters. Pair
 * equality and the removal action get the closest look, since both have cases that turn on a
 * missing member or parent.
 */
#include "game/gameplay/support/NSColor.h"
#include "game/gameplay/support/NamedMutableArray.h"
#include "game/gameplay/support/Pair.h"
#include "game/gameplay/support/RemoveFromParentAction.h"

#include "foundation/objects/AutoreleasePool.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/nodes/CCNode.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
// A new dictionary comes from every call, so text("a") twice gives two objects with equal content
// and different addresses. That lets the pair tests tell comparison by content from comparison by
// pointer.
Ref<Object> text(const char* s) {
    return Ref<Object>(Dictionary::create({{"t", Value(s)}}).get());
}
} // namespace

TEST(PairTest, EqualityComparesMembersAndANilMemberEqualsNothing) {
    AutoreleasePool pool;
    Ref<Object> a1 = text("a"), a2 = text("a"), b = text("b");
    Ref<Pair> p = Pair::pairWithFirst(a1.get(), b.get());
    Ref<Pair> q = Pair::pairWithFirst(a2.get(), text("b").get());
    EXPECT_TRUE(p->isEqual(q.get()));
    EXPECT_FALSE(p->isEqual(Pair::pairWithFirst(b.get(), b.get()).get()));
    EXPECT_FALSE(p->isEqual(a1.get())) << "another class";
    EXPECT_FALSE(p->isEqual(nullptr));
    Ref<Pair> hollow = Pair::pairWithFirst(nullptr, b.get());
    EXPECT_FALSE(hollow->isEqual(hollow.get())) << "not even itself";
    EXPECT_FALSE(p->isEqual(hollow.get()));
    EXPECT_FALSE(hollow->isEqual(p.get()));
    EXPECT_FALSE(Pair::pair()->isEqual(Pair::pair().get()));
}

TEST(PairTest, ACopyHoldsTheVerySameMembers) {
    AutoreleasePool pool;
    Ref<Object> a = text("a"), b = text("b");
    Ref<Pair> p = Pair::pairWithFirst(a.get(), b.get());
    Ref<Pair> copy = p->copy().cast<Pair>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->first(), a.get());
    EXPECT_EQ(copy->second(), b.get());
    // Three holders make three counts: the local reference, p and the copy. Had the copy
    // duplicated its members, this would read 2.
    EXPECT_EQ(a->retainCount(), 3u) << "held by us and both pairs";
}

TEST(NSColorTest, ComponentsOutsideTheUnitRangeAreKeptAndSurviveTheDictionaryForm) {
    AutoreleasePool pool;
    // Clamping to 0..1 would turn these into 1, 0, 0.5 and 1, so red, green and alpha would each
    // show it.
    Ref<NSColor> color = NSColor::colorWithCalibratedRed(1.5f, -0.25f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(color->redComponent(), 1.5f);
    EXPECT_FLOAT_EQ(color->greenComponent(), -0.25f);
    Ref<NSColor> back =
        NSColor::colorFromDictionaryRepresentation(NSColor::dictionaryRepresentation(color.get()).get());
    EXPECT_FLOAT_EQ(back->blueComponent(), 0.5f);
    EXPECT_FLOAT_EQ(back->alphaComponent(), 2.0f);
}

TEST(NamedMutableArrayTest, StartsEmptyWithoutNameAndDescribesItself) {
    Ref<NamedMutableArray> named = makeRef<NamedMutableArray>();
    EXPECT_EQ(named->array()->count(), 0u);
    EXPECT_EQ(named->name(), "");
    named->setName("towers");
    // A result of 0 from rfind with start 0 means the text begins with this prefix; what follows
    // the "<" is left unchecked.
    EXPECT_EQ(named->description().rfind("NamedMutableArray - 'towers' - <", 0), 0u);
}

TEST(RemoveFromParentActionTest, RemovesTheNodeAndWithoutCleanupKeepsItsOtherActions) {
    AutoreleasePool pool;
    Ref<CCNode> parent = makeRef<CCNode>(), child = makeRef<CCNode>();
    parent->addChild(child.get());
    child->runAction(CCMoveBy::actionWithDuration(1, CGPointMake(10, 0)));
    Ref<RemoveFromParentAction> keep = RemoveFromParentAction::actionWithCleanup(false);
    keep->startWithTarget(child.get());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->numberOfRunningActions(), 1u) << "the move goes on once the node is added elsewhere";

    Ref<CCNode> orphan = makeRef<CCNode>();
    RemoveFromParentAction::action()->startWithTarget(orphan.get()); // no parent: nothing happens
    EXPECT_EQ(orphan->parent(), nullptr);

    // The move kept from the first removal is still counted here, so the 0 below can come only
    // from the clean-up.
    parent->addChild(child.get());
    RemoveFromParentAction::action()->startWithTarget(child.get());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->numberOfRunningActions(), 0u) << "clean-up stops the node's actions";
    Ref<RemoveFromParentAction> copy = keep->copy().cast<RemoveFromParentAction>();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->cleanup());
}
