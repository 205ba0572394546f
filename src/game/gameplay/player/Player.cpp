// The runner: creation, the state machine, the step, jumps, lifts and landings.
#include "game/gameplay/player/Player.h"

#include "foundation/Text.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/player/CoinCustomQueryCallback.h"
#include "game/gameplay/player/GravitySuit.h"
#include "game/gameplay/player/RunnerTextures.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"

namespace pello {

namespace {
// Metres per second: a vertical speed of -0.02 still counts as standing, -0.1 as falling.
constexpr float kFallingSpeed = -0.05f;
constexpr float kFootstepUnits = 5.0f;
constexpr float kRollOffsetPixels = 20.0f;
constexpr float kArmsFraction = 0.85f;

void post(const char* name) {
    NotificationCenter::defaultCenter()->post(name);
}

void postCanJump(bool can) {
    NotificationCenter::defaultCenter()->post(events::CAN_JUMP, BooleanNumber::of(can));
}

void playSound(const char* key) {
    SoundUtils::sharedSoundUtils()->playEffect(key);
}
} // namespace

Player::Player() = default;

Ref<PhysicsObject> Player::makeEmpty() const {
    return makeRef<Player>();
}

Player::~Player() {
    prepareDeletion();
}

RunWorld* Player::run() const {
    return RunWorld::current();
}

// The clock of the run, against which the warp and footstep timers are measured. Without a run it
// reads 0.
float Player::now() const {
    RunWorld* layer = run();
    return layer ? layer->currentTime() : 0.0f;
}

float Player::difficultyTime() const {
    RunWorld* layer = run();
    return layer ? layer->difficultyTime() : 0.0f;
}

float Player::unitPixels() const {
    return kUnitPixels * deviceScale;
}

float Player::trackValue(const char* slot, float time, bool difficultyInfluence) const {
    return GlobalVariables::sharedGlobalVariables()->getGameValue(slot, time, difficultyInfluence, false);
}

// Null when nothing is attached or when the attached object isn't a lift, so the result must be
// tested.
LiftInterface* Player::lift() const {
    return dynamic_cast<LiftInterface*>(attachedPlatform_.get());
}

// Works once per object. A null world is refused before the flag is set, so a later call with a
// world can still succeed.
bool Player::initWithWorld(b2World* world, CGPoint position, Object* delegate) {
    if (initialised_ || !world) return false;
    initialised_ = true;
    setWorld(world);
    setDelegate(delegate);
    numCoins_ = 0;
    setContentSize(CGSizeMake(unitPixels(), 2.0f * unitPixels()));
    setPosition(position);
    createBodyAt(position);
    registerForNotifications();
    // The animation node doesn't exist yet, so this sets the state and the body but starts no
    // animation.
    changePlayerStateTo(PlayerStateRun);
    suit_ = GravitySuit::create();
    addChild(suit_.get());
    ChildLayer* front = run() ? run()->frontLayer() : nullptr;
    playerAnimNode_ = VSZAnimationNode::node();
    // Without a run or a front layer the nodes are still created and configured, only not added to
    // a scene.
    if (front) front->addChild(playerAnimNode_.get(), kEffectsZ);
    playerTexture_ = runnerTextureForResource(
        Utils::inGameSuitTextureNameFromSuitId(Savegame::sharedSavegame()->suitId()));
    playerAnimNode_->setTexture(playerTexture_.get());
    playerAnimNode_->setScale(kCharacterScale);
    if (suit_ && suit_->suitAnimNode()) suit_->suitAnimNode()->setScale(kCharacterScale);
    playerAnimNode_->setDelegate(this);
    sfxDeathAnim_ = VSZAnimationNode::node();
    if (front) front->addChild(sfxDeathAnim_.get(), kEffectsZ);
    sfxDeathAnim_->setTexture(runnerTextureForResource("SFX"));
    sfxDeathAnim_->setDelegate(this);
    animOffset_ = CGPointZero;
    changeTravelTypeTo(1);
    canJump_ = true;
    postCanJump(true);
    playDeathSound_ = true;
    return true;
}

void Player::createBodyAt(CGPoint position) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y));
    definition.angle = 0;
    definition.allowSleep = true;
    definition.awake = true;
    definition.enabled = true;
    b2Body* body = world_->CreateBody(&definition);
    setBody(body);
    // Half a unit wide each side, two units high, standing on the body's origin.
    float unit = pixelsToMetres(unitPixels());
    b2PolygonShape box;
    box.SetAsBox(0.5f * unit, unit, b2Vec2(0, unit), 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.2f;
    fixture.restitution = 0;
    fixture.density = 0;
    fixture.isSensor = false;
    Box2DAdapter::createFixture(body, fixture);
    body->SetAngularDamping(0);
    // Collisions can't tip the runner over: the body's angle stays what the code sets.
    body->SetFixedRotation(true);
    Box2DAdapter::resetMassData(body);
    // Comes after the fixture is made, because setCategory only reaches fixtures that already
    // exist.
    setCategory(kCategoryPlayer, kMaskAll);
    // Also sets the body moving at once; the stored velocity is what restoreInitialSpeed brings
    // back.
    initialSpeed_ = updateSpeed();
    magnet_ = nullptr;
}

