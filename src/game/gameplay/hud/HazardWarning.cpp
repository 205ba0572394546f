#include "game/gameplay/hud/HazardWarning.h"

#include "foundation/Log.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "game/ui/UISound.h"
#include "orrery/actions/CCAction.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/ccSelector.h"

namespace pello {

namespace {
constexpr const char* kFirstSign = "WarningSign.png";
constexpr const char* kIntenseSign = "WarningSign2.png";
constexpr const char* kStripe = "WarningStripe.png";
constexpr const char* kSound = "warningLoop";
constexpr float kStripeStartScaleY = 0.05f;
constexpr int kSlowIntensePulses = 2;
} // namespace

Ref<HazardWarning> HazardWarning::warningWithHazard(PhysicsObject* hazard) {
    Ref<HazardWarning> warning = makeAutoreleased<HazardWarning>();
    warning->initWithHazard(hazard);
    return warning;
}

HazardWarning::~HazardWarning() {
    hazard_ = nullptr;
}

void HazardWarning::initWithHazard(PhysicsObject* hazard) {
    hazard_ = hazard;
    setupFirstWarning();
    scheduleUpdate();
    timeToUpdateScale_ = 0;
    warningSoundId_ = 0;
}

void HazardWarning::setHazard(PhysicsObject* hazard) {
    hazard_ = hazard;
}

Ref<CCSprite> HazardWarning::spriteOfFrame(const std::string& frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (frame) return CCSprite::spriteWithSpriteFrame(frame);
    logLine(LogLevel::Warning, "HazardWarning: no sprite frame \"%s\"; the sign is left empty",
            frameName.c_str());
    return CCSprite::sprite();
}

void HazardWarning::setupWarningWithImageName(const std::string& frameName) {
    Ref<CCSprite> sprite = spriteOfFrame(frameName);
    float y = 0;
    if (PhysicsObject* marker = hazard_.get()) y = marker->position().y + 0.5f * marker->contentSize().height;
    float x = Utils::winSize().width - 0.75f * sprite->contentSize().width;
    sprite->setPosition(CGPointMake(x, y));
    addChild(sprite.get());
    warningSprite_ = sprite.get();
}

void HazardWarning::setupWarningWithImageName(const std::string& frameName, CGPoint position) {
    Ref<CCSprite> sprite = spriteOfFrame(frameName);
    sprite->setPosition(position);
    addChild(sprite.get());
    warningSprite_ = sprite.get();
}

void HazardWarning::setupFirstWarning() {
    state_ = 0;
    setupWarningWithImageName(kFirstSign);
    warningSprite_->setOpacity(0);
    warningSprite_->runAction(
        CCSequence::actions(
            {CCFadeIn::actionWithDuration(kFadeInSeconds).get(),
             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, HazardWarning::setupFirstWarningLoop))
                 .get()})
            .get());
}

void HazardWarning::setupFirstWarningLoop() {
    if (!warningSprite_) return;
    Ref<CCFiniteTimeAction> pulse =
        CCSequence::actions({CCScaleTo::actionWithDuration(kSlowPulseHalf, kPulseScale).get(),
                             CCScaleTo::actionWithDuration(kSlowPulseHalf, 1.0f).get()});
    warningSprite_->runAction(
        CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(pulse.get())).get());
}

void HazardWarning::setupIntenseWarning() {
    state_ = 1;
    intenseWarningDuration_ = kFirstPulseHalf;
    CGPoint at = warningSprite_ ? warningSprite_->position() : CGPointZero;
    Ref<CCSprite> stripe = spriteOfFrame(kStripe);
    stripe->setPosition(at);
    stripe->setScaleY(kStripeStartScaleY);
    addChild(stripe.get());
    warningFx_ = stripe.get();
    if (warningSprite_) removeChild(warningSprite_, true);
    warningSprite_ = nullptr;
    setupWarningWithImageName(kIntenseSign, warningFx_->position());
    playWarningLoop();
    setupIntenseWarningLoop();
}

void HazardWarning::setupIntenseWarningLoop() {
    if (!warningSprite_ || !warningFx_) return;
    warningSprite_->stopAllActions();
    float t = intenseWarningDuration_;
    Ref<CCFiniteTimeAction> pulse = CCSequence::actions(
        {CCScaleTo::actionWithDuration(t, kPulseScale).get(), CCScaleTo::actionWithDuration(t, 1.0f).get(),
         CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, HazardWarning::setupIntenseWarningLoop))
             .get()});
    pulse->setTag(kPulseActionTag);
    warningSprite_->runAction(pulse.get());
    warningFx_->runAction(CCSequence::actions({CCScaleTo::actionWithDuration(t, kPulseScale).get(),
                                               CCScaleTo::actionWithDuration(t, 1.0f).get()})
                              .get());
    ++timeToUpdateScale_;
    // The first two pulses are slow, every later one fast.
    if (timeToUpdateScale_ >= kSlowIntensePulses) intenseWarningDuration_ = kFastPulseHalf;
}

void HazardWarning::playWarningLoop() {
    warningSoundId_ = UISound::play(kSound);
}

void HazardWarning::update(float) {
    GameLayer* run = GameLayer::current();
    if (!run) return;
    updateWithBounds(run->getRightBound(), run->zoomFactor());
}

void HazardWarning::updateWithBounds(float rightBound, float zoom) {
    PhysicsObject* marker = hazard_.get();
    if (!marker || fading_) return;
    float markerY = zoom * marker->position().y;
    for (CCSprite* sprite : {warningSprite_, warningFx_})
        if (sprite) sprite->setPosition(CGPointMake(sprite->position().x, markerY));
    float unit = GameLayer::kUnitPixels * deviceScale;
    float left = marker->getLeftBound();
    if (left - kIntenseUnits * unit < rightBound && state_ != 1) {
        setupIntenseWarning();
        return;
    }
    if (left - kFadeUnits * unit < rightBound) {
        fading_ = true;
        unscheduleUpdate();
        runAction(
            CCSequence::actions(
                {CCFadeOut::actionWithDuration(kFadeOutSeconds).get(),
                 CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, HazardWarning::removeWarning)).get()})
                .get());
    }
}

void HazardWarning::removeWarning() {
    Ref<HazardWarning> keep(this);
    if (auto* hud = dynamic_cast<GameHUD*>(parent())) hud->removeWarning(this);
    hazard_ = nullptr;
    removeFromParentAndCleanup(true);
}

} // namespace pello
