/*
 * Describes a Box2D contact from one side: the chosen fixture becomes the source, the other the
 * target, and their game objects come from the bodies' user data. Binding links two such records,
 * and clean undoes both the filling and the link.
 */
#include "game/gameplay/physics/RealB2Contact.h"

#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/PhysicsObject.h"

namespace pello {

void RealB2Contact::clean() {
    // A brother that has since been bound to another record keeps that newer link.
    if (brother_ && brother_->brother_ == this) brother_->brother_ = nullptr;
    contact_ = nullptr;
    lastIsTouching_ = false;
    object_ = nullptr;
    targetFixture_ = nullptr;
    targetObject_ = nullptr;
    requireInversion_ = false;
    sourceFixture_ = nullptr;
    initialImpulse_ = 0;
    brother_ = nullptr;
    userData_ = nullptr;
    tag_ = 0;
}

bool RealB2Contact::fill(b2Contact* contact, b2Fixture* source, b2Fixture* target) {
    contact_ = contact;
    sourceFixture_ = source;
    object_ = Box2DAdapter::userData<PhysicsObject>(source->GetBody());
    targetFixture_ = target;
    targetObject_ = Box2DAdapter::userData<PhysicsObject>(target->GetBody());
    // This is the target body's speed at the time of filling, without direction: a velocity of (3,
    // 4) gives 5.
    initialImpulse_ = target->GetBody()->GetLinearVelocity().Length();
    return true;
}

bool RealB2Contact::setContactForFixtureA(b2Contact* contact) {
    return fill(contact, contact->GetFixtureA(), contact->GetFixtureB());
}

bool RealB2Contact::setContactForFixtureB(b2Contact* contact) {
    return fill(contact, contact->GetFixtureB(), contact->GetFixtureA());
}

// Null drops only this side's link.
void RealB2Contact::bindToBrotherContact(RealB2Contact* brother) {
    brother_ = brother;
    if (brother) brother->brother_ = this;
}

} // namespace pello
