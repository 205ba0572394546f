#pragma once
// A colour layer whose colour and opacity run from a start to an end value along a direction.
// (0, -1) runs from the top (start) to the bottom (end). With compressed interpolation the
// direction is stretched so that the whole range fits the rectangle even for diagonals.
#include "orrery/nodes/CCLayerColor.h"

class CCLayerGradient : public CCLayerColor {
  public:
    static Ref<CCLayerGradient> layerWithColor(ccColor4B start, ccColor4B end);
    static Ref<CCLayerGradient> layerWithColor(ccColor4B start, ccColor4B end, CGPoint vector);

    CCLayerGradient(ccColor4B start, ccColor4B end);
    CCLayerGradient(ccColor4B start, ccColor4B end, CGPoint vector);

    ccColor3B startColor() const { return color(); }
    void setStartColor(ccColor3B color) { setColor(color); }
    ccColor3B endColor() const { return endColor_; }
    void setEndColor(ccColor3B color);
    GLubyte startOpacity() const { return startOpacity_; }
    void setStartOpacity(GLubyte opacity);
    GLubyte endOpacity() const { return endOpacity_; }
    void setEndOpacity(GLubyte opacity);
    CGPoint vector() const { return vector_; }
    void setVector(CGPoint vector);
    bool compressedInterpolation() const { return compressedInterpolation_; }
    void setCompressedInterpolation(bool compressed);

  protected:
    void updateColor() override;

  private:
    ccColor3B endColor_;
    GLubyte startOpacity_ = 255;
    GLubyte endOpacity_ = 255;
    CGPoint vector_ = CGPointMake(0, -1);
    bool compressedInterpolation_ = true;
};
