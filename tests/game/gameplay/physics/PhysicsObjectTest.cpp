/*
 * Checks how PhysicsObject keeps a node and its Box2D body in agreement: angles and positions,
 * filter and material, mass, enabling, teardown and memory reuse. Tests that need a body declare a
 * PhysicsStage first and put BoxObjects in its world, so the references to the boxes are released
 * before the world goes. Tests of the contact list, the bounds and the delegate use a bare object
 * without a body, where the node side can be checked alone.
 */
#include "PhysicsTestSupport.h"

#include "foundation/objects/RecycledStorage.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace pello;

TEST(PhysicsObjectTest, RotationAndBodyAngleConvertBothWays) {
    // Node rotation is in degrees and grows clockwise, the body angle is in radians and grows
    // anticlockwise, so both conversions flip the sign: 90 degrees become -pi/2, and pi/2 becomes
    // -90.
    EXPECT_NEAR(PhysicsObject::angleFromRotation(90), -M_PI / 2, 1e-6);
    EXPECT_NEAR(PhysicsObject::rotationFromAngle(float(M_PI / 2)), -90, 1e-4);

    PhysicsStage stage;
    Ref<BoxObject> box = BoxObject::make(stage.physics.world(), b2_staticBody, b2Vec2(0, 0), b2Vec2(1, 1), 0,
                                         PhysicsObject::kCategoryWorld, false);
    // One call places both sides. One metre is 48 * physicsScale pixels, so at a physicsScale of 1
    // an x of 96 puts the body at 2 m.
    box->setEditorPosition(CGPointMake(96, 48), 90);
    EXPECT_NEAR(box->body()->GetAngle(), -M_PI / 2, 1e-6);
    EXPECT_NEAR(box->body()->GetPosition().x, 96 / physicsScale / 48, 1e-5);
    // The body is moved behind the node's back. The node shows the new place only after
    // updateSpriteTransformation copies it over, the opposite direction from setEditorPosition.
    Box2DAdapter::setTransform(box->body(), b2Vec2(1, 2), float(M_PI / 2));
    box->updateSpriteTransformation();
    EXPECT_NEAR(box->rotation(), -90, 1e-4);
    EXPECT_NEAR(box->position().x, 48 * physicsScale, 1e-4);
    EXPECT_NEAR(box->position().y, 96 * physicsScale, 1e-4);
}

TEST(PhysicsObjectTest, FilterCategoriesAndMaterialReachEveryFixture) {
    PhysicsStage stage;
    Ref<BoxObject> tower = BoxObject::make(stage.physics.world(), b2_staticBody, b2Vec2(0, 0), b2Vec2(1, 1),
                                           0, PhysicsObject::kCategoryWorld, true);
    Ref<BoxObject> player = BoxObject::make(stage.physics.world(), b2_dynamicBody, b2Vec2(0, 5), b2Vec2(1, 1),
                                            1, PhysicsObject::kCategoryPlayer, false);
    // Group 0 leaves the decision to Box2D's category and mask test, and a mask of 0xFFFF accepts
    // every category. The world category is bit value 2 and the player's is 4.
    const b2Filter& towerFilter = tower->body()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(towerFilter.categoryBits, 2);
    EXPECT_EQ(towerFilter.maskBits, 0xFFFF);
    EXPECT_EQ(towerFilter.groupIndex, 0);
    EXPECT_EQ(player->body()->GetFixtureList()->GetFilterData().categoryBits, 4);

    player->setFriction(0.7f);
    player->setRestitution(0.25f);
    player->setDensity(3);
    EXPECT_FLOAT_EQ(player->body()->GetFixtureList()->GetFriction(), 0.7f);
    EXPECT_FLOAT_EQ(player->body()->GetFixtureList()->GetRestitution(), 0.25f);
    // The box has half sides of 1 m, so its area is 4 square metres and density 3 gives 12 kg.
    // Box2D keeps the old mass when only a fixture's density changes, so the setter has to reset
    // the mass data too.
    EXPECT_FLOAT_EQ(player->body()->GetMass(), 3 * 4.0f) << "mass reset after the density";

    Ref<PhysicsObject> bodiless = PhysicsObject::create();
    bodiless->setDensity(5);
    EXPECT_FLOAT_EQ(bodiless->density(), 5) << "without a body the value is only stored";
}