// The callback captures this object, so the registration must end before the object does;
// prepareDeletion removes it.
void Player::registerForNotifications() {
    NotificationCenter::defaultCenter()->addObserver(
        this, events::DefaultVariablesChanged,
        [this](const Notification& n) { valuesChanged(n.userInfo.get()); });
}

void Player::valuesChanged(const Dictionary* values) {
    // A table without one of these keeps the current value.
    if (values) {
        const Value& density = values->valueForKey("playerDensity");
        if (density.isNumber()) setDensity(density.floatValue());
        const Value& restitution = values->valueForKey("playerRestitution");
        if (restitution.isNumber()) setRestitution(restitution.floatValue());
        const Value& friction = values->valueForKey("playerFriction");
        if (friction.isNumber()) setFriction(friction.floatValue());
    }
    // Runs for a null table too, so the body's speed is read again from the track at every such
    // notification.
    initialSpeed_ = updateSpeed();
}

// A runner falling to its death counts as dead here, while canAcceptInput doesn't exclude that
// state.
bool Player::isDead() const {
    return playerState_ == PlayerStateFallDead || playerState_ == PlayerStateDying ||
           playerState_ == PlayerStateDead;
}

bool Player::canAcceptInput() const {
    // Relies on the order of the state constants: whatever lies between PlayerStateRevive and
    // PlayerStateBoostEnd refuses input, so a state added in that range does too.
    if (playerState_ >= PlayerStateRevive && playerState_ <= PlayerStateBoostEnd) return false;
    return playerState_ != PlayerStateDying && playerState_ != PlayerStateDead;
}

// Replaces the horizontal speed and keeps the vertical one, so callers may set a jump or lift
// speed before it. Until the tutorial has been shown the track is read at time 0, which holds the
// speed at its starting value. The animation's pace follows the ratio to that start: 12 against a
// base of 8 plays at 1.5.
b2Vec2 Player::updateSpeed() {
    if (!body_) return b2Vec2(0, 0);
    bool tutorialDone = Savegame::sharedSavegame()->showedTutorial();
    float speed = trackValue("playerXSpeed", tutorialDone ? difficultyTime() : 0.0f, true);
    float vy = body_->GetLinearVelocity().y;
    if (body_->GetType() != b2_staticBody) body_->SetLinearVelocity(b2Vec2(speed, vy));
    if (playerAnimNode_) {
        float base = trackValue("playerXSpeed", 0.0f, true);
        // No track (or a zero one) leaves the animation at its own pace.
        playerAnimNode_->setSpeed(base != 0.0f ? speed / base : 1.0f);
    }
    return b2Vec2(speed, vy);
}

// Overwrites the vertical speed as well, with the one stored along with the horizontal.
void Player::restoreInitialSpeed() {
    if (body_ && body_->GetType() != b2_staticBody) body_->SetLinearVelocity(initialSpeed_);
}

// A kinematic body ignores gravity and impulses and moves only by its velocity or by being placed,
// which leaves its height to the warps. Without stop, the velocity read before the switch is put
// back after it.
void Player::turnToKinematicAndStop(bool stop) {
    if (!body_) return;
    b2Vec2 velocity = body_->GetLinearVelocity();
    Box2DAdapter::setType(body_, b2_kinematicBody);
    if (stop) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
    } else {
        body_->SetLinearVelocity(velocity);
        if (velocity.LengthSquared() > 0) body_->SetAwake(true);
    }
}

