#pragma once
// The lift on top of a tower: a kinematic slab that rises at the platform speed while the player
// holds it up and sinks back to its rest position when let go. It decides the player's landings
// (perfect, normal, electrified), moves the art that rides on it, plays its motor sounds and posts
// the lift and landing events.
//
// Geometry (tower bottom-left P, width W, height H, pixels): the body sits at (P.x, P.y + H -
// 12.5 ds) with a box from x 0 to W and 12.5 ds above and below, so at rest its top is the
// tower's top. The node's y is the box's centre line; its up bound is 12.5 ds above the box.
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/lifts/RidingList.h"

#include <vector>

namespace pello {

class LiftPlatformTile;
class RunnerInterface;
class Tower;

class LiftPlatform : public PhysicsObject, public LiftInterface {
  public:
    enum Collision { kNotColliding = 0, kCollidingBelow = 1, kCollidingAbove = 2, kCollidingFront = 3 };
    static constexpr float kHalfThickness = 12.5f; // x deviceScale
    static constexpr int kSoundActionTag = 1;
    static constexpr float kSafetyLimitMetres = 1000.0f;

    static Ref<LiftPlatform> create() { return makeRef<LiftPlatform>(); }
    ~LiftPlatform() override;

    bool initWithWorld(b2World* world, CGPoint position, float width, float height, Object* delegate);
    void createPlatformBodyAt(CGPoint position, float width, float height);
    void setOwner(Tower* tower);
    Tower* ownerTower() const { return tower_.get(); }
    void registerOnGameScene();
    void unregisterOnGameScene();
    void updateMetersRestingPosX(float x);
    // The rest height becomes `metres`: a lift that rests where it stands and does not go down.
    void updateMetersRestingPosY(float metres) { metersRestingPos_.y = metres; }
    b2Vec2 metersRestingPos() const { return metersRestingPos_; }

    // LiftInterface.
    PhysicsObject* tower() const override;
    int state() const override { return state_; }
    bool isInInitPos() const override;
    int gravity() const override { return gravity_; }
    void changeGravity() override;
    int whereIsXValueLocated(float x) override;
    bool willCollideWithPlayer(PhysicsObject* player) override;

    // Motion.
    void forceChangeGravity() { changeGravity(); }
    void updateSpeed();
    float platformSpeed() const override;
    void restToPosition(b2Vec2 metres);
    using PhysicsObject::update;
    void update() override;
    bool isResting() const { return state_ == 0; }
    bool isInsideScreen();
    float lastChangedGravityTime() const override { return lastChangedGravityTime_; }

    // Contacts and the player.
    bool isListenningToContacts() const override { return true; }
    void addContact(RealB2Contact* contact) override;
    void removeContact(RealB2Contact* contact) override;
    void contact(RealB2Contact*) override {}
    void attachToPlayer(PhysicsObject* player);
    void detachFromPlayer();
    void applyLeavingImpulseOnPlayerWithDuration(float seconds);
    void setNotColliding() override { collisionType_ = kNotColliding; }
    void forceCollidingBellow() override { collisionType_ = kCollidingAbove; }
    bool isCollidingInFront() const override { return collisionType_ == kCollidingFront; }
    bool isCollidingAbove() const { return collisionType_ == kCollidingBelow; }
    bool isColliding() const { return collisionType_ == kNotColliding; }
    int collisionType() const { return collisionType_; }
    bool firstHit() const { return firstHit_; }
    void notifyPlayerRoll() override;
    b2Vec2 prevVel() const { return prevVel_; }

    // Riding art: nodes keep their height above the lift's up bound.
    void addNode(CCNode* node);
    void updateSpriteTransformation() override;
    std::size_t ridingNodeCount() const { return visuals_.size(); }
    void removeAllRidingNodes() { visuals_.clear(); }
    // Room for that many riding nodes, made once by the tower that knows how many its art has.
    void reserveRidingNodes(std::size_t count) { visuals_.reserve(count); }
    // The list and its room, handed over for a later lift (emptied: it holds no node), and a
    // kept one taken in place of an empty list.
    RidingList takeRidingList();
    void useRidingList(RidingList list);
    std::size_t ridingRoom() const { return visuals_.capacity(); }

    // Bounds.
    float getLeftBound() override;
    float getRightBound() override;
    float getUpBound() override;
    float getDownBound() override;
    float getLeftPerfectBound();
    float getRightPerfectBound();

    // Electrified tiles (made by the class registered as "ElectrifiedTile"; none without it).
    void createElectrifiedTiles(int count);
    LiftPlatformTile* createElectrifiedTileWithWidth(float width);
    bool checkElectrifiedTilesCollisionWithPlayer(PhysicsObject* player);
    LiftPlatformTile* getFirstET() const;
    LiftPlatformTile* getLastET() const;
    std::size_t electrifiedTileCount() const { return tiles_.size(); }

    // Sounds.
    void startUpSounds();
    void playLoopSound();
    // The loop's start for the kept sound sequence, on the lift it runs on.
    static void playLoopSoundOf(CCNode* node);
    void stopUpSounds();
    void stopUpSoundsWithFade();
    void startDownSounds();
    unsigned startId() const { return startId_; }
    unsigned loopId() const { return loopId_; }
    unsigned downId() const { return downId_; }

    // Teardown and editor.
    void cleanup() override;
    void prepareDeletion() override;
    void setEditorPosition(CGPoint position, float rotation) override;

  private:
    RunnerInterface* runner() const;
    PhysicsObject* playerObject() const;
    bool isTowerDynamic() const;
    void standStillOnStoppedLift(PhysicsObject* player);
    void destroyTiles();

    WeakRef<Tower> tower_;
    b2Vec2 metersRestingPos_{0, 0};
    int gravity_ = 0;
    int collisionType_ = kNotColliding;
    int state_ = 0;
    float lastChangedGravityTime_ = 0;
    RidingList visuals_;
    bool firstHit_ = true;
    std::vector<Ref<Object>> tiles_; // each a LiftPlatformTile
    unsigned startId_ = 0, loopId_ = 0, downId_ = 0;
    bool firedEvent_ = false;
    b2Vec2 prevVel_{0, 0};
};

} // namespace pello
