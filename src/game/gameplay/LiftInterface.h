#pragma once
// What the run asks of a lift platform (the lift on top of a tower).
namespace pello {

class PhysicsObject;

class LiftInterface {
  public:
    virtual ~LiftInterface() = default;
    // The tower the lift stands on (held by the run's tower list).
    virtual PhysicsObject* tower() const = 0;
    // 0 while the lift was never used.
    virtual int state() const = 0;
    virtual bool isInInitPos() const = 0;
    // Not 0 while a raise is requested (the player holds the lift up).
    virtual int gravity() const = 0;
    virtual void changeGravity() = 0;
    // 0 when x is before the lift, 1 over it, 2 past it.
    virtual int whereIsXValueLocated(float x) = 0;
    virtual bool willCollideWithPlayer(PhysicsObject* player) = 0;

    // What the runner asks of the lift it touches.
    // The runner hit the lift's front side.
    virtual bool isCollidingInFront() const = 0;
    virtual void setNotColliding() = 0;
    // The runner finished rolling onto the lift and stands on it.
    virtual void forceCollidingBellow() = 0;
    virtual void notifyPlayerRoll() = 0;
    // Run time of the lift's last raise, seconds.
    virtual float lastChangedGravityTime() const = 0;
    // The lift's speed now, metres per second.
    virtual float platformSpeed() const = 0;
};

} // namespace pello
