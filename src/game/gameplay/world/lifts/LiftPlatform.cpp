#include "game/gameplay/world/lifts/LiftPlatform.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/world/lifts/LiftPlatformTile.h"
#include "game/gameplay/world/towers/DynamicTower.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/resources/SoundResource.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/RandomUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/ccSelector.h"

#include <cmath>

namespace pello {

namespace {
// Player states that the lift tells apart.
constexpr int kPlayerStateLiftRoll = 5;
constexpr int kPlayerStateMaxHeight = 16;

float unitPixels() {
    return RunWorld::kUnitPixels * deviceScale;
}

RunWorld* run() {
    return RunWorld::current();
}

void post(const char* name) {
    NotificationCenter::defaultCenter()->post(name);
}
} // namespace

LiftPlatform::~LiftPlatform() = default;

bool LiftPlatform::initWithWorld(b2World* world, CGPoint position, float width, float height,
                                 Object* delegate) {
    setWorld(world);
    setDelegate(delegate);
    createPlatformBodyAt(position, width, height);
    updateSpriteTransformation();
    setContentSize(CGSizeMake(width, 2 * kHalfThickness * deviceScale));
    gravity_ = 0;
    collisionType_ = kNotColliding;
    state_ = 0;
    firstHit_ = true;
    visuals_.clear();
    startId_ = loopId_ = downId_ = 0;
    firedEvent_ = false;
    return true;
}

void LiftPlatform::createPlatformBodyAt(CGPoint position, float width, float height) {
    if (!world_) return;
    float half = kHalfThickness * deviceScale;
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y + height - half));
    metersRestingPos_ = definition.position;
    b2Body* body = world_->CreateBody(&definition);
    b2PolygonShape box;
    box.SetAsBox(pixelsToMetres(width / 2), pixelsToMetres(half), b2Vec2(pixelsToMetres(width / 2), 0), 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = density();
    fixture.friction = friction();
    fixture.restitution = 0;
    fixture.isSensor = false;
    Box2DAdapter::createFixture(body, fixture);
    setBody(body);
    Box2DAdapter::resetMassData(body);
    setCategory(kCategoryWorld, kMaskAll);
}

void LiftPlatform::setOwner(Tower* tower) {
    tower_ = tower;
}

PhysicsObject* LiftPlatform::tower() const {
    return tower_.get();
}

void LiftPlatform::registerOnGameScene() {
    if (RunWorld* gl = run()) gl->registerPlatform(this);
}

void LiftPlatform::unregisterOnGameScene() {
    if (RunWorld* gl = run()) gl->unregisterPlatform(this);
}

void LiftPlatform::updateMetersRestingPosX(float x) {
    metersRestingPos_.x = pixelsToMetres(x);
}

RunnerInterface* LiftPlatform::runner() const {
    RunWorld* gl = run();
    return gl ? gl->runner() : nullptr;
}

PhysicsObject* LiftPlatform::playerObject() const {
    RunWorld* gl = run();
    return gl ? gl->player() : nullptr;
}

bool LiftPlatform::isTowerDynamic() const {
    // The tutorial's growing tower.
    return dynamic_cast<const DynamicTower*>(tower_.get()) != nullptr;
}

// --- Motion

bool LiftPlatform::isInInitPos() const {
    if (!body_) return true;
    b2Vec2 p = body_->GetPosition();
    return p.x == metersRestingPos_.x && p.y == metersRestingPos_.y;
}