void Player::turnToDynamicAndContinue() {
    if (body_) Box2DAdapter::setType(body_, b2_dynamicBody);
}

void Player::changeTravelTypeTo(int type) {
    travelType_ = type;
    if (RunWorld* layer = run()) layer->playerTravelTypeChangedTo(type);
}

// The single gate for state changes: it may refuse one, does the work of leaving the old state,
// stores the new one and then calls enterState. Apart from MaxHeight, entering the current state
// again isn't filtered out, so its entry actions run again.
void Player::changePlayerStateTo(int state) {
    int previous = playerState_;
    // Dying ends only in death, a revive only in its boost.
    if (previous == PlayerStateDying && state != PlayerStateDead) return;
    if (previous == PlayerStateRevive && state != PlayerStateReviveBoost) return;
    // Returns without enterState. From Run the animation is already right and simply goes on; from
    // another state the body is made dynamic and the run animation starts.
    if (state == PlayerStateMaxHeight) {
        if (previous == PlayerStateMaxHeight) return;
        if (previous != PlayerStateRun) {
            turnToDynamicAndContinue();
            playAnimationWithName("run");
        }
        playerState_ = PlayerStateMaxHeight;
        return;
    }
    if (previous == PlayerStateLiftRoll && state == PlayerStateRun && hasAttachedPlatform()) {
        // A finished roll leaves the runner on the lift, so no vertical speed is carried into the
        // run.
        if (body_) body_->SetLinearVelocity(b2Vec2(body_->GetLinearVelocity().x, 0));
    } else if (previous == PlayerStateBoostEnd) {
        // Sent while playerState_ is still BoostEnd, so a listener that asks sees the old state.
        post(events::BOOST_END);
    }
    playerState_ = state;
    // isDead already judges the new state here. Leaving the maximum height replaces the vertical
    // speed with the platform speed, so a value set before the change is lost. It comes before
    // enterState, whose updateSpeed calls keep the vertical part.
    if (previous == PlayerStateMaxHeight && !isDead() && body_) {
        float speed = trackValue("platformSpeed", difficultyTime(), true);
        body_->SetLinearVelocity(b2Vec2(body_->GetLinearVelocity().x, speed));
    }
    enterState(previous);
}

