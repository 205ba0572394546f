/*
 * Drives scene changes with grid actions or a progress timer, each followed by finish. Most
 * effects run on the outgoing scene, which sceneOrder puts on top so that the incoming one appears
 * where tiles vanish. The split effects run on the transition itself and swap the scenes halfway,
 * and the backward page turn runs on the incoming scene. Subclasses change a single step, such as
 * action, actionWithSize or radialType, and inherit the onEnter that calls it.
 */
#include "orrery/extras/transitions/CCTransitionTiles.h"

#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/director/CCDirector.h"
#include "orrery/extras/grids/CCActionGrid.h"
#include "orrery/extras/grids/CCActionGrid3D.h"
#include "orrery/extras/grids/CCActionTiledGrid.h"
#include "orrery/extras/nodes/CCProgressTimer.h"
#include "orrery/extras/nodes/CCRenderTexture.h"
#include "orrery/support/ccUtils.h"

namespace {
Ref<CCCallFunc> finishCall(CCTransitionScene* transition) {
    return CCCallFunc::actionWithTarget(transition, CC_SELECTOR(transition, CCTransitionScene::finish));
}

// The cast is unchecked, so the action passed in must really be a CCActionInterval, as the
// three-step sequence built in CCTransitionSplitCols::onEnter is.
Ref<CCActionInterval> asInterval(Ref<CCFiniteTimeAction> action) {
    return Ref<CCActionInterval>(static_cast<CCActionInterval*>(action.get()));
}

// Runs `sequence` on the outgoing scene, or on the transition when there is none, so that the
// transition always finishes.
void runOnOutgoing(CCTransitionScene* transition, CCFiniteTimeAction* sequence) {
    if (transition->outScene())
        transition->outScene()->runAction(sequence);
    else
        transition->runAction(sequence);
}
} // namespace

ccGridSize ccTransitionTileGrid() {
    CGSize s = CCDirector::sharedDirector()->winSize();
    float aspect = s.width / s.height;
    // The fraction is dropped: a window of 1136 x 640 has an aspect of 1.775, and 12 * 1.775 =
    // 21.3 gives 21 columns.
    return ccg(int(12 * aspect), 12);
}

// --- Turn off tiles

void CCTransitionTurnOffTiles::sceneOrder() {
    // The outgoing scene has to lie on top, since its tiles are the ones that disappear.
    inSceneOnTop_ = false;
}
void CCTransitionTurnOffTiles::onEnter() {
    CCTransitionScene::onEnter();
    Ref<CCTurnOffTiles> toff = CCTurnOffTiles::actionWithSize(ccTransitionTileGrid(), duration_);
    Ref<CCFiniteTimeAction> sequence = CCSequence::actions(
        {easeActionWithAction(toff.get()).get(), finishCall(this).get(), CCStopGrid::action().get()});
    runOnOutgoing(this, sequence.get());
}
// Returns the action unchanged, so the tiles go at an even pace; an override can wrap it in an
// ease.
Ref<CCActionInterval> CCTransitionTurnOffTiles::easeActionWithAction(CCActionInterval* action) {
    return Ref<CCActionInterval>(action);
}

// --- Split columns and rows

void CCTransitionSplitCols::onEnter() {
    CCTransitionScene::onEnter();
    // Only the outgoing scene is seen while the parts move away; hideOutShowIn brings this one in
    // before they move back.
    inScene_->setVisible(false);
    Ref<CCActionInterval> split = action();
    // The split and its reverse each last duration_ / 2, so together they fill duration_, with the
    // swap at the point where the parts are furthest away.
    Ref<CCActionInterval> sequence = asInterval(CCSequence::actions(
        {split.get(),
         CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, CCTransitionScene::hideOutShowIn)).get(),
         split->reverse().get()}));
    // The ease wraps the whole sequence rather than each half. The action runs on the transition,
    // not on a scene, so the same grid carries on across the swap.
    runAction(CCSequence::actions({easeActionWithAction(sequence.get()).get(), finishCall(this).get(),
                                   CCStopGrid::action().get()})
                  .get());
}
Ref<CCActionInterval> CCTransitionSplitCols::action() {
    return CCSplitCols::actionWithCols(3, duration_ / 2).get();
}
Ref<CCActionInterval> CCTransitionSplitCols::easeActionWithAction(CCActionInterval* action) {
    return CCEaseInOut::actionWithAction(action, 3.0f).get();
}
// The only step that differs from the columns; the swap, the ease and the finish come from the
// inherited onEnter.
Ref<CCActionInterval> CCTransitionSplitRows::action() {
    return CCSplitRows::actionWithRows(3, duration_ / 2).get();
}

// --- Fading tile fronts

void CCTransitionFadeTR::sceneOrder() {
    inSceneOnTop_ = false;
}
void CCTransitionFadeTR::onEnter() {
    CCTransitionScene::onEnter();
    // A virtual call: the subclass's choice of tile action sets the direction of the front, while
    // its length stays duration_.
    Ref<CCActionInterval> fade = actionWithSize(ccTransitionTileGrid());
    Ref<CCFiniteTimeAction> sequence = CCSequence::actions(
        {easeActionWithAction(fade.get()).get(), finishCall(this).get(), CCStopGrid::action().get()});
    runOnOutgoing(this, sequence.get());
}
Ref<CCActionInterval> CCTransitionFadeTR::actionWithSize(ccGridSize size) {
    return CCFadeOutTRTiles::actionWithSize(size, duration_).get();
}
Ref<CCActionInterval> CCTransitionFadeTR::easeActionWithAction(CCActionInterval* action) {
    return Ref<CCActionInterval>(action);
}
Ref<CCActionInterval> CCTransitionFadeBL::actionWithSize(ccGridSize size) {
    return CCFadeOutBLTiles::actionWithSize(size, duration_).get();
}
Ref<CCActionInterval> CCTransitionFadeUp::actionWithSize(ccGridSize size) {
    return CCFadeOutUpTiles::actionWithSize(size, duration_).get();
}
Ref<CCActionInterval> CCTransitionFadeDown::actionWithSize(ccGridSize size) {
    return CCFadeOutDownTiles::actionWithSize(size, duration_).get();
}

