/*
 * Carries a coin or hazard from creation to removal. initWithWorld builds body and picture hidden,
 * and update shows them once the screen comes near. A contact moves a coin from Waiting to Pulled
 * or straight to Caught; update flies a pulled one to the runner, then plays the pick-up effect
 * and leaves it Collected. A hazard stays Waiting and instead reports grazes and runs the hum.
 * Sprites, lights and glows are borrowed from the run's stores and handed back, so the run has to
 * be current when the coin is made.
 */
#include "game/gameplay/world/coins/Coin.h"

#include "foundation/Assert.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/support/RemoveFromParentAction.h"
#include "game/gameplay/world/coins/CoinCatcher.h"
#include "game/gameplay/world/level/ChildLayerForTextures.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/resources/SoundResource.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pello {

namespace {
// The run as the target of a weak reference.
Object* runObject(RunWorld* run) {
    return run ? run->runObject() : nullptr;
}
constexpr const char* kUnknownValue = "Got unknown coin value";
constexpr const char* kCoinSource = "Gameplay/GameObjects/Coin";
constexpr float kUnit = 43.0f;
// Scaled by deviceScale, this is how far beyond the right edge of the view a coin is already
// shown.
constexpr float kVisibilityMargin = 60.0f;
// Scaled by deviceScale, this is the horizontal distance to the runner at which a cluster's hum
// starts.
constexpr float kReferenceWidth = 1024.0f;
// The run's coin art; the cache keys them by file name, so only a first request searches the folders.
constexpr const char* kCoinSweep = "slashLight_diamond.vsz";
constexpr const char* kJewelLight = "circleLight.vsz";
const std::string kJewelLightName = kJewelLight;
// Stands for a hum that was started but got no id. It differs from 0, which means not started yet;
// fadeGraze skips both.
constexpr unsigned kNoSound = ~0u;

// The sweep's name is longer than a short string's inline room: made once, not per coin shown.
const std::string& coinSweepName() {
    static const std::string name = kCoinSweep;
    return name;
}
} // namespace

Ref<Coin> Coin::coinWithWorld(b2World* world, CGPoint position, int value, Object* delegate) {
    Ref<Coin> coin = makeAutoreleased<Coin>();
    coin->initWithWorld(world, position, value, delegate);
    return coin;
}

Ref<Coin> Coin::coinWithPosition(CGPoint position, int value) {
    Ref<Coin> coin = makeAutoreleased<Coin>();
    coin->initWithPosition(position, value);
    return coin;
}

// The call resolves to this class's own prepareDeletion, as virtual calls in a destructor do.
// After a pick-up dropVisuals has already run once, and finds its pointers empty the second time.
Coin::~Coin() {
    prepareDeletion();
}

// The reference is weak, so the result can be null and callers have to test it.
RunWorld* Coin::gameLayer() const {
    return dynamic_cast<RunWorld*>(gameLayer_.get());
}

// The result may be the single adapter that coinCatcherFor aims anew at each call, so use it at
// once and don't store it.
CoinCatcher* Coin::catcher() const {
    RunWorld* run = gameLayer();
    return run ? coinCatcherFor(run->player()) : nullptr;
}

// Gives null when the resource is not an image; callers then leave the animation's texture as it
// is.
CCTexture2D* Coin::textureOfResource(const std::string& name) {
    auto* image = dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(name));
    return image ? image->texture() : nullptr;
}

int Coin::coinAmountForType(int type) {
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    switch (type) {
    case Bronze:
        return globals->coinValueBronze();
    case Silver:
        return globals->coinValueSilver();
    case Gold:
        return globals->coinValueGold();
    case Platinum:
        return globals->coinValuePlatinum();
    case Jewel:
        return globals->coinValueJewel();
    case Hazard:
        // A hazard has no configured pay: its amount is the type value itself, 666.
        return Hazard;
    default:
        assertionFailure(kCoinSource, kUnknownValue);
    }
}

