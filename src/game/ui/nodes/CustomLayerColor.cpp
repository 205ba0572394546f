/*
 * Scales the layer's opacity by a stored maximum alpha. The factories size the layer and store the
 * maximum. After that, setOpacity() multiplies by it and opacity() divides by it, both through one
 * helper that cuts to a byte.
 */
#include "game/ui/nodes/CustomLayerColor.h"

#include <algorithm>

namespace pello {

namespace {
// Cuts the fraction before clamping, so a round trip can lose a step: with a maximum of 0.5, 255
// is stored as 127 and reads back as 254.
GLubyte clampedByte(float value) {
    return GLubyte(std::clamp(int(value), 0, 255));
}
} // namespace

Ref<CustomLayerColor> CustomLayerColor::customLayerColorWithColor(ccColor3B color, float maxAlpha, int width,
                                                                  int height) {
    // Both ends opaque: the layer's own opacity alone decides the alpha drawn.
    ccColor4B solid = ccc4(color.r, color.g, color.b, 255);
    Ref<CustomLayerColor> layer = makeAutoreleased<CustomLayerColor>(solid, solid, CGPointMake(0, -1));
    layer->changeWidth(float(width), float(height));
    layer->alphaMultiplier_ = maxAlpha;
    // The base setter, because the override would apply the maximum a second time: 0.5 would give
    // 127, then 63.
    layer->CCLayerColor::setOpacity(clampedByte(maxAlpha * 255.0f));
    return layer;
}

Ref<CustomLayerColor> CustomLayerColor::customLayerColorWithColor(ccColor3B color, float maxAlpha, int width,
                                                                  int height, ccColor4B end, CGPoint vector) {
    ccColor4B start = ccc4(color.r, color.g, color.b, clampedByte(maxAlpha * 255.0f));
    Ref<CustomLayerColor> layer = makeAutoreleased<CustomLayerColor>(start, end, vector);
    layer->changeWidth(float(width), float(height));
    layer->alphaMultiplier_ = maxAlpha;
    return layer;
}

void CustomLayerColor::setOpacity(GLubyte opacity) {
    CCLayerColor::setOpacity(clampedByte(float(opacity) * alphaMultiplier_));
}

GLubyte CustomLayerColor::opacity() const {
    // A zero maximum shows nothing at any opacity; reading it back answers 0.
    if (!(alphaMultiplier_ > 0.0f)) return 0;
    return clampedByte(float(CCLayerColor::opacity()) / alphaMultiplier_);
}

} // namespace pello