void LiftPlatform::changeGravity() {
    if (state_ == 0) {
        state_ = 1;
        startUpSounds();
    }
    gravity_ = 1 - gravity_;
    if (gravity_ == 0) {
        post(events::LIFT_LOWER_TUTORIAL);
    } else {
        RunWorld* gl = run();
        lastChangedGravityTime_ = gl ? gl->currentTime() : 0;
        post(events::LIFT_RAISE_TUTORIAL);
        if (!firedEvent_) {
            firedEvent_ = true;
            post(events::LIFT_RAISE);
        }
    }
    if (collisionType_ == kCollidingFront && gravity_ == 0) detachFromPlayer();
    updateSpeed();
    RunnerInterface* q = runner();
    if (q && q->state() == kPlayerStateMaxHeight) {
        if (GlobalVariables::sharedGlobalVariables()->platformJump()) {
            RunWorld* gl = run();
            applyLeavingImpulseOnPlayerWithDuration((gl ? gl->currentTime() : 0) - lastChangedGravityTime_);
        }
        detachFromPlayer();
    }
}

float LiftPlatform::platformSpeed() const {
    RunWorld* gl = run();
    return GlobalVariables::sharedGlobalVariables()->getGameValue("platformSpeed",
                                                                  gl ? gl->difficultyTime() : 0, true, false);
}

void LiftPlatform::updateSpeed() {
    if (!body_ || body_->GetType() == b2_staticBody) return;
    float speed = platformSpeed();
    body_->SetLinearVelocity(b2Vec2(0, gravity_ == 1 ? speed : -speed));
    if (speed != 0) body_->SetAwake(true);
}

void LiftPlatform::standStillOnStoppedLift(PhysicsObject* player) {
    b2Body* playerBody = player ? player->body() : nullptr;
    RunnerInterface* q = dynamic_cast<RunnerInterface*>(player);
    if (!playerBody || !q || !body_) return;
    prevVel_ = playerBody->GetLinearVelocity();
    b2Vec2 velocity(prevVel_.x, body_->GetLinearVelocity().y);
    playerBody->SetLinearVelocity(velocity);
    if (velocity.x != 0 || velocity.y != 0) playerBody->SetAwake(true);
    q->reachedMaxHeight();
}

void LiftPlatform::restToPosition(b2Vec2 metres) {
    if (!body_) return;
    Box2DAdapter::setTransform(body_, metres, 0);
    // A zero velocity does not wake the body.
    if (body_->GetType() != b2_staticBody) body_->SetLinearVelocity(b2Vec2(0, 0));
    state_ = 0;
    if (isTowerDynamic())
        stopUpSoundsWithFade();
    else
        stopUpSounds();
    if (metres.x == metersRestingPos_.x && metres.y == metersRestingPos_.y) startDownSounds();
    RunnerInterface* q = runner();
    if (q && q->attachedPlatform() == this && !isInInitPos() && q->state() != kPlayerStateMaxHeight)
        standStillOnStoppedLift(playerObject());
}

void LiftPlatform::update() {
    if (!body_) return;
    PhysicsObject::update();
    for (const Ref<Object>& tile : tiles_) {
        auto* t = dynamic_cast<LiftPlatformTile*>(tile.get());
        if (t && t->active()) t->updateTile();
    }
    RunnerInterface* q = runner();
    Tower* owner = tower_.get();
    if (q && q->canDie() && collisionType_ != kNotColliding && owner &&
        owner->type() == Tower::TowerTypeElectrified &&
        checkElectrifiedTilesCollisionWithPlayer(playerObject()))
        q->dieByET();
    if (state_ != 1 || !body_) return;
    b2Vec2 p = body_->GetPosition();
    float rest = metersRestingPos_.y;
    if (p.y > rest + kSafetyLimitMetres) {
        Box2DAdapter::setTransform(body_, b2Vec2(metersRestingPos_.x, rest + kSafetyLimitMetres), 0);
    } else if (p.y < rest) {
        restToPosition(metersRestingPos_);
    } else if (q && !q->canAcceptInput() && Savegame::sharedSavegame()->showedTutorial()) {
        restToPosition(body_->GetPosition());
    }
    if (body_) {
        b2Vec2 now = body_->GetPosition();
        setPosition(CGPointMake(metresToPixels(now.x), metresToPixels(now.y)));
    }
}

