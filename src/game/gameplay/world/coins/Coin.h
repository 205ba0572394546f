#pragma once
// A collectible of the run (bronze to platinum coins and jewels) or, with the value 666, a flying
// hazard: a kinematic sensor body that the course generator places ahead of the runner. It shows
// itself only near the screen, is taken by touch or pulled in by the magnet, and plays its pick-up
// effect before it drops its visuals. A cluster's centre hazard also fades in the graze hum.
#include "game/gameplay/CoinInterface.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "orrery/sprites/CCSprite.h"

#include <string>

class CCTexture2D;

namespace pello {

class CoinCatcher;
class RunWorld;

class Coin : public PhysicsObject, public CoinInterface {
  public:
    enum Type { Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Jewel = 8, Hazard = 666 };
    enum State { Waiting = 0, Pulled = 1, Caught = 2, Collected = 3 };
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kHiddenFadeSeconds = 0.6f;
    // The graze hum fades in over the time the runner needs to reach the cluster; a runner
    // slower than this (standing, or just revived) gets a fixed fade.
    static constexpr float kSlowRunnerSpeed = 0.1f;
    static constexpr float kSlowRunnerFadeSeconds = 1.0f;
    static constexpr float kMaxFadeSeconds = 10.0f;

    // A coin of the value in `world` at `position` (scene pixels) for the run `delegate`.
    static Ref<Coin> coinWithWorld(b2World* world, CGPoint position, int value, Object* delegate);
    // A coin without body or visuals: the marker of a hazard cluster for the HUD's warning.
    static Ref<Coin> coinWithPosition(CGPoint position, int value);
    // Makes the pick-up glows that the run keeps for caught coins (RunRecycling::keepCoinGlow).
    static void keepPickUpGlows(RunWorld* run);
    // The coins' and jewels' lights, made with the run (RunRecycling::keepCoinLight).
    static void keepLights(RunWorld* run);

    Coin() = default;
    ~Coin() override;

    virtual bool initWithWorld(b2World* world, CGPoint position, int value, Object* delegate);
    bool initWithWorld(b2World* world, CGPoint position, Object* delegate) {
        return initWithWorld(world, position, Bronze, delegate);
    }
    bool initWithPosition(CGPoint position, int value);

    // The amount a coin of the type pays, and its sprite frame; an unknown type stops the program.
    static int coinAmountForType(int type);
    static const std::string& coinValueToSpriteFrameName(int type);
    // A graze or hum fade over `distance` pixels at `speed` m/s, guarded against a slow runner.
    static float fadeSecondsFor(float distance, float speedMetresPerSecond);

    int value() const override { return value_; }
    void setValue(int value) { value_ = value; }
    int amount() const override { return amount_; }
    void setAmount(int amount) { amount_ = amount; }
    int state() const { return state_; }
    bool isMother() const { return isMother_; }
    void setIsMother(bool mother) { isMother_ = mother; }
    bool considerForZoom() const { return considerForZoom_; }
    void setConsiderForZoom(bool consider) { considerForZoom_ = consider; }
    bool isHazard() const { return value_ == Hazard; }
    b2Fixture* coinFixture() const { return coinFixture_; }
    b2Fixture* grazeFixture() const { return grazeFixture_; }
    bool grazed() const { return grazed_; }
    unsigned grazeSoundId() const { return grazeSoundId_; }
    float fadeDuration() const { return fadeDuration_; }
    CCSprite* visual() const { return visual_.get(); }
    VSZAnimationNode* hazardAnim() const { return hazardAnim_.get(); }

    virtual void setAssetVisibility(bool visible);
    void createCoinAnim();
    void changeCoinStateTo(int state);
    void forcedCatchMeWithMagnet(bool magnet) override;
    // The runner calls it at the end of its catch.
    void catchMe() override;
    bool isFixtureCollidableWithPlayer(const b2Fixture* fixture) const override;

    using PhysicsObject::update;
    void update() override;
    bool isListenningToContacts() const override { return true; }
    void addContact(RealB2Contact* contact) override;
    void removeContact(RealB2Contact* contact) override;
    void stopAllActions() override;
    void prepareDeletion() override;
    void cleanup() override;
    void copyParametersFrom(const PhysicsObject* other) override;
    Ref<PhysicsObject> copyToWorld(b2World* world) const override;

  protected:
    Ref<PhysicsObject> makeEmpty() const override { return makeRef<Coin>(); }
    RunWorld* gameLayer() const;
    CoinCatcher* catcher() const;
    void fadeGraze(float gain, float seconds);
    static CCTexture2D* textureOfResource(const std::string& name);
    // Hazards come in clusters every few seconds: their animations come from the run's store
    // (TowerParts) while it keeps one, else new, and go back to it when they leave.
    Ref<VSZAnimationNode> takeHazardAnimation(VSZAnimationData* data);
    void letGoHazardAnimation(Ref<VSZAnimationNode> node);

  private:
    void createCoinBodyAt(CGPoint position);
    void updateHazard(float now);
    void playPickUpEffect();
    void dropAnimation(Ref<VSZAnimationNode>& animation);
    void dropVisuals();

    int value_ = Bronze;
    int amount_ = 0;
    b2Fixture* coinFixture_ = nullptr;
    b2Fixture* grazeFixture_ = nullptr;
    int state_ = Waiting;
    Ref<CCSprite> visual_;
    int visualValue_ = Bronze; // the value whose frame visual_ shows
    b2Vec2 initialPos_{0, 0};
    float timeToBeSucked_ = 0;
    bool grazed_ = false;
    Ref<VSZAnimationNode> hazardAnim_;
    Ref<VSZAnimationNode> coinAnimation_;
    Ref<VSZAnimationNode> diamondAnimation_;
    unsigned grazeSoundId_ = 0;
    float fadeDuration_ = 0;
    float fadeTime_ = 0;
    bool grazeFadedOut_ = false;
    bool isMother_ = false;
    bool considerForZoom_ = true;
    bool assetsVisible_ = true;
    WeakRef<Object> gameLayer_; // the run current at creation; not held
};

} // namespace pello
