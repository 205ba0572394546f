/*
 * Runs the centre hazard of a cluster. createBullseyeToYGU stretches a sensor up to the top hazard
 * and adds the portal ray and its targets; changeMidCoin may then rearrange the targets around a
 * third hazard. A contact between the runner's body and the sensor leads from addContact to
 * bullseye, which opens the portal, and vszAnimationEnded lets the animations go once they have
 * played. ygu_, the height of the cluster less one unit, scales the ray and places the targets, so
 * it has to be set before either.
 */
#include "game/gameplay/world/coins/HazardMother.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/support/RemoveFromParentAction.h"
#include "game/gameplay/world/coins/CoinCatcher.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/nodes/CCLayerColor.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace pello {

namespace {
// kHazardUnit is the height of one grid step in points before deviceScale; the sensor, the ray and
// the targets are all measured with it.
constexpr float kHazardUnit = 43.0f;
constexpr float kBoundExtra = 200.0f;
constexpr int kPortalZ = 4;

// By file name: the cache keys by it and resolves the path only on a miss, so a hazard made in
// the run searches no folders.
VSZAnimationData* animationData(std::string_view file) {
    return VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(file);
}

// Compares the last part of the path only. Without a slash rfind gives npos, and adding 1 wraps it
// to 0, so the whole string is compared.
bool hazardAnimationIsFile(const std::string& path, std::string_view fileName) {
    std::string_view view = path;
    return view.substr(view.rfind('/') + 1) == fileName;
}
} // namespace

HazardMother::~HazardMother() {
    // No notification from a dying object: observers could take a reference to it.
    destroyRayAnim();
    destroyTargetAnims();
    destroyPlayerEffect();
}

// The animation's position is preferred to the coin's own, so that the ray and targets line up
// with what is drawn.
CGPoint HazardMother::animPosition(Coin* coin) const {
    if (!coin) return CGPointZero;
    return coin->hazardAnim() ? coin->hazardAnim()->position() : coin->position();
}

