/*
 * Wraps a Box2D world so that body changes asked for at a forbidden moment are stored and made
 * later. The static operations find the adapter through a map keyed by world; if it is locked they
 * queue a request, otherwise they act at once. step and destroyBody then empty the queue through
 * applyPending. Operations that can alter a body's mass finish with a check that no dynamic body
 * is left at 0.
 */
#include "game/gameplay/physics/Box2DAdapter.h"

#include "foundation/Log.h"

#include <algorithm>
#include <unordered_map>

namespace pello {

namespace {
std::unordered_map<const b2World*, Box2DAdapter*>& adapters() {
    static std::unordered_map<const b2World*, Box2DAdapter*> map;
    return map;
}

// Bodies that are not dynamic, or already have mass, are left alone. Keeping the local centre
// avoids shifting the centre of mass, and zero inertia means that torque does not turn the body.
void giveMassOneWhenMassless(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0.0f) return;
    b2MassData mass;
    mass.mass = 1.0f;
    mass.center = body->GetLocalCenter();
    mass.I = 0.0f;
    body->SetMassData(&mass);
}
} // namespace

Box2DAdapter::Box2DAdapter(b2Vec2 gravity) : world_(std::make_unique<b2World>(gravity)) {
    pending_.reserve(16);
    adapters()[world_.get()] = this;
}

Box2DAdapter::~Box2DAdapter() {
    adapters().erase(world_.get());
    // The world's listeners may still be called while it goes; they find no adapter by then.
    world_.reset();
}

Box2DAdapter* Box2DAdapter::forWorld(const b2World* world) {
    auto it = adapters().find(world);
    return it == adapters().end() ? nullptr : it->second;
}

void Box2DAdapter::step(float dt, int velocityIterations, int positionIterations) {
    world_->Step(dt, velocityIterations, positionIterations);
    applyPending();
}

void Box2DAdapter::queue(const Pending& request) {
    pending_.push_back(request);
}

void Box2DAdapter::applyPending() {
    if (isLocked() || pending_.empty()) return;
    // A request may queue another (a type change ends contacts, whose handlers may ask again).
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Copied because a handler may queue during the call below, and the growing vector could
        // move its elements. The loop reads size() again on each pass, so such additions run in
        // this same round.
        Pending request = pending_[i];
        switch (request.kind) {
        case Pending::Type:
            applyType(request.body, request.type);
            break;
        case Pending::Transform:
            request.body->SetTransform(request.position, request.angle);
            break;
        case Pending::Enabled:
            request.body->SetEnabled(request.enabled);
            break;
        }
    }
    pending_.clear();
}

void Box2DAdapter::destroyBody(b2Body* body) {
    if (!body) return;
    // Requests hold raw body pointers, so those for this body must go before Box2D frees it.
    std::erase_if(pending_, [body](const Pending& p) { return p.body == body; });
    world_->DestroyBody(body);
    applyPending();
}

void Box2DAdapter::applyType(b2Body* body, b2BodyType type) {
    // Compared when the request runs, not when it is queued: static and then dynamic, both queued
    // for a dynamic body, are two real changes.
    if (body->GetType() == type) return;
    body->SetType(type);
    // SetType makes Box2D recompute the mass from the fixtures, which can give 0 again.
    giveMassOneWhenMassless(body);
}

void Box2DAdapter::setType(b2Body* body, b2BodyType type) {
    if (!body) return;
    Box2DAdapter* adapter = forWorld(body->GetWorld());
    // The adapter's lock also covers callbacks from destroying a body, when the world itself may
    // not report being locked.
    if (adapter && adapter->isLocked()) {
        // The kind decides which fields applyPending reads; the others are only filled in.
        adapter->queue({Pending::Type, body, type, {}, 0, false});
        return;
    }
    // Reached with a locked world only when there is no adapter, as isLocked includes the world's
    // own lock.
    if (body->GetWorld()->IsLocked()) {
        logLine("Box2DAdapter: type change refused inside a step of a world without adapter");
        return;
    }
    applyType(body, type);
}

void Box2DAdapter::setTransform(b2Body* body, const b2Vec2& position, float angle) {
    if (!body) return;
    Box2DAdapter* adapter = forWorld(body->GetWorld());
    if (adapter && adapter->isLocked()) {
        adapter->queue({Pending::Transform, body, b2_staticBody, position, angle, false});
        return;
    }
    if (body->GetWorld()->IsLocked()) {
        logLine("Box2DAdapter: transform refused inside a step of a world without adapter");
        return;
    }
    body->SetTransform(position, angle);
}

void Box2DAdapter::setEnabled(b2Body* body, bool enabled) {
    if (!body) return;
    Box2DAdapter* adapter = forWorld(body->GetWorld());
    if (adapter && adapter->isLocked()) {
        adapter->queue({Pending::Enabled, body, b2_staticBody, {}, 0, enabled});
        return;
    }
    if (body->GetWorld()->IsLocked()) {
        logLine("Box2DAdapter: enabling refused inside a step of a world without adapter");
        return;
    }
    if (body->IsEnabled() != enabled) body->SetEnabled(enabled);
}

void Box2DAdapter::resetMassData(b2Body* body) {
    if (!body) return;
    body->ResetMassData();
    giveMassOneWhenMassless(body);
}

b2Fixture* Box2DAdapter::createFixture(b2Body* body, const b2FixtureDef& definition) {
    if (!body) return nullptr;
    b2Fixture* fixture = body->CreateFixture(&definition);
    // A first fixture of density 0 leaves a dynamic body at mass 0, which becomes 1 here. A later
    // fixture with density makes Box2D recompute the mass and replaces that 1.
    giveMassOneWhenMassless(body);
    return fixture;
}

void Box2DAdapter::destroyFixture(b2Body* body, b2Fixture* fixture) {
    if (!body || !fixture) return;
    body->DestroyFixture(fixture);
    // Box2D recomputes the mass from the remaining fixtures, so removing the last dense one can
    // leave 0.
    giveMassOneWhenMassless(body);
}

} // namespace pello
