#pragma once
// One tower of a run: a static body standing on the ground (top slab, wall and the electrocution
// field under a raised lift), its lift (LiftPlatform), its themed art and the extras of its type.
// The tower decides two kinds of player contact itself: running into its wall, and touching the
// field under a moving lift; landings on its top are the lift's business.
//
// Types: 0 normal, 1 electrified tiles on the lift, 2 a perfect-landing zone on the lift.
// Made by the class name "Tower": default construction, then initWithWorld.
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/lifts/LiftPlatform.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

#include <vector>

namespace pello {

class AreaDescriptor;
class PlatformDescriptor;
class TowerParts;
class VisualDescriptor;

class Tower : public PhysicsObject, public VSZAnimationProtocol {
  public:
    enum Type { TowerTypeNormal = 0, TowerTypeElectrified = 1, TowerTypePerfectLanding = 2 };
    static constexpr float kBarThickness = 20.0f; // x deviceScale: slab, wall and field
    static constexpr float kArtUnit = 52.0f;      // x deviceScale: one tower-art unit
    static constexpr int kPerfectLandingZ = 2000;

    static Ref<Tower> create() { return makeRef<Tower>(); }
    ~Tower() override;

    // Creation: bottom-left corner and size in scene pixels; `delegate` is the run.
    virtual bool initWithWorld(b2World* world, CGPoint position, float width, float height, Object* delegate,
                               int type);
    bool initWithWorld(b2World* world, CGPoint position, float width, float height, Object* delegate) {
        return initWithWorld(world, position, width, height, delegate, TowerTypeNormal);
    }
    void createTowerBodyAt(CGPoint position, float width, float height);
    void createPlatformWithWorld(b2World* world, CGPoint position, float width, float height,
                                 Object* delegate);
    // Art, then the lift joins the run (which lists the tower with it).
    void registerPlatform();
    void unregisterPlatform();

    using PhysicsObject::update;
    void update() override;
    bool isListenningToContacts() const override { return true; }
    void addContact(RealB2Contact* contact) override;
    void removeContact(RealB2Contact* contact) override { PhysicsObject::removeContact(contact); }
    void contact(RealB2Contact*) override {}

    // Landing notices from the lift.
    virtual void playerLanded();
    void notifyPerfectLanding() { changePerfectLandingStateTo(1); }
    void notifyUnperfectLanding();

    // Red area (type 1): where the run places no hazard.
    float getRedAreaLeftBound();
    float getRedAreaRightBound();
    bool isXInsideRedArea(float x);
    bool isXInside(float x);

    float getLeftBound() override;
    float getRightBound() override;
    float getUpBound() override;
    float getDownBound() override;

    LiftPlatform* platform() const { return platform_.get(); }
    void setPlatform(LiftPlatform* platform) { platform_ = platform; }
    CCSpriteBatchNode* visuals() const { return visuals_.get(); }
    void setVisuals(CCSpriteBatchNode* visuals);
    CGSize unitSize() const { return unitSize_; }
    int type() const { return type_; }
    float towerWorldHeight() const { return towerWorldHeight_; }
    b2Fixture* verticalBar() const { return verticalBar_; }
    b2Fixture* horizontalBar() const { return horizontalBar_; }
    b2Fixture* electroField() const { return electroField_; }
    bool electrocutionDisabled() const { return disableElectrocution_; }
    int perfectLandingState() const { return state_; }
    int perfectLandingLevel() const { return perfectLandingLevel_; }

    // Perfect-landing animations (type 2).
    void setupPerfectLandingAnimation();
    void setupAmplifierAnimation();
    void changePerfectLandingStateTo(int state);
    void stopIdleAnimation();
    void stopAmplifierAnimation();
    void vszAnimationEnded(VSZAnimationNode* node) override;
    VSZAnimationNode* perfectLandingAnimation() const { return perfectLandingAnimation_.get(); }
    VSZAnimationNode* perfectLandingIdleAnim() const { return perfectLandingIdleAnim_.get(); }
    VSZAnimationNode* liftHazardLeft() const { return liftHazardLeft_.get(); }
    VSZAnimationNode* liftHazardRight() const { return liftHazardRight_.get(); }
    CCSprite* perfectLandingBaseSprite() const { return perfectLandingBaseSprite_; }
    CCSprite* leftGlow() const { return leftGlow_; }
    CCSprite* midGlow() const { return midGlow_; }
    CCSprite* rightGlow() const { return rightGlow_; }

