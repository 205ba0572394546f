// The run's tick, camera and travel events (GameLayer, continued).
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/CoinInterface.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/ContactManager.h"
#include "game/gameplay/physics/GLESDebugDraw.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/Manager.h"
#include "game/shell/data/AnimationTrack.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/GeometryUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pello {

namespace {
constexpr float kZoomInLimitPerTick = 0.035f;
constexpr float kZoomInFactor = 0.04f;
constexpr float kZoomOutFactor = 0.15f;
constexpr float kZoomHeadroom = 200.0f;
constexpr float kTravelMarkUnits = 500.0f;
constexpr float kLongTravelUnits = 5000.0f;
// Frame times are floats: a frame of exactly 1/60 s must count as one whole tick.
constexpr float kTickTolerance = 1e-6f;

} // namespace

Ref<Dictionary> GameLayer::valueInfo(int value) {
    // The table of the last such post, filled again unless an observer kept it.
    Dictionary::refill(valueInfo_, {{eventKeys::value, Value(value)}});
    return valueInfo_;
}

void GameLayer::frameTick(float dt) {
    // Written as a negation so that a NaN frame time is rejected along with zero and negative
    // ones.
    if (!(dt > 0.0f)) return;
    frameTime_ += dt;
    if (frameTime_ + kTickTolerance < kTickSeconds) return;
    // Time beyond one tick is carried over: with ticks of 1/60 s, a frame of 0.025 s runs one tick
    // and leaves about 0.008 s for the next frame.
    frameTime_ -= kTickSeconds;
    // Falling behind: at most one tick per frame, the rest of the time is dropped.
    if (frameTime_ + kTickTolerance >= kTickSeconds || frameTime_ < 0.0f) frameTime_ = 0.0f;
    tick(kTickSeconds);
}

CGPoint GameLayer::playerPosition() const {
    return player_ ? player_->position() : CGPointZero;
}

PhysicsObject* GameLayer::getTutorialTowerToTheLeftOfX(float x) const {
    PhysicsObject* found = nullptr;
    for (const Ref<PhysicsObject>& tower : towers_)
        if (!(tower->getRightBound() > x)) found = tower.get();
    if (!found && !towers_.empty()) found = towers_.front().get();
    return found;
}

void GameLayer::tick(float dt) {
    Savegame* savegame = Savegame::sharedSavegame();
    if (!savegame->showedTutorial()) {
        PhysicsObject* tower = getTutorialTowerToTheLeftOfX(playerPosition().x);
        float towerRight = tower ? tower->getRightBound() : 0.0f;
        float playerRight = runner_ ? runner_->getCorrectRightBound() : 0.0f;
        // This runs ahead of the pause test and has no latch, so the event is posted on each tick
        // for which the condition holds.
        if (towerRight < playerRight) NotificationCenter::defaultCenter()->post(events::PASSED_BY_TOWER);
    }
    if (!isPlayMode() || (pauseSystem_ && pauseSystem_->isTimePaused())) {
        // A zero delta_ makes the first tick after a pause skip the clocks, zoom, culling and
        // spawning in runTick.
        delta_ = 0;
        return;
    }
    runTick(dt);
}

void GameLayer::runTick(float dt) {
    // delta_ still holds the previous tick's step here, as the new one is computed further down.
    if (delta_ != 0.0f) {
        time_ += dt;
        // A boost changes the pace of the difficulty clock alone; time_ keeps to the tick.
        difficultyTime_ += dt * boostModifier_;
        if (!(runner_ && runner_->isDead())) scaleView(dt);
        cullOldestTower();
        cullOldestCoin();
        spawnCourse();
    }
    ++tickCount_;
    // Slow motion shortens the physics step and not the tick: a transformation of 0.5 simulates
    // half a tick, while the clocks above advance by a full one.
    delta_ = kTickSeconds * timeTransformation_;
    physics_->step(delta_, Box2DAdapter::kVelocityIterations, Box2DAdapter::kPositionIterations);
    // Contacts are handled after the step that produced them and before the objects update, so
    // update() sees their effects in the same tick.
    contactManager_->tickContacts();
    // Objects may leave the scene during their update; the list changes only after the pass.
    std::size_t count = physicsObjects_.size();
    // Objects added during the pass lie beyond count and wait for the next tick. The second test
    // guards against a list that has become shorter.
    for (std::size_t i = 0; i < count && i < physicsObjects_.size(); ++i) {
        PhysicsObject* object = physicsObjects_[i].get();
        object->update();
    }
    std::erase_if(physicsObjects_, [](const Ref<PhysicsObject>& o) { return o->parent() == nullptr; });

    float playerX = playerPosition().x;
    // Until the player passes its fixed place on the screen, the camera stays put and only the
    // background's zoom is refreshed.
    if (playerX > kPlayerScreenFraction * winSize_.width)
        setCameraPos(-playerX);
    else
        updateParallaxCamera(false);
    if (debugDraw_) debugDraw_->UpdateRays(dt);
    // The layer moves left as the run advances, hence the negative divisor. With 32 pixels to a
    // unit, a layer at x = -3200 means 100 units. The camera must have moved before this, and the
    // counters read the result next.
    if (logicLayer_) distance_ = logicLayer_->position().x / (-kUnitPixels * deviceScale);
    updateTravelCounters();
    // A dead runner travels no more: the run ended with its death.
    bool dead = runner_ && runner_->isDead();
    if (Savegame::sharedSavegame()->showedTutorial() && !dead) postTravelEvents();
    warnAboutComingHazards();
    refreshHudDistance();
    // The failure check comes last, so the result screen gets this tick's distance.
    if (!failedLevel_) checkIfLevelFailed(dt);
}

