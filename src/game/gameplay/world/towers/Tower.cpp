/*
 * Builds a tower's static body and its lift, then watches both during the run. Each tick hides the
 * tower while it is still beyond the right edge, and otherwise caps the lift's height and rebuilds
 * the electric field to fit the gap under it. Contacts with the wall or the field can kill the
 * player, until a landing switches the field's effect off. Landing notices also drive the
 * perfect-landing animations, which share state_ and the base sprite. Animations and lists are
 * borrowed from the run's kept parts where there is a run, and cleanup() gives them back.
 */
#include "game/gameplay/world/towers/Tower.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/lifts/LiftPlatformTile.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "game/gameplay/world/towers/TowerResources.h"
#include "game/shell/Manager.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/sound/SoundUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/support/ccSelector.h"

#include <cmath>

namespace pello {

namespace {
// Player states that the tower tells apart.
constexpr int kPlayerStateJump = 1;
constexpr int kPlayerStateDoubleJump = 2;
constexpr int kPlayerStateFall = 3;

float unitPixels() {
    return RunWorld::kUnitPixels * deviceScale;
}

// Names longer than a string's inline room that towers ask for during the run's tick.
const std::string kRedAreaExtraWidth = "redAreaExtraWidth";
const std::string kPerfectLandingReward = "perfectLandingReward";
} // namespace

// During destruction this call runs Tower's own cleanup(), not an override of a derived class.
// After an earlier prepareDeletion() the lift and animations are already null and are passed over.
Tower::~Tower() {
    cleanup();
    platform_ = nullptr;
    visuals_ = nullptr;
}

CCNode* Tower::frontLayer() const {
    RunWorld* gl = RunWorld::current();
    return gl ? gl->frontLayer() : nullptr;
}

bool Tower::initWithWorld(b2World* world, CGPoint position, float width, float height, Object* delegate,
                          int type) {
    // The world has to be set first: createTowerBodyAt() makes no body without world_.
    setWorld(world);
    setDelegate(delegate);
    type_ = type;
    backupSize_ = CGSizeMake(width, height);
    setContentSize(backupSize_);
    float u = unitPixels();
    // Whole units only: a tower 3.7 units wide counts as 3.
    unitSize_ = CGSizeMake(std::trunc(width / u), std::trunc(height / u));
    createTowerBodyAt(position, width, height);
    createPlatformWithWorld(world, position, width, height, delegate);
    // Without a world there is no body, and the requested position is used instead.
    b2Vec2 p = body_ ? body_->GetPosition() : b2Vec2(pixelsToMetres(position.x), pixelsToMetres(position.y));
    // Height of the tower's top in the scene, not its size: 300 pixels tall with its foot at y 50
    // gives 350. addContact() compares it with the player's head.
    towerWorldHeight_ = height + metresToPixels(p.y);
    setPosition(CGPointMake(metresToPixels(p.x), metresToPixels(p.y)));
    perfectLandingBaseSprite_ = nullptr;
    // Static, so the string is built once and not for every tower.
    static const std::string landingFile = "perfectLanding.vsz";
    VSZAnimationData* landing = TowerResources::animationData(landingFile);
    TowerParts* parts = runParts();
    // Three sources: an empty node when the data is missing, so the calls below still have
    // something to work on; a kept animation when a run is on; a new one otherwise.
    if (!landing)
        perfectLandingAnimation_ = VSZAnimationNode::node();
    else if (parts)
        perfectLandingAnimation_ = parts->takeAnimation(landing); // stopped below, at frame 0
    else
        perfectLandingAnimation_ = VSZAnimationNode::nodeWithAnimationData(landing, false);
    perfectLandingAnimation_->setTexture(TowerResources::textureOfResource("perfectLanding"));
    perfectLandingAnimation_->setDelegate(this);
    if (CCNode* front = frontLayer()) front->addChild(perfectLandingAnimation_.get(), kPerfectLandingZ);
    perfectLandingAnimation_->stop();
    disableElectrocution_ = false;
    return true;
}

// Makes the body with its three fixtures, positioned relative to the tower's bottom-left corner.
// The slab spans the full width at the top and the wall the full height on the left, so they
// overlap in the top-left corner.
void Tower::createTowerBodyAt(CGPoint position, float width, float height) {
    if (!world_) return;
    float ds = deviceScale;
    float bar = kBarThickness * ds;
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
    b2Body* body = world_->CreateBody(&definition);
    // Takes two opposite corners in pixels, while SetAsBox() wants half sizes and a centre in
    // metres. Corners (0, 280) and (200, 300) become half sizes 100 and 10 around (100, 290),
    // before conversion. Box2D clones the shape, so a local one is enough.
    auto addBox = [&](float x0, float y0, float x1, float y1) {
        b2PolygonShape box;
        box.SetAsBox(pixelsToMetres((x1 - x0) / 2), pixelsToMetres((y1 - y0) / 2),
                     b2Vec2(pixelsToMetres((x0 + x1) / 2), pixelsToMetres((y0 + y1) / 2)), 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = density();
        fixture.friction = friction();
        fixture.restitution = 0;
        fixture.isSensor = false;
        return Box2DAdapter::createFixture(body, fixture);
    };
    horizontalBar_ = addBox(0, height - bar, width, height);
    verticalBar_ = addBox(0, 0, bar, height);
    // The starting field is a small square around x 40, level with the slab's lower edge. At a
    // deviceScale of 1 and a height of 300 it covers x 30 to 50 and y 270 to 290, until
    // recreateElectrocussionField() replaces it.
    float fieldX = 40 * ds, fieldY = height - bar;
    electroField_ = addBox(fieldX - bar / 2, fieldY - bar / 2, fieldX + bar / 2, fieldY + bar / 2);
    Box2DAdapter::resetMassData(body);
    setBody(body);
    setCategory(kCategoryWorld, kMaskAll);
}

void Tower::createPlatformWithWorld(b2World* world, CGPoint position, float width, float height,
                                    Object* delegate) {
    Ref<LiftPlatform> lift = LiftPlatform::create();
    lift->initWithWorld(world, position, width, height, delegate);
    platform_ = lift;
    lift->setOwner(this);
}

void Tower::registerPlatform() {
    createVisuals();
    if (platform_) platform_->registerOnGameScene();
}

// Takes the tower off the scene but keeps platform_; cleanup() is what lets go of the lift.
void Tower::unregisterPlatform() {
    cleanupVisuals();
    if (platform_) platform_->unregisterOnGameScene();
    unscheduleUpdate();
}

// --- Per tick

void Tower::update() {
    RunWorld* gl = RunWorld::current();
    // Only the right edge of the view is tested, so a tower the player has passed stays visible.
    // Without a run it counts as hidden.
    bool visibleNow = gl && getLeftBound() <= gl->getRightBound();
    // The nodes are touched only when visibility changes, not on every tick.
    if (visibleNow != visible()) {
        setVisible(visibleNow);
        if (visuals_) visuals_->setVisible(visibleNow);
        if (perfectLandingAnimation_) perfectLandingAnimation_->setVisible(visibleNow);
    }
    if (!visibleNow || !platform_) return;
    if (b2Body* liftBody = platform_->body()) {
        // Metres to pixels to units, because the limit is given in units. With a limit of 12, a
        // lift at 12.5 units and with gravity() at 1 is put to rest where it is and the event is
        // posted.
        float units = metresToPixels(liftBody->GetPosition().y) / unitPixels();
        if (units > GlobalVariables::sharedGlobalVariables()->inGameMaxHeight() &&
            platform_->gravity() == 1) {
            platform_->restToPosition(liftBody->GetPosition());
            NotificationCenter::defaultCenter()->post(events::MAX_LIFT_HEIGHT);
        }
    }
    // In state 1 the gap under the lift can differ from tick to tick, so the field is rebuilt each
    // time.
    if (platform_->state() == 1 && electroField_) recreateElectrocussionField();
    // Glows and hazards show only once the lift has left its starting place. This comes after the
    // field is rebuilt, so it has the last word on the hazards' visibility.
    bool raised = !platform_->isInInitPos();
    for (CCNode* node :
         {static_cast<CCNode*>(rightGlow_), static_cast<CCNode*>(midGlow_), static_cast<CCNode*>(leftGlow_),
          static_cast<CCNode*>(liftHazardRight_.get()), static_cast<CCNode*>(liftHazardLeft_.get())})
        if (node) node->setVisible(raised);
}

void Tower::addContact(RealB2Contact* record) {
    PhysicsObject::addContact(record);
    PhysicsObject* target = record ? record->targetObj() : nullptr;
    auto* q = dynamic_cast<RunnerInterface*>(target);
    // Contacts with anything but the runner end here. A null record also gives a null q, so record
    // can be used without a test below.
    if (!q) return;
    // The fixture that was touched tells wall from field. The null tests keep a missing fixture
    // from matching a bar or field pointer that has been cleared.
    b2Fixture* own = record->sourceFixture();
    if (own && own == verticalBar_) {
        // Only a wall taller than the player's head stops the run; a lower one is climbed over.
        if (towerWorldHeight_ > target->getUpBound()) q->dieByFalling();
    } else if (own && own == electroField_) {
        // The runner's magnet is a fixture of its own that may reach into the field without harm.
        if (disableElectrocution_ || (record->targetFixture() && record->targetFixture() == q->magnet()))
            return;
        int state = q->state();
        bool airborne =
            state == kPlayerStateJump || state == kPlayerStateDoubleJump || state == kPlayerStateFall;
        // The field kills only a player in the air, and only while the lift is in state 1; a
        // running player passes through it.
        if (airborne && platform_ && platform_->state() == 1) q->dieElectrified();
    }
}

void Tower::playerLanded() {
    TowerParts* parts = runParts();
    Ref<Dictionary> info = parts
                               ? parts->landingInfo(this)
                               : Dictionary::create({{eventKeys::tower, Value(static_cast<Object*>(this))}});
    NotificationCenter::defaultCenter()->post(events::LANDED_ON_TOWER, nullptr, info);
    // Lets go of the dictionary before landingPosted(), so this method no longer holds it when the
    // parts take over.
    info = nullptr;
    if (parts) parts->landingPosted();
    // From here on this tower's field no longer kills; the wall still does.
    disableElectrocution_ = true;
}

// --- Red area

float Tower::getRedAreaLeftBound() {
    // The area runs from the first electrified tile to the last, widened on each side by a tuned
    // amount that depends on the difficulty time. A first tile starting at 500 with an extra of 30
    // gives 470. A result of -1 means there is no active tile on that side or the tower is of
    // another type.
    LiftPlatformTile* tile = platform_ ? platform_->getFirstET() : nullptr;
    if (type_ != TowerTypeElectrified || !tile || !tile->active()) return -1;
    RunWorld* gl = RunWorld::current();
    float extra = GlobalVariables::sharedGlobalVariables()->getGameValue(kRedAreaExtraWidth,
                                                                         gl ? gl->difficultyTime() : 0);
    return tile->leftBound() - extra;
}

float Tower::getRedAreaRightBound() {
    LiftPlatformTile* tile = platform_ ? platform_->getLastET() : nullptr;
    if (type_ != TowerTypeElectrified || !tile || !tile->active()) return -1;
    RunWorld* gl = RunWorld::current();
    float extra = GlobalVariables::sharedGlobalVariables()->getGameValue(kRedAreaExtraWidth,
                                                                         gl ? gl->difficultyTime() : 0);
    return tile->rightBound() + extra;
}

bool Tower::isXInsideRedArea(float x) {
    return type_ == TowerTypeElectrified && getRedAreaLeftBound() <= x && x <= getRedAreaRightBound();
}

bool Tower::isXInside(float x) {
    return getLeftBound() <= x && x <= getRightBound();
}

// --- Bounds: the node's position is the bottom-left corner.

float Tower::getLeftBound() {
    return position().x;
}

float Tower::getRightBound() {
    return position().x + contentSize().width;
}

float Tower::getUpBound() {
    return position().y + contentSize().height;
}

float Tower::getDownBound() {
    return position().y;
}

void Tower::setVisuals(CCSpriteBatchNode* visuals) {
    visuals_ = visuals;
}

// --- Perfect landing

void Tower::setupPerfectLandingAnimation() {
    RunWorld* gl = RunWorld::current();
    float time = gl ? gl->difficultyTime() : 0;
    AnimationTrack* difficulty = TowerResources::tuningTrackNamed("difficultyTrack");
    float d = difficulty ? difficulty->valueForX(time) : 0;
    AnimationTrack* reward = TowerResources::tuningTrackNamed(kPerfectLandingReward);
    perfectLandingLevel_ = reward ? reward->areaNumberForX(d) : 0;
    perfectLandingIdleAnim_ = VSZAnimationNode::node();
    perfectLandingIdleAnim_->setTexture(TowerResources::textureOfResource("Portal"));
    perfectLandingIdleAnim_->setDelegate(this);
    if (CCNode* front = frontLayer()) front->addChild(perfectLandingIdleAnim_.get(), kPerfectLandingZ);
    if (perfectLandingBaseSprite_)
        perfectLandingIdleAnim_->setPosition(perfectLandingBaseSprite_->position());
    if (platform_) platform_->addNode(perfectLandingIdleAnim_.get());
    changePerfectLandingStateTo(0);
}

void Tower::setupAmplifierAnimation() {
    RunWorld* gl = RunWorld::current();
    if (!gl || !gl->amplifierEnabled()) return;
    static const std::string particlesFile = "targetParticles.vsz";
    VSZAnimationData* data = TowerResources::animationData(particlesFile);
    amplifierAnim_ = data ? VSZAnimationNode::nodeWithAnimationData(data, true) : VSZAnimationNode::node();
    amplifierAnim_->setTexture(TowerResources::textureOfResource("Portal"));
    amplifierAnim_->setDelegate(this);
    if (CCNode* front = frontLayer()) front->addChild(amplifierAnim_.get(), kPerfectLandingZ);
    if (perfectLandingBaseSprite_) amplifierAnim_->setPosition(perfectLandingBaseSprite_->position());
    if (platform_) platform_->addNode(amplifierAnim_.get());
}

// State 1 swaps the waiting animations for the landing one, and state 0 starts the idle one; other
// values are only stored. Once the landing animation has finished and been released, entering
// state 1 again plays nothing.
void Tower::changePerfectLandingStateTo(int state) {
    state_ = state;
    if (state == 1) {
        stopIdleAnimation();
        stopAmplifierAnimation();
        if (perfectLandingAnimation_) {
            if (perfectLandingBaseSprite_)
                perfectLandingAnimation_->setPosition(perfectLandingBaseSprite_->position());
            if (platform_) platform_->addNode(perfectLandingAnimation_.get());
            perfectLandingAnimation_->play();
        }
    } else if (state == 0 && perfectLandingIdleAnim_) {
        // One buffer for every tower's name: towers of this kind come into view during the tick.
        static std::string name;
        // Levels count from 0 and file names from 1: level 2 asks for "idlePerfectLandingLv3.vsz".
        name.assign("idlePerfectLandingLv").append(std::to_string(perfectLandingLevel_ + 1)).append(".vsz");
        if (VSZAnimationData* data = TowerResources::animationData(name)) {
            perfectLandingIdleAnim_->playNewAnimationData(data);
            perfectLandingIdleAnim_->play();
        }
    }
}

// Called directly on a perfect landing and as the last step of the shrinking sequence after a
// missed one. A second call finds null and returns.
void Tower::stopIdleAnimation() {
    if (!perfectLandingIdleAnim_) return;
    perfectLandingIdleAnim_->stop();
    perfectLandingIdleAnim_->removeFromParentAndCleanup(true);
    perfectLandingIdleAnim_ = nullptr;
}

void Tower::stopAmplifierAnimation() {
    if (!amplifierAnim_) return;
    amplifierAnim_->stop();
    amplifierAnim_->removeFromParentAndCleanup(true);
    amplifierAnim_ = nullptr;
}

// This tower is the delegate of all its animations, so the node is compared first; only the
// landing animation in state 1 is taken down.
void Tower::vszAnimationEnded(VSZAnimationNode* node) {
    // The landing animation plays once; the idle and amplifier ones loop.
    if (state_ != 1 || !perfectLandingAnimation_ || node != perfectLandingAnimation_.get()) return;
    perfectLandingAnimation_->stop();
    perfectLandingAnimation_->removeFromParentAndCleanup(true);
    perfectLandingAnimation_ = nullptr;
}

// Folds the target away after an ordinary landing. While the landing animation has running actions
// nothing happens, so a perfect landing is not followed by the miss effect and its sound.
void Tower::notifyUnperfectLanding() {
    if (perfectLandingAnimation_ && perfectLandingAnimation_->numberOfRunningActions() > 0) return;
    if (perfectLandingIdleAnim_) {
        // CCScaleBy multiplies the current scale, so the width goes from 1 to 2 in 0.1 seconds,
        // then to 0 in 0.3, with the height unchanged. Only then is the node removed.
        perfectLandingIdleAnim_->runAction(
            CCSequence::actions(
                {CCScaleBy::actionWithDuration(0.1f, 2, 1).get(),
                 CCScaleBy::actionWithDuration(0.3f, 0, 1).get(),
                 CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, Tower::stopIdleAnimation)).get()})
                .get());
    }
    if (amplifierAnim_) {
        amplifierAnim_->runAction(
            CCSequence::actions(
                {CCScaleBy::actionWithDuration(0.5f, 0, 0).get(),
                 CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, Tower::stopAmplifierAnimation)).get()})
                .get());
    }
    // The sprite pointer doubles as a mark that the zone has not been missed yet. Clearing it
    // makes the sound play once; the sprite itself stays in its batch.
    if (perfectLandingBaseSprite_) SoundUtils::sharedSoundUtils()->playEffect("normalLand");
    perfectLandingBaseSprite_ = nullptr;
}

