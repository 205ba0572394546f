#pragma once
// The runner of a run: a Box2D-backed game object with a seventeen-state machine (running,
// jumping, falling, landing, riding lifts, the revive and boost flights, dying), its coin count and
// lives, the magnet, the best-distance marker and its looks: the character's vector animation and
// the death effect in the run's front layer, and the suit overlay.
//
// Units: node positions are scene pixels of the run's logic layer, body positions metres, speeds
// metres per second, times seconds of the run clock. A unit is 43 x deviceScale pixels.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "game/gameplay/physics/PhysicsObject.h"

#include <AL/al.h>

#include <memory>
#include <string>
#include <string_view>

class CCSprite;
class CCLabelTTF;
class CCTexture2D;

namespace pello {

class CoinCustomQueryCallback;
class RunWorld;
class GravitySuit;
class LiftInterface;
class VSZAnimationNode;

enum PlayerState {
    PlayerStateRun = 0,
    PlayerStateJump = 1,
    PlayerStateDoubleJump = 2,
    PlayerStateFall = 3,
    PlayerStateLand = 4,
    PlayerStateLiftRoll = 5,
    PlayerStateRevive = 6,
    PlayerStateReviveBoost = 7,
    PlayerStateBoostStart = 8,
    PlayerStateBoostLaunch = 9,
    PlayerStateBoostFlight = 10,
    PlayerStateBoostApproach = 11,
    PlayerStateBoostEnd = 12,
    PlayerStateFallDead = 13,
    PlayerStateDying = 14,
    PlayerStateDead = 15,
    PlayerStateMaxHeight = 16,
};

class Player : public PhysicsObject, public RunnerInterface, public VSZAnimationProtocol {
  public:
    static constexpr float kUnitPixels = 43.0f;
    static constexpr float kBoostHeightUnits = 16.0f;
    static constexpr float kBoostSeconds = 0.55f;
    static constexpr float kBoostSpeed = 100.0f;
    static constexpr float kBoostBrakeUnits = 48.0f;
    static constexpr float kRollSeconds = 0.3f;
    static constexpr int kEffectsZ = 100000;
    // The runner's rig is drawn about 300 units tall; this brings the character to about 1.3 times
    // its two-unit body.
    static constexpr float kCharacterScale = 0.36f;
    static constexpr int kBestMarkerZ = 2;

    Player();
    ~Player() override;

    // RunnerInterface: creation and what the run reads.
    bool initWithWorld(b2World* world, CGPoint position, Object* delegate) override;
    bool isDead() const override;
    bool canAcceptInput() const override;
    bool canDieByHazard() const override { return canAcceptInput(); }
    void jump() override;
    float getCorrectRightBound() override { return PhysicsObject::getLeftBound() + contentSize().width; }
    int numCoins() const override { return numCoins_; }
    int state() const override { return playerState_; }
    int travelType() const override { return travelType_; }
    b2Fixture* magnet() const override { return magnet_; }
    bool canJump() const { return canJump_; }

    // The state machine and the step.
    void registerForNotifications();
    void valuesChanged(const Dictionary* values);
    void changePlayerStateTo(int state);
    using PhysicsObject::update;
    void update() override;
    b2Vec2 updateSpeed();
    void turnToKinematicAndStop(bool stop);
    void turnToKinematicAndStop() { turnToKinematicAndStop(true); }
    void turnToDynamicAndContinue();
    void restoreInitialSpeed();
    void changeTravelTypeTo(int type);

    // Lifts and landings.
    void attachToPlatform(PhysicsObject* lift) override;
    void detachFromPlatform(PhysicsObject* lift) override;
    PhysicsObject* attachedPlatform() const override { return attachedPlatform_.get(); }
    bool hasAttachedPlatform() const { return attachedPlatform() != nullptr; }
    void landedOnPlatform(bool perfect) override;
    void didPerfectLanding() override { landedOnPlatform(true); }
    void setFalling() override { changePlayerStateTo(PlayerStateFall); }
    void reachedMaxHeight() override;
    b2Vec2 calcPlatformLandingPos();
    void applyLeavingImpulseWithDuration(float seconds) override;
    void applyLeavingImpulseWithValue(float value);
    void applyLeavingImpulse();
    void warpPolygonPosFrom(b2Vec2 from, b2Vec2 to, bool warpX, bool warpY, float factor);
    void warpPolygonToAttachedPlatformWithDuration(float duration) {
        warpPolygonXandYToAttachedPlatformWithDuration(true, true, duration);
    }
    void warpPolygonXandYToAttachedPlatformWithDuration(bool warpX, bool warpY, float duration);