// The reference points into a static array, so callers may hold on to it.
const std::string& Coin::coinValueToSpriteFrameName(int type) {
    // Made once: a coin's name is asked for each coin the course makes.
    static const std::string names[] = {"bronzeCoin.png",   "silverCoin.png", "goldCoin.png",
                                        "platinumCoin.png", "Diamond.png",    "hazard.png"};
    // The indexes are places in the list above, not type values: Jewel is 8 but takes names[4]. A
    // new frame name belongs at the end, or the indexes here have to move with it.
    switch (type) {
    case Bronze:
        return names[0];
    case Silver:
        return names[1];
    case Gold:
        return names[2];
    case Platinum:
        return names[3];
    case Jewel:
        return names[4];
    case Hazard:
        return names[5];
    default:
        assertionFailure(kCoinSource, kUnknownValue);
    }
}

// Divides the distance by the speed in pixels, then clamps to 0 to kMaxFadeSeconds. At 200 pixels
// per second, 600 pixels give 3 seconds and 3000 give 15, cut to 10. A negative distance, with the
// cluster already behind the runner, gives 0.
float Coin::fadeSecondsFor(float distance, float speedMetresPerSecond) {
    float pixelsPerSecond = speedMetresPerSecond * kPixelsPerMetre * physicsScale;
    float seconds = kSlowRunnerFadeSeconds;
    // A runner going backwards never arrives: it gets the slow runner's fade too.
    if (speedMetresPerSecond >= kSlowRunnerSpeed) seconds = distance / pixelsPerSecond;
    // Has to come before the clamp, which is not meant for NaN; an infinite result also gets the
    // slow runner's second here instead of the maximum.
    if (!std::isfinite(seconds)) seconds = kSlowRunnerFadeSeconds;
    return std::clamp(seconds, 0.0f, kMaxFadeSeconds);
}

// The order matters: gameLayer_ is set first because the stores are reached through it, and world
// and value come before createCoinBodyAt, which reads both. Without a world there is no body, and
// without a suitable front layer a coin gets no picture.
bool Coin::initWithWorld(b2World* world, CGPoint position, int value, Object* delegate) {
    gameLayer_ = runObject(RunWorld::current());
    setWorld(world);
    setDelegate(delegate);
    value_ = value;
    amount_ = coinAmountForType(value);
    if (world) createCoinBodyAt(position);
    setPosition(position);
    setContentSize(CGSizeMake(kUnit * deviceScale, kUnit * deviceScale));
    RunWorld* run = gameLayer();
    auto* front = run ? dynamic_cast<ChildLayerForTextures*>(run->frontLayer()) : nullptr;
    if (isHazard()) {
        // By file name: the cache resolves the path only on a miss.
        VSZAnimationData* data =
            VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName("flyingHazard.vsz");
        hazardAnim_ = takeHazardAnimation(data);
        if (hazardAnim_) {
            if (CCTexture2D* texture = textureOfResource("flyingHazard")) hazardAnim_->setTexture(texture);
            hazardAnim_->setPosition(position);
            if (front) front->addChild(hazardAnim_.get(), 5);
        }
        // Zero lets updateHazard start the hum when the runner comes near.
        grazeSoundId_ = 0;
        fadeDuration_ = 0;
    } else if (front && front->backBatchNode()) {
        // The run keeps the pictures of coins gone from view for the next ones.
        if (run) visual_ = run->recycling()->takeCoinSprite(value);
        // Else a spare sprite of the towers' store, made over as this coin's: a value first seen
        // in the middle of the run costs no allocation either.
        if (!visual_ && run && run->recycling()->towerParts())
            visual_ = run->recycling()->towerParts()->takeSprite(
                CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                    coinValueToSpriteFrameName(value)));
        // Last resort after the run's coin sprites and the towers' spare ones: a newly allocated
        // sprite.
        if (!visual_) visual_ = CCSprite::spriteWithSpriteFrameName(coinValueToSpriteFrameName(value));
        visualValue_ = value; // a copy's value may change after: its picture stays this one
        if (visual_) {
            visual_->setPosition(position);
            front->backBatchNode()->addChild(visual_.get());
        }
    }
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    considerForZoom_ = true;
    state_ = Waiting;
    timeToBeSucked_ = 0;
    setVisible(false);
    assetsVisible_ = true;
    // Disables the body too, so a coin still far ahead makes no contacts. The visible flag and the
    // assets have to start out alike, because update touches the assets only when the flag
    // changes.
    setAssetVisibility(false);
    return true;
}