// playerState_ is already the new state; the old one only selects variants, such as the jump off a
// lift or the kind of fall.
void Player::enterState(int previous) {
    switch (playerState_) {
    case PlayerStateRun:
        turnToDynamicAndContinue();
        playAnimationWithName("run");
        break;
    case PlayerStateJump:
        if (previous == PlayerStateLiftRoll) {
            // Snap onto the lift's top before the jump acts.
            warpTimer_ = now();
            warpEndPos_ = calcPlatformLandingPos();
            warpPolygonXandYToAttachedPlatformWithDuration(false, true, kRollSeconds);
            if (LiftInterface* platform = lift()) platform->setNotColliding();
        }
        playSound("jump");
        updateSpeed();
        turnToDynamicAndContinue();
        playAnimationWithName("jumpLow");
        // Both jumps set travel type 0 and landing sets it back to 1; a plain fall leaves it as it
        // was.
        changeTravelTypeTo(0);
        break;
    case PlayerStateDoubleJump: {
        int suit = Savegame::sharedSavegame()->suitId();
        if (suit != 4 && suit != 5) playSound("doubleJump");
        updateSpeed();
        turnToDynamicAndContinue();
        playAnimationWithName("doublejump");
        changeTravelTypeTo(0);
        break;
    }
    case PlayerStateFall:
        // After a ledge fall, vszAnimationEnded enters Fall once more. The previous state is then
        // Fall itself, so the second pass picks the plain animation.
        playAnimationWithName(previous == PlayerStateRun || previous == PlayerStateMaxHeight ? "ledgeFall"
                                                                                             : "fall");
        updateSpeed();
        turnToDynamicAndContinue();
        break;
    case PlayerStateLand:
        playAnimationWithName("land");
        changeTravelTypeTo(1);
        canJump_ = true;
        postCanJump(true);
        break;
    case PlayerStateLiftRoll:
        playAnimationWithName("roll");
        playSound("roll");
        warpStartPos_ = b2Vec2(pixelsToMetres(position().x), pixelsToMetres(position().y));
        // The timer holds the end of the warp, not its start; update moves the runner up from
        // warpStartPos_ until then.
        warpTimer_ = now() + kRollSeconds;
        warpEndPos_ = calcPlatformLandingPos();
        // Kinematic, so gravity doesn't work against the warp. The velocity is kept because only
        // the height is warped and the way forward still comes from the speed.
        turnToKinematicAndStop(false);
        updateSpeed();
        applyRollingSkill();
        post(events::LIFT_ROLL);
        canJump_ = true;
        postCanJump(true);
        if (LiftInterface* platform = lift()) platform->notifyPlayerRoll();
        break;
    case PlayerStateRevive:
        turnToKinematicAndStop();
        playAnimationWithName("revive");
        if (suit_) suit_->changeSuitStateTo(GravitySuit::Revive);
        break;
    case PlayerStateReviveBoost:
        // Places the body at the boost height in one step and keeps its x.
        if (body_)
            Box2DAdapter::setTransform(
                body_, b2Vec2(body_->GetPosition().x, pixelsToMetres(kBoostHeightUnits * unitPixels())), 0);
        if (suit_) suit_->changeSuitStateTo(GravitySuit::BoostStart);
        playAnimationWithName("reviveBoost");
        break;
    case PlayerStateBoostStart:
        animInitPos_ = position();
        turnToKinematicAndStop();
        // Start and end share the same x: only the height differs, and the end of the climb is
        // kBoostSeconds from now.
        warpStartPos_ = b2Vec2(pixelsToMetres(position().x), pixelsToMetres(position().y));
        warpEndPos_ = b2Vec2(warpStartPos_.x, pixelsToMetres(kBoostHeightUnits * unitPixels()));
        warpTimer_ = now() + kBoostSeconds;
        if (suit_) suit_->changeSuitStateTo(GravitySuit::BoostStart);
        playAnimationWithName("boostStart");
        playSound("reviveStart");
        break;
    case PlayerStateBoostLaunch: {
        warpTimer_ = now();
        boostSoundId_ = SoundUtils::sharedSoundUtils()->playEffect("boostLoop", 1.0f, true);
        // Starting an animation through playAnimationWithName zeroes the offset, so it is saved
        // and put back around the loop's setup to keep the drawn runner from jumping.
        CGPoint offset = animOffset_;
        setupBoostLoop();
        animOffset_ = offset;
        break;
    }
    case PlayerStateBoostFlight:
        // An id of 0 means that no loop is playing. After a launch the loop already runs; after a
        // revive, which skips the launch, it starts here.
        if (boostSoundId_ == 0)
            boostSoundId_ = SoundUtils::sharedSoundUtils()->playEffect("boostLoop", 1.0f, true);
        break;
    case PlayerStateBoostEnd:
        if (suit_) suit_->changeSuitStateTo(GravitySuit::BoostEnd);
        SoundUtils::sharedSoundUtils()->stopEffect(boostSoundId_);
        // Back to 0, so that the next flight knows it has to start its own loop.
        boostSoundId_ = 0;
        playAnimationWithName("boostEnd");
        playSound("boostEnd");
        break;
    case PlayerStateFallDead:
        playAnimationWithName("fall");
        turnToDynamicAndContinue();
        break;
    default:
        break;
    }
}

