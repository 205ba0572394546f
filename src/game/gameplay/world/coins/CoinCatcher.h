#pragma once
// What a coin, a jewel or a flying hazard asks of the runner that takes it. The run's runner is
// reached through coinCatcherFor, which answers nothing when the run has none.
#include "foundation/Geometry.h"

class b2Fixture;

namespace pello {

class Coin;
class PhysicsObject;

class CoinCatcher {
  public:
    virtual ~CoinCatcher() = default;
    // The runner counts the coin (or dies of a hazard) and then tells the coin catchMe.
    virtual void takeCoin(Coin* coin) = 0;
    // The magnet's sensor, when the runner has one.
    virtual bool isMagnetFixture(const b2Fixture* fixture) const = 0;
    virtual bool isBodyFixture(const b2Fixture* fixture) const = 0;
    // Where the runner is drawn (scene pixels of the logic layer).
    virtual CGPoint visualPosition() const = 0;
    virtual CGSize runnerSize() const = 0;
    // Horizontal speed in metres per second.
    virtual float horizontalVelocity() const = 0;
    virtual bool isBoosting() const = 0;
    virtual bool isDead() const = 0;
    virtual int playerState() const = 0;
    // The z order of the runner's animations in the front layer.
    virtual int animZOrder() const = 0;
};

// The catcher for the run's player object, or nothing.
CoinCatcher* coinCatcherFor(PhysicsObject* player);

} // namespace pello