void HazardMother::createBullseyeToYGU(float units, Coin* top) {
    if (!top) return;
    // A top hazard 5 units up gives 4 here. positionRayAnim and placeTarget below both read it.
    ygu_ = units - 1.0f;
    if (body_ && top->body()) {
        // Half the distance between the two bodies in metres. The box is centred that far above
        // this body, so with bodies 4 m apart it is centred at 2 and spans 0 to 4. The floor of
        // 0.01 keeps the box from having no height.
        float halfHeight = (top->body()->GetPosition().y - body_->GetPosition().y) * 0.5f;
        b2PolygonShape box;
        box.SetAsBox(pixelsToMetres(0.1f * kHazardUnit * deviceScale), std::max(halfHeight, 0.01f),
                     b2Vec2(pixelsToMetres(0.3f * kHazardUnit * deviceScale), halfHeight), 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        // A sensor reports contacts without pushing the runner away, and a density of 0 adds no
        // mass to the body.
        fixture.isSensor = true;
        fixture.friction = 0.2f;
        fixture.density = 0;
        // The sensor takes over the filter of the body's first fixture, so it meets the same kinds
        // of bodies as the hazard itself.
        if (b2Fixture* first = body_->GetFixtureList()) fixture.filter = first->GetFilterData();
        bulseyeFixture_ = Box2DAdapter::createFixture(body_, fixture);
    }
    VSZAnimationData* connect = animationData("APEconnect.vsz");
    if (hazardAnim() && connect) {
        hazardAnim()->playNewAnimationData(connect);
        if (CCTexture2D* texture = textureOfResource("APEconnect")) hazardAnim()->setTexture(texture);
    }
    if (VSZAnimationNode* topAnim = top->hazardAnim()) {
        if (connect) topAnim->playNewAnimationData(connect);
        if (hazardAnim()) topAnim->setTexture(hazardAnim()->texture());
        // The top hazard plays the same connecting animation as this one, mirrored vertically.
        topAnim->setScaleY(-1.0f);
    }
    // Kept as a plain position because changeMidCoin needs the top's place later and is not given
    // the top hazard.
    topCoinPosition_ = animPosition(top);
    rayAnim_ = takeHazardAnimation(animationData("portalIdle.vsz"));
    if (rayAnim_) {
        if (CCTexture2D* texture = textureOfResource("Portal")) rayAnim_->setTexture(texture);
        rayAnim_->setDelegate(this);
        positionRayAnim();
    }
    destroyTargetAnims();
    createTargetAnimsWithPercentage(0.55f);
}

void HazardMother::positionRayAnim() {
    RunWorld* run = gameLayer();
    if (!rayAnim_ || !run || !run->frontLayer()) return;
    // Added only while it has no parent, so calling this again just moves and rescales the ray.
    if (!rayAnim_->parent()) run->frontLayer()->addChild(rayAnim_.get(), kPortalZ);
    // At a ygu_ of 4.1 the ray has its natural height; a grid of 5 units gives 4 / 4.1, about
    // 0.98.
    rayAnim_->setScaleY(ygu_ / 4.1f);
    CGPoint centre = animPosition(this);
    rayAnim_->setPosition(CGPointMake(centre.x, centre.y + 0.5f * kHazardUnit * deviceScale));
}

void HazardMother::placeTarget(float percentage, VSZAnimationNode* node) {
    CGPoint centre = animPosition(this);
    node->setPosition(CGPointMake(centre.x, centre.y + kHazardUnit * deviceScale * percentage * ygu_));
    node->setRotation(-90.0f);
}

Ref<VSZAnimationNode> HazardMother::createIdleAnimWithPercentage(float percentage) {
    RunWorld* run = gameLayer();
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    // Stays 0 when a track or the run is lacking, which selects the first level's file.
    unsigned area = 0;
    AnimationTrack* reward = globals->trackForSlot("perfectLandingReward");
    AnimationTrack* difficulty = globals->trackForSlot("difficulty");
    if (reward && difficulty && run)
        area = reward->areaNumberForX(difficulty->valueForX(run->difficultyTime()));
    // Named in place: a std::string of it would be made for every cluster.
    char file[40];
    constexpr std::string_view prefix = "portalIdleLv", suffix = ".vsz";
    char* end = std::copy(prefix.begin(), prefix.end(), file);
    // Area numbers start at 0 and file names at 1, so area 2 gives "portalIdleLv3.vsz". The name
    // fits: 12 letters, at most 10 digits of a 32-bit number and 4 for the ending, 26 of the 40
    // bytes.
    end = std::to_chars(end, file + sizeof file - suffix.size(), area + 1).ptr;
    end = std::copy(suffix.begin(), suffix.end(), end);
    VSZAnimationData* data = animationData(std::string_view(file, std::size_t(end - file)));
    // A level without a file of its own shows the first level's animation.
    Ref<VSZAnimationNode> node = takeHazardAnimation(data ? data : animationData("portalIdleLv1.vsz"));
    if (!node) return nullptr;
    if (CCTexture2D* texture = textureOfResource("Portal")) node->setTexture(texture);
    placeTarget(percentage, node.get());
    return node;
}

Ref<VSZAnimationNode> HazardMother::createAmplifierAnimWithPercentage(float percentage) {
    Ref<VSZAnimationNode> node = takeHazardAnimation(animationData("targetParticles.vsz"));
    if (!node) return nullptr;
    if (CCTexture2D* texture = textureOfResource("Portal")) node->setTexture(texture);
    placeTarget(percentage, node.get());
    return node;
}

void HazardMother::createTargetAnimsWithPercentage(float percentage) {
    RunWorld* run = gameLayer();
    CCNode* front = run ? run->frontLayer() : nullptr;
    auto add = [&](Ref<VSZAnimationNode> node) {
        if (!node) return;
        // A pair and a middle piece bring two targets each at most, which fills the array; a
        // further one is handed back through letGoHazardAnimation instead of being written past
        // the end.
        if (targetAnimCount_ == kMostTargetAnims) {
            logLine(LogLevel::Warning, "Hazards: a cluster has no room for another target; it is not shown");
            letGoHazardAnimation(std::move(node));
            return;
        }
        targetAnims_[targetAnimCount_++] = node;
        if (front) front->addChild(node.get(), kPortalZ);
        // setAssetVisibility reaches only the targets present when it is called, so a new one
        // takes over the current state here.
        node->setVisible(visible());
    };
    add(createIdleAnimWithPercentage(percentage));
    if (run && run->amplifierEnabled()) add(createAmplifierAnimWithPercentage(percentage));
}

// Must follow createBullseyeToYGU, which sets topCoinPosition_ and ygu_. The targets already there
// move halfway between the centre and the middle hazard, and new ones are made halfway between the
// middle and the top.
void HazardMother::changeMidCoin(Coin* middle) {
    if (!middle) return;
    if (VSZAnimationNode* midAnim = middle->hazardAnim()) {
        if (VSZAnimationData* data = animationData("APEconnectMiddle.vsz"))
            midAnim->playNewAnimationData(data);
        if (hazardAnim()) midAnim->setTexture(hazardAnim()->texture());
    }
    CGPoint centre = animPosition(this);
    CGPoint mid = animPosition(middle);
    for (const Ref<VSZAnimationNode>& target : targetAnims())
        target->setPosition(CGPointMake(mid.x, (centre.y + mid.y) * 0.5f));
    // Turns a height back into the fraction placeTarget expects. With the centre at 100, the
    // middle at 200, the top at 272 and a span of 172, the halfway height is 236 and the fraction
    // 136 / 172, about 0.79. A span of 0 would divide by zero, so no targets are added then.
    float span = kHazardUnit * deviceScale * ygu_;
    if (span != 0.0f)
        createTargetAnimsWithPercentage(((topCoinPosition_.y + mid.y) * 0.5f - centre.y) / span);
}

bool HazardMother::isFixtureCollidableWithPlayer(const b2Fixture* fixture) const {
    return Coin::isFixtureCollidableWithPlayer(fixture) || isBullseyeFixture(fixture);
}

void HazardMother::addContact(RealB2Contact* contact) {
    Coin::addContact(contact);
    // The base class has handled the contact by now; what follows concerns the sensor alone. Only
    // the runner's body fixture counts, so touching the sensor with another of its fixtures opens
    // nothing.
    if (isPortalOpen_ || !isBullseyeFixture(contact->sourceFixture())) return;
    CoinCatcher* runner = coinCatcherFor(contact->targetObj());
    if (runner && runner->isBodyFixture(contact->targetFixture())) bullseye();
}

void HazardMother::bullseye() {
    // isPortalOpen_ is not set back to false in this class, so later contacts pay no second award.
    if (isPortalOpen_) return;
    NotificationCenter::defaultCenter()->post(events::BULLSEYE);
    RunWorld* run = gameLayer();
    if (run)
        run->notifyAwardBonusWithFormat(
            LocalizationManager::sharedLocalizationManager()->textForKey("inGame_bullseye"));
    SoundUtils::sharedSoundUtils()->playEffect("bullseye");
    isPortalOpen_ = true;
    CoinCatcher* runner = catcher();
    if (rayAnim_) {
        if (VSZAnimationData* open = animationData("portalOpen.vsz")) rayAnim_->playNewAnimationData(open);
        rayAnim_->setSpeed(2.0f);
        if (rayAnim_->parent() && runner)
            rayAnim_->parent()->reorderChild(rayAnim_.get(), runner->animZOrder() + 1);
    }
    // Without a run the event, the sound and the opened ray still happen; the player effect and
    // the flash need its layers.
    if (!run) return;
    playerEffect_ = takeHazardAnimation(animationData("portalPlayer.vsz"));
    if (playerEffect_ && run->frontLayer()) {
        if (rayAnim_) {
            playerEffect_->setTexture(rayAnim_->texture());
            playerEffect_->setSpeed(rayAnim_->speed());
        }
        // As delegate, this object learns when the effect has played to its end and lets it go in
        // vszAnimationEnded.
        playerEffect_->setDelegate(this);
        run->frontLayer()->addChild(playerEffect_.get(), rayAnim_ ? rayAnim_->zOrder() + 1 : kPortalZ + 1);
        if (run->player()) playerEffect_->setPosition(run->player()->position());
    }
    CGSize size = Utils::winSize();
    // Starts fully transparent, turns white in 0.1 s, fades in 0.3 s and then removes itself, so
    // no member has to hold it.
    Ref<CCLayerColor> flash = CCLayerColor::layerWithColor(ccc4(255, 255, 255, 0), size.width, size.height);
    int frontZ = run->frontLayer() ? run->frontLayer()->zOrder() : 3;
    run->stage()->addChild(flash.get(), frontZ + 1);
    flash->runAction(CCSequence::actions({CCFadeIn::actionWithDuration(kFlashIn).get(),
                                          CCFadeOut::actionWithDuration(kFlashOut).get(),
                                          RemoveFromParentAction::actionWithCleanup(true).get()})
                         .get());
}

void HazardMother::setAssetVisibility(bool visible) {
    Coin::setAssetVisibility(visible);
    if (rayAnim_) rayAnim_->setVisible(visible);
    for (const Ref<VSZAnimationNode>& target : targetAnims())
        target->setVisible(visible);
}

void HazardMother::update() {
    Coin::update();
    RunWorld* run = gameLayer();
    // The effect follows the player sideways only; its height stays where the bullseye was hit.
    if (playerEffect_ && run && run->player())
        playerEffect_->setPosition(CGPointMake(run->player()->position().x, playerEffect_->position().y));
}

void HazardMother::vszAnimationEnded(VSZAnimationNode* node) {
    if (!node) return;
    if (node == playerEffect_.get()) {
        // The ray also plays "portalIdle.vsz", whose end must not remove it; only the end of the
        // opening animation clears the ray together with its targets.
        destroyPlayerEffect();
    } else if (node == rayAnim_.get() && node->currentVSZAnimation() &&
               hazardAnimationIsFile(node->currentVSZAnimation()->name(), "portalOpen.vsz")) {
        destroyRayAnim();
        destroyTargetAnims();
    }
}

void HazardMother::destroyRayAnim() {
    // The member is emptied before the node is let go, so a call that comes back here finds null
    // and does not let the same node go twice.
    letGoHazardAnimation(std::exchange(rayAnim_, nullptr));
}

void HazardMother::destroyPlayerEffect() {
    letGoHazardAnimation(std::exchange(playerEffect_, nullptr));
}

void HazardMother::destroyTargetAnims() {
    // Emptied first: letting one go may reach back here (its delegate, a removal).
    std::array<Ref<VSZAnimationNode>, kMostTargetAnims> targets;
    std::size_t count = std::exchange(targetAnimCount_, 0);
    for (std::size_t i = 0; i < count; ++i)
        targets[i] = std::move(targetAnims_[i]);
    for (std::size_t i = 0; i < count; ++i)
        letGoHazardAnimation(std::move(targets[i]));
}

void HazardMother::cleanup() {
    Coin::cleanup();
    destroyRayAnim();
    destroyTargetAnims();
    destroyPlayerEffect();
    // Cleared so that isBullseyeFixture matches nothing from here on. The event comes last and
    // carries this object, which is still alive here, unlike in the destructor.
    bulseyeFixture_ = nullptr;
    NotificationCenter::defaultCenter()->post(events::HAZARD_DESTROYED, this);
}

float HazardMother::getRightBound() {
    return Coin::getRightBound() + kBoundExtra * deviceScale;
}

} // namespace pello
