/*
 * Checks how body types are changed through the adapter, using boxes on a static floor. A change
 * asked for while the world is locked is queued and carried out once the step is over; outside a
 * step it takes effect at once. Asking for the type a body already has must leave its contacts
 * alone, because a real change ends them.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace pello;

TEST(Box2DAdapterTest, ATypeChangeAskedForInsideAContactCallbackWaitsForTheStepsEnd) {
    PhysicsStage stage;
    b2World* world = stage.physics.world();
    Ref<BoxObject> floor = BoxObject::make(world, b2_staticBody, b2Vec2(0, 0), b2Vec2(5, 0.5f), 0,
                                           PhysicsObject::kCategoryWorld, true);
    Ref<BoxObject> box = BoxObject::make(world, b2_dynamicBody, b2Vec2(0, 1.2f), b2Vec2(0.5f, 0.5f), 1,
                                         PhysicsObject::kCategoryPlayer, false);
    // A listener that asks for the change from inside Box2D's callback (the world is locked).
    struct Asker : b2ContactListener {
        ContactManager* queue;
        b2Body* target;
        bool asked = false;
        bool lockedWhenAsked = false;
        void BeginContact(b2Contact* c) override {
            // Passed on first, so that the contact manager still gets its records while this
            // listener takes its place.
            queue->listener()->BeginContact(c);
            lockedWhenAsked = target->GetWorld()->IsLocked();
            // Box2D does not allow a body's type to change while the world is locked, so the
            // adapter has to put this off.
            Box2DAdapter::setType(target, b2_staticBody);
            asked = true;
        }
        void EndContact(b2Contact* c) override { queue->listener()->EndContact(c); }
    } asker;
    asker.queue = stage.contacts.get();
    asker.target = box->body();
    world->SetContactListener(&asker);
    // The box starts 0.2 above the floor and needs several steps to fall. The limit of 60 ends the
    // loop if it does not land.
    for (int i = 0; i < 60 && !asker.asked; ++i)
        stage.physics.step(Box2DAdapter::kTimeStep);
    ASSERT_TRUE(asker.asked);
    EXPECT_TRUE(asker.lockedWhenAsked);
    EXPECT_EQ(box->body()->GetType(), b2_staticBody) << "applied right after the step";
    EXPECT_EQ(stage.physics.pendingCount(), 0u);
    // asker is destroyed before the boxes and the stage, so the world must not be left pointing to
    // it.
    world->SetContactListener(stage.contacts->listener());
}

TEST(Box2DAdapterTest, ATypeIsSetOnlyWhenItReallyChanges) {
    PhysicsStage stage;
    Ref<BoxObject> floor = BoxObject::make(stage.physics.world(), b2_staticBody, b2Vec2(0, 0),
                                           b2Vec2(5, 0.5f), 0, PhysicsObject::kCategoryWorld, true);
    // The box's underside is at 0.49 and the floor's top at 0.5, so they touch from the first
    // step.
    Ref<BoxObject> box = BoxObject::make(stage.physics.world(), b2_dynamicBody, b2Vec2(0, 0.99f),
                                         b2Vec2(0.5f, 0.5f), 1, PhysicsObject::kCategoryPlayer, false);
    stage.step();
    ASSERT_EQ(floor->added.size(), 1u);
    // Setting the same type again must not end the touching contact.
    Box2DAdapter::setType(box->body(), b2_dynamicBody);
    EXPECT_TRUE(floor->removed.empty());
    Box2DAdapter::setType(box->body(), b2_kinematicBody);
    EXPECT_EQ(floor->removed.size(), 1u) << "a real change ends the body's contacts";
}