int LiftPlatform::whereIsXValueLocated(float x) {
    if (x < getLeftBound()) return 0;
    if (x <= getRightBound()) return 1;
    return 2;
}

bool LiftPlatform::isInsideScreen() {
    RunWorld* gl = run();
    return gl && getLeftBound() < gl->getRightBound();
}

bool LiftPlatform::willCollideWithPlayer(PhysicsObject* player) {
    if (collisionType_ != kNotColliding) return true;
    if (!player || !player->body() || !body_) return false;
    b2World* w = body_->GetWorld();
    float a = w->GetGravity().y / 2;
    float x0 = pixelsToMetres(player->getLeftBound());
    float yq = pixelsToMetres(player->position().y);
    float yl = body_->GetPosition().y;
    b2Vec2 v = player->body()->GetLinearVelocity();
    float u = v.y - platformSpeed();
    float c = yq - yl;
    float t;
    if (a == 0) {
        // Without gravity the player's height relative to the rising lift changes linearly.
        if (u == 0) return c == 0 && x0 <= pixelsToMetres(getRightBound());
        t = -c / u;
    } else {
        float d = u * u - 4 * a * c;
        if (d < 0) return false;
        float root = std::sqrt(d);
        float t1 = (-u - root) / (2 * a);
        float t2 = (root - u) / (2 * a);
        if (t1 > 0 && t2 > 0)
            t = std::min(t1, t2);
        else
            t = t1 > 0 ? t1 : t2;
    }
    return x0 + v.x * t <= pixelsToMetres(getRightBound());
}

// --- Contacts

void LiftPlatform::attachToPlayer(PhysicsObject* player) {
    if (auto* q = dynamic_cast<RunnerInterface*>(player)) q->attachToPlatform(this);
}

void LiftPlatform::detachFromPlayer() {
    if (RunnerInterface* q = runner()) q->detachFromPlatform(this);
}

void LiftPlatform::applyLeavingImpulseOnPlayerWithDuration(float seconds) {
    if (RunnerInterface* q = runner()) q->applyLeavingImpulseWithDuration(seconds);
}

void LiftPlatform::notifyPlayerRoll() {
    if (Tower* owner = tower_.get()) owner->notifyUnperfectLanding();
}

void LiftPlatform::addContact(RealB2Contact* record) {
    PhysicsObject::addContact(record);
    PhysicsObject* target = record ? record->targetObj() : nullptr;
    auto* q = dynamic_cast<RunnerInterface*>(target);
    if (!q) return;
    // A dead runner lands nowhere: the run ended with its death.
    if (q->isDead()) return;
    if (q->state() == kPlayerStateMaxHeight) {
        collisionType_ = kCollidingAbove;
        attachToPlayer(target);
        return;
    }
    RunnerInterface* current = runner();
    if (state_ == 0 && !isInInitPos() && !(current && current->state() == kPlayerStateMaxHeight))
        standStillOnStoppedLift(target);
    if (record->targetFixture() && record->targetFixture() == q->magnet()) {
        attachToPlayer(target);
        return;
    }
    if (target->getUpBound() < getUpBound()) collisionType_ = kCollidingBelow;
    if (target->getRightBound() < getLeftBound()) {
        collisionType_ = kCollidingFront;
        firstHit_ = false;
        attachToPlayer(target);
        return;
    }
    if (target->getUpBound() <= getUpBound() || target->getRightBound() <= getLeftBound()) {
        firstHit_ = false;
        attachToPlayer(target);
        return;
    }
    Tower* owner = tower_.get();
    int type = owner ? owner->type() : Tower::TowerTypeNormal;
    float left = target->getLeftBound();
    float half = target->contentSize().width / 2;
    bool alive = true;
    if (collisionType_ == kNotColliding && type == Tower::TowerTypePerfectLanding &&
        q->getCorrectRightBound() >= getLeftPerfectBound() && left + half <= getRightPerfectBound() &&
        firstHit_) {
        post(events::LAND_PERFECT);
        q->didPerfectLanding();
        if (RunWorld* gl = run())
            gl->notifyAwardBonusWithFormat(
                LocalizationManager::sharedLocalizationManager()->textForKey("inGame_perfectLand"));
        if (owner) owner->notifyPerfectLanding();
    } else {
        if (type == Tower::TowerTypePerfectLanding) post(events::LAND_NORMAL);
        if (type == Tower::TowerTypeElectrified && checkElectrifiedTilesCollisionWithPlayer(target)) {
            q->dieByET();
            alive = false;
        }
        q->landedOnPlatform(false);
        if (owner) owner->notifyUnperfectLanding();
    }
    // A landing that killed ended the run: the tower announces no landing after it.
    if (owner && !q->isDead()) owner->playerLanded();
    collisionType_ = kCollidingAbove;
    firstHit_ = false;
    if (alive) attachToPlayer(target);
}

