/*
 * Gives the physics tests a small world to run in. PhysicsStage owns the adapter and a contact
 * queue listening to its world, and each step moves the world before it delivers contacts.
 * BoxObject builds its body in that world and keeps only plain pointers to both, so the stage must
 * outlive the boxes.
 */
#pragma once
// A box-shaped physics object in a world of our adapter, recording the contact hooks it gets.
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/ContactManager.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/physics/RealB2Contact.h"

#include <functional>
#include <vector>

namespace pello {

class BoxObject : public PhysicsObject {
  public:
    static Ref<BoxObject> make(b2World* world, b2BodyType type, b2Vec2 centre, b2Vec2 halfSize, float density,
                               uint16 category, bool listens) {
        Ref<BoxObject> object = makeRef<BoxObject>();
        object->listens = listens;
        object->setWorld(world);
        b2BodyDef definition;
        definition.type = type;
        definition.position = centre;
        b2Body* body = world->CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(halfSize.x, halfSize.y);
        b2FixtureDef fixture;
        // Box2D clones the shape when it makes a fixture, so a local one is enough.
        fixture.shape = &box;
        fixture.density = density;
        Box2DAdapter::createFixture(body, fixture);
        object->setBody(body);
        // The filter goes onto fixtures that exist, so this follows both createFixture and
        // setBody.
        object->setCategory(category, PhysicsObject::kMaskAll);
        return object;
    }
    bool isListenningToContacts() const override { return listens; }
    void addContact(RealB2Contact* contact) override {
        added.push_back(contact);
        PhysicsObject::addContact(contact);
        // The hook runs after the base class has handled the contact, so a test sees the updated
        // list.
        if (onAdd) onAdd(contact);
    }
    void removeContact(RealB2Contact* contact) override {
        removed.push_back(contact);
        PhysicsObject::removeContact(contact);
    }

    bool listens = false;
    // These pointers are not retained. Use them to compare identity and order only.
    std::vector<RealB2Contact*> added;
    std::vector<RealB2Contact*> removed;
    std::function<void(RealB2Contact*)> onAdd;
};

// A world with gravity, our adapter and a contact queue installed.
struct PhysicsStage {
    PhysicsStage() : physics(b2Vec2(0, -30)), contacts(ContactManager::create()) {
        physics.world()->SetContactListener(contacts->listener());
    }
    ~PhysicsStage() {
        contacts->clearAllContacts();
        // Members die in reverse order, the queue before the world, so the world must let go of
        // the listener first.
        physics.world()->SetContactListener(nullptr);
    }
    void step() {
        physics.step(Box2DAdapter::kTimeStep);
        contacts->tickContacts();
    }
    Box2DAdapter physics;
    Ref<ContactManager> contacts;
};

} // namespace pello