    // Looks.
    void playAnimationWithName(std::string_view name);
    void vszAnimationEnded(VSZAnimationNode* node) override;
    CGPoint visualPosition() const;
    int animZOrder() const;
    bool isBodyFixture(const b2Fixture* fixture) const { return fixture != magnet_; }

    // Bounds: the node's origin is the middle of the box's bottom edge.
    float getUpBound() override { return position().y + contentSize().height; }
    float getDownBound() override { return position().y; }
    float getArmsLevel() { return position().y + 0.85f * contentSize().height; }

    // Coins, deaths and lives.
    void incrementCoinCount(int coins) override;
    void incrementCoinCount(int coins, const char* notificationName);
    void catchCoin(PhysicsObject* coin) override;
    bool die();
    void dieByHazard() override;
    void dieByET() override;
    void dieElectrified() override;
    void dieByFalling() override;
    bool canDie() const override;
    int numLives() const override { return numLives_; }
    void grantExtraLives(int lives) override { numLives_ += lives; }
    void revive() override;

    // Boost and magnet.
    void startBoostingTillXIs(float x) override;
    void updateBoostEndingX(float x) override { boostEndingX_ = x; }
    void notifyLandingTowerCreated(Object* tower) override;
    float getBoostBrakeX() const;
    bool isBoosting() const override;
    void stopBoosting() { changePlayerStateTo(PlayerStateFall); }
    void setupBoostLoop();
    void applyRollingSkill();
    void activateMagnetWithReach(float units) override;
    bool hasMagnet() const { return magnet_ != nullptr; }
    void checkKinematicCollisions();
    void playDeathEffectsAnimationWithName(const std::string& name);

    // The best-distance marker.
    void createBestDistanceMarker();
    void updateBestDistanceMarker();
    void destroyBestDistanceMarker();
    CCSprite* bestDistanceMarker() const { return bestDistanceMarker_.get(); }

    void prepareDeletion() override;

    // What tests and the harness read.
    VSZAnimationNode* playerAnimNode() const { return playerAnimNode_.get(); }
    VSZAnimationNode* sfxDeathAnim() const { return sfxDeathAnim_.get(); }
    GravitySuit* suit() const { return suit_.get(); }
    CGPoint animOffset() const { return animOffset_; }
    float boostEndingX() const { return boostEndingX_; }
    ALuint boostSoundId() const { return boostSoundId_; }
    float magnetReach() const { return magnetReach_; }

  protected:
    Ref<PhysicsObject> makeEmpty() const override;

  private:
    void createBodyAt(CGPoint position);
    void enterState(int previous);
    void updateBoost(float now);
    void footstepRule(float now);
    void bestDistanceMarkerStep();
    void finalDeath(const char* type, bool zapEffect);
    float boostFlightFactor(float x) const;
    LiftInterface* lift() const;
    RunWorld* run() const;
    float now() const;
    float unitPixels() const;
    float trackValue(const char* slot, float time, bool difficultyInfluence) const;
    float difficultyTime() const;

    b2Vec2 initialSpeed_ = b2Vec2(0, 0);
    int numCoins_ = 0;
    // The table a coin's notification carries, filled again for the next coin unless an
    // observer kept it: a run catches a coin every few ticks.
    Ref<Dictionary> coinInfo_;
    Ref<VSZAnimationNode> playerAnimNode_;
    Ref<CCTexture2D> playerTexture_;
    Ref<VSZAnimationNode> sfxDeathAnim_;
    Ref<GravitySuit> suit_;
    WeakRef<PhysicsObject> attachedPlatform_;
    int playerState_ = PlayerStateRun;
    CGPoint animInitPos_ = CGPointZero;
    b2Fixture* magnet_ = nullptr;
    float magnetReach_ = 0;
    int numLives_ = 0;
    b2Vec2 warpStartPos_ = b2Vec2(0, 0);
    b2Vec2 warpEndPos_ = b2Vec2(0, 0);
    float warpTimer_ = 0;
    float boostEndingX_ = 0;
    bool landingTowerPending_ = false; // announced before the revive's flight began
    CGPoint animOffset_ = CGPointZero;
    CGPoint offsetToInterpolate_ = CGPointZero;
    int travelType_ = 1;
    bool canJump_ = true;
    ALuint boostSoundId_ = 0;
    ALuint footstepSoundId_ = 0;
    float footstepTime_ = 0;
    Ref<CCSprite> bestDistanceMarker_;
    Ref<CCSprite> bestDistanceCharacter_;
    Ref<CCSprite> bestDistanceLine_;
    Ref<CCLabelTTF> bestLabel_;
    bool playDeathSound_ = true;
    bool bestMarkerUnavailable_ = false;
    bool initialised_ = false;
    // Reused by every kinematic check, so that a check allocates nothing.
    std::unique_ptr<CoinCustomQueryCallback> queryCallback_;
};

} // namespace pello
