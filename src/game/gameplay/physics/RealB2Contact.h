#pragma once
// One side of one Box2D contact: the record that the contact queue delivers to the game object of
// that side. The two records of a contact are brothers.
#include "foundation/objects/Object.h"
#include "foundation/objects/WeakRef.h"

class b2Contact;
class b2Fixture;

namespace pello {

class PhysicsObject;

class RealB2Contact : public Object {
  public:
    static Ref<RealB2Contact> create() { return makeRef<RealB2Contact>(); }
    RealB2Contact() { clean(); }

    // Every field back to zero, NO or nothing; the brother's link to this record goes first.
    void clean();
    // This side is fixture A's (B's) body's game object; the target is the other fixture's.
    bool setContactForFixtureA(b2Contact* contact);
    bool setContactForFixtureB(b2Contact* contact);
    void bindToBrotherContact(RealB2Contact* brother);
    void updateInitialImpulse() {}

    b2Contact* contact() const { return contact_; }
    bool isTouching() const { return lastIsTouching_; }
    void setIsTouching(bool touching) { lastIsTouching_ = touching; }
    // The game objects, not held: nothing once they are gone.
    PhysicsObject* object() const { return object_.get(); }
    PhysicsObject* targetObj() const { return targetObject_.get(); }
    b2Fixture* targetFixture() const { return targetFixture_; }
    b2Fixture* sourceFixture() const { return sourceFixture_; }
    bool requireInversion() const { return requireInversion_; }
    void setRequireInversion(bool value) { requireInversion_ = value; }
    float initialImpulse() const { return initialImpulse_; }
    // Not held; both links are cleared together by clean().
    RealB2Contact* brotherContact() const { return brother_; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    bool fill(b2Contact* contact, b2Fixture* source, b2Fixture* target);

    b2Contact* contact_ = nullptr;
    bool lastIsTouching_ = false;
    WeakRef<PhysicsObject> object_;
    b2Fixture* targetFixture_ = nullptr;
    WeakRef<PhysicsObject> targetObject_;
    bool requireInversion_ = false;
    b2Fixture* sourceFixture_ = nullptr;
    float initialImpulse_ = 0;
    RealB2Contact* brother_ = nullptr;
    void* userData_ = nullptr;
    int tag_ = 0;
};

} // namespace pello