void GameLayer::postTravelEvents() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // Moving the mark at each post repeats the event for every further 500 units without a double
    // jump: a post at 500.2 is followed by one at about 1000.2. The lift mark below works alike.
    if (std::trunc(std::fabs(lastDJDistance_ - distance_)) >= kTravelMarkUnits) {
        lastDJDistance_ = distance_;
        center->post(events::TRAVEL_NOTDJ, nullptr, valueInfo(int(kTravelMarkUnits)));
    }
    if (std::trunc(std::fabs(lastLRDistance_ - distance_)) >= kTravelMarkUnits) {
        lastLRDistance_ = distance_;
        center->post(events::TRAVEL_NOTLIFT, nullptr, valueInfo(int(kTravelMarkUnits)));
    }
    // No mark is kept here, so observers get this on each tick from 5000 units on.
    if (distance_ >= kLongTravelUnits) center->post(events::TRAVEL_5000);
}

void GameLayer::cullOldestTower() {
    if (towers_.empty()) return;
    // Only the front tower is looked at, so at most one leaves per tick. The local reference keeps
    // it alive while the lists let go of it.
    Ref<PhysicsObject> tower = towers_.front();
    if (!(tower->getRightBound() < getLeftBound())) return;
    Ref<PhysicsObject> lift;
    for (const Ref<PhysicsObject>& candidate : platforms_) {
        auto* platform = dynamic_cast<LiftInterface*>(candidate.get());
        if (platform && platform->tower() == tower.get()) {
            lift = candidate;
            break;
        }
    }
    if (auto* platform = dynamic_cast<LiftInterface*>(lift.get())) {
        // A lift counts as untouched only if its state is 0 and it still stands where it began.
        // The event is for a used lift with non-zero gravity.
        bool untouched = platform->state() == 0 && platform->isInInitPos();
        if (!untouched && platform->gravity() != 0)
            NotificationCenter::defaultCenter()->post(events::TOWER_LEFT_SCREEN);
        unregisterPlatform(lift.get());
    }
    unregisterPhysicsObject(tower.get());
    towers_.erase(towers_.begin());
    // lastTower_ is a bare pointer, so it must not go on pointing at the tower just dropped.
    if (lastTower_ == tower.get()) lastTower_ = towers_.empty() ? nullptr : towers_.back().get();
}

void GameLayer::cullOldestCoin() {
    if (coins_.empty()) return;
    Ref<PhysicsObject> coin = coins_.front();
    if (!(coin->getRightBound() < getLeftBound())) return;
    unregisterPhysicsObject(coin.get());
    coins_.erase(coins_.begin());
    auto* value = dynamic_cast<CoinInterface*>(coin.get());
    // A hazard's actions are stopped once it is off screen; the local reference keeps the coin
    // valid for this after the list has released it.
    if (value && value->value() == CoinInterface::kHazardValue) coin->stopAllActions();
}

float GameLayer::zoomFactor() const {
    return zoomNode_ ? zoomNode_->scaleX() : 1.0f;
}

float GameLayer::zoomFactorY() const {
    return zoomNode_ ? zoomNode_->scaleY() : 1.0f;
}

float GameLayer::getCurrentIntendedPlayerSpeed() const {
    return GlobalVariables::sharedGlobalVariables()->getGameValue("playerXSpeed", difficultyTime_, true,
                                                                  true);
}

// Moves the zoom a fraction of the way towards a target scale each tick, so that the player's top
// plus some headroom fits the window. A smaller scale shows more of the world.
void GameLayer::scaleView(float) {
    if (!zoomNode_) return;
    float height = winSize_.height;
    float s = zoomFactor();
    float speed = getCurrentIntendedPlayerSpeed();
    float top = player_ ? player_->getUpBound() : 0.0f;
    float need = top + kZoomHeadroom * deviceScale;
    float visible = height / s;
    // With a height of 640 and a scale of 1, a need of 800 gives 640 / 800 = 0.8. A player who
    // fits leaves a scale of 1 or more alone, while a scale below 1 is always worked out afresh so
    // that it can recover.
    float candidate = (need > visible || s < 1.0f) ? height / need : s;
    float cap = std::numeric_limits<float>::infinity();
    // The zoom track is read at the speed in points per second: a double-density screen zooms as
    // its single-density twin does.
    if (AnimationTrack* zoom = GlobalVariables::sharedGlobalVariables()->playerZoom())
        cap = zoom->valueForX(std::max(0.0f, speed / Manager::sharedManager()->dpiFactor()));
    float target = std::min(candidate, cap);
    // The limit applies to the target and not to the step: from 0.8 the target is at most 0.835,
    // and 0.04 of that gap moves the scale by only 0.0014.
    if (target - s > kZoomInLimitPerTick) target = s + kZoomInLimitPerTick;
    // Despite its name, this is true when the scale is to grow or stay. Zooming out uses the
    // larger factor, so a climbing player is kept in view quickly.
    bool smaller = target >= s || std::isnan(need);
    zoomNode_->setScale(Utils::lerp(s, target, smaller ? kZoomInFactor : kZoomOutFactor));
}