// Makes no body, picture or light, and leaves world and delegate unset. The size is the configured
// coin size without deviceScale.
bool Coin::initWithPosition(CGPoint position, int value) {
    float size = GlobalVariables::sharedGlobalVariables()->coinSize();
    setContentSize(CGSizeMake(size, size));
    setPosition(position);
    value_ = value;
    amount_ = coinAmountForType(value);
    considerForZoom_ = true;
    gameLayer_ = runObject(RunWorld::current());
    return true;
}

// Gives the coin a kinematic body, which forces and gravity don't move, with one sensor circle for
// touch and, for a hazard, a second wider one for grazing. Contact code tells the two apart by the
// fixture pointers kept here.
void Coin::createCoinBodyAt(CGPoint position) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.position.Set(pixelsToMetres(position.x), pixelsToMetres(position.y) + 1.0f / 24.0f);
    definition.angle = 0;
    definition.allowSleep = true;
    definition.awake = true;
    definition.enabled = true;
    b2Body* body = world_->CreateBody(&definition);
    setBody(body);
    // The configured coin size serves as a radius, not a diameter, reduced to 90 percent and
    // converted to metres. With a size of 40 and both scales at 1, that is 36 pixels before the
    // division by kPixelsPerMetre.
    float radius = GlobalVariables::sharedGlobalVariables()->coinSize() * deviceScale * 0.9f / physicsScale /
                   kPixelsPerMetre;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // A sensor reports overlaps but pushes nothing, so the runner passes through coins.
    fixture.isSensor = true;
    fixture.friction = friction();
    fixture.density = density();
    fixture.restitution = 0;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = kMaskAll;
    coinFixture_ = Box2DAdapter::createFixture(body, fixture);
    if (isHazard()) {
        b2CircleShape graze;
        graze.m_radius = 5.0f * radius;
        // The same definition is used again with only the shape exchanged, so the graze circle is
        // a sensor with the same filter. Box2D clones the shape, which is why local circles are
        // enough. A 36 pixel touch radius gives a graze radius of 180.
        fixture.shape = &graze;
        grazeFixture_ = Box2DAdapter::createFixture(body, fixture);
    }
    Box2DAdapter::resetMassData(body);
    body->SetAngularDamping(0);
    setCategory(kCategoryWorld, kMaskAll);
}

// Ties physics to pictures: hiding a coin also disables its body, so an unseen coin can't be taken
// by contact. Lights made later don't pick up this setting by themselves; update creates them only
// while the coin is shown.
void Coin::setAssetVisibility(bool visible) {
    assetsVisible_ = visible;
    if (coinAnimation_) coinAnimation_->setVisible(visible);
    if (diamondAnimation_) diamondAnimation_->setVisible(visible);
    if (visual_) visual_->setVisible(visible);
    if (hazardAnim_) hazardAnim_->setVisible(visible);
    if (body_) Box2DAdapter::setEnabled(body_, visible);
}

void Coin::createCoinAnim() {
    // update calls this on each shown tick, so the first test keeps the lights from being made
    // twice. The state test keeps a pulled coin, whose lights were just dropped, from getting new
    // ones on the next tick.
    if (coinAnimation_ || diamondAnimation_ || state_ != Waiting || isHazard()) return;
    RunWorld* run = gameLayer();
    CCNode* front = run ? run->frontLayer() : nullptr;
    VSZAnimationCache* cache = VSZAnimationCache::sharedVSZAnimationCache();
    // The run keeps the lights of coins gone from view for the next ones.
    auto light = [run](VSZAnimationData* data) {
        return run ? run->recycling()->takeCoinLight(data)
                   : VSZAnimationNode::nodeWithAnimationData(data, true);
    };
    coinAnimation_ = light(cache->getAnimationDataForName(coinSweepName()));
    if (coinAnimation_) {
        if (CCTexture2D* texture = textureOfResource("slashLight")) coinAnimation_->setTexture(texture);
        coinAnimation_->setPosition(position());
        if (front) front->addChild(coinAnimation_.get(), 5);
    }
    // A jewel carries both lights, the sweep made above and this one.
    if (value_ == Jewel) {
        diamondAnimation_ = light(cache->getAnimationDataForName(kJewelLight));
        if (diamondAnimation_) {
            if (CCTexture2D* texture = textureOfResource("circleLight"))
                diamondAnimation_->setTexture(texture);
            diamondAnimation_->setPosition(position());
            if (front) front->addChild(diamondAnimation_.get(), 5);
        }
    }
}

