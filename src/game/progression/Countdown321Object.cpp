/*
 * Runs a timed show of four pictures and calls a block on the target partway through it.
 * initWithTarget starts everything at once: each picture gets its own delayed action, while one
 * sequence on the node times the callback at 1.75 s and the removal 0.5 s later, at 2.25 s. The
 * target is held weakly, so whoever needs the call must keep it alive.
 */
#include "game/progression/Countdown321Object.h"

#include "foundation/Log.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

Ref<Countdown321Object> Countdown321Object::countdownWithTarget(Object* target,
                                                                std::function<void(Object*)> selector) {
    Ref<Countdown321Object> countdown = makeAutoreleased<Countdown321Object>();
    countdown->initWithTarget(target, std::move(selector));
    return countdown;
}

const char* Countdown321Object::getSpriteName(int index) {
    static const char* const names[kPictureCount] = {"countdown_3.png", "countdown_2.png", "countdown_1.png",
                                                     "countdown_Go.png"};
    return index >= 0 && index < kPictureCount ? names[index] : nullptr;
}

void Countdown321Object::initWithTarget(Object* target, std::function<void(Object*)> selector) {
    target_ = target;
    selector_ = std::move(selector);
    SoundUtils::sharedSoundUtils()->playEffect("countDown");
    for (int i = 0; i < kPictureCount; ++i)
        createSprite(i);
    // The blocks belong to an action this node runs; a strong reference in them would make the
    // node keep itself alive.
    WeakRef<Countdown321Object> self(this);
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(kCallbackSeconds).get(),
                                   CCCallBlock::actionWithBlock([self] {
                                       if (Countdown321Object* countdown = self.get())
                                           countdown->callCallback();
                                   }).get(),
                                   CCDelayTime::actionWithDuration(kFinishSeconds).get(),
                                   CCCallBlock::actionWithBlock([self] {
                                       if (Countdown321Object* countdown = self.get()) countdown->finished();
                                   }).get()})
                  .get());
}

Ref<CCSprite> Countdown321Object::createSprite(int index) {
    const char* name = getSpriteName(index);
    if (!name) return nullptr;
    Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrameName(name);
    if (!sprite) {
        logLine(LogLevel::Warning, "Countdown: no picture \"%s\"", name);
        return nullptr;
    }
    CGSize win = Utils::winSize();
    sprite->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    sprite->setPosition(CGPointMake(win.width / 2, win.height / 2));
    addChild(sprite);
    sprite->setScale(2.0f);
    sprite->setVisible(false);
    // 0.15 s in and 0.35 s out add up to the 0.5 s of the shrinking, so both end together.
    Ref<CCFiniteTimeAction> fade = CCSequence::actions(
        {CCFadeIn::actionWithDuration(0.15f).get(), CCFadeOut::actionWithDuration(0.35f).get()});
    Ref<CCFiniteTimeAction> shrinkAndFade =
        CCSpawn::actions({CCScaleTo::actionWithDuration(0.5f, 0.0f).get(), fade.get()});
    // Picture i waits i * 0.5 s, so the four start at 0, 0.5, 1 and 1.5 s. As each lasts 0.5 s,
    // one ends when the next appears, and the last, ending at 2 s, is still showing at the 1.75 s
    // callback.
    sprite->runAction(
        CCSequence::actions({CCDelayTime::actionWithDuration(float(index) * kPictureSpacing).get(),
                             CCShow::action().get(), shrinkAndFade.get(), CCHide::action().get()})
            .get());
    return sprite;
}

void Countdown321Object::callCallback() {
    // Locked so that the target lives through the call, even if the call drops its other
    // references.
    Ref<Object> target = target_.lock();
    if (!target || !selector_) return;
    selector_(target.get());
}

void Countdown321Object::finished() {
    removeFromParentAndCleanup(true);
}

} // namespace pello
