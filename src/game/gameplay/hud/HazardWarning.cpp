/*
 * Shows one hazard's warning as a sequence of stages driven by update. updateWithBounds keeps the
 * signs level with the marker and compares its left bound with the screen's right bound: first to
 * swap the first sign for the intense sign and its stripe, later to stop updating and fade out.
 * The pulses restart themselves through callbacks at the end of their actions, and the last
 * callback calls removeWarning. Actions come from RunRecycling and may serve another warning
 * later, so a callback finds its warning from the node it runs on, not from a captured pointer.
 */
#include "game/gameplay/hud/HazardWarning.h"

#include "foundation/Log.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"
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
// Longer than a short string's inline room: made once, not each time a warning turns intense.
const std::string kIntenseSign = "WarningSign2.png";
const std::string kStripe = "WarningStripe.png";
constexpr const char* kSound = "warningLoop";
// The stripe starts almost flat. Its first pulse scales it evenly to kPulseScale, so it opens from
// 0.05 to 1.5 of its height in 0.21 seconds and then settles at 1.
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

// Serves both a new warning and a reused one. The children must go first: signOfFrame reuses a
// kept sprite only when it has no parent.
void HazardWarning::initWithHazard(PhysicsObject* hazard) {
    // A kept warning: its last signs and state go.
    removeAllChildrenWithCleanup(true);
    warningSprite_ = warningFx_ = nullptr;
    intenseWarningDuration_ = kFirstPulseHalf;
    state_ = 0;
    fading_ = false;
    hazard_ = hazard;
    setupFirstWarning();
    // Needed again on reuse, because updateWithBounds unschedules the update when the fade starts.
    scheduleUpdate();
    timeToUpdateScale_ = 0;
    warningSoundId_ = 0;
}

// Changes only the marker that is followed; the stage, the signs and the pulse count stay as they
// are, unlike in initWithHazard.
void HazardWarning::setHazard(PhysicsObject* hazard) {
    hazard_ = hazard;
}

// The result is never null, so the callers use the sprite without a test.
Ref<CCSprite> HazardWarning::spriteOfFrame(const std::string& frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (frame) return CCSprite::spriteWithSpriteFrame(frame);
    logLine(LogLevel::Warning, "HazardWarning: no sprite frame \"%s\"; the sign is left empty",
            frameName.c_str());
    return CCSprite::sprite();
}

// Picks the slot by frame name and fills it on first use. Later calls hand back the same sprite
// with scale, opacity and visibility restored, so that a stripe left at another scale or a faded
// sign starts afresh.
Ref<CCSprite> HazardWarning::signOfFrame(const std::string& frameName) {
    Ref<CCSprite>* keptSign = frameName == kFirstSign     ? &firstSign_
                              : frameName == kIntenseSign ? &intenseSign_
                              : frameName == kStripe      ? &stripe_
                                                          : nullptr;
    // Another frame, or the kept one still shown: a sprite of its own.
    if (!keptSign || (*keptSign && (*keptSign)->parent())) return spriteOfFrame(frameName);
    Ref<CCSprite>& kept = *keptSign;
    if (!kept) {
        kept = spriteOfFrame(frameName);
        return kept;
    }
    // What its last showing changed: the pulses' scale, the fades' opacity.
    kept->setScale(1.0f);
    kept->setOpacity(255);
    kept->setVisible(true);
    return kept;
}

void HazardWarning::setupWarningWithImageName(const std::string& frameName) {
    Ref<CCSprite> sprite = signOfFrame(frameName);
    float y = 0;
    if (PhysicsObject* marker = hazard_.get()) y = marker->position().y + 0.5f * marker->contentSize().height;
    // The sign's centre lies 0.75 of its width from the right edge, which leaves room for the
    // pulse. At scale 1.5 half the width becomes 0.75 of it: in a window 1000 wide, a sign 80 wide
    // sits at 940 and at its largest just reaches 1000.
    float x = Utils::winSize().width - 0.75f * sprite->contentSize().width;
    sprite->setPosition(CGPointMake(x, y));
    addChild(sprite.get());
    warningSprite_ = sprite.get();
}

void HazardWarning::setupWarningWithImageName(const std::string& frameName, CGPoint position) {
    Ref<CCSprite> sprite = signOfFrame(frameName);
    sprite->setPosition(position);
    addChild(sprite.get());
    warningSprite_ = sprite.get();
}

namespace {
// The warning whose sign (a child) runs an action: the signs' actions are the run's kept ones,
// bound to no warning.
HazardWarning* warningOfSign(CCNode* sign) {
    // Null when the sign has been taken off its warning or hangs under another kind of node; the
    // callbacks then do nothing.
    return dynamic_cast<HazardWarning*>(sign ? sign->parent() : nullptr);
}

// One pulse lasts twice the half time: 0.35 gives 0.7 seconds. The action passed as after runs
// once the sign is back at scale 1.
Ref<CCAction> pulseTo(float half, CCFiniteTimeAction* after = nullptr) {
    return Ref<CCAction>(
        CCSequence::actions({CCScaleTo::actionWithDuration(half, HazardWarning::kPulseScale).get(),
                             CCScaleTo::actionWithDuration(half, 1.0f).get(), after})
            .get());
}
} // namespace

