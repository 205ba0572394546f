#pragma once
// A layer that draws one flat-coloured rectangle (the game's black covers and the backgrounds of
// its pop-ups). Corner colours are kept per vertex so that the gradient layer can vary them.
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/support/ccTypes.h"

class CCLayerColor : public CCLayer, public CCRGBAProtocol {
  public:
    // Released when the current event ends unless held.
    static Ref<CCLayerColor> layerWithColor(ccColor4B color, float width, float height);
    // Window-sized.
    static Ref<CCLayerColor> layerWithColor(ccColor4B color);

    CCLayerColor(ccColor4B color, float width, float height);
    explicit CCLayerColor(ccColor4B color);

    void setContentSize(CGSize size) override;
    void changeWidth(float width, float height);
    void changeWidth(float width);
    void changeHeight(float height);

    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;
    ccBlendFunc blendFunc() const { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) { blendFunc_ = blendFunc; }

    void draw() override;

    // Corners in strip order: (0, 0), (width, 0), (0, height), (width, height).
    const ccVertex2F* squareVertices() const { return squareVertices_; }
    const ccColor4B* squareColors() const { return squareColors_; }

  protected:
    // For layers that set their own state before the colour is first computed.
    CCLayerColor() = default;
    void initWithColor(ccColor4B color, float width, float height);
    void initWithColor(ccColor4B color);
    // Every corner gets (r, g, b, opacity); colours are not premultiplied.
    virtual void updateColor();

    GLubyte opacity_ = 0;
    ccColor3B color_;
    ccVertex2F squareVertices_[4] = {};
    ccColor4B squareColors_[4] = {};
    ccBlendFunc blendFunc_{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
};