Ref<VSZAnimationNode> Coin::takeHazardAnimation(VSZAnimationData* data) {
    RunWorld* run = gameLayer();
    TowerParts* parts = run ? run->recycling()->towerParts() : nullptr;
    return parts ? parts->takeAnimation(data) : VSZAnimationNode::nodeWithAnimationData(data, true);
}

// Takes the node by value, so the caller has to give up its own reference first. The node leaves
// its layer before it is stored because the next taker adds it to a layer again. With no store to
// take it, the reference is simply released.
void Coin::letGoHazardAnimation(Ref<VSZAnimationNode> node) {
    if (!node) return;
    node->setDelegate(nullptr);
    node->stop();
    node->removeFromParentAndCleanup(true);
    RunWorld* run = gameLayer();
    if (TowerParts* parts = run ? run->recycling()->towerParts() : nullptr)
        parts->keepAnimation(std::move(node));
}

void Coin::dropAnimation(Ref<VSZAnimationNode>& animation) {
    if (!animation) return;
    animation->stop();
    animation->setDelegate(nullptr);
    animation->removeFromParentAndCleanup(true);
    if (RunWorld* run = gameLayer()) run->recycling()->keepCoinLight(std::move(animation));
    // Needed when the run is gone and nothing moved the node out: the member has to be empty
    // either way, since createCoinAnim and setAssetVisibility test it.
    animation = nullptr;
}

// A hazard ignores state changes and stays Waiting. Pulled records where and when the flight
// starts, which update needs to interpolate, and drops the lights, which are not moved along with
// a flying coin. Other states only store the value and leave the rest to update.
void Coin::changeCoinStateTo(int state) {
    if (isHazard()) return;
    if (state == Pulled) {
        if (body_) initialPos_ = body_->GetPosition();
        RunWorld* run = gameLayer();
        timeToBeSucked_ = run ? run->currentTime() : 0.0f;
        dropAnimation(coinAnimation_);
        dropAnimation(diamondAnimation_);
    }
    state_ = state;
}

// The runner counts the coin right away in both cases. The flag only decides whether the coin then
// flies to the runner or plays its effect on the next shown tick.
void Coin::forcedCatchMeWithMagnet(bool magnet) {
    if (CoinCatcher* runner = catcher()) runner->takeCoin(this);
    changeCoinStateTo(magnet ? Pulled : Caught);
}

void Coin::catchMe() {
    // Only reports the catch to the run. The state is set by whoever called takeCoin, after that
    // call returns.
    if (RunWorld* run = gameLayer()) run->notifyCaughtCoin();
}

bool Coin::isFixtureCollidableWithPlayer(const b2Fixture* fixture) const {
    // The null test matters: coinFixture_ is null after deletion or cleanup and would otherwise
    // match a null argument. The graze circle doesn't count as collidable.
    return fixture && fixture == coinFixture_;
}

void Coin::addContact(RealB2Contact* contact) {
    PhysicsObject::addContact(contact);
    CoinCatcher* runner = coinCatcherFor(contact->targetObj());
    // A runner that died earlier in the same delivery takes nothing more.
    if (!runner || runner->isDead()) return;
    if (contact->sourceFixture() == coinFixture_) {
        // Reaching the magnet's sensor counts a waiting coin at once and starts its flight. A
        // pulled coin that then meets the runner's body falls through both branches, so it is not
        // counted a second time.
        if (runner->isMagnetFixture(contact->targetFixture()) && state_ == Waiting) {
            if (isHazard()) return; // the magnet does not take hazards
            runner->takeCoin(this);
            changeCoinStateTo(Pulled);
        } else if (state_ != Pulled) {
            runner->takeCoin(this);
            changeCoinStateTo(Caught);
        }
    } else if (grazeFixture_ && contact->sourceFixture() == grazeFixture_) {
        // Only remembers that the runner entered the wide circle; whether it was a graze is
        // settled in removeContact, when the runner leaves it.
        grazed_ = true;
    }
}

