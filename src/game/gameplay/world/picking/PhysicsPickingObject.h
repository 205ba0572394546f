#pragma once
// A picking object that owns a physics object of the run and keeps an invisible copy of it in the
// run's spare world, from which it rebuilds the object whenever the run makes a new world (the
// start of every run and every restart).
#include "game/gameplay/world/picking/PhysicsBodyPickingObject.h"

namespace pello {

class PhysicsPickingObject : public PhysicsBodyPickingObject {
  public:
    static Ref<PhysicsPickingObject> physicsPickingObjectWithGameObject(PhysicsObject* object,
                                                                        ChildLayer* layer);
    ~PhysicsPickingObject() override;

    virtual void initWithGameObject(PhysicsObject* object, ChildLayer* layer);
    void storePhysicsObject(PhysicsObject* object);
    virtual void overrideGameObject(PhysicsObject* object);
    virtual void playModeChanged();
    void updateGameObjectTransform();
    void objectDestroyed(PhysicsObject* object);
    // The level editor's rebuild of the object at the picking object's place (no caller in the
    // game); answers the new object, or nothing in this base class.
    virtual Ref<PhysicsObject> reCreateGameObject();
    // The class name the object was made from, written back as "gameObjectType".
    const std::string& gameObjectType() const { return gameObjectType_; }
    void setGameObjectType(const std::string& name) { gameObjectType_ = name; }

    PhysicsObject* gameObject() const override { return gameObject_.get(); }
    PhysicsObject* gameObjectCopy() const { return gameObjectCopy_.get(); }
    b2Body* body() const override;
    void setRestitutionNumber(float value) override;
    void setDensityNumber(float value) override;
    void setFrictionNumber(float value) override;
    void setPosition(CGPoint position) override;
    void setRectAngle(float degrees) override;
    void registerForNotifications() override;
    void unregisterForNotifications() override;

  protected:
    // Unregisters the object from the run and lets it go.
    void dropGameObject();

  private:
    Ref<PhysicsObject> gameObject_;
    Ref<PhysicsObject> gameObjectCopy_;
    std::string gameObjectType_;
};

} // namespace pello