void Player::update() {
    // Moves the node to the body and runs the contact handlers first, so the state tested below
    // may already be a new one.
    PhysicsObject::update();
    if (playerAnimNode_)
        playerAnimNode_->setPosition(CGPointMake(position().x + animOffset_.x, position().y + animOffset_.y));
    float t = now();
    // The flag lets the sound play once, when the runner's upper bound has sunk to zero or below;
    // only initWithWorld sets it again.
    if (getUpBound() <= 0 && playDeathSound_) {
        playDeathSound_ = false;
        playSound("fallDeath");
    }
    bestDistanceMarkerStep();
    switch (playerState_) {
    case PlayerStateRun:
        // An attached platform suppresses the fall, since a runner on a descending lift also has a
        // negative vertical speed.
        if (body_ && body_->GetLinearVelocity().y < kFallingSpeed && !hasAttachedPlatform())
            changePlayerStateTo(PlayerStateFall);
        updateSpeed();
        footstepRule(t);
        break;
    case PlayerStateMaxHeight:
        updateSpeed();
        footstepRule(t);
        break;
    case PlayerStateLiftRoll:
        // The lift may move during the roll, so the target height is taken anew each tick.
        warpEndPos_ = calcPlatformLandingPos();
        warpPolygonXandYToAttachedPlatformWithDuration(false, true, kRollSeconds);
        // Draws the runner relative to the lift instead of the body. With a deviceScale of 1, a
        // lift at y 300 and the runner at 280, the offset is 300 - 280 + 20 = 40, which puts the
        // drawing at 320. The node was placed above, so the offset shows from the next tick on.
        if (PhysicsObject* platform = attachedPlatform())
            animOffset_ =
                CGPointMake(0, platform->position().y - position().y + kRollOffsetPixels * deviceScale);
        checkKinematicCollisions();
        break;
    case PlayerStateBoostStart:
    case PlayerStateBoostLaunch:
    case PlayerStateBoostFlight:
    case PlayerStateBoostApproach:
    case PlayerStateBoostEnd:
        updateBoost(t);
        break;
    default:
        break;
    }
    // Follows the animation node and not the body, so the suit shares the runner's drawing offset.
    if (suit_) suit_->updateSuitPosition(visualPosition());
}

// One step per five metres: at 10 metres per second that is every 0.5 seconds. At zero speed the
// interval is infinite and no step sounds.
void Player::footstepRule(float t) {
    float vx = body_ ? body_->GetLinearVelocity().x : 0.0f;
    if (!(t - footstepTime_ >= kFootstepUnits / vx)) return;
    SoundUtils* sounds = SoundUtils::sharedSoundUtils();
    // The previous step is cut off, so footsteps don't pile up on each other.
    sounds->stopEffect(footstepSoundId_);
    footstepSoundId_ = sounds->playEffect("footsteps");
    footstepTime_ = t;
}

void Player::jump() {
    if (!canJump_ || !GameControlsManager::sharedGameControlsManager()->jumpEnabled()) return;
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    if (body_) {
        b2Vec2 velocity = body_->GetLinearVelocity();
        // The jump force is used as a speed: it replaces the vertical velocity instead of adding
        // to it. A runner already rising faster than 1 metre per second gets the separate upward
        // value.
        float v = velocity.y > 1.0f ? globals->jumpForceUp() : globals->jumpForce();
        if (body_->GetType() != b2_staticBody) {
            body_->SetLinearVelocity(b2Vec2(velocity.x, v));
            body_->SetAwake(true);
        }
    }
    if (playerState_ == PlayerStateRun || playerState_ == PlayerStateLand ||
        playerState_ == PlayerStateLiftRoll) {
        // The speed set above survives this change, because updateSpeed keeps the vertical part
        // and the switch to a dynamic body follows it.
        changePlayerStateTo(PlayerStateJump);
        post(events::JUMP);
        // With double jumps enabled canJump_ stays true, and that is what lets the next call reach
        // the second half of this method.
        if (!GameControlsManager::sharedGameControlsManager()->doubleJumpEnabled()) {
            canJump_ = false;
            postCanJump(false);
        }
        return;
    }
    // Reached from states other than run, land and roll, so a runner who has fallen off a ledge
    // without jumping gets the double jump as the first one.
    post(events::DOUBLE_JUMP);
    canJump_ = false;
    postCanJump(false);
    changePlayerStateTo(PlayerStateDoubleJump);
}

// The platform is remembered in any case, but only a lift hit from the front has further effects,
// and none at maximum height. The arms lie at 0.85 of the runner's height: with y at 200 and a
// height of 100 the limit is 285, so a lift whose top is at 280 is rolled onto and one at 285 or
// above is deadly.
void Player::attachToPlatform(PhysicsObject* platform) {
    attachedPlatform_ = platform;
    auto* lifted = dynamic_cast<LiftInterface*>(platform);
    if (playerState_ == PlayerStateMaxHeight || !lifted || !lifted->isCollidingInFront()) return;
    // Below the arms the runner rolls onto the lift; higher up it hits the lift's side.
    if (platform->getUpBound() < position().y + kArmsFraction * contentSize().height)
        changePlayerStateTo(PlayerStateLiftRoll);
    else
        dieByFalling();
}

