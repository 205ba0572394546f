#pragma once
// What the run asks of its runner (the player character, a physics object made by the class name
// "Player"). The run reads the runner through this interface so that it stands before the player
// class does.
#include "foundation/Geometry.h"

class Object;
class b2World;

namespace pello {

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
};

} // namespace pello