// A graze is reported on leaving the wide circle, and only if the runner entered it before, is
// still alive and is in one of the states 1 to 4. Entering alone proves nothing, as the runner may
// yet hit the hazard.
void Coin::removeContact(RealB2Contact* contact) {
    PhysicsObject::removeContact(contact);
    CoinCatcher* runner = coinCatcherFor(contact->targetObj());
    if (!runner || !grazeFixture_ || contact->sourceFixture() != grazeFixture_ || !grazed_) return;
    int state = runner->playerState();
    if (!runner->isDead() && state >= 1 && state <= 4)
        NotificationCenter::defaultCenter()->post(events::GRAZE_APE);
}

void Coin::fadeGraze(float gain, float seconds) {
    if (grazeSoundId_ != 0 && grazeSoundId_ != kNoSound)
        SoundUtils::sharedSoundUtils()->fadeEffectVolumeTo(gain, grazeSoundId_, seconds);
}

void Coin::update() {
    // Only a pulled coin has its body moved below, so the others settle for processing their
    // contacts.
    if (state_ == Pulled)
        PhysicsObject::update();
    else
        processContacts();
    RunWorld* run = gameLayer();
    if (!run) return;
    // Only the right edge is tested: with the edge at 1000 and deviceScale 1, a coin shows once
    // its left bound is at 1060 or less. One that has passed out on the left still counts as shown
    // until the run removes it.
    bool shown = getLeftBound() <= run->getRightBound() + kVisibilityMargin * deviceScale;
    if (shown != visible()) {
        setVisible(shown);
        setAssetVisibility(shown);
    }
    if (!shown) return;
    // The lights wait for the first shown tick, so coins far ahead hold none.
    createCoinAnim();
    float now = run->currentTime();
    if (isHazard()) {
        updateHazard(now);
        return;
    }
    if (state_ == Pulled) {
        CoinCatcher* runner = catcher();
        // Share of the flight done: 0.2 seconds after the pull it is 0.4, and at 0.5 seconds it
        // reaches 1. It grows even without a runner or body, so a pulled coin can't get stuck in
        // flight.
        float f = (now - timeToBeSucked_) * (1.0f / kFlightSeconds);
        if (runner && body_) {
            CGPoint target = runner->visualPosition();
            float tx = pixelsToMetres(target.x);
            float ty = pixelsToMetres(target.y) + pixelsToMetres(runner->runnerSize().height) * 0.5f;
            // The start stays fixed while the target is read anew each tick, half the runner's
            // height above its position, so the coin homes in on a moving runner. From x 10
            // towards 12, a share of 0.4 gives 10.8. Capping at 1 keeps the coin from
            // overshooting.
            Box2DAdapter::setTransform(body_,
                                       b2Vec2(Utils::lerp(initialPos_.x, tx, std::min(f, 1.0f)),
                                              Utils::lerp(initialPos_.y, ty, std::min(f, 1.0f))),
                                       0);
        }
        // The branch for Caught is not entered in this tick; the effect plays on the next shown
        // one.
        if (f >= 1.0f) state_ = Caught;
    } else if (state_ == Caught) {
        playPickUpEffect();
    }
    // The picture is already gone if the effect played above, hence the test.
    if (visual_) visual_->setPosition(position());
}

