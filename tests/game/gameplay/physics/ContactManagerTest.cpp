/*
 * Follows contacts from Box2D's callbacks to the objects that hear of them. A physics step just
 * queues two records per contact, one for each side and linked as brothers; tickContacts() then
 * delivers them, calling the listening sides and marking the others as touching. The end of a
 * contact removes both records and is reported to the sides that had been delivered as touching.
 * The tests call the step and the delivery separately when they need to look in between, and
 * stage.step() when they need both done.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
// A player box resting on a lift box: the lift listens, the player does not.
struct PlayerOnLift : PhysicsStage {
    PlayerOnLift() {
        lift = BoxObject::make(physics.world(), b2_staticBody, b2Vec2(0, 0), b2Vec2(2, 0.5f), 0,
                               PhysicsObject::kCategoryWorld, true);
        // Placed 0.01 into the lift, so that the very first step begins the contact.
        player = BoxObject::make(physics.world(), b2_dynamicBody, b2Vec2(0, 0.99f), b2Vec2(0.5f, 0.5f), 1,
                                 PhysicsObject::kCategoryPlayer, false);
    }
    Ref<BoxObject> lift;
    Ref<BoxObject> player;
};
} // namespace

TEST(ContactManagerTest, OneContactQueuesTwoRecordsAndOnlyTheListeningSideHearsIt) {
    PlayerOnLift stage;
    // Steps the physics without the delivery, so the records can be seen while still waiting.
    stage.physics.step(Box2DAdapter::kTimeStep);
    ASSERT_EQ(stage.contacts->contacts().size(), 2u);
    RealB2Contact* first = stage.contacts->contacts()[0].get();
    RealB2Contact* second = stage.contacts->contacts()[1].get();
    EXPECT_EQ(first->brotherContact(), second);
    EXPECT_EQ(second->brotherContact(), first);
    EXPECT_TRUE(first->requireInversion());
    EXPECT_FALSE(second->requireInversion());
    EXPECT_FALSE(first->isTouching()) << "nothing is delivered inside the step";
    EXPECT_TRUE(stage.lift->added.empty());

    stage.contacts->tickContacts();
    ASSERT_EQ(stage.lift->added.size(), 1u);
    RealB2Contact* liftSide = stage.lift->added[0];
    EXPECT_EQ(liftSide->object(), stage.lift.get());
    EXPECT_EQ(liftSide->targetObj(), stage.player.get());
    EXPECT_EQ(liftSide->targetFixture()->GetBody(), stage.player->body());
    EXPECT_TRUE(stage.player->added.empty()) << "the player does not listen";
    // The player's record is reached through its brother, since the player was not called and has
    // no entry in added.
    RealB2Contact* playerSide = liftSide->brotherContact();
    ASSERT_TRUE(playerSide);
    EXPECT_TRUE(playerSide->isTouching()) << "marked touching without a call";

    // The contact is still there, so a second delivery shows that touching records are not
    // announced again.
    stage.contacts->tickContacts();
    EXPECT_EQ(stage.lift->added.size(), 1u) << "delivered once per contact";
}

TEST(ContactManagerTest, DestroyingATouchingBodyEndsItsContactsAtOnce) {
    PlayerOnLift stage;
    stage.step();
    ASSERT_EQ(stage.lift->added.size(), 1u);
    // Destroying the body makes Box2D end its contacts at once, so no further step or delivery is
    // needed before the checks.
    stage.lift->cleanup();
    EXPECT_EQ(stage.lift->removed.size(), 1u) << "told during the destruction";
    EXPECT_EQ(stage.player->removed.size(), 1u) << "a side delivered as touching is told, listening or not";
    EXPECT_TRUE(stage.contacts->contacts().empty());
    ASSERT_TRUE(stage.lift->objectContacts());
    EXPECT_TRUE(stage.lift->objectContacts()->empty());
}

TEST(ContactManagerTest, AContactThatBeginsAndEndsWithinAStepDeliversNothing) {
    PlayerOnLift stage;
    stage.physics.step(Box2DAdapter::kTimeStep);
    ASSERT_EQ(stage.contacts->contacts().size(), 2u);
    // The end arrives before any delivery, as when touching is lost later in the same step.
    b2Contact* contact = stage.contacts->contacts()[0]->contact();
    stage.contacts->endContact(contact);
    EXPECT_TRUE(stage.contacts->contacts().empty());
    stage.contacts->tickContacts();
    EXPECT_TRUE(stage.lift->added.empty());
    // Neither side was told of a beginning, so neither may be told of an end.
    EXPECT_TRUE(stage.lift->removed.empty());
    EXPECT_TRUE(stage.player->removed.empty());
}

TEST(ContactManagerTest, EndForAContactThatIsNotQueuedChangesNothingAndClearingTellsNobody) {
    PlayerOnLift stage;
    stage.step();
    ASSERT_EQ(stage.contacts->contacts().size(), 2u);
    // The stage's address serves purely as a value that no record holds. It does not point to a
    // contact, so it may be compared but not read.
    stage.contacts->endContact(reinterpret_cast<b2Contact*>(&stage));
    EXPECT_EQ(stage.contacts->contacts().size(), 2u);
    // Unlike the end of a contact, clearing drops records already delivered as touching without a
    // call to either side.
    stage.contacts->clearAllContacts();
    EXPECT_TRUE(stage.contacts->contacts().empty());
    EXPECT_TRUE(stage.lift->removed.empty());
    EXPECT_TRUE(stage.player->removed.empty());
}

TEST(ContactManagerTest, AHandlerMayDestroyABodyDuringDeliveryWithoutBreakingTheWalk) {
    PhysicsStage stage;
    b2World* world = stage.physics.world();
    Ref<BoxObject> floor = BoxObject::make(world, b2_staticBody, b2Vec2(0, 0), b2Vec2(10, 0.5f), 0,
                                           PhysicsObject::kCategoryWorld, true);
    Ref<BoxObject> a = BoxObject::make(world, b2_dynamicBody, b2Vec2(-3, 0.99f), b2Vec2(0.5f, 0.5f), 1,
                                       PhysicsObject::kCategoryPlayer, true);
    Ref<BoxObject> b = BoxObject::make(world, b2_dynamicBody, b2Vec2(3, 0.99f), b2Vec2(0.5f, 0.5f), 1,
                                       PhysicsObject::kCategoryPlayer, true);
    // The first delivery destroys the other box, whose records are still ahead in the walk.
    floor->onAdd = [&](RealB2Contact* record) {
        // The test does not rely on which box is delivered first: the handler destroys whichever
        // one the record is not about.
        BoxObject* other = record->targetObj() == a.get() ? b.get() : a.get();
        // The check keeps a box from being destroyed twice, should the handler be called again.
        if (other->body()) other->cleanup();
    };
    stage.step();
    EXPECT_EQ(floor->added.size(), 1u) << "the destroyed box's record is skipped";
    EXPECT_TRUE(floor->removed.empty()) << "a record never delivered as touching tells nobody";
    // Comparing the two null checks for inequality holds when exactly one of the bodies is gone.
    EXPECT_NE(a->body() == nullptr, b->body() == nullptr) << "exactly one box was destroyed";
    // The destroyed box's records must be gone after the walk, and those that remain must still
    // have their contact.
    for (const Ref<RealB2Contact>& record : stage.contacts->contacts())
        EXPECT_TRUE(record->contact());
}
