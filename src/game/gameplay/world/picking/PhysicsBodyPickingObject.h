#pragma once
// A picking object whose object is built from Box2D shapes, with the material numbers the level
// editor set on it.
#include "game/gameplay/world/picking/PickingObject.h"

#include <optional>

class b2Body;

namespace pello {

class PhysicsObject;

class PhysicsBodyPickingObject : public PickingObject {
  public:
    bool createsBox2dShapes() const override { return true; }
    virtual void setRestitutionNumber(float value) { restitution_ = value; }
    virtual void setDensityNumber(float value) { density_ = value; }
    virtual void setFrictionNumber(float value) { friction_ = value; }
    std::optional<float> restitutionNumber() const { return restitution_; }
    std::optional<float> densityNumber() const { return density_; }
    std::optional<float> frictionNumber() const { return friction_; }
    virtual b2Body* body() const { return nullptr; }
    virtual PhysicsObject* gameObject() const { return nullptr; }

  private:
    std::optional<float> restitution_;
    std::optional<float> density_;
    std::optional<float> friction_;
};

} // namespace pello
