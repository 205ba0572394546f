/*
 * Builds two action sequences of equal length, one for each scene, from a small set of camera
 * angles. Each onEnter runs the base class's onEnter first, picks its angles with anglesFor and
 * hands them to runFlip, which does the rest. The classes differ only in those angles and in the
 * zoom flag.
 */
#include "orrery/extras/transitions/CCTransitionFlip.h"

#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/extras/grids/CCActionCamera.h"

namespace {
// Degrees for the camera orbits. deltaZ is shared by both scenes, which therefore turn the same
// way; the X angles stay fixed during the turn.
struct FlipAngles {
    float inAngleZ, deltaZ, inAngleX, outAngleX;
};

// The sense of the turn: the test holds for `held` (1 for X and angular, 0 for Y).
FlipAngles anglesFor(int orientation, int held, float inAngleX, float outAngleX) {
    // The incoming orbit must end on a full turn or at zero to face the viewer: 270 + 90 = 360
    // here, 90 - 90 = 0 below. The outgoing one starts at 0 and ends edge-on, at 90 or -90.
    if (orientation == held) return {270, 90, inAngleX, outAngleX};
    return {90, -90, inAngleX, outAngleX};
}

void runFlip(CCTransitionScene* transition, const FlipAngles& a, bool zoom) {
    CCScene* in = transition->inScene();
    CCScene* out = transition->outScene();
    const float half = transition->duration() * 0.5f;
    in->setVisible(false);
    Ref<CCOrbitCamera> inOrbit =
        CCOrbitCamera::actionWithDuration(half, 1, 0, a.inAngleZ, a.deltaZ, a.inAngleX, 0);
    Ref<CCOrbitCamera> outOrbit = CCOrbitCamera::actionWithDuration(half, 1, 0, 0, a.deltaZ, a.outAngleX, 0);
    // Only the incoming scene's sequence calls finish, so the transition ends even when there is
    // no outgoing scene.
    Ref<CCCallFunc> finish =
        CCCallFunc::actionWithTarget(transition, CC_SELECTOR(transition, CCTransitionScene::finish));
    Ref<CCFiniteTimeAction> inAction, outAction;
    if (zoom) {
        inAction = CCSequence::actions(
            {CCDelayTime::actionWithDuration(half).get(),
             CCSpawn::actions(
                 {inOrbit.get(), CCScaleTo::actionWithDuration(half, 1.0f).get(), CCShow::action().get()})
                 .get(),
             finish.get()});
        outAction = CCSequence::actions(
            {CCSpawn::actions({outOrbit.get(), CCScaleTo::actionWithDuration(half, 0.5f).get()}).get(),
             CCHide::action().get(), CCDelayTime::actionWithDuration(half).get()});
        // Set before the action runs, because CCScaleTo grows from the scale it finds at its
        // start.
        in->setScale(0.5f);
    } else {
        // With a duration of 2, the incoming scene stays hidden for 1 second, while the other
        // turns edge-on, then shows and turns for 1 second.
        inAction = CCSequence::actions({CCDelayTime::actionWithDuration(half).get(), CCShow::action().get(),
                                        inOrbit.get(), finish.get()});
        outAction = CCSequence::actions(
            {outOrbit.get(), CCHide::action().get(), CCDelayTime::actionWithDuration(half).get()});
    }
    in->runAction(inAction.get());
    if (out) out->runAction(outAction.get());
}
} // namespace

void CCTransitionFlipX::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 1, 0, 0), false);
}
void CCTransitionFlipY::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 0, 90, 90), false);
}
void CCTransitionFlipAngular::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 1, -45, 45), false);
}
void CCTransitionZoomFlipX::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 1, 0, 0), true);
}
void CCTransitionZoomFlipY::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 0, 90, 90), true);
}
void CCTransitionZoomFlipAngular::onEnter() {
    CCTransitionSceneOriented::onEnter();
    runFlip(this, anglesFor(orientation_, 1, -45, 45), true);
}