// --- Electrocution field

void Tower::recreateElectrocussionField() {
    if (!body_ || !platform_) return;
    float ds = deviceScale;
    if (electroField_) Box2DAdapter::destroyFixture(body_, electroField_);
    electroField_ = nullptr;
    // At a deviceScale of 1, a gap of 100 gives a box from the tower's top to 100 above it, at x
    // 30 to 50. Without a gap the box is 20 high, and a lift below the top moves it down to
    // between 30 and 10 under the top.
    float gap = platform_->getDownBound() - getUpBound();
    float extent, halfHeight;
    bool showHazards = gap > 0;
    if (showHazards) {
        extent = gap;
        halfHeight = gap / 2;
    } else {
        extent = 0;
        halfHeight = 10 * ds;
    }
    for (VSZAnimationNode* hazard : {liftHazardLeft_.get(), liftHazardRight_.get()})
        if (hazard) hazard->setVisible(showHazards);
    float h = contentSize().height;
    float base = gap < 0 ? h - 30 * ds : h;
    b2PolygonShape box;
    box.SetAsBox(pixelsToMetres(10 * ds), pixelsToMetres(halfHeight),
                 b2Vec2(pixelsToMetres(40 * ds), pixelsToMetres(base + halfHeight)), 0);
    b2FixtureDef fixture; // the default filter: category 1, every mask
    fixture.shape = &box;
    fixture.density = density();
    fixture.friction = friction();
    fixture.restitution = 0;
    fixture.isSensor = false;
    electroField_ = Box2DAdapter::createFixture(body_, fixture);
    // The hazard art is stretched to the gap less 10 scaled pixels; the scale is exactly 1 when
    // that length equals 2.7 units.
    float stretch = (extent - 10 * ds) / (RunWorld::kUnitPixels * ds * 2.7f);
    for (VSZAnimationNode* hazard : {liftHazardLeft_.get(), liftHazardRight_.get()})
        if (hazard) hazard->setScaleY(stretch);
}

