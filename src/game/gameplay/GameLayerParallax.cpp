// The run's themed background (GameLayer, continued).
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/parallax/ParallaxController.h"
#include "game/gameplay/world/level/ChildLayer.h"

#include "foundation/Log.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
// A cloud crosses the window's width in this time, whatever the window's size.
constexpr float kCloudCrossingSeconds = 40.0f;
// Tags the drift, so that a recycled cloud has only one.
constexpr int kCloudDriftTag = 0xC10D;
} // namespace

void GameLayer::createParallax() {
    if (parallax_ || !worldNode_) return;
    Ref<ParallaxController> parallax = ParallaxController::controller();
    parallax->setRunLayers(logicLayer_, worldNode_);
    // The theme goes to the run's towers through the layer, which the controller does not hold.
    WeakRef<GameLayer> run(this);
    parallax->setThemeHandler([run](int theme) {
        if (GameLayer* layer = run.get()) layer->setCurrTheme(theme);
    });
    parallax->setZoomPoint(CGPointMake(kPlayerScreenFraction * winSize_.width, 0));
    worldNode_->addChild(parallax.get(), (backLayer_ ? backLayer_->zOrder() : 0) - 1);
    parallax_ = parallax.get();
    updateParallaxCamera(true);
}

void GameLayer::resetParallax() {
    if (parallax_) parallax_->reset();
}

void GameLayer::recycleCloudSprite(CCSprite* sprite, float factor) {
    if (!sprite) return;
    const float speed = winSize_.width / kCloudCrossingSeconds;
    if (!(speed > 0)) {
        logLine("GameLayer: no window yet; the cloud stays where it is");
        return;
    }
    // From its left side at the window's right edge to its right side at the left edge.
    const CGRect box = sprite->boundingBox();
    const CGPoint at = sprite->position();
    const float start = winSize_.width + (at.x - CGRectGetMinX(box));
    const float finish = at.x - CGRectGetMaxX(box);
    const float done = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
    const float x = start + (finish - start) * done;
    sprite->stopActionByTag(kCloudDriftTag);
    sprite->setPosition(CGPointMake(x, at.y));
    WeakRef<GameLayer> run(this);
    Ref<CCFiniteTimeAction> drift = CCSequence::actions(
        {CCMoveTo::actionWithDuration((x - finish) / speed, CGPointMake(finish, at.y)).get(),
         CCCallBlockN::actionWithBlock([run](CCNode* node) {
             // Arrived: the cloud starts again at the right, unless the run is gone.
             if (GameLayer* layer = run.get()) layer->recycleCloudSprite(dynamic_cast<CCSprite*>(node));
         }).get()});
    drift->setTag(kCloudDriftTag);
    sprite->runAction(drift.get());
}

void GameLayer::updateParallaxCamera(bool moved) {
    if (!parallax_) return;
    if (moved && logicLayer_) parallax_->setSimulatedPosition(logicLayer_->position());
    parallax_->setSimulatedScale(zoomFactor());
}

} // namespace pello