void HazardWarning::setupFirstWarning() {
    state_ = 0;
    setupWarningWithImageName(kFirstSign);
    // The sprite arrives fully opaque, so it would flash before the fade-in's first step without
    // this.
    warningSprite_->setOpacity(0);
    warningSprite_->runAction(
        RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::WarningFadeIn, kFadeInSeconds, [] {
            return CCSequence::actions({CCFadeIn::actionWithDuration(kFadeInSeconds).get(),
                                        CCCallBlockN::actionWithBlock([](CCNode* sign) {
                                            if (HazardWarning* warning = warningOfSign(sign))
                                                warning->setupFirstWarningLoop();
                                        }).get()});
        }).get());
}

// Reached from the end of the fade-in. The pulse repeats until setupIntenseWarning removes the
// sign with cleanup.
void HazardWarning::setupFirstWarningLoop() {
    if (!warningSprite_) return;
    warningSprite_->runAction(
        RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::WarningSlowPulse, kSlowPulseHalf, [] {
            Ref<CCAction> pulse = pulseTo(kSlowPulseHalf);
            return CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(pulse.get()));
        }).get());
}

void HazardWarning::setupIntenseWarning() {
    state_ = 1;
    intenseWarningDuration_ = kFirstPulseHalf;
    // Read before the first sign is removed, so that the stripe and the new sign take its place.
    CGPoint at = warningSprite_ ? warningSprite_->position() : CGPointZero;
    Ref<CCSprite> stripe = signOfFrame(kStripe);
    stripe->setPosition(at);
    stripe->setScaleY(kStripeStartScaleY);
    // Added before the intense sign, so the sign is drawn over it.
    addChild(stripe.get());
    warningFx_ = stripe.get();
    if (warningSprite_) removeChild(warningSprite_, true);
    warningSprite_ = nullptr;
    setupWarningWithImageName(kIntenseSign, warningFx_->position());
    playWarningLoop();
    setupIntenseWarningLoop();
}

// Starts one pulse on the sign and one of equal length on the stripe, which keeps them in step.
// Only the sign's pulse ends in a callback, and that calls this method again for the next one.
void HazardWarning::setupIntenseWarningLoop() {
    if (!warningSprite_ || !warningFx_) return;
    warningSprite_->stopAllActions();
    const float t = intenseWarningDuration_;
    // The pulse that ends the sign's pulse is still running here: the run hands out another.
    Ref<CCAction> pulse =
        RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::WarningSignPulse, t, [t] {
            return pulseTo(t, CCCallBlockN::actionWithBlock([](CCNode* sign) {
                                  if (HazardWarning* warning = warningOfSign(sign))
                                      warning->setupIntenseWarningLoop();
                              }).get());
        });
    pulse->setTag(kPulseActionTag);
    warningSprite_->runAction(pulse.get());
    warningFx_->runAction(
        RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::WarningStripePulse, t, [t] {
            return pulseTo(t);
        }).get());
    // Counts the pulses started. The first call leaves 1 and the second 2, which shortens the time
    // for the third: two pulses of 0.42 seconds, then pulses of 0.175.
    ++timeToUpdateScale_;
    // The first two pulses are slow, every later one fast.
    if (timeToUpdateScale_ >= kSlowIntensePulses) intenseWarningDuration_ = kFastPulseHalf;
}

void HazardWarning::playWarningLoop() {
    warningSoundId_ = UISound::play(kSound);
}

void HazardWarning::update(float) {
    RunWorld* run = RunWorld::current();
    if (!run) return;
    updateWithBounds(run->getRightBound(), run->zoomFactor());
}

void HazardWarning::updateWithBounds(float rightBound, float zoom) {
    PhysicsObject* marker = hazard_.get();
    if (!marker || fading_) return;
    // The marker's height is in run coordinates, so the zoom turns it into the signs' height;
    // their x stays as it was set.
    float markerY = zoom * marker->position().y;
    for (CCSprite* sprite : {warningSprite_, warningFx_})
        if (sprite) sprite->setPosition(CGPointMake(sprite->position().x, markerY));
    float unit = RunWorld::kUnitPixels * deviceScale;
    float left = marker->getLeftBound();
    // With the right bound at 100 units, this stage starts once the marker's left bound is below
    // 119, and the fade once it is below 101. The return leaves the fade to a later call, so even
    // a marker first seen very close gets its intense sign.
    if (left - kIntenseUnits * unit < rightBound && state_ != 1) {
        setupIntenseWarning();
        return;
    }
    if (left - kFadeUnits * unit < rightBound) {
        // Also stops direct calls of updateWithBounds from starting a second fade; unscheduling
        // ends only the calls made each frame.
        fading_ = true;
        unscheduleUpdate();
        // Runs on the warning itself, so the callback casts its node directly instead of looking
        // at the parent.
        runAction(
            RunRecycling::keptOrNewAction(RunRecycling::KeptActionKind::WarningFadeOut, kFadeOutSeconds, [] {
                return CCSequence::actions({CCFadeOut::actionWithDuration(kFadeOutSeconds).get(),
                                            CCCallBlockN::actionWithBlock([](CCNode* node) {
                                                if (auto* warning = dynamic_cast<HazardWarning*>(node))
                                                    warning->removeWarning();
                                            }).get()});
            }).get());
    }
}

void HazardWarning::removeWarning() {
    // The HUD and the parent may hold the last references; without this one the object could be
    // destroyed before the method ends.
    Ref<HazardWarning> keep(this);
    if (auto* hud = dynamic_cast<GameHUD*>(parent())) hud->removeWarning(this);
    hazard_ = nullptr;
    removeFromParentAndCleanup(true);
}

} // namespace pello