void Tower::destroyLiftHazards() {
    TowerParts* parts = runParts();
    // Both references end up null whether the animation is kept for later towers or, without a
    // run, simply released.
    for (Ref<VSZAnimationNode>* hazard : {&liftHazardLeft_, &liftHazardRight_}) {
        if (!*hazard) continue;
        (*hazard)->removeFromParentAndCleanup(true);
        (*hazard)->stop();
        if (parts) parts->keepAnimation(std::move(*hazard));
        *hazard = nullptr;
    }
}

// --- Type extras

void Tower::prepareTypeSpecificStuff() {
    if (type_ == TowerTypeElectrified)
        setupElectrifiedTileTower();
    else if (type_ == TowerTypePerfectLanding)
        createPerfectLandingAreaVisuals();
}

void Tower::setupElectrifiedTileTower() {
    if (!platform_) return;
    RunWorld* gl = RunWorld::current();
    float chance = GlobalVariables::sharedGlobalVariables()->getGameValue(
        "chanceToTwin", gl ? gl->difficultyTime() : 0, true, false);
    // A chance of 0.3 gives two tiles for a draw of 0.25, and one for a draw of 0.3 or more.
    platform_->createElectrifiedTiles(chance > float(Random::unit()) ? 2 : 1);
}

// --- Editor