void Coin::updateHazard(float now) {
    // Only the hazard marked as its cluster's mother hums, so a cluster sounds once and not once
    // per hazard.
    if (!isMother_) return;
    CoinCatcher* runner = catcher();
    if (!runner) return;
    float d = position().x - runner->visualPosition().x;
    if (grazeSoundId_ == 0 && d <= kReferenceWidth * deviceScale) {
        grazeSoundId_ = SoundUtils::sharedSoundUtils()->playEffect("grazeHazardLoop", 0.0f, true);
        // The fade-in is timed to end about when the runner arrives: 1000 pixels away at 500
        // pixels per second gives 2 seconds. Once that time has passed, the block below fades the
        // hum out over 0.6 seconds.
        fadeDuration_ = fadeSecondsFor(d, runner->horizontalVelocity());
        fadeTime_ = now;
        fadeGraze(1.0f, fadeDuration_);
        // A silent machine gives no id: the fade-in still counts as started.
        if (grazeSoundId_ == 0) grazeSoundId_ = kNoSound;
        return;
    }
    // Faded out once: a fade action every later tick would only pile up.
    if (grazeSoundId_ != 0 && !grazeFadedOut_ && now - fadeTime_ >= fadeDuration_) {
        fadeGraze(0.0f, kHiddenFadeSeconds);
        grazeFadedOut_ = true;
    }
}

namespace {
const std::string kGlow = "glowEffect.png", kJewelGlow = "glowEffectSpecial.png";

// Grows, then grows on while fading, then takes the glow off the stage.
Ref<CCFiniteTimeAction> pickUpGlowEffect() {
    // Lasts 0.4 seconds: 0.2 up to scale 4, then 0.2 up to scale 6 while fading. The removal has
    // to stay last in the sequence.
    return CCSequence::actions({CCScaleTo::actionWithDuration(0.2f, 4.0f).get(),
                                CCSpawn::actions({CCScaleTo::actionWithDuration(0.2f, 6.0f).get(),
                                                  CCFadeOut::actionWithDuration(0.2f).get()})
                                    .get(),
                                RemoveFromParentAction::actionWithCleanup(true).get()});
}
} // namespace

void Coin::keepPickUpGlows(RunWorld* run) {
    // As many as a burst of caught coins shows at once (a pattern run through, a magnet's
    // stream), made with the run: each one first made during play would cost its allocations
    // in the middle of the run.
    constexpr std::pair<const std::string*, int> kKept[] = {{&kGlow, 16}, {&kJewelGlow, 2}};
    if (!run) return;
    for (const auto& [frameName, count] : kKept) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(*frameName);
        for (int i = 0; frame && i < count; ++i) {
            Ref<CCSprite> glow = CCSprite::spriteWithSpriteFrame(frame);
            // Each sprite is stored with an effect of its own, because several glows can be under
            // way at once. A missing frame skips the loop.
            run->recycling()->keepCoinGlow(*frameName, glow.get(), pickUpGlowEffect().get());
        }
    }
}

void Coin::keepLights(RunWorld* run) {
    // As many sweeps as the course shows at its busiest, and the jewels' few: each one first
    // made during play would cost its allocations in the middle of the run.
    const std::pair<const std::string*, int> kKept[] = {{&coinSweepName(), 60}, {&kJewelLightName, 2}};
    VSZAnimationCache* cache = VSZAnimationCache::sharedVSZAnimationCache();
    for (const auto& [name, count] : kKept) {
        // Without a run the data stays null and nothing is made. The names are those
        // createCoinAnim asks the cache for, so the lights kept here fit its requests.
        VSZAnimationData* data = run ? cache->getAnimationDataForName(*name) : nullptr;
        for (int i = 0; data && i < count; ++i)
            run->recycling()->keepCoinLight(VSZAnimationNode::nodeWithAnimationData(data, true));
    }
}

