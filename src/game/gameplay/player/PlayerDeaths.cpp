// The runner (continued): coins, deaths, lives and revive, the boost flight, the magnet and the
// coin check while the body is kinematic.
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/CoinInterface.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/player/CoinCustomQueryCallback.h"
#include "game/gameplay/player/GravitySuit.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/support/BooleanNumber.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/SkillProtocols.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"

#include <algorithm>

namespace pello {

namespace {
// Handles what the runner collects, the blows it takes and the flights that follow. Each dieBy
// method asks die() first; only a true answer, when no revive absorbed the blow, leads on to
// finalDeath and its notifications, animation and sound. A revive or a boost start only sets the
// state, and updateBoost then moves the flight from state to state by run time and x. The boost
// steps look for coins with a box query, and hazards found there come back through dieByHazard.
constexpr float kBoostQueryLift = 0.8f; // metres: the boost's box sits a little above the body
constexpr float kMagnetSensorHalfWidthPixels = 21.5f;
constexpr uint16 kMagnetCategory = 1;
} // namespace

void Player::incrementCoinCount(int coins) {
    incrementCoinCount(coins, events::COLLECT_COIN);
}

// The total is raised before the post, so observers already read the new numCoins(). Both keys
// carry the amount of this catch, not the total.
void Player::incrementCoinCount(int coins, const char* notificationName) {
    numCoins_ += coins;
    Dictionary::refill(coinInfo_, {{eventKeys::coins, Value(coins)}, {eventKeys::value, Value(coins)}});
    NotificationCenter::defaultCenter()->post(notificationName, nullptr, coinInfo_);
}

void Player::catchCoin(PhysicsObject* object) {
    auto* coin = dynamic_cast<CoinInterface*>(object);
    if (!coin) return;
    // Holds the object until catchMe() returns, even if a notification handler drops the last
    // other reference.
    Ref<PhysicsObject> keep(object);
    // value() tells the kind of coin, while amount() is what gets counted. A hazard kills instead
    // of paying, but catchMe() still runs for it.
    int value = coin->value();
    if (value == CoinInterface::kHazardValue) {
        dieByHazard();
    } else {
        incrementCoinCount(coin->amount());
        if (value == CoinInterface::kJewelValue)
            NotificationCenter::defaultCenter()->post(events::COLLECT_JEWEL);
    }
    coin->catchMe();
}

// Returns true only for the final death. With one life left, a blow revives, takes numLives_ to 0
// and returns false; the next one outside the tutorial ends the run. DIE_ANY is posted in both
// cases, and also for a blow during the Revive state, which costs no life.
bool Player::die() {
    // The run ended with the final death: later blows (the failure check's, a wall reached while
    // dying) are not deaths of this run.
    if (isDead()) return false;
    NotificationCenter::defaultCenter()->post(events::DIE_ANY);
    if (playerState_ == PlayerStateRevive) return false;
    // During the tutorial the runner always revives, whatever its lives.
    if (numLives_ >= 1 || !Savegame::sharedSavegame()->showedTutorial()) {
        revive();
        return false;
    }
    destroyBestDistanceMarker();
    // Dying before the body turns kinematic: Box2D 2.4 ends the body's contacts inside the type
    // change, where 2.1 ended them a step later, and their handlers must already find the runner
    // dead (a hazard's graze sensor would otherwise count a graze).
    changePlayerStateTo(PlayerStateDying);
    turnToKinematicAndStop();
    return true;
}

// Must run only after die() returned true. The type serves twice: as the payload of DIE_TRUE and,
// after END_RUN, as the name of a notification of its own.
void Player::finalDeath(const char* type, bool zapEffect) {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->post(events::DIE_TRUE, nullptr,
                 Dictionary::create({{eventKeys::type, Value(std::string(type))}}));
    center->post(events::END_RUN);
    center->post(type);
    SoundUtils* sounds = SoundUtils::sharedSoundUtils();
    if (zapEffect) {
        playDeathEffectsAnimationWithName("SFXdeathZap");
        if (playerAnimNode_) {
            playerAnimNode_->stop();
            playerAnimNode_->setVisible(false);
            // Without a delegate, the hidden character can no longer report the end of an
            // animation.
            playerAnimNode_->setDelegate(nullptr);
        }
        sounds->playEffect("hazardDeath");
    } else {
        playAnimationWithName("deathHitWall");
        sounds->playEffect("fallHit");
    }
}

void Player::dieByHazard() {
    if (die()) finalDeath(events::DIE_APE, true);
}

void Player::dieByET() {
    if (die()) finalDeath(events::DIE_ET, true);
}

void Player::dieElectrified() {
    if (die()) finalDeath(events::DIE_ELECTRIC, true);
}

void Player::dieByFalling() {
    if (die()) finalDeath(events::DIE_FALL, false);
}

// The range test relies on the enum's order, from Revive (6) to BoostEnd (12). die() does not
// consult this method, so a caller that wants flights spared has to ask first.
bool Player::canDie() const {
    if (playerState_ >= PlayerStateRevive && playerState_ <= PlayerStateBoostEnd) return false;
    if (playerState_ == PlayerStateDying || playerState_ == PlayerStateDead) return false;
    return !isDead();
}

void Player::revive() {
    // The run starts the revive boost; a run without that part revives in place.
    auto* runDelegate = dynamic_cast<RunnerDelegate*>(delegate());
    if (!runDelegate) runDelegate = dynamic_cast<RunnerDelegate*>(run());
    // The delegate is told before the life is taken and the state changes, so it still sees the
    // old count and state.
    if (runDelegate) runDelegate->notifyPlayerRevive();
    numLives_ -= 1;
    canJump_ = true;
    NotificationCenter::defaultCenter()->post(events::CAN_JUMP, BooleanNumber::yes());
    changePlayerStateTo(PlayerStateRevive);
}

void Player::startBoostingTillXIs(float x) {
    // Set before the state change, so that whatever the change triggers reads the new end.
    boostEndingX_ = x;
    changePlayerStateTo(PlayerStateBoostStart);
}

// The tower itself is not read; only the moment matters. In flight the approach begins at once,
// while a remembered announcement is used up by updateBoost on its next step in the flight state.
void Player::notifyLandingTowerCreated(Object*) {
    if (playerState_ == PlayerStateBoostFlight) {
        changePlayerStateTo(PlayerStateBoostApproach);
        return;
    }
    // A tower announced while the revive still rises (the tutorial announces its tower a fixed
    // time after the death) is kept for the flight, which would otherwise never end.
    const bool revivingOrDying =
        (playerState_ >= PlayerStateRevive && playerState_ < PlayerStateBoostFlight) ||
        playerState_ == PlayerStateFallDead || playerState_ == PlayerStateDying;
    if (revivingOrDying) landingTowerPending_ = true;
}

// At deviceScale 1 the brake point lies 48 x 43 = 2064 pixels before the end, and it moves along
// when updateBoostEndingX changes the end.
float Player::getBoostBrakeX() const {
    return boostEndingX_ - kBoostBrakeUnits * unitPixels();
}

// BoostEnd is left out, so during braking checkKinematicCollisions uses the box around the
// character, not the boost's box.
bool Player::isBoosting() const {
    return playerState_ >= PlayerStateBoostStart && playerState_ <= PlayerStateBoostApproach;
}

void Player::setupBoostLoop() {
    if (suit_) suit_->changeSuitStateTo(GravitySuit::BoostFlight);
    playAnimationWithName("boostFlight");
    if (body_ && body_->GetType() != b2_staticBody) {
        body_->SetLinearVelocity(b2Vec2(kBoostSpeed, 0));
        body_->SetAwake(true);
    }
}

// Fraction of the glide covered, from 0 at the flight's start to 1 at the brake point: with a
// start of 1000 and a brake of 5000, x = 2000 gives 0.25.
float Player::boostFlightFactor(float x) const {
    float brake = getBoostBrakeX();
    float span = brake - warpStartPos_.x;
    // A brake point not beyond the flight's start: the glide is over.
    if (!(span > 0)) return 1.0f;
    return std::clamp((x - warpStartPos_.x) / span, 0.0f, 1.0f);
}

void Player::updateBoost(float t) {
    float x = position().x;
    switch (playerState_) {
    case PlayerStateBoostStart:
        warpPolygonToAttachedPlatformWithDuration(kBoostSeconds);
        // The character stays at its start height while the body rises under it.
        animOffset_ = CGPointMake(0, animInitPos_.y - position().y);
        if (t > warpTimer_) {
            // Saved as the glide's starting offset. If the body rose 688 pixels the offset is
            // -688, and a flight factor of 0.25 later brings it to -516.
            offsetToInterpolate_ = animOffset_;
            animInitPos_ = position();
            changePlayerStateTo(PlayerStateBoostLaunch);
            return;
        }
        break;
    case PlayerStateBoostLaunch:
        if (t - warpTimer_ > 1.0f)
            changePlayerStateTo(PlayerStateBoostFlight);
        else
            warpStartPos_.x = x;
        break;
    case PlayerStateBoostFlight:
        if (landingTowerPending_) {
            landingTowerPending_ = false;
            changePlayerStateTo(PlayerStateBoostApproach);
            return;
        }
        animOffset_ = CGPointMake(0, Utils::lerp(offsetToInterpolate_.y, 0, boostFlightFactor(x)));
        break;
    case PlayerStateBoostApproach:
        if (x > getBoostBrakeX())
            changePlayerStateTo(PlayerStateBoostEnd);
        else
            animOffset_ = CGPointMake(0, Utils::lerp(offsetToInterpolate_.y, 0, boostFlightFactor(x)));
        break;
    case PlayerStateBoostEnd: {
        float brake = getBoostBrakeX();
        // The divisor is the fixed brake length, so it is not zero. With a run speed of 20,
        // halfway through the braking the speed is 60.
        float f = std::clamp((x - brake) / (boostEndingX_ - brake), 0.0f, 1.0f);
        float runSpeed = trackValue("playerXSpeed", difficultyTime(), true);
        if (body_ && body_->GetType() != b2_staticBody)
            body_->SetLinearVelocity(b2Vec2(Utils::lerp(kBoostSpeed, runSpeed, f), 0));
        break;
    }
    default:
        return;
    }
    checkKinematicCollisions();
}

// Needs a body; without one only the reach is stored. For 3 units with deviceScale and
// physicsScale at 1, the reach is 129 pixels and the half sizes are 150.5 by 172. As a sensor of
// zero density, the fixture adds neither mass nor collision response.
void Player::activateMagnetWithReach(float units) {
    magnetReach_ = units * unitPixels();
    if (!body_) return;
    float reach = magnetReach_ / physicsScale;
    b2PolygonShape box;
    box.SetAsBox((kMagnetSensorHalfWidthPixels * deviceScale + reach) / kPixelsPerMetre,
                 (unitPixels() + reach) / kPixelsPerMetre,
                 b2Vec2(0, unitPixels() / physicsScale / kPixelsPerMetre), 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    fixture.friction = 0.2f;
    fixture.density = 0;
    fixture.filter.categoryBits = kMagnetCategory;
    fixture.filter.maskBits = kMaskAll;
    magnet_ = Box2DAdapter::createFixture(body_, fixture);
}

// Box2D makes no contacts between two bodies unless one is dynamic, so a kinematic runner has to
// search for coins itself. The box follows the visual position, which can differ from the body's
// while animOffset_ is not zero.
void Player::checkKinematicCollisions() {
    if (!world_) return;
    CGPoint visual = visualPosition();
    b2Vec2 p(pixelsToMetres(visual.x), pixelsToMetres(visual.y));
    float w = pixelsToMetres(contentSize().width);
    float h = pixelsToMetres(contentSize().height);
    b2AABB box;
    if (!isBoosting()) {
        box.lowerBound = b2Vec2(p.x - 0.5f * w, p.y - 0.2f * h);
        box.upperBound = b2Vec2(p.x + 0.5f * w, p.y + 0.8f * h);
    } else {
        // The magnet stretches the box forwards and upwards only, since the lower corner stays
        // put.
        if (magnet_) {
            float reach = magnetReach_ / physicsScale;
            w = (contentSize().width + reach) / kPixelsPerMetre;
            h = (contentSize().height + reach) / kPixelsPerMetre;
        }
        box.lowerBound = b2Vec2(p.x, p.y + kBoostQueryLift);
        box.upperBound = b2Vec2(p.x + w, p.y + h + kBoostQueryLift);
    }
    if (!queryCallback_) queryCallback_ = std::make_unique<CoinCustomQueryCallback>();
    CoinCustomQueryCallback& found = *queryCallback_;
    found.clear();
    world_->QueryAABB(&found, box);
    // coins() and fixtures() run in parallel by index. The cast is used unchecked, so the callback
    // must collect only CoinInterface objects.
    for (std::size_t i = 0; i < found.coins().size(); ++i) {
        PhysicsObject* object = found.coins()[i].get();
        auto* coin = dynamic_cast<CoinInterface*>(object);
        if (coin->value() != CoinInterface::kHazardValue) {
            coin->forcedCatchMeWithMagnet(hasMagnet());
        } else if (canDieByHazard()) {
            // The fixture that was hit decides between a bullseye and a death.
            if (coin->isBullseyeFixture(found.fixtures()[i]))
                coin->bullseye();
            else
                dieByHazard();
        }
    }
    found.clear();
}

void Player::applyRollingSkill() {
    auto* skill = SkillsManagerInterface::activeSkillAs<RollRewardSkillProtocol>();
    if (!skill || !skill->shouldRewardRoll()) return;
    if (RunWorld* layer = run())
        layer->notifyAwardBonusWithFormat(
            LocalizationManager::sharedLocalizationManager()->textForKey("inGame_roll"));
}

void Player::playDeathEffectsAnimationWithName(const std::string& name) {
    // Cleared before visualPosition() is read for placing the effect, and cleared even when there
    // is no effect node.
    animOffset_ = CGPointZero;
    if (!sfxDeathAnim_) return;
    sfxDeathAnim_->setPosition(visualPosition());
    sfxDeathAnim_->setVisible(true);
    sfxDeathAnim_->playNewAnimationData(
        VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(name));
}

} // namespace pello