void Tower::setDimensions(CGSize size) {
    if (body_ && world_) destroyBody();
    setContentSize(size);
    float u = unitPixels();
    unitSize_ = CGSizeMake(std::trunc(size.width / u), std::trunc(size.height / u));
    // The fixtures went with the old body, so their pointers are dropped before new ones are made;
    // without a world they stay null.
    electroField_ = horizontalBar_ = verticalBar_ = nullptr;
    createTowerBodyAt(position(), size.width, size.height);
    if (platform_) {
        // The lift is built from the tower's size, so it is replaced rather than resized, and the
        // old one is cleaned up first.
        platform_->cleanup();
        platform_ = nullptr;
    }
    createPlatformWithWorld(world_, position(), size.width, size.height, delegate());
    createVisuals();
}

void Tower::copyParametersFrom(const PhysicsObject* other) {
    PhysicsObject::copyParametersFrom(other);
    if (other) setContentSize(other->contentSize());
}

Ref<PhysicsObject> Tower::copyToWorld(b2World* world) const {
    Ref<PhysicsObject> made = makeEmpty();
    // The cast relies on makeEmpty(): a derived class that overrides it must still return a Tower.
    auto* tower = static_cast<Tower*>(made.get());
    tower->initWithWorld(world, position(), contentSize().width, contentSize().height, delegate());
    tower->copyParametersFrom(this);
    return made;
}

