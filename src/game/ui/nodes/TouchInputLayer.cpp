/*
 * Keeps its own touch flag and the layer's touch setting in step.
 */
#include "game/ui/nodes/TouchInputLayer.h"

namespace pello {

TouchInputLayer::TouchInputLayer() {
    setEnableTouch(true);
}

void TouchInputLayer::setEnableTouch(bool enable) {
    enableTouch_ = enable;
    setIsTouchEnabled(enable);
}

} // namespace pello