// Ends a coin's life in the run. The glow sits on the front batch node and not on the coin, so it
// plays on after prepareDeletion has taken the coin's own picture away.
void Coin::playPickUpEffect() {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    if (value_ == Jewel) {
        sound->playEffect("jewel");
    } else {
        CoinCatcher* runner = catcher();
        auto* resource =
            dynamic_cast<SoundResource*>(ResourceManager::sharedResourceManager()->getResource("coin"));
        if (runner && runner->isBoosting() && resource) {
            // The sound resource is shared by all coins, so the shorter minimum time for a
            // boosting runner holds for this one play and is put back at once.
            float kept = resource->minTime();
            resource->setMinTime(0.1f);
            sound->playEffect("coin");
            resource->setMinTime(kept);
        } else {
            sound->playEffect("coin");
        }
    }
    RunWorld* run = gameLayer();
    auto* front = run ? dynamic_cast<ChildLayerForTextures*>(run->frontLayer()) : nullptr;
    if (front && front->frontBatchNode()) {
        const std::string& frameName = value_ == Jewel ? kJewelGlow : kGlow;
        // The run's kept glow when one is free: the effect ends by taking it off the stage, so
        // it comes back grown and faded and starts again from a new sprite's look.
        if (RunRecycling::CoinGlow* kept = run->recycling()->freeCoinGlow(frameName)) {
            kept->sprite->setScale(1.0f);
            kept->sprite->setOpacity(255);
            kept->sprite->setVisible(true);
            kept->sprite->setPosition(position());
            front->frontBatchNode()->addChild(kept->sprite.get());
            kept->sprite->runAction(kept->effect.get());
        } else if (Ref<CCSprite> glow = CCSprite::spriteWithSpriteFrameName(frameName)) {
            glow->setPosition(position());
            front->frontBatchNode()->addChild(glow.get());
            Ref<CCFiniteTimeAction> effect = pickUpGlowEffect();
            glow->runAction(effect.get());
            // A glow made because none was free is handed to the run as well, together with its
            // effect, for later catches.
            run->recycling()->keepCoinGlow(frameName, glow.get(), effect.get());
        }
    }
    prepareDeletion();
    // In this state update plays no further effect and createCoinAnim makes no new lights.
    state_ = Collected;
}

void Coin::stopAllActions() {
    PhysicsObject::stopAllActions();
    if (visual_) visual_->stopAllActions();
    if (isHazard()) {
        if (hazardAnim_) hazardAnim_->stop();
        fadeGraze(0.0f, kHiddenFadeSeconds);
    } else {
        if (coinAnimation_) coinAnimation_->stop();
        if (diamondAnimation_) diamondAnimation_->stop();
    }
}

// Can run more than once, from pick-up, cleanup and the destructor: each pointer is emptied as its
// node is handed back, so a later pass finds nothing to return twice.
void Coin::dropVisuals() {
    if (visual_) {
        visual_->removeFromParentAndCleanup(true);
        // Filed under visualValue_, not value_. A copy made as Bronze and then set to Gold still
        // shows the bronze frame, and filing it as Gold would hand a bronze picture to the next
        // gold coin.
        if (RunWorld* run = gameLayer()) run->recycling()->keepCoinSprite(visualValue_, std::move(visual_));
        visual_ = nullptr;
    }
    if (isHazard()) {
        letGoHazardAnimation(std::exchange(hazardAnim_, nullptr));
        fadeGraze(0.0f, kHiddenFadeSeconds);
        // Forgets the hum after its fade-out has begun, so another pass doesn't fade it again.
        grazeSoundId_ = 0;
    } else {
        dropAnimation(coinAnimation_);
        dropAnimation(diamondAnimation_);
    }
}

void Coin::prepareDeletion() {
    dropVisuals();
    // Box2D frees fixtures along with their body, so these raw pointers are cleared before the
    // base class does its part.
    coinFixture_ = grazeFixture_ = nullptr;
    PhysicsObject::prepareDeletion();
}

void Coin::cleanup() {
    // A coin leaving the run (culled or cleared) takes its pictures out of the layers with it.
    dropVisuals();
    coinFixture_ = grazeFixture_ = nullptr;
    PhysicsObject::cleanup();
}

void Coin::copyParametersFrom(const PhysicsObject* other) {
    PhysicsObject::copyParametersFrom(other);
    // If the source is not a Coin, only the base parameters are copied. State, fixtures and
    // visuals stay the receiver's own.
    if (auto* coin = dynamic_cast<const Coin*>(other)) {
        value_ = coin->value_;
        amount_ = coin->amount_;
    }
}

Ref<PhysicsObject> Coin::copyToWorld(b2World* world) const {
    Ref<PhysicsObject> made = makeEmpty();
    auto* coin = static_cast<Coin*>(made.get());
    // Builds the copy as a hidden, waiting Bronze coin at the same place; the real value and
    // amount follow in the next call. The cast above relies on makeEmpty returning a Coin or a
    // class derived from it.
    coin->initWithWorld(world, position(), Bronze, delegate());
    coin->copyParametersFrom(this);
    return made;
}

} // namespace pello
