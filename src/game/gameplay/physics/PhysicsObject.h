#pragma once
// The base of every game object of a run that is backed by a Box2D body (towers, lifts, the
// player, coins and hazards). It keeps the node in step with the body, applies the material and
// the collision filter to every fixture, keeps the contacts delivered to it and answers the bounds
// that the run uses for culling, spawning and landing. It creates no body: each subclass builds its
// own and stores it here, with the body's user-data pointer set to the object.
//
// Units: a Box2D metre is 48 x physicsScale scene pixels. Body angles are radians counter-
// clockwise; node rotations are degrees clockwise.
#include "foundation/objects/RecycledStorage.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/physics/ContactList.h"
#include "game/gameplay/physics/RealB2Contact.h"
#include "game/shell/GameObject.h"

#include <box2d/box2d.h>

#include <vector>

namespace pello {

class PhysicsObject : public GameObject {
  public:
    static constexpr float kPixelsPerMetre = 48.0f;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kRadiansPerDegree = 0.017453292f;
    static constexpr uint16 kCategoryWorld = 2; // towers, lifts, coins and hazards
    static constexpr uint16 kCategoryPlayer = 4;
    static constexpr uint16 kMaskAll = 0xFFFF;

    static Ref<PhysicsObject> create() { return makeRef<PhysicsObject>(); }
    // Coins, towers, lifts and hazards come and go all through a run: their memory is recycled.
    static void* operator new(std::size_t size) { return RecycledStorage::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        RecycledStorage::deallocate(block, size);
    }
    PhysicsObject() = default;
    ~PhysicsObject() override;

    static float pixelsToMetres(float pixels);
    static float metresToPixels(float metres);
    static float rotationFromAngle(float radians) { return -radians * kDegreesPerRadian; }
    static float angleFromRotation(float degrees) { return -degrees * kRadiansPerDegree; }

    b2World* world() const { return world_; }
    b2Body* body() const { return body_; }
    // For subclasses' initialisers: the world the body lives in and the body once built.
    void setWorld(b2World* world) { world_ = world; }
    void setBody(b2Body* body);

    // Not held: the editor's picking object; nothing once it is gone.
    Object* pickingUserData() const { return userData_.get(); }
    void setPickingUserData(Object* data) { userData_ = data; }
    // Not held: the creator (the run's game layer); nothing once it is gone.
    Object* delegate() const { return delegate_.get(); }
    void setDelegate(Object* delegate) { delegate_ = delegate; }

    float restitution() const { return restitution_; }
    void setRestitution(float restitution);
    float density() const { return density_; }
    void setDensity(float density);
    float friction() const { return friction_; }
    void setFriction(float friction);
    void setCategory(uint16 category, uint16 mask);
    virtual void copyParametersFrom(const PhysicsObject* other);

    // Per tick, after the contacts are delivered (the frame-time update of nodes stays as it is).
    using GameObject::update;
    virtual void update();
    virtual void updateSpriteTransformation();
    void processContacts();

    // Contact hooks (the contact queue calls them).
    virtual bool isListenningToContacts() const { return false; }
    virtual void addContact(RealB2Contact* contact);
    virtual void removeContact(RealB2Contact* contact);
    virtual void contact(RealB2Contact*) {}
    // The touching contacts, or none before the first contact came.
    const ContactList* objectContacts() const { return receivedContacts_ ? &objectContacts_ : nullptr; }

    // Bounds in scene pixels from the position, the anchor point and the content size.
    virtual float getLeftBound();
    virtual float getRightBound();
    virtual float getUpBound();
    virtual float getDownBound();

    // The editor's placing: the node, and the body when there is one (woken, stopped unless static).
    virtual void setEditorPosition(CGPoint position, float rotation);
    // A new object of the same class with this one's parameters; `world` is for subclasses that
    // build bodies.
    virtual Ref<PhysicsObject> copyToWorld(b2World* world) const;
    Ref<Object> copy() const override;

    // Invisible physics objects take part in no collision.
    void setVisible(bool visible) override;

    // Teardown: both destroy the body; cleanup only when a world is known.
    void cleanup() override;
    virtual void prepareDeletion();

    // Nodes fixed to this object: moved back to where they were mounted, then the new ones recorded.
    void setMounts(const std::vector<CCNode*>* nodes);
    bool isActive() const;
    bool canChangeFate() const { return false; }

  protected:
    // A new, empty object of this class (the copy's first step).
    virtual Ref<PhysicsObject> makeEmpty() const { return create(); }
    void destroyBody();

    b2World* world_ = nullptr;
    b2Body* body_ = nullptr;

  private:
    WeakRef<Object> userData_;
    WeakRef<Object> delegate_;
    float restitution_ = 0;
    float density_ = 0;
    float friction_ = 0;
    ContactList objectContacts_;
    bool receivedContacts_ = false;
    std::vector<CCNode*> mountedNodes_; // not held: nodes of the scene
    std::vector<CGPoint> mountedPositionOffsets_;
    std::vector<float> mountedRotationOffsets_;
    CGPoint originalPosition_ = CGPointZero;
    float originalRotation_ = 0;
};

} // namespace pello