void Tower::setEditorPosition(CGPoint position, float rotation) {
    PhysicsObject::setEditorPosition(position, rotation);
    // The lift has a body of its own and does not follow the tower, so it is moved as well.
    if (platform_) platform_->setEditorPosition(position, rotation);
    updateSpriteTransformation();
}

void Tower::updateSpriteTransformation() {
    PhysicsObject::updateSpriteTransformation();
    if (visuals_) visuals_->setPosition(position());
}

// Gives up all the tower holds, returning reusable pieces to the run's parts if there are any.
// Each step leaves null behind, so the destructor can call it again after prepareDeletion().
void Tower::cleanup() {
    PhysicsObject::cleanup();
    cleanupVisuals();
    TowerParts* parts = runParts();
    for (Ref<VSZAnimationNode>* animation :
         {&perfectLandingAnimation_, &perfectLandingIdleAnim_, &amplifierAnim_}) {
        // The delegate is cleared before an animation is kept, or a later tower's use of it could
        // call back into this one.
        if (!*animation) continue;
        (*animation)->setDelegate(nullptr);
        (*animation)->removeFromParentAndCleanup(true);
        if (parts) parts->keepAnimation(std::move(*animation));
        *animation = nullptr;
    }
    if (platform_) {
        // The local reference keeps the lift alive while platform_ is already null, so code
        // reaching the tower during the teardown finds no lift. The riding list is taken out
        // before prepareDeletion().
        Ref<LiftPlatform> lift = platform_;
        platform_ = nullptr;
        if (parts) parts->keepRidingList(lift->takeRidingList());
        lift->prepareDeletion();
        lift->removeFromParentAndCleanup(true);
    }
    destroyLiftHazards();
    // Fixtures belong to the body, so these pointers are only forgotten, not destroyed.
    electroField_ = nullptr;
    horizontalBar_ = verticalBar_ = nullptr;
}

} // namespace pello