void LiftPlatform::removeContact(RealB2Contact* record) {
    PhysicsObject::removeContact(record);
    if (!record || !dynamic_cast<RunnerInterface*>(record->targetObj())) return;
    RunnerInterface* q = runner();
    PhysicsObject* player = playerObject();
    if (collisionType_ == kCollidingFront) {
        bool rolling = player && player->body() && player->body()->GetType() == b2_kinematicBody;
        if (!rolling) detachFromPlayer();
    } else if (collisionType_ == kCollidingAbove) {
        bool onTop = q && q->state() == kPlayerStateMaxHeight;
        if (state_ == 0 && onTop) {
            // Off the end of a lift it rode up, the runner falls, also from a lift that rests at
            // its top (the tutorial's): it must land on the next tower as a landing.
            if (q) q->setFalling();
            detachFromPlayer();
        } else if (state_ == 0 && isInInitPos()) {
            detachFromPlayer();
        } else if (state_ == 0) {
            standStillOnStoppedLift(player);
        } else {
            if (q && getRightBound() < q->getCorrectRightBound()) {
                q->setFalling();
            } else if (GlobalVariables::sharedGlobalVariables()->platformJump()) {
                RunWorld* gl = run();
                applyLeavingImpulseOnPlayerWithDuration((gl ? gl->currentTime() : 0) -
                                                        lastChangedGravityTime_);
            }
            detachFromPlayer();
        }
    }
    if (!(q && (q->state() == kPlayerStateLiftRoll || q->state() == kPlayerStateMaxHeight)))
        setNotColliding();
}

// --- Riding art

void LiftPlatform::addNode(CCNode* node) {
    if (!node) return;
    visuals_.push_back({Ref<CCNode>(node), node->position().y - getUpBound()});
}

RidingList LiftPlatform::takeRidingList() {
    RidingList list;
    list.swap(visuals_);
    list.clear();
    return list;
}

void LiftPlatform::useRidingList(RidingList list) {
    // Only in place of an empty list: the nodes already riding stay.
    if (!visuals_.empty() || list.capacity() <= visuals_.capacity()) return;
    list.clear();
    visuals_.swap(list);
}

void LiftPlatform::updateSpriteTransformation() {
    PhysicsObject::updateSpriteTransformation();
    float up = getUpBound();
    for (const RidingNode& v : visuals_)
        v.visual->setPosition(CGPointMake(v.visual->position().x, up + v.offset));
}

// --- Bounds

float LiftPlatform::getLeftBound() {
    return position().x;
}

float LiftPlatform::getRightBound() {
    return position().x + contentSize().width;
}

float LiftPlatform::getUpBound() {
    return position().y + 2 * kHalfThickness * deviceScale;
}

float LiftPlatform::getDownBound() {
    return position().y;
}

float LiftPlatform::getLeftPerfectBound() {
    float w = contentSize().width;
    float c = position().x + w / 2;
    return c - w * GlobalVariables::sharedGlobalVariables()->perfectLandingPercentage() / 2;
}

