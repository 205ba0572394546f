#pragma once
// What the run asks of its runner (the player character, a physics object made by the class name
// "Player"). The run reads the runner through this interface so that it stands before the player
// class does.
#include "foundation/Geometry.h"

class Object;
class b2Fixture;
class b2World;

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

    // What towers and lifts ask of the runner. The defaults are those of a runner that never
    // rides a lift (a bare body); the player overrides them all.
    // The magnet's sensor fixture, or none.
    virtual b2Fixture* magnet() const { return nullptr; }
    // The lift the runner touches (a physics object that is a LiftInterface), or none.
    virtual PhysicsObject* attachedPlatform() const { return nullptr; }
    virtual void attachToPlatform(PhysicsObject*) {}
    virtual void detachFromPlatform(PhysicsObject*) {}
    // The lift under the runner stopped above its rest height: ride it standing still.
    virtual void reachedMaxHeight() {}
    virtual void setFalling() {}
    // The push off a rising lift that has carried the runner for `seconds`.
    virtual void applyLeavingImpulseWithDuration(float) {}
    virtual void didPerfectLanding() {}
    virtual void landedOnPlatform(bool) {}
    virtual bool canDie() const { return false; }
    virtual void dieByFalling() {}
    virtual void dieElectrified() {}
    virtual void dieByET() {}
    // Lives and the end of a run. The defaults are those of a runner without lives that cannot
    // revive: a failure ends the run.
    virtual int numLives() const { return 0; }
    // Uses a life and brings the runner back; the run then calls GameLayer::notifyPlayerRevive.
    virtual void revive() {}
    // The tower the runner lands on after the tutorial's revive.
    virtual void notifyLandingTowerCreated(Object*) {}
    // What the run's progression asks of the runner (awards and consumables). A runner that
    // cannot do one of them says so in the log; the run goes on without it.
    // Adds coins to the run and posts "COLLECT_COIN" {"coins", "value"}.
    virtual void incrementCoinCount(int coins);
    // Flies the runner ahead until its x (scene pixels) reaches `x`.
    virtual void startBoostingTillXIs(float x);
    // A sensor that pulls coins within `reach` world units.
    virtual void activateMagnetWithReach(float reach);
    // Lives that revive the runner after a death.
    virtual void grantExtraLives(int lives);
    // What coins, hazards and the run's boost ask of the runner (the player overrides them all).
    // 1 on a tower or lift, 0 in the air.
    virtual int travelType() const { return 0; }
    // A coin, jewel or flying hazard (a CoinInterface) the runner touched.
    virtual void catchCoin(PhysicsObject*) {}
    virtual bool canDieByHazard() const { return false; }
    virtual void dieByHazard() {}
    virtual void updateBoostEndingX(float) {}
    virtual bool isBoosting() const { return false; }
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