// Ignores its argument and works on the platform that is attached. The local reference keeps that
// platform alive until the end of the method.
void Player::detachFromPlatform(PhysicsObject*) {
    Ref<PhysicsObject> platform(attachedPlatform());
    LiftInterface* lifted = lift();
    if (playerState_ == PlayerStateLiftRoll) {
        // The platform must still be attached here, because entering Jump from a roll snaps the
        // runner to its top.
        changePlayerStateTo(PlayerStateJump);
        float t1 = now();
        // The impulse depends on the time since the lift last changed gravity: a change at 12.0
        // and a leap at 12.5 look up the force for 0.5 seconds. Without a lift the duration is 0.
        float t0 = lifted ? lifted->lastChangedGravityTime() : t1;
        updateSpeed();
        turnToDynamicAndContinue();
        if (body_ && lifted)
            body_->SetLinearVelocity(b2Vec2(body_->GetLinearVelocity().x, lifted->platformSpeed()));
        // Comes after the lift's speed has been set, so that the impulse adds to it.
        applyLeavingImpulseWithDuration(t1 - t0);
    }
    if (lifted) lifted->setNotColliding();
    attachedPlatform_ = nullptr;
}

void Player::landedOnPlatform(bool perfect) {
    // Only a jump or a fall can end in a landing, so a report during a run, a roll or a flight
    // changes nothing.
    if (playerState_ != PlayerStateJump && playerState_ != PlayerStateDoubleJump &&
        playerState_ != PlayerStateFall)
        return;
    playSound(perfect ? "perfectLand" : "land");
    changePlayerStateTo(PlayerStateLand);
}

void Player::reachedMaxHeight() {
    // Neither a dead runner nor one in a visible suit flight is moved to the maximum height state.
    if (isDead() || (suit_ && suit_->isActive())) return;
    changePlayerStateTo(PlayerStateMaxHeight);
}

// The point has the runner's centre half its own width to the right of the platform's x, and its
// feet on the platform's upper bound. Without a body or a platform it is (0, 0). The lift roll
// warps use only the height.
b2Vec2 Player::calcPlatformLandingPos() {
    PhysicsObject* platform = attachedPlatform();
    if (!body_ || !platform) return b2Vec2(0, 0);
    float x = platform->body() ? platform->body()->GetPosition().x : pixelsToMetres(platform->position().x);
    return b2Vec2(x + pixelsToMetres(0.5f * contentSize().width), pixelsToMetres(platform->getUpBound()));
}

void Player::applyLeavingImpulseWithDuration(float seconds) {
    applyLeavingImpulseWithValue(trackValue("playerYJumpForce", seconds, false));
}

void Player::applyLeavingImpulseWithValue(float value) {
    if (!body_) return;
    RunWorld* layer = run();
    RunnerInterface* runner = layer ? layer->runner() : this;
    // Decides the order of the next steps. Leaving the maximum height overwrites the vertical
    // speed, so there the state changes first and the impulse is added afterwards; otherwise the
    // impulse would be lost.
    bool fromTop = runner && runner->state() == PlayerStateMaxHeight;
    if (fromTop) changePlayerStateTo(PlayerStateJump);
    if (body_->GetType() == b2_dynamicBody) body_->ApplyLinearImpulseToCenter(b2Vec2(0, value), true);
    if (!fromTop) changePlayerStateTo(PlayerStateJump);
}

void Player::applyLeavingImpulse() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    body_->ApplyLinearImpulseToCenter(
        b2Vec2(globals->playerLeavingImpulseX(), globals->playerLeavingImpulseY()), true);
}

// An axis that isn't warped keeps the body's current value, so movement by velocity goes on there.
// The factor is clamped, which makes a late call stay at the target instead of overshooting it.
void Player::warpPolygonPosFrom(b2Vec2 from, b2Vec2 to, bool warpX, bool warpY, float factor) {
    if (!body_) return;
    factor = std::clamp(factor, 0.0f, 1.0f);
    b2Vec2 at = body_->GetPosition();
    if (warpX) at.x = Utils::lerp(from.x, to.x, factor);
    if (warpY) at.y = Utils::lerp(from.y, to.y, factor);
    Box2DAdapter::setTransform(body_, at, 0);
}

