/*
 * Animates the change from one scene to another by running ordinary node actions on both. Each
 * onEnter calls the base class first, puts the scenes in their starting state, then starts the
 * actions, one of which ends in a call to finish. The outgoing scene may be absent, so it is
 * tested before use, and finish is then reached through the incoming scene. In the move and slide
 * families the L class holds the whole procedure and the other directions override only its
 * virtual steps.
 */
#include "orrery/extras/transitions/CCTransition.h"

#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCDirector.h"

namespace {
CGSize windowSize() {
    return CCDirector::sharedDirector()->winSize();
}
} // namespace

// Gives a raw pointer taken from a temporary, so use it only directly inside the list passed to
// CCSequence::actions, not stored for later.
#define FINISH_ACTION(self)                                                                                  \
    CCCallFunc::actionWithTarget(self, CC_SELECTOR(self, CCTransitionScene::finish)).get()

// --- Roto-zoom, jump-zoom

void CCTransitionRotoZoom::onEnter() {
    CCTransitionScene::onEnter();
    // Tiny but not zero, because the reversed CCScaleBy multiplies: 0.001 times 1000 returns to 1,
    // while 0 would stay 0.
    inScene_->setScale(0.001f);
    if (outScene_) outScene_->setScale(1.0f);
    inScene_->setAnchorPoint({0.5f, 0.5f});
    if (outScene_) outScene_->setAnchorPoint({0.5f, 0.5f});
    // The outgoing scene shrinks while turning twice in the first half, then waits. Reversed, the
    // same sequence waits first and then grows while turning back, so the incoming scene appears
    // only in the second half.
    Ref<CCFiniteTimeAction> rotozoom =
        CCSequence::actions({CCSpawn::actions({CCScaleBy::actionWithDuration(duration_ / 2, 0.001f).get(),
                                               CCRotateBy::actionWithDuration(duration_ / 2, 360 * 2).get()})
                                 .get(),
                             CCDelayTime::actionWithDuration(duration_ / 2).get()});
    if (outScene_) outScene_->runAction(rotozoom.get());
    inScene_->runAction(CCSequence::actions({rotozoom->reverse().get(), FINISH_ACTION(this)}).get());
}

// Four equal quarters: the old scene shrinks to half size, then jumps out to the left; the new one
// jumps in from the right, then grows to full size. With a duration of 2, the steps begin at 0,
// 0.5, 1 and 1.5, and finish is called at 2.
void CCTransitionJumpZoom::onEnter() {
    CCTransitionScene::onEnter();
    CGSize s = windowSize();
    inScene_->setScale(0.5f);
    inScene_->setPosition({s.width, 0});
    inScene_->setAnchorPoint({0.5f, 0.5f});
    if (outScene_) outScene_->setAnchorPoint({0.5f, 0.5f});
    // The offset is relative, so it serves both scenes: the old one goes from 0 to -width, the new
    // one from width to 0.
    Ref<CCJumpBy> jump = CCJumpBy::actionWithDuration(duration_ / 4, {-s.width, 0}, s.width / 4, 2);
    Ref<CCScaleTo> scaleIn = CCScaleTo::actionWithDuration(duration_ / 4, 1.0f);
    Ref<CCScaleTo> scaleOut = CCScaleTo::actionWithDuration(duration_ / 4, 0.5f);
    Ref<CCFiniteTimeAction> jumpZoomOut = CCSequence::actions({scaleOut.get(), jump.get()});
    // The new scene gets its own copy of the jump, as the original is already part of the old
    // scene's sequence.
    Ref<CCFiniteTimeAction> jumpZoomIn =
        CCSequence::actions({jump->copyAs<CCFiniteTimeAction>().get(), scaleIn.get()});
    Ref<CCDelayTime> delay = CCDelayTime::actionWithDuration(duration_ / 2);
    if (outScene_) outScene_->runAction(jumpZoomOut.get());
    inScene_->runAction(CCSequence::actions({delay.get(), jumpZoomIn.get(), FINISH_ACTION(this)}).get());
}

// --- Move in

void CCTransitionMoveInL::onEnter() {
    CCTransitionScene::onEnter();
    // Virtual, as is action(), so a subclass picks the starting side without repeating this
    // method.
    initScenes();
    Ref<CCActionInterval> a = action();
    inScene_->runAction(
        CCSequence::actions({easeActionWithAction(a.get()).get(), FINISH_ACTION(this)}).get());
}
// The target is absolute, so it suits any starting side and the subclasses need to override only
// initScenes.
Ref<CCActionInterval> CCTransitionMoveInL::action() {
    return CCMoveTo::actionWithDuration(duration_, {0, 0}).get();
}
Ref<CCActionInterval> CCTransitionMoveInL::easeActionWithAction(CCActionInterval* action) {
    return CCEaseOut::actionWithAction(action, 2.0f).get();
}
void CCTransitionMoveInL::initScenes() {
    inScene_->setPosition({-windowSize().width, 0});
}
void CCTransitionMoveInR::initScenes() {
    inScene_->setPosition({windowSize().width, 0});
}
void CCTransitionMoveInT::initScenes() {
    inScene_->setPosition({0, windowSize().height});
}
void CCTransitionMoveInB::initScenes() {
    inScene_->setPosition({0, -windowSize().height});
}

