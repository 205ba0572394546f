/*
 * Grows a tower's art to the right while its physics body follows the player. createVisuals()
 * draws the first stretch and stores the cursor and the descriptors; update() then appends columns
 * from that cursor until breakTower() closes the end. Newer columns get lower z-orders, so the
 * first sprite in the batch stands for the right end and gives both the right bound and the next
 * depth. Landing switches the following on, and rightBoundLimit_ later stops it.
 */
#include "game/gameplay/world/towers/DynamicTower.h"

#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/world/towers/AreaDescriptor.h"
#include "game/gameplay/world/towers/PlatformDescriptor.h"
#include "game/gameplay/world/towers/ThemeManager.h"
#include "game/gameplay/world/towers/TowerResources.h"
#include "game/gameplay/world/towers/VisualDescriptor.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "orrery/support/CCArray.h"

#include <cmath>
#include <vector>

namespace pello {

namespace {
constexpr int kPlayerStateRevive = 6;

float unitPx() {
    return RunWorld::kUnitPixels * deviceScale;
}

float artUnitPx() {
    return Tower::kArtUnit * deviceScale;
}
} // namespace

DynamicTower::~DynamicTower() {
    // The registered callback captures this, so it must not outlive the tower.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

bool DynamicTower::initWithWorld(b2World* world, CGPoint position, float width, float height,
                                 Object* delegate, int type) {
    if (!Tower::initWithWorld(world, position, width, height, delegate, type)) return false;
    NotificationCenter::defaultCenter()->addObserver(this, events::BREAK_DYNAMIC_TOWER,
                                                     [this](const Notification&) { breakTower(); });
    shouldStopCreating_ = false;
    // A limit this large keeps the test in followPlayer() true until breakTower() sets a real one.
    rightBoundLimit_ = kNoLimit;
    columnNumber_ = 0;
    physicsFollowPlayer_ = false;
    return true;
}

float DynamicTower::getRightBound() {
    // The body is asked first because followPlayer() moves the body and not the node.
    float x = body_ ? metresToPixels(body_->GetPosition().x) : position().x;
    return x + contentSize().width + 3 * unitPx();
}

void DynamicTower::createVisuals() {
    cleanupVisuals();
    CCTexture2D* texture = TowerResources::textureOfResource("towers");
    if (texture) {
        visuals_ = makeVisualsBatch(texture);
        if (CCNode* front = frontLayer()) front->addChild(visuals_.get(), 0);
        // The design is chosen by whole units, rounded down: a width of 3.8 asks for 3.
        TowerDescriptor* design =
            ThemeManager::sharedThemeManager()->getTowerDescForTheme(1, int(std::trunc(unitSize_.width)), 1);
        visualDepth_ = 0;
        if (design)
            createVisualsWithTerminatorDesc(design->terminatorDesc(), design->areaDesc(),
                                            design->platformDesc());
    }
    Tower::prepareTypeSpecificStuff();
}

CGPoint DynamicTower::createVisualsWithTerminatorDesc(VisualDescriptor* terminator, AreaDescriptor* area,
                                                      PlatformDescriptor* platform) {
    CGPoint cursor = Tower::createVisualsWithTerminatorDesc(terminator, area, platform);
    // The cursor marks where the base drawing ended; the next column starts there with the same
    // descriptors.
    visualStartPos_ = cursor;
    terminatorDesc_ = terminator;
    areaDesc_ = area;
    platformDesc_ = platform;
    return cursor;
}

void DynamicTower::playerLanded() {
    Tower::playerLanded();
    makePhysicsFollowPlayer();
}

CCSprite* DynamicTower::lowestSprite() const {
    CCArray* all = visuals_ ? visuals_->descendants() : nullptr;
    if (!all || all->count() == 0) return nullptr;
    return dynamic_cast<CCSprite*>(all->objectAtIndex(0));
}

float DynamicTower::getVisualsRightBound() const {
    CCSprite* d = lowestSprite();
    // A sprite at x 300, 40 wide, with a centred anchor gives 300 + 40 * 0.5 = 320.
    return d ? d->position().x + d->contentSize().width * d->anchorPoint().x : 0.0f;
}

float DynamicTower::getVisualsLowestDepth() const {
    CCSprite* d = lowestSprite();
    return d ? float(d->zOrder()) : 0.0f;
}

void DynamicTower::followPlayer() {
    RunWorld* run = RunWorld::current();
    PhysicsObject* player = run ? run->player() : nullptr;
    if (!player || !body_) return;
    float px = player->position().x;
    // With a width of 200 and a limit of 1000 the following stops once the player reaches 800, the
    // x where breakTower() puts the body.
    if (px + contentSize().width < rightBoundLimit_) {
        Box2DAdapter::setTransform(body_, b2Vec2(pixelsToMetres(px), pixelsToMetres(position().y)), 0);
        if (platform_ && platform_->body()) {
            // Only x follows the player; the lift keeps its own height.
            Box2DAdapter::setTransform(platform_->body(),
                                       b2Vec2(pixelsToMetres(px), platform_->body()->GetPosition().y), 0);
            platform_->updateMetersRestingPosX(px);
        }
    }
    if (platform_ && platform_->body()) {
        // Height in world units: 240 pixels at 20 pixels a unit is 12.
        float h = metresToPixels(platform_->body()->GetPosition().y) / unitPx();
        if (h > GlobalVariables::sharedGlobalVariables()->platformMaxHeight() && platform_->gravity() == 1) {
            b2Vec2 top = platform_->body()->GetPosition();
            platform_->restToPosition(top);
            // The tutorial's lift stays at the top once there: a player who lets go there must not
            // be dropped back to the tower's foot before the jump it teaches.
            platform_->updateMetersRestingPosY(top.y);
            NotificationCenter::defaultCenter()->post(events::MAX_LIFT_HEIGHT);
        }
    }
}

void DynamicTower::update() {
    Tower::update();
    if (physicsFollowPlayer_) followPlayer();
    RunWorld* run = RunWorld::current();
    RunnerInterface* runner = run ? run->runner() : nullptr;
    if (runner && runner->state() == kPlayerStateRevive && platform_ && platform_->gravity() == 1) {
        platform_->forceChangeGravity();
        // Posts the same event as reaching the top, so listeners treat a revive like a finished
        // lift.
        NotificationCenter::defaultCenter()->post(events::MAX_LIFT_HEIGHT);
    }
    // At most one column is added per tick, so a wide gap fills over several ticks.
    if (!shouldStopCreating_ && run && visuals_ && getVisualsRightBound() < run->getRightBound())
        createOneMoreTowerColumnForceShow(false);
    // Runs after the growth because the glow is stretched to the new right bound.
    updateElectrocutionFieldVisuals();
    pruneColumns();
}

void DynamicTower::pruneColumns() {
    RunWorld* run = RunWorld::current();
    CCArray* all = visuals_ ? visuals_->descendants() : nullptr;
    // The count is unsigned, so an empty list has to leave before count() - 1 wraps round.
    if (!run || !all || all->count() < 2) return;
    float limit = run->getLeftBound() - 3 * unitPx();
    std::vector<CCSprite*> gone;
    // Index 0 is left out: that sprite supplies the right bound and the depth for the next column.
    for (uint32_t i = all->count() - 1; i >= 1; --i) {
        auto* sprite = dynamic_cast<CCSprite*>(all->objectAtIndex(i));
        if (!sprite || sprite == leftGlow_ || sprite == midGlow_ || sprite == rightGlow_) continue;
        if (sprite->position().x + sprite->contentSize().width * sprite->anchorPoint().x < limit)
            gone.push_back(sprite);
    }
    // Sprites are removed after the scan, since removing them during it would shift the indexes.
    for (CCSprite* sprite : gone)
        visuals_->removeChild(sprite, true);
}

void DynamicTower::createOneMoreTowerColumnForceShow(bool force) {
    auto* terminator = static_cast<VisualDescriptor*>(terminatorDesc_.get());
    auto* area = static_cast<AreaDescriptor*>(areaDesc_.get());
    // The descriptors are null until createVisualsWithTerminatorDesc() has stored them; there is
    // nothing to grow from before that.
    if (!terminator || !area || !visuals_) return;
    float a = artUnitPx();
    // A column drawn at depth 10 ends with a terminator at z 898 - 10 = 888, so the next depth is
    // 899 - 888 + 1 = 12.
    visualDepth_ = int(std::trunc(899 - getVisualsLowestDepth() + 1));
    CGPoint s0 = visualStartPos_;
    int z0 = visualDepth_;
    float tw = terminator->artUnitSize().width;
    float aw = area->artUnitSize().width;
    // Counts the whole columns between the tower's x and its right bound: 350 pixels at 70 a
    // column is 5. Zero widths give 0 instead of a division by zero.
    int cols = aw + tw > 0 ? int(std::trunc((getVisualsRightBound() - position().x) / ((aw + tw) * a))) : 0;
    bool simple = !(force || cols == 0 || columnNumber_ == cols - 1);
    // A forced column also gets a terminator on its left; the cursor steps back one terminator
    // width for it and then returns.
    if (force) {
        visualStartPos_.x -= tw * a;
        createTerminatorFromDesc(terminator, visualStartPos_, 899 - visualDepth_, false);
        visualStartPos_.x += tw * a;
    }
    float w = createAreaFromDesc(area, visualStartPos_, 899 - visualDepth_, 1 - (aw + tw), simple);
    visualStartPos_.x += w * a;
    // With cols at 9, columns 1, 2, 3, 5 and 6 get the simple terminator; 0, 4, 7 and 8 do not.
    bool simpleTerm = !force && simple && columnNumber_ != cols - 2 && columnNumber_ % 4 != 0;
    float t = createTerminatorFromDesc(terminator, visualStartPos_, 898 - visualDepth_, simpleTerm);
    visualStartPos_.x += t * a;
    visualDepth_ += 2;
    CGPoint s1 = visualStartPos_;
    int z1 = visualDepth_;
    // Rewinds to the column's start so that the lift piece lines up with it. The end values are
    // restored afterwards, which also drops the depth the lift piece added.
    visualStartPos_ = s0;
    visualDepth_ = z0;
    createOneMorePlatformWithPlatformDesc(static_cast<PlatformDescriptor*>(platformDesc_.get()));
    visualStartPos_ = s1;
    visualDepth_ = z1;
    ++columnNumber_;
}

void DynamicTower::createOneMorePlatformWithPlatformDesc(PlatformDescriptor* desc) {
    if (!desc || !platform_) return;
    float a = artUnitPx();
    float x = visualStartPos_.x;
    // The vertical middle of the lift: bounds of 100 and 140 give 120.
    float y = platform_->getDownBound() + (platform_->getUpBound() - platform_->getDownBound()) / 2;
    float w = createPlatformFromDesc(desc, CGPointMake(x, y), 1000 - visualDepth_, 0);
    if (VisualDescriptor* cap = desc->terminatorDesc())
        createPlatformTerminatorFromDesc(cap, CGPointMake(x + w * a, y), 999 - visualDepth_);
    visualDepth_ += 2;
}

void DynamicTower::breakTower() {
    // A repeated event must not add a second closing column or move the limit.
    if (shouldStopCreating_) return;
    shouldStopCreating_ = true;
    createOneMoreTowerColumnForceShow(true);
    // Read after the closing column is drawn, so that the limit includes it.
    rightBoundLimit_ = getVisualsRightBound();
    float a = rightBoundLimit_ - contentSize().width;
    if (platform_ && body_) {
        Box2DAdapter::setTransform(body_, b2Vec2(pixelsToMetres(a), pixelsToMetres(position().y)), 0);
        if (platform_->body())
            Box2DAdapter::setTransform(platform_->body(),
                                       b2Vec2(pixelsToMetres(a), platform_->body()->GetPosition().y), 0);
        platform_->updateMetersRestingPosX(a);
    }
}

void DynamicTower::updateElectrocutionFieldVisuals() {
    float u = unitPx();
    if (midGlow_ && midGlow_->contentSize().width > 0)
        midGlow_->setScaleX((getVisualsRightBound() + u - midGlow_->position().x) /
                            midGlow_->contentSize().width);
    if (rightGlow_ && midGlow_)
        rightGlow_->setPosition(CGPointMake(midGlow_->position().x +
                                                midGlow_->contentSize().width * midGlow_->scaleX() + 0.5f * u,
                                            midGlow_->position().y));
    if (!liftHazardRight_) return;
    // The right hazard shows only after the tower is broken and while the lift is away from its
    // initial position.
    if (shouldStopCreating_ && rightGlow_) {
        liftHazardRight_->setPosition(
            CGPointMake(rightGlow_->position().x - 28 * deviceScale, getUpBound() + 10 * deviceScale));
        liftHazardRight_->setVisible(platform_ && !platform_->isInInitPos());
    } else {
        liftHazardRight_->setVisible(false);
    }
}

} // namespace pello
