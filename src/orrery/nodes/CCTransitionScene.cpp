/*
 * Carries the game from one scene to another: a transition takes both scenes at init, draws one
 * over the other while it runs, and ends by making the director run the incoming one. The steps go
 * initWithDuration, onEnter, then finish, which only schedules setNewScene, where the hand-over
 * happens. The base animates nothing itself and stays on screen until finish is called. All
 * transitions share one count of touch holders, paired with a flag in each so that none is counted
 * twice.
 */
#include "orrery/nodes/CCTransitionScene.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCTimer.h"
#include "orrery/nodes/CCCamera.h"
#include "orrery/touch/CCTouchDispatcher.h"

namespace {
constexpr const char* kCCTransitionSceneSource = "libs/Orrery/CCTransition";
// Transitions holding touch dispatch off; dispatch comes back when the last one lets go.
int touchHolders = 0;

// Undoes what an animation left on a scene, its camera included; a null scene is skipped, since a
// transition may have no outgoing one.
void resetScene(CCScene* scene, bool visible) {
    if (!scene) return;
    scene->setVisible(visible);
    scene->setPosition({0, 0});
    scene->setScale(1.0f);
    scene->setRotation(0);
    scene->camera()->restore();
}
} // namespace

Ref<CCTransitionScene> CCTransitionScene::transitionWithDuration(float duration, CCScene* scene) {
    return make<CCTransitionScene>(duration, scene);
}

CCTransitionScene::~CCTransitionScene() {
    releaseTouches();
}

void CCTransitionScene::holdTouches() {
    // The flag keeps init and onEnter from counting one transition twice; dispatch is still
    // switched off on both calls, in case it came on in between.
    if (!holdingTouches_) {
        holdingTouches_ = true;
        ++touchHolders;
    }
    CCTouchDispatcher::sharedDispatcher()->setDispatchEvents(false);
}

void CCTransitionScene::releaseTouches() {
    if (!holdingTouches_) return;
    holdingTouches_ = false;
    if (--touchHolders <= 0) {
        touchHolders = 0;
        CCTouchDispatcher::sharedDispatcher()->setDispatchEvents(true);
    }
}

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene) {
    PELLO_ASSERT(scene != nullptr, kCCTransitionSceneSource, "Argument scene must be non-nil");
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* running = director->runningScene();
    // Refused before touches are held, so the destructor of the refused object has nothing to give
    // back.
    if (isKindOf<CCTransitionScene>(running)) {
        logLine(LogLevel::Warning, "CCTransition: refused a transition while another one runs");
        return false;
    }
    duration_ = duration;
    inScene_ = scene;
    outScene_ = running;
    PELLO_ASSERT(inScene_ != outScene_, kCCTransitionSceneSource,
                 "Incoming scene must be different from the outgoing scene");
    holdTouches();
    sceneOrder();
    return true;
}

void CCTransitionScene::sceneOrder() {
    inSceneOnTop_ = true;
}

void CCTransitionScene::draw() {
    CCScene::draw();
    CCScene* first = inSceneOnTop_ ? outScene_.get() : inScene_.get();
    CCScene* second = inSceneOnTop_ ? inScene_.get() : outScene_.get();
    if (first) first->visit();
    if (second) second->visit();
}

void CCTransitionScene::onEnter() {
    holdTouches();
    CCScene::onEnter();
    if (inScene_) inScene_->onEnter();
}

void CCTransitionScene::onExit() {
    CCScene::onExit();
    if (outScene_) outScene_->onExit();
    if (inScene_) inScene_->onEnterTransitionDidFinish();
    releaseTouches();
}

void CCTransitionScene::cleanup() {
    CCScene::cleanup();
    if (sendCleanupToScene_ && outScene_) outScene_->cleanup();
}

void CCTransitionScene::finish() {
    resetScene(inScene_.get(), true);
    resetScene(outScene_.get(), false);
    schedule(CC_SCHEDULE_SELECTOR(this, CCTransitionScene::setNewScene), 0);
}

void CCTransitionScene::setNewScene(float) {
    // Interval 0 fires on every tick, so the selector is taken off first to make the hand-over run
    // once.
    unschedule(CC_SCHEDULE_SELECTOR(this, CCTransitionScene::setNewScene));
    CCDirector* director = CCDirector::sharedDirector();
    // Read before replaceScene so that call cannot alter it; cleanup uses it to decide whether the
    // outgoing scene is cleaned up too.
    sendCleanupToScene_ = director->sendCleanupToScene();
    if (inScene_) director->replaceScene(inScene_.get());
    releaseTouches();
    // Undoes the hiding done in finish, so the outgoing scene is visible if it is run again.
    if (outScene_) outScene_->setVisible(true);
}

void CCTransitionScene::hideOutShowIn() {
    if (inScene_) inScene_->setVisible(true);
    if (outScene_) outScene_->setVisible(false);
}

Ref<CCTransitionSceneOriented>
CCTransitionSceneOriented::transitionWithDuration(float duration, CCScene* scene, int orientation) {
    return make<CCTransitionSceneOriented>(duration, scene, orientation);
}

bool CCTransitionSceneOriented::initWithDuration(float duration, CCScene* scene, int orientation) {
    if (!CCTransitionScene::initWithDuration(duration, scene)) return false;
    orientation_ = orientation;
    return true;
}