float GameLayer::getLeftBound() const {
    float w = winSize_.width;
    float lx = logicLayer_ ? logicLayer_->position().x : 0.0f;
    // The view scales about the player's place on the screen. With a fraction of 0.25, a width of
    // 1000, the layer at -500 and a scale of 0.5, that point is at world x 750, and the left edge
    // lies 250 / 0.5 = 500 before it, at 250.
    return (kPlayerScreenFraction * w - lx) - kPlayerScreenFraction * w / zoomFactor();
}

float GameLayer::getUpBound() const {
    float ly = logicLayer_ ? logicLayer_->position().y : 0.0f;
    return ly + winSize_.height / zoomFactor();
}

float GameLayer::getDownBound() const {
    return logicLayer_ ? logicLayer_->position().y : 0.0f;
}

void GameLayer::setCameraPos(float x) {
    if (!logicLayer_) return;
    float w = winSize_.width;
    // x is the player's position negated. A player at 750 in a window 1000 wide with a fraction of
    // 0.25 puts the layer at -500, which shows the player at 250.
    CGPoint position = CGPointMake(x + kPlayerScreenFraction * w, logicLayer_->position().y);
    logicLayer_->setPosition(position);
    if (frontLayer_) frontLayer_->setPosition(position);
    float s = zoomFactor();
    // The left bound's formula plus the visible width w / s. It is stored for
    // warnAboutComingHazards, so a zoom change reaches it only when the camera is next set.
    rightBound_ = (kPlayerScreenFraction * w - position.x) - kPlayerScreenFraction * w / s + w / s;
    updateParallaxCamera(true);
}

void GameLayer::playerTravelTypeChangedTo(int type) {
    // The whole units covered since the last change, cut towards zero: 12.9 is reported as 12.
    int units = int(std::trunc(distance_ - lastTravelTypeDistance_));
    lastTravelTypeDistance_ = distance_;
    travelCountersTypeChanged(type);
    NotificationCenter::defaultCenter()->post(type == 0 ? events::TRAVEL_LIFT : events::TRAVEL_AIR, nullptr,
                                              valueInfo(units));
}

void GameLayer::startBoostOverUnits(float units) {
    // The target is fixed from where the player stands now, so the position must be current when
    // the boost starts.
    boostTargetX_ = playerPosition().x + units * kUnitPixels * deviceScale;
    boostModifier_ = kBoostModifier;
}

void GameLayer::occurredDoubleJump() {
    // A double jump restarts the stretch that postTravelEvents measures.
    lastDJDistance_ = distance_;
}

void GameLayer::occurredLiftRaise() {
    lastLRDistance_ = distance_;
}

void GameLayer::landedOnTower(const Notification& notification) {
    Object* tower =
        notification.userInfo ? notification.userInfo->valueForKey(eventKeys::tower).object() : nullptr;
    PhysicsObject* previous = previousLandedTower_.get();
    // The flag marks the first landing, which posts nothing; a null previous tower alone could not
    // tell that case from a tower that is gone.
    if (landedOnATower_ && previous != tower)
        NotificationCenter::defaultCenter()->post(events::LANDED_ON_DIFFERENT_TOWER);
    landedOnATower_ = true;
    previousLandedTower_ = dynamic_cast<PhysicsObject*>(tower);
}

void GameLayer::drawCollisionLayer() {
    if (!renderBox2d_ || !world() || !debugDraw_) return;
    glDisable(GL_TEXTURE_2D);
    // The debug shapes bring no colours or texture coordinates, so these arrays are off while they
    // are drawn; left on, GL would read whatever the last sprite had set.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    world()->DebugDraw();
    debugDraw_->DrawRays();
    // The sprites drawn afterwards count on textures, both arrays and premultiplied blending, so
    // these are put back.
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GameLayer::debugRayFiredFrom(CGPoint from, CGPoint to) {
    if (debugDraw_) debugDraw_->AddRay(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
}

void GameLayer::debugRayFiredFrom(CGPoint from, CGPoint to, CGPoint hit, CGPoint normal) {
    if (debugDraw_)
        debugDraw_->AddRayWithHit(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y), b2Vec2(hit.x, hit.y),
                                  b2Vec2(normal.x, normal.y));
}

} // namespace pello