TEST(PhysicsObjectTest, AZeroDensityDynamicBodyFallsAfterEveryMassReset) {
    PhysicsStage stage;
    Ref<BoxObject> box = BoxObject::make(stage.physics.world(), b2_dynamicBody, b2Vec2(0, 10), b2Vec2(1, 1),
                                         0, PhysicsObject::kCategoryWorld, false);
    box->setDensity(0); // resets the mass: Box2D alone would leave the body massless
    // A mass of 1 stands in for the missing one. Gravity moves a body in Box2D only if it has
    // mass, so a dynamic body with mass 0 would hang in the air.
    EXPECT_FLOAT_EQ(box->body()->GetMass(), 1.0f);
    // Each type change makes Box2D compute the mass again from the fixtures, which yields 0 at
    // this density. Going through static and back shows that the adapter puts the mass of 1 back
    // after that as well.
    Box2DAdapter::setType(box->body(), b2_staticBody);
    Box2DAdapter::setType(box->body(), b2_dynamicBody);
    EXPECT_FLOAT_EQ(box->body()->GetMass(), 1.0f);
    for (int i = 0; i < 30; ++i)
        stage.step();
    // From a height of 10 m, a fall of more than 1 m proves that gravity acts on the body.
    EXPECT_LT(box->body()->GetPosition().y, 9.0f);
}

TEST(PhysicsObjectTest, ContactListKeepsDeliveryOrderAndIgnoresUnknownRecords) {
    Ref<PhysicsObject> object = PhysicsObject::create();
    object->processContacts(); // never received a contact: nothing happens
    // The list does not exist until the first contact arrives, so callers must expect a null
    // pointer here.
    EXPECT_FALSE(object->objectContacts());
    Ref<RealB2Contact> a = RealB2Contact::create(), b = RealB2Contact::create(),
                       stranger = RealB2Contact::create();
    object->addContact(a.get());
    object->addContact(b.get());
    // A record that was never added matches no entry, so both others stay.
    object->removeContact(stranger.get());
    ASSERT_EQ(object->objectContacts()->size(), 2u);
    object->removeContact(a.get());
    ASSERT_EQ(object->objectContacts()->size(), 1u);
    // Removing the first entry moves the later one down to index 0 and keeps the order of arrival.
    EXPECT_EQ((*object->objectContacts())[0].get(), b.get());
}

TEST(PhysicsObjectTest, BoundsFollowAnchorAndSize) {
    Ref<PhysicsObject> object = PhysicsObject::create();
    object->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    object->setContentSize(CGSizeMake(40, 20));
    object->setPosition(CGPointMake(100, 50));
    // With the anchor in the middle, half the size lies on each side of the position: 100 - 20 =
    // 80 and 100 + 20 = 120 across, 50 + 10 = 60 and 50 - 10 = 40 in height, with y growing
    // upwards.
    EXPECT_FLOAT_EQ(object->getLeftBound(), 80);
    EXPECT_FLOAT_EQ(object->getRightBound(), 120);
    EXPECT_FLOAT_EQ(object->getUpBound(), 60);
    EXPECT_FLOAT_EQ(object->getDownBound(), 40);
}

TEST(PhysicsObjectTest, InvisibleObjectsTakePartInNoCollisionAndTeardownFollowsTheWorldTest) {
    PhysicsStage stage;
    Ref<BoxObject> tower = BoxObject::make(stage.physics.world(), b2_staticBody, b2Vec2(0, 0), b2Vec2(1, 1),
                                           0, PhysicsObject::kCategoryWorld, true);
    tower->setVisible(false);
    // Hiding disables the whole body, which takes its fixtures out of the collision search without
    // destroying them, so showing it again needs no rebuilding.
    EXPECT_FALSE(tower->body()->IsEnabled());
    tower->setVisible(true);
    EXPECT_TRUE(tower->body()->IsEnabled());

    b2Body* body = tower->body();
    // Only the object's own world pointer is cleared. The body still lives in the stage's world,
    // which is why it can be compared and counted below.
    tower->setWorld(nullptr);
    tower->cleanup();
    EXPECT_EQ(tower->body(), body) << "cleanup without a world leaves the body alone";
    tower->prepareDeletion();
    EXPECT_FALSE(tower->body()) << "prepareDeletion does not test the world";
    // The count shows that the body was really destroyed in its world, and not merely forgotten by
    // the object.
    EXPECT_EQ(stage.physics.world()->GetBodyCount(), 0);
}

TEST(PhysicsObjectTest, TheDelegateIsNotHeldAndReadsAsNothingOnceGone) {
    Ref<PhysicsObject> object = PhysicsObject::create();
    {
        Ref<Object> creator = makeRef<Object>();
        object->setDelegate(creator.get());
        EXPECT_EQ(object->delegate(), creator.get());
        // The count is still 1 after setDelegate, so the creator can die at the end of this block.
        // A strong reference would keep it alive, and two objects that point at each other would
        // never be freed.
        EXPECT_EQ(creator->retainCount(), 1u);
    }
    EXPECT_EQ(object->delegate(), nullptr);
}

