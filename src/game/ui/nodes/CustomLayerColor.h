#pragma once
// A colour (or gradient) layer whose opacity is scaled to a maximum alpha: full opacity shows the
// maximum, so fading it in and out with the usual actions never goes past it.
#include "orrery/nodes/CCLayerGradient.h"

namespace pello {

class CustomLayerColor : public CCLayerGradient {
  public:
    // One colour; maxAlpha 0 to 1.
    static Ref<CustomLayerColor> customLayerColorWithColor(ccColor3B color, float maxAlpha, int width,
                                                           int height);
    // From the colour to `end` (with its alpha) along `vector`.
    static Ref<CustomLayerColor> customLayerColorWithColor(ccColor3B color, float maxAlpha, int width,
                                                           int height, ccColor4B end, CGPoint vector);

    CustomLayerColor(ccColor4B start, ccColor4B end, CGPoint vector) : CCLayerGradient(start, end, vector) {}

    // The base opacity is value x the maximum alpha; reading divides again (both cut to whole).
    void setOpacity(GLubyte opacity) override;
    GLubyte opacity() const override;
    float alphaMultiplier() const { return alphaMultiplier_; }

  private:
    float alphaMultiplier_ = 1.0f;
};

} // namespace pello