float LiftPlatform::getRightPerfectBound() {
    float w = contentSize().width;
    float c = position().x + w / 2;
    return c + w * GlobalVariables::sharedGlobalVariables()->perfectLandingPercentage() / 2;
}

// --- Electrified tiles

LiftPlatformTile* LiftPlatform::createElectrifiedTileWithWidth(float width) {
    if (!ClassRegistry::shared().hasClass("ElectrifiedTile")) {
        logLine(LogLevel::Warning, "LiftPlatform: no electrified tiles in this build; the lift has none");
        return nullptr;
    }
    Ref<Object> made = ClassRegistry::shared().create("ElectrifiedTile");
    auto* tile = dynamic_cast<LiftPlatformTile*>(made.get());
    if (!tile) {
        logLine(LogLevel::Warning, "LiftPlatform: class ElectrifiedTile is not a lift tile; skipped");
        return nullptr;
    }
    RunWorld* gl = run();
    float chance = GlobalVariables::sharedGlobalVariables()->getGameValue(
        "chanceToElectrify", gl ? gl->difficultyTime() : 0, true, false);
    tile->initWithWidth(width, chance > float(Random::unit()));
    tiles_.push_back(made);
    return tile;
}

void LiftPlatform::createElectrifiedTiles(int count) {
    destroyTiles();
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    RunWorld* gl = run();
    float time = gl ? gl->difficultyTime() : 0;
    float u = unitPixels();
    float w = contentSize().width;
    float tileWidth;
    if (count == 1) {
        tileWidth = u * std::trunc(globals->getGameValue("singleWidthMargin", time, true, false) * w / u);
        createElectrifiedTileWithWidth(tileWidth);
    } else {
        count = 2;
        tileWidth =
            u * std::trunc(globals->getGameValue("twinWidthMargin", time, true, false) * w * 0.33f / u);
        createElectrifiedTileWithWidth(tileWidth);
        createElectrifiedTileWithWidth(tileWidth);
    }
    LiftPlatformTile* first = getFirstET();
    if (!first) return;
    float d = globals->getGameValue("distanceToEdges", time);
    float ty = getUpBound() + 0.78f * u;
    float minX = position().x + d;
    float maxX = getRightBound() - d - first->width();
    Tower* owner = tower_.get();
    std::vector<CGPoint> places;
    if (count == 1) {
        float r = Utils::randomBetweenMin(minX, maxX);
        places.push_back(CGPointMake(u * std::trunc(r / u), ty));
    } else {
        float margin = globals->getGameValue("twinWidthMargin", time, true, false);
        float half = u * std::trunc(margin * w * 0.33f / u + 0.5f) / 2;
        float c = u * std::trunc(w * 0.5f / u);
        float lo = std::min(minX, maxX), hi = std::max(minX, maxX);
        float towerX = owner ? owner->position().x : position().x;
        places.push_back(CGPointMake(std::clamp(towerX + c - half - tileWidth, lo, hi), ty));
        places.push_back(CGPointMake(std::clamp(position().x + c + half, lo, hi), ty));
    }
    for (std::size_t i = 0; i < places.size() && i < tiles_.size(); ++i) {
        auto* tile = dynamic_cast<LiftPlatformTile*>(tiles_[i].get());
        tile->setupPosition(places[i]);
        if (owner) tile->addVisualsToTower(owner, 2001);
        if (tile->active() && gl) gl->createETTutorial(dynamic_cast<CCNode*>(tile));
    }
}

bool LiftPlatform::checkElectrifiedTilesCollisionWithPlayer(PhysicsObject* player) {
    if (!player) return false;
    float x = player->position().x + player->contentSize().width / 2;
    for (const Ref<Object>& tile : tiles_) {
        auto* t = dynamic_cast<LiftPlatformTile*>(tile.get());
        if (t && t->isElectrifiedOnX(x)) return true;
    }
    return false;
}