    // The field between the tower's top and a moving lift.
    void recreateElectrocussionField();
    void destroyLiftHazards();

    // Type extras (run at the end of createVisuals).
    void prepareTypeSpecificStuff();
    void setupElectrifiedTileTower();

    // Art (TowerVisuals.cpp).
    virtual void createVisuals();
    // The art leaves the stage; while the run plays, its batch and sprites go back to the run's
    // parts for the next towers.
    void cleanupVisuals();
    // The current run's kept parts, or none (no run, or one being torn down).
    static TowerParts* runParts();
    static int towerBatchCapacity(float unitWidth, float unitHeight);
    // Room enough for the riding art of a lift this many units wide (its columns are a unit wide
    // at the least).
    static std::size_t ridingRoom(float unitWidth);
    virtual CGPoint createVisualsWithTerminatorDesc(VisualDescriptor* terminator, AreaDescriptor* area,
                                                    PlatformDescriptor* platform);
    float createTerminatorFromDesc(VisualDescriptor* desc, CGPoint position, int z, bool simplify);
    float createAreaFromDesc(AreaDescriptor* desc, CGPoint position, int z, float extra, bool simplify);
    CGPoint createVisualsWithPlatformDesc(PlatformDescriptor* desc);
    float createPlatformFromDesc(PlatformDescriptor* desc, CGPoint position, int z, float extra);
    float createPlatformTerminatorFromDesc(VisualDescriptor* desc, CGPoint position, int z);
    void addPlatformVisual(CCNode* node, int z);
    void addPlatformNode(CCNode* node);
    void createElectrocutionFieldVisualsWithWidth(float width);
    // Rings stacked up a raised electrocution field of height h over ref: the old ones leave the
    // batch (and the list), new ones fill the list, each a little further apart than the last.
    void handleElectrocutionRingsOnArray(std::vector<Ref<CCSprite>>& rings, float height, CGPoint ref);
    void createPerfectLandingAreaVisuals();
    void scaleCentralSprite(CCSprite* sprite);
    void scalePerfectLanding(CCSprite* sprite);
    void updatePerfectLandingArea() { scalePerfectLanding(perfectLandingBaseSprite_); }
    // Art units (52 x deviceScale pixels) across and down the tower.
    float artWidth() const;
    float artHeight() const;

    // Editor.
    void setDimensions(CGSize size);
    void copyParametersFrom(const PhysicsObject* other) override;
    Ref<PhysicsObject> copyToWorld(b2World* world) const override;
    void setEditorPosition(CGPoint position, float rotation) override;
    void updateSpriteTransformation() override;
    void prepareDeletion() override { cleanup(); }
    void cleanup() override;

  protected:
    Ref<PhysicsObject> makeEmpty() const override { return create(); }
    // The run's front layer, where the art and animations live; none without a run.
    CCNode* frontLayer() const;
    // An empty batch for the art, of the capacity the tower's size asks for.
    Ref<CCSpriteBatchNode> makeVisualsBatch(CCTexture2D* texture);

    Ref<LiftPlatform> platform_;
    CGSize unitSize_ = CGSizeZero;
    CGSize backupSize_ = CGSizeZero;
    b2Fixture* verticalBar_ = nullptr;
    b2Fixture* horizontalBar_ = nullptr;
    b2Fixture* electroField_ = nullptr;
    float towerWorldHeight_ = 0;
    Ref<CCSpriteBatchNode> visuals_;
    int visualDepth_ = 0;
    CCSprite* perfectLandingBaseSprite_ = nullptr; // the batch holds the sprites
    CCSprite* baseLeft_ = nullptr;
    CCSprite* baseRight_ = nullptr;
    CCSprite* leftGlow_ = nullptr;
    CCSprite* midGlow_ = nullptr;
    CCSprite* rightGlow_ = nullptr;
    Ref<VSZAnimationNode> liftHazardLeft_;
    Ref<VSZAnimationNode> liftHazardRight_;
    Ref<VSZAnimationNode> perfectLandingAnimation_;
    Ref<VSZAnimationNode> amplifierAnim_;
    Ref<VSZAnimationNode> perfectLandingIdleAnim_;
    int perfectLandingLevel_ = 0;
    int state_ = 0;
    int type_ = TowerTypeNormal;
    bool disableElectrocution_ = false;
};

} // namespace pello