void Player::warpPolygonXandYToAttachedPlatformWithDuration(bool warpX, bool warpY, float duration) {
    // warpTimer_ is the end time: with a duration of 0.4 and 0.1 seconds left the factor is 1 -
    // 0.1 / 0.4 = 0.75. The duration must not be zero.
    float factor = 1.0f - (warpTimer_ - now()) / duration;
    warpPolygonPosFrom(warpStartPos_, warpEndPos_, warpX, warpY, factor);
}

void Player::playAnimationWithName(std::string_view name) {
    // Each new animation starts without an offset, even when there is no node, so a caller that
    // wants one sets it after this call.
    animOffset_ = CGPointZero;
    if (!playerAnimNode_) return;
    playerAnimNode_->playNewAnimationData(
        VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(name));
}

// The ends of animations drive much of the state machine. The runner's node and the death effect's
// node both report here, and the node itself is used only for the name test; the rest depends on
// the current state.
void Player::vszAnimationEnded(VSZAnimationNode* node) {
    VSZAnimationData* data = node ? node->currentVSZAnimation() : nullptr;
    // "fall" follows a single "ledgeFall".
    if (data && Text::hasSuffix(data->name(), "ledgeFall.vsz")) {
        changePlayerStateTo(PlayerStateFall);
        return;
    }
    switch (playerState_) {
    case PlayerStateJump:
    case PlayerStateDoubleJump:
        changePlayerStateTo(PlayerStateFall);
        break;
    case PlayerStateLand:
        changePlayerStateTo(PlayerStateRun);
        break;
    case PlayerStateLiftRoll:
        // Must come before the state change, while the roll and its lift are still current.
        if (LiftInterface* platform = lift()) platform->forceCollidingBellow();
        changePlayerStateTo(PlayerStateRun);
        break;
    case PlayerStateRevive:
        changePlayerStateTo(PlayerStateReviveBoost);
        break;
    case PlayerStateReviveBoost:
        animOffset_ = offsetToInterpolate_ = CGPointZero;
        setupBoostLoop();
        changePlayerStateTo(PlayerStateBoostFlight);
        break;
    case PlayerStateBoostEnd:
        updateSpeed();
        turnToDynamicAndContinue();
        // The run hears of the end first; the change to Fall below then posts BOOST_END.
        if (RunWorld* layer = run()) layer->notifyBoostEnd();
        changePlayerStateTo(PlayerStateFall);
        break;
    case PlayerStateDying:
        if (sfxDeathAnim_) {
            sfxDeathAnim_->stop();
            sfxDeathAnim_->setVisible(false);
            // The death effect must not report again once the runner is dead.
            sfxDeathAnim_->setDelegate(nullptr);
        }
        changePlayerStateTo(PlayerStateDead);
        break;
    default:
        break;
    }
}

CGPoint Player::visualPosition() const {
    return playerAnimNode_ ? playerAnimNode_->position() : CGPointZero;
}

int Player::animZOrder() const {
    return playerAnimNode_ ? playerAnimNode_->zOrder() : 0;
}

// Can run more than once, as the destructor calls it too: each node member is emptied before its
// node is taken down, and the body is destroyed only while there is one. The base method also
// clears the body's user data, so it comes last.
void Player::prepareDeletion() {
    if (suit_) {
        suit_->prepareDeletion();
        suit_ = nullptr;
    }
    if (playerAnimNode_) {
        Ref<VSZAnimationNode> node = playerAnimNode_;
        playerAnimNode_ = nullptr;
        node->removeFromParentAndCleanup(true);
        node->setDelegate(nullptr);
        node->setVisible(false);
    }
    if (sfxDeathAnim_) {
        Ref<VSZAnimationNode> node = sfxDeathAnim_;
        sfxDeathAnim_ = nullptr;
        node->removeFromParentAndCleanup(true);
        node->setDelegate(nullptr);
    }
    destroyBestDistanceMarker();
    NotificationCenter::defaultCenter()->removeObserver(this);
    magnet_ = nullptr;
    if (body_) PhysicsObject::prepareDeletion();
}

} // namespace pello
