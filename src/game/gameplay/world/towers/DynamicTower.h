#pragma once
// The tutorial's tower that lasts as long as a tutorial screen wants: once the runner has landed
// on it, its body and lift follow the runner's x every tick, and its art grows a column at its
// right end whenever that end comes into view, pruning columns far off the left. On
// "BREAK_DYNAMIC_TOWER" it closes its art with a full edge, stops growing and moves its body to
// its final place, and the runner runs off its end.
#include "game/gameplay/world/towers/Tower.h"

namespace pello {

class DynamicTower : public Tower {
  public:
    static constexpr float kNoLimit = 2147483648.0f;
    static Ref<DynamicTower> create() { return makeRef<DynamicTower>(); }
    ~DynamicTower() override;

    bool initWithWorld(b2World* world, CGPoint position, float width, float height, Object* delegate,
                       int type) override;
    using Tower::initWithWorld;
    using Tower::update;
    void update() override;
    float getRightBound() override;
    void createVisuals() override;
    CGPoint createVisualsWithTerminatorDesc(VisualDescriptor* terminator, AreaDescriptor* area,
                                            PlatformDescriptor* platform) override;
    void playerLanded() override;

    void makePhysicsFollowPlayer() { physicsFollowPlayer_ = true; }
    void breakTower();
    float getVisualsRightBound() const;
    float getVisualsLowestDepth() const;
    void createOneMoreTowerColumnForceShow(bool force);
    void createOneMorePlatformWithPlatformDesc(PlatformDescriptor* desc);
    void updateElectrocutionFieldVisuals();

    bool shouldStopCreating() const { return shouldStopCreating_; }
    bool physicsFollowPlayer() const { return physicsFollowPlayer_; }
    float rightBoundLimit() const { return rightBoundLimit_; }
    int columnNumber() const { return columnNumber_; }

  protected:
    Ref<PhysicsObject> makeEmpty() const override { return create(); }

  private:
    void followPlayer();
    void pruneColumns();
    CCSprite* lowestSprite() const;

    bool shouldStopCreating_ = false;
    bool physicsFollowPlayer_ = false;
    float rightBoundLimit_ = kNoLimit;
    int columnNumber_ = 0;
    CGPoint visualStartPos_ = CGPointZero;
    Ref<Object> platformDesc_;
    Ref<Object> terminatorDesc_;
    Ref<Object> areaDesc_;
};

} // namespace pello