// --- Slide in

void CCTransitionSlideInL::onEnter() {
    CCTransitionScene::onEnter();
    initScenes();
    Ref<CCActionInterval> in = action();
    // A second action object, because both scenes move at the same time and each needs its own.
    Ref<CCActionInterval> out = action();
    inScene_->runAction(easeActionWithAction(in.get()).get());
    Ref<CCFiniteTimeAction> outSequence =
        CCSequence::actions({easeActionWithAction(out.get()).get(), FINISH_ACTION(this)});
    // The outgoing scene's sequence calls finish. Without that scene, the incoming one waits for
    // the same duration beside its own move and then calls it.
    if (outScene_)
        outScene_->runAction(outSequence.get());
    else
        inScene_->runAction(
            CCSequence::actions({CCDelayTime::actionWithDuration(duration_).get(), FINISH_ACTION(this)})
                .get());
}
void CCTransitionSlideInL::sceneOrder() {
    inSceneOnTop_ = false;
}
// For a 480 wide window the new scene starts at -479.5 and moves by 479.5, ending at exactly 0,
// while the old one ends at 479.5. The half point of overlap keeps a gap from showing between
// them.
void CCTransitionSlideInL::initScenes() {
    inScene_->setPosition({-(windowSize().width - 0.5f), 0});
}
// Relative, since the two scenes start at different positions but must travel equally. In each
// direction this offset must be the exact opposite of the start set by initScenes, or the new
// scene does not end at 0.
Ref<CCActionInterval> CCTransitionSlideInL::action() {
    return CCMoveBy::actionWithDuration(duration_, {windowSize().width - 0.5f, 0}).get();
}
Ref<CCActionInterval> CCTransitionSlideInL::easeActionWithAction(CCActionInterval* action) {
    return CCEaseOut::actionWithAction(action, 2.0f).get();
}

void CCTransitionSlideInR::sceneOrder() {
    inSceneOnTop_ = true;
}
void CCTransitionSlideInR::initScenes() {
    inScene_->setPosition({windowSize().width - 0.5f, 0});
}
Ref<CCActionInterval> CCTransitionSlideInR::action() {
    return CCMoveBy::actionWithDuration(duration_, {-(windowSize().width - 0.5f), 0}).get();
}

void CCTransitionSlideInT::sceneOrder() {
    inSceneOnTop_ = false;
}
// y grows upwards, so the new scene starts above the window and both scenes move by a negative y.
void CCTransitionSlideInT::initScenes() {
    inScene_->setPosition({0, windowSize().height - 0.5f});
}
Ref<CCActionInterval> CCTransitionSlideInT::action() {
    return CCMoveBy::actionWithDuration(duration_, {0, -(windowSize().height - 0.5f)}).get();
}

void CCTransitionSlideInB::sceneOrder() {
    inSceneOnTop_ = true;
}
void CCTransitionSlideInB::initScenes() {
    inScene_->setPosition({0, -(windowSize().height - 0.5f)});
}
Ref<CCActionInterval> CCTransitionSlideInB::action() {
    return CCMoveBy::actionWithDuration(duration_, {0, windowSize().height - 0.5f}).get();
}

// --- Shrink and grow

void CCTransitionShrinkGrow::onEnter() {
    // Both scenes scale at once for the full duration, around points off the centre: the new one
    // grows about two thirds of its width, the old one shrinks about one third.
    CCTransitionScene::onEnter();
    inScene_->setScale(0.001f);
    if (outScene_) outScene_->setScale(1.0f);
    inScene_->setAnchorPoint({2 / 3.0f, 0.5f});
    if (outScene_) outScene_->setAnchorPoint({1 / 3.0f, 0.5f});
    Ref<CCScaleTo> scaleOut = CCScaleTo::actionWithDuration(duration_, 0.01f);
    Ref<CCScaleTo> scaleIn = CCScaleTo::actionWithDuration(duration_, 1.0f);
    inScene_->runAction(easeActionWithAction(scaleIn.get()).get());
    Ref<CCFiniteTimeAction> outSequence =
        CCSequence::actions({easeActionWithAction(scaleOut.get()).get(), FINISH_ACTION(this)});
    // As in the slides, finish follows the old scene's action, or a plain delay of equal length
    // when there is no old scene.
    if (outScene_)
        outScene_->runAction(outSequence.get());
    else
        inScene_->runAction(
            CCSequence::actions({CCDelayTime::actionWithDuration(duration_).get(), FINISH_ACTION(this)})
                .get());
}
Ref<CCActionInterval> CCTransitionShrinkGrow::easeActionWithAction(CCActionInterval* action) {
    return CCEaseOut::actionWithAction(action, 2.0f).get();
}
