// The run's themed background (GameLayer, continued).
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/parallax/ParallaxController.h"
#include "game/gameplay/world/ChildLayer.h"

namespace pello {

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

void GameLayer::updateParallaxCamera(bool moved) {
    if (!parallax_) return;
    if (moved && logicLayer_) parallax_->setSimulatedPosition(logicLayer_->position());
    parallax_->setSimulatedScale(zoomFactor());
}

} // namespace pello
