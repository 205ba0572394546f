#include "game/gameplay/world/coins/CoinCatcher.h"

#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"

namespace pello {

namespace {
// The run's runner seen as a catcher through what every runner offers.
// One adapter is re-aimed at each call (the run is single-threaded).
class RunnerCatcher : public CoinCatcher {
  public:
    void aimAt(PhysicsObject* object, RunnerInterface* runner) {
        object_ = object;
        runner_ = runner;
    }
    // The runner counts the coin (or dies of a hazard) and tells the coin catchMe.
    void takeCoin(Coin* coin) override { runner_->catchCoin(coin); }
    bool isMagnetFixture(const b2Fixture* fixture) const override {
        return fixture && fixture == runner_->magnet();
    }
    bool isBodyFixture(const b2Fixture* fixture) const override {
        return fixture && fixture != runner_->magnet() && fixture->GetBody() == object_->body();
    }
    CGPoint visualPosition() const override { return object_->position(); }
    CGSize runnerSize() const override { return object_->contentSize(); }
    float horizontalVelocity() const override {
        return object_->body() ? object_->body()->GetLinearVelocity().x : 0.0f;
    }
    bool isBoosting() const override { return runner_->isBoosting(); }
    bool isDead() const override { return runner_->isDead(); }
    int playerState() const override { return runner_->state(); }
    int animZOrder() const override { return 100000; }

  private:
    PhysicsObject* object_ = nullptr;
    RunnerInterface* runner_ = nullptr;
};
} // namespace

CoinCatcher* coinCatcherFor(PhysicsObject* player) {
    if (auto* catcher = dynamic_cast<CoinCatcher*>(player)) return catcher;
    auto* runner = dynamic_cast<RunnerInterface*>(player);
    if (!runner) return nullptr;
    static RunnerCatcher adapter;
    adapter.aimAt(player, runner);
    return &adapter;
}

} // namespace pello