// --- Page turn

Ref<CCTransitionPageTurn> CCTransitionPageTurn::transitionWithDuration(float duration, CCScene* scene,
                                                                       bool backwards) {
    Ref<CCTransitionPageTurn> made = makeRef<CCTransitionPageTurn>();
    if (!made->initWithDuration(duration, scene, backwards)) return nullptr;
    return ccAutoreleased(made);
}
bool CCTransitionPageTurn::initWithDuration(float duration, CCScene* scene, bool backwards) {
    // Before the base, whose last step asks for the draw order.
    back_ = backwards;
    return CCTransitionScene::initWithDuration(duration, scene);
}
// Forwards, the outgoing page lies on top and curls away; backwards, the incoming page lies on top
// and uncurls. The base init asks for this, so back_ must be set by then.
void CCTransitionPageTurn::sceneOrder() {
    inSceneOnTop_ = back_;
}
Ref<CCActionInterval> CCTransitionPageTurn::actionWithSize(ccGridSize size) {
    Ref<CCPageTurn3D> turn = CCPageTurn3D::actionWithSize(size, duration_);
    // Backwards is the same page turn played from its end to its start, so both directions take
    // duration_.
    if (back_) return CCReverseTime::actionWithAction(turn.get()).get();
    return turn.get();
}
void CCTransitionPageTurn::onEnter() {
    CCTransitionScene::onEnter();
    CGSize s = CCDirector::sharedDirector()->winSize();
    // The longer side of the window gets 16 cells. A square window takes the second case, 12 x 16.
    ccGridSize grid = s.width > s.height ? ccg(16, 12) : ccg(12, 16);
    Ref<CCActionInterval> turn = actionWithSize(grid);
    if (back_) {
        // Hidden until CCShow, the first step of the sequence, so that the page is not seen lying
        // flat before the turn begins.
        inScene_->setVisible(false);
        inScene_->runAction(CCSequence::actions({CCShow::action().get(), turn.get(), finishCall(this).get(),
                                                 CCStopGrid::action().get()})
                                .get());
    } else {
        Ref<CCFiniteTimeAction> sequence =
            CCSequence::actions({turn.get(), finishCall(this).get(), CCStopGrid::action().get()});
        runOnOutgoing(this, sequence.get());
    }
}

// --- Radial wipes

void CCTransitionRadialCCW::sceneOrder() {
    inSceneOnTop_ = false;
}
int CCTransitionRadialCCW::radialType() const {
    return kCCProgressTimerTypeRadialCCW;
}
int CCTransitionRadialCW::radialType() const {
    return kCCProgressTimerTypeRadialCW;
}
void CCTransitionRadialCCW::onEnter() {
    CCTransitionScene::onEnter();
    CGSize size = CCDirector::sharedDirector()->winSize();
    Ref<CCRenderTexture> outTexture =
        CCRenderTexture::renderTextureWithWidth(int(size.width), int(size.height));
    if (!outTexture) {
        // Without a texture there is nothing to wipe: the scenes swap at once, and finish still
        // comes after duration_.
        hideOutShowIn();
        runAction(
            CCSequence::actions({CCDelayTime::actionWithDuration(duration_).get(), finishCall(this).get()})
                .get());
        return;
    }
    outTexture->sprite()->setAnchorPoint({0.5f, 0.5f});
    outTexture->setPosition({size.width / 2, size.height / 2});
    outTexture->setAnchorPoint({0.5f, 0.5f});
    // Opaque black fills whatever the outgoing scene leaves undrawn, and the whole picture when
    // there is no outgoing scene.
    outTexture->clear(0, 0, 0, 1);
    if (outTexture->begin()) {
        if (outScene_) outScene_->visit();
        outTexture->end();
    }
    // Must come after the snapshot, as a hidden outgoing scene would draw nothing into the
    // texture. From here the incoming scene is live beneath the timer.
    hideOutShowIn();
    Ref<CCProgressTimer> timer = CCProgressTimer::progressWithTexture(outTexture->sprite()->texture());
    // The image in a render texture is upside down for an ordinary sprite, so it is flipped back.
    timer->sprite()->setFlipY(true);
    timer->setType(radialType());
    // Starts whole, covering the incoming scene, and runs down to 0, when nothing of the snapshot
    // is left.
    timer->setPercentage(100);
    timer->setPosition({size.width / 2, size.height / 2});
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->runAction(CCSequence::actions({CCProgressFromTo::actionWithDuration(duration_, 100, 0).get(),
                                          finishCall(this).get()})
                         .get());
    addChild(timer.get(), 2, kSceneRadial);
}
void CCTransitionRadialCCW::onExit() {
    removeChildByTag(kSceneRadial, false);
    CCTransitionScene::onExit();
}
