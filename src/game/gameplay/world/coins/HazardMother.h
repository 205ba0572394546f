#pragma once
// The centre hazard of a cluster: a flying hazard with the bullseye sensor between it and the top
// hazard, the connecting beam, the portal and its targets. Passing through the bullseye pays an
// award once per cluster, opens the portal and flashes the screen.
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "game/gameplay/world/coins/Coin.h"

#include <array>
#include <cstddef>
#include <span>

namespace pello {

class HazardMother : public Coin, public VSZAnimationProtocol {
  public:
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashOut = 0.3f;

    HazardMother() = default;
    ~HazardMother() override;

    // Once the top hazard exists: `units` is its height above the centre in units.
    void createBullseyeToYGU(float units, Coin* top);
    void changeMidCoin(Coin* middle);
    bool isBullseyeFixture(const b2Fixture* fixture) const override {
        return fixture && fixture == bulseyeFixture_;
    }
    bool isFixtureCollidableWithPlayer(const b2Fixture* fixture) const override;
    void bullseye() override;
    bool isPortalOpen() const { return isPortalOpen_; }
    float ygu() const { return ygu_; }
    b2Fixture* bulseyeFixture() const { return bulseyeFixture_; }
    VSZAnimationNode* rayAnim() const { return rayAnim_.get(); }
    std::span<const Ref<VSZAnimationNode>> targetAnims() const {
        return {targetAnims_.data(), targetAnimCount_};
    }

    void addContact(RealB2Contact* contact) override;
    void setAssetVisibility(bool visible) override;
    using Coin::update;
    void update() override;
    void vszAnimationEnded(VSZAnimationNode* node) override;
    void cleanup() override;
    float getRightBound() override;

  protected:
    Ref<PhysicsObject> makeEmpty() const override { return makeRef<HazardMother>(); }

  private:
    void positionRayAnim();
    void createTargetAnimsWithPercentage(float percentage);
    Ref<VSZAnimationNode> createIdleAnimWithPercentage(float percentage);
    Ref<VSZAnimationNode> createAmplifierAnimWithPercentage(float percentage);
    void placeTarget(float percentage, VSZAnimationNode* node);
    void destroyRayAnim();
    void destroyPlayerEffect();
    void destroyTargetAnims();
    CGPoint animPosition(Coin* coin) const;

    b2Fixture* bulseyeFixture_ = nullptr;
    Ref<VSZAnimationNode> rayAnim_;
    Ref<VSZAnimationNode> playerEffect_;
    // In place, not on the heap: the bullseye's idle and amplifier, and a middle coin's two more.
    static constexpr std::size_t kMostTargetAnims = 4;
    std::array<Ref<VSZAnimationNode>, kMostTargetAnims> targetAnims_;
    std::size_t targetAnimCount_ = 0;
    CGPoint topCoinPosition_ = CGPointZero;
    bool isPortalOpen_ = false;
    float ygu_ = 0;
};

} // namespace pello