// The list keeps its first contacts in place and moves to the heap past them: on either side of
// that limit it must keep the delivery order, and a removed record must not stay held (a record
// still held is never reused by the contact queue).
TEST(PhysicsObjectTest, ContactListKeepsOrderAndLetsRemovedRecordsGoInPlaceAndOnTheHeap) {
    struct Case {
        std::size_t added;
        std::vector<std::size_t> removed;
    };
    // The cases stay below the limit, sit on it and cross it. The fourth goes one past it and
    // removes the first and last records, which brings the size back under the limit. Indices up
    // to 3 need kInPlace to be at least 4.
    const Case cases[] = {
        {2, {0}},
        {ContactList::kInPlace, {1, 3}},
        {ContactList::kInPlace, {0, 1, 2, 3}},
        {ContactList::kInPlace + 1, {0, ContactList::kInPlace}},
        {ContactList::kInPlace + 3, {2, 5}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.added << " added");
        Ref<PhysicsObject> object = PhysicsObject::create();
        // This vector holds one reference to each record, which gives the counts below a fixed
        // base.
        std::vector<Ref<RealB2Contact>> records;
        for (std::size_t i = 0; i < each.added; ++i) {
            records.push_back(RealB2Contact::create());
            object->addContact(records.back().get());
        }
        for (std::size_t index : each.removed)
            object->removeContact(records[index].get());
        std::vector<RealB2Contact*> expected;
        for (std::size_t i = 0; i < each.added; ++i) {
            bool removed = std::find(each.removed.begin(), each.removed.end(), i) != each.removed.end();
            if (!removed) expected.push_back(records[i].get());
            // A count of 1 is the vector's reference alone, 2 is the vector's and the list's. A
            // removed record that still showed 2 would have been left behind in a slot of the
            // list.
            EXPECT_EQ(records[i]->retainCount(), removed ? 1u : 2u) << "record " << i;
        }
        const ContactList* list = object->objectContacts();
        ASSERT_TRUE(list);
        std::vector<RealB2Contact*> seen;
        for (std::size_t i = 0; i < list->size(); ++i)
            seen.push_back((*list)[i].get());
        EXPECT_EQ(seen, expected);
        // Added again after the removals: at the end, as a new contact is.
        object->addContact(records[0].get());
        // The list pointer fetched before the call is used again, so adding must not replace the
        // list object. In the second and fifth cases record 0 was never removed, and adding it
        // once more must still leave it last.
        EXPECT_EQ((*list)[list->size() - 1].get(), records[0].get());
    }
}

// A piece that leaves gives its memory to the next piece of its class, never its identity: what
// watched the old one sees it gone, and the new one starts with nothing of the old one's.
TEST(PhysicsObjectTest, ARecycledPieceIsANewObject) {
    PhysicsStage stage;
    Ref<BoxObject> old = BoxObject::make(stage.physics.world(), b2_dynamicBody, b2Vec2(0, 0), b2Vec2(1, 1), 1,
                                         PhysicsObject::kCategoryWorld, true);
    old->setRestitution(0.75f);
    // The piece is its own delegate. This works only because delegates are not held: a strong
    // reference would form a cycle, and the release below would free nothing.
    old->setDelegate(old.get());
    WeakRef<BoxObject> watcher(old.get());
    const std::size_t spareBefore = RecycledStorage::spareBlocks(sizeof(BoxObject));
    stage.physics.world()->DestroyBody(old->body());
    // The body was destroyed directly through the world, so the object's pointer to it must be
    // cleared before the object itself goes.
    old->setBody(nullptr);
    old = nullptr;
    EXPECT_FALSE(watcher.get());
    // Where recycling is off the block counts mean nothing, so only the checks on identity and
    // state apply.
    if (RecycledStorage::recycles()) {
        EXPECT_EQ(RecycledStorage::spareBlocks(sizeof(BoxObject)), spareBefore + 1)
            << "the block went back under the object's own size, not its base's";
    }

    Ref<BoxObject> next = makeRef<BoxObject>();
    if (RecycledStorage::recycles()) {
        // The new piece took a spare block, which brings the count back to where it started.
        EXPECT_EQ(RecycledStorage::spareBlocks(sizeof(BoxObject)), spareBefore);
    }
    EXPECT_FALSE(watcher.get()) << "a weak reference to the freed piece does not reach the new one";
    EXPECT_FALSE(next->body());
    EXPECT_FALSE(next->delegate());
    // The reference value comes from another new piece, made while this one is alive and so in
    // different memory. The 0.75 set on the old piece must not show through.
    EXPECT_EQ(next->restitution(), makeRef<BoxObject>()->restitution());
}
