#pragma once
// What the run asks of its runner (the player character, a physics object made by the class name
// "Player"). The run reads the runner through this interface so that it stands before the player
// class does.
#include "foundation/Geometry.h"

class Object;
class b2World;
class b2Fixture;

namespace pello {

class PhysicsObject;

class RunnerInterface {
  public:
    virtual ~RunnerInterface() = default;
    // Builds the body in `world` at `position` (scene pixels); `delegate` is the run.
    virtual bool initWithWorld(b2World* world, CGPoint position, Object* delegate) = 0;
    virtual bool isDead() const = 0;
    virtual bool canAcceptInput() const = 0;
    virtual void jump() = 0;
    // The right edge that landings and the tutorial compare with.
    virtual float getCorrectRightBound() = 0;
    virtual int numCoins() const = 0;
    virtual int state() const = 0;

    // Lifts: a lift (a physics object that is a LiftInterface) tells the runner what happens on it.
    virtual void attachToPlatform(PhysicsObject* lift) = 0;
    virtual void detachFromPlatform(PhysicsObject* lift) = 0;
    // The lift the runner touches (not held), or none.
    virtual PhysicsObject* attachedPlatform() const = 0;
    virtual void landedOnPlatform(bool perfect) = 0;
    virtual void didPerfectLanding() = 0;
    virtual void setFalling() = 0;
    virtual void reachedMaxHeight() = 0;
    virtual void applyLeavingImpulseWithDuration(float seconds) = 0;
    // 1 on a tower or lift, 0 in the air.
    virtual int travelType() const = 0;
    // The magnet's sensor fixture, or none.
    virtual b2Fixture* magnet() const = 0;

    // Coins, deaths and lives.
    virtual void incrementCoinCount(int coins) = 0;
    // A coin, jewel or flying hazard (a CoinInterface) the runner touched.
    virtual void catchCoin(PhysicsObject* coin) = 0;
    virtual bool canDie() const = 0;
    virtual bool canDieByHazard() const = 0;
    virtual void dieByHazard() = 0;
    virtual void dieByET() = 0;
    virtual void dieElectrified() = 0;
    virtual void dieByFalling() = 0;
    virtual int numLives() const = 0;
    virtual void grantExtraLives(int lives) = 0;
    virtual void revive() = 0;

    // Boost and magnet.
    virtual void startBoostingTillXIs(float x) = 0;
    virtual void updateBoostEndingX(float x) = 0;
    virtual void notifyLandingTowerCreated(Object* tower) = 0;
    virtual bool isBoosting() const = 0;
    virtual void activateMagnetWithReach(float units) = 0;
};

// What the runner asks of its run beyond the game layer's own operations: the end-of-run part of
// the run implements it (a revive starts the revive boost). The runner reaches it through its
// delegate and skips the call when the delegate does not implement it.
class RunnerDelegate {
  public:
    virtual ~RunnerDelegate() = default;
    virtual void notifyPlayerRevive() = 0;
};

} // namespace pello