LiftPlatformTile* LiftPlatform::getFirstET() const {
    return tiles_.empty() ? nullptr : dynamic_cast<LiftPlatformTile*>(tiles_.front().get());
}

LiftPlatformTile* LiftPlatform::getLastET() const {
    return tiles_.empty() ? nullptr : dynamic_cast<LiftPlatformTile*>(tiles_.back().get());
}

void LiftPlatform::destroyTiles() {
    for (const Ref<Object>& tile : tiles_) {
        if (auto* node = dynamic_cast<CCNode*>(tile.get())) node->removeFromParentAndCleanup(true);
        if (auto* t = dynamic_cast<LiftPlatformTile*>(tile.get())) t->setPlatform(nullptr);
    }
    tiles_.clear();
}

// --- Sounds

void LiftPlatform::startUpSounds() {
    if (getActionByTag(kSoundActionTag)) return;
    startId_ = SoundUtils::sharedSoundUtils()->playEffect("liftStart");
    float duration = 0;
    if (auto* sound =
            dynamic_cast<SoundResource*>(ResourceManager::sharedResourceManager()->getResource("liftStart")))
        duration = sound->duration();
    // The delay and the loop's start on whichever lift runs it: the run keeps it for the next
    // raised lift once this one is done with it.
    RunWorld* gl = run();
    constexpr auto kind = RunRecycling::KeptActionKind::LiftLoopSound;
    Ref<CCAction> sequence(gl ? gl->recycling()->freeKeptAction(kind, duration) : nullptr);
    if (!sequence) {
        sequence = CCSequence::actions({CCDelayTime::actionWithDuration(duration).get(),
                                        CCCallBlockN::actionWithBlock(&LiftPlatform::playLoopSoundOf).get()})
                       .get();
        if (gl) gl->recycling()->keepAction(kind, duration, sequence.get());
    }
    sequence->setTag(kSoundActionTag);
    runAction(sequence.get());
}

void LiftPlatform::playLoopSoundOf(CCNode* node) {
    if (auto* lift = dynamic_cast<LiftPlatform*>(node)) lift->playLoopSound();
}

void LiftPlatform::playLoopSound() {
    loopId_ = SoundUtils::sharedSoundUtils()->playEffect("liftLoop", 1.0f, true);
}

void LiftPlatform::stopUpSounds() {
    stopActionByTag(kSoundActionTag);
    SoundUtils* sounds = SoundUtils::sharedSoundUtils();
    if (startId_) sounds->stopEffect(startId_);
    if (loopId_) sounds->stopEffect(loopId_);
    startId_ = loopId_ = 0;
}

void LiftPlatform::stopUpSoundsWithFade() {
    stopActionByTag(kSoundActionTag);
    SoundUtils* sounds = SoundUtils::sharedSoundUtils();
    if (startId_) sounds->fadeEffectVolumeTo(0, startId_, 1.0f);
    if (loopId_) sounds->fadeEffectVolumeTo(0, loopId_, 1.0f);
    startId_ = loopId_ = 0;
}

void LiftPlatform::startDownSounds() {
    downId_ = SoundUtils::sharedSoundUtils()->playEffect("liftDrop");
}

// --- Teardown and editor

void LiftPlatform::cleanup() {
    PhysicsObject::cleanup();
    destroyTiles();
}

void LiftPlatform::prepareDeletion() {
    stopUpSoundsWithFade();
    unregisterOnGameScene();
    cleanup();
}

void LiftPlatform::setEditorPosition(CGPoint position, float rotation) {
    Tower* owner = tower_.get();
    float towerHeight = owner ? owner->contentSize().height : 0;
    PhysicsObject::setEditorPosition(
        CGPointMake(position.x, position.y + towerHeight - kHalfThickness * deviceScale), rotation);
}

} // namespace pello
