#include "orrery/nodes/CCLayerGradient.h"

#include <cmath>

Ref<CCLayerGradient> CCLayerGradient::layerWithColor(ccColor4B start, ccColor4B end) {
    return makeAutoreleased<CCLayerGradient>(start, end);
}

Ref<CCLayerGradient> CCLayerGradient::layerWithColor(ccColor4B start, ccColor4B end, CGPoint vector) {
    return makeAutoreleased<CCLayerGradient>(start, end, vector);
}

CCLayerGradient::CCLayerGradient(ccColor4B start, ccColor4B end)
    : CCLayerGradient(start, end, CGPointMake(0, -1)) {}

CCLayerGradient::CCLayerGradient(ccColor4B start, ccColor4B end, CGPoint vector) {
    endColor_ = ccc3(end.r, end.g, end.b);
    endOpacity_ = end.a;
    startOpacity_ = start.a;
    vector_ = vector;
    compressedInterpolation_ = true;
    // The colour layer's set-up with the start colour at full layer opacity; its colour step
    // already uses the values stored above.
    initWithColor(ccc4(start.r, start.g, start.b, 255));
}

void CCLayerGradient::updateColor() {
    CCLayerColor::updateColor();

    // Single precision where the engine's point helpers are, double where its weights are:
    // the mix decides the exact corner bytes.
    float h = std::sqrt(vector_.x * vector_.x + vector_.y * vector_.y);
    if (h == 0) return;
    float ux = vector_.x / h;
    float uy = vector_.y / h;
    if (compressedInterpolation_) {
        float stretch = 1.41421354f / (std::fabs(ux) + std::fabs(uy));
        ux *= stretch;
        uy *= stretch;
    }

    float f = opacity_ / 255.0f;
    const int start[4] = {color_.r, color_.g, color_.b, static_cast<int>(startOpacity_ * f)};
    const int end[4] = {endColor_.r, endColor_.g, endColor_.b, static_cast<int>(endOpacity_ * f)};

    const double c = 1.4142135623730951;
    const double weights[4] = {
        (c + ux + uy) / (2.0 * c),
        (c - ux + uy) / (2.0 * c),
        (c + ux - uy) / (2.0 * c),
        (c - ux - uy) / (2.0 * c),
    };
    for (int corner = 0; corner < 4; ++corner) {
        GLubyte channel[4];
        for (int i = 0; i < 4; ++i) {
            // Truncated toward zero first, so a weight a hair outside 0..1 never wraps a byte.
            int value = static_cast<int>(end[i] + (start[i] - end[i]) * weights[corner]);
            channel[i] = static_cast<GLubyte>(value < 0 ? 0 : (value > 255 ? 255 : value));
        }
        squareColors_[corner] = ccc4(channel[0], channel[1], channel[2], channel[3]);
    }
}

void CCLayerGradient::setEndColor(ccColor3B color) {
    endColor_ = color;
    updateColor();
}

void CCLayerGradient::setStartOpacity(GLubyte opacity) {
    startOpacity_ = opacity;
    updateColor();
}

void CCLayerGradient::setEndOpacity(GLubyte opacity) {
    endOpacity_ = opacity;
    updateColor();
}

void CCLayerGradient::setVector(CGPoint vector) {
    vector_ = vector;
    updateColor();
}

void CCLayerGradient::setCompressedInterpolation(bool compressed) {
    compressedInterpolation_ = compressed;
    updateColor();
}
