#pragma once
// The director on this platform: the projection, the device orientation, the content scale and
// the frame itself. The drivers derive from it.
#include "orrery/director/CCDirector.h"

class CCDirectorIOS : public CCDirector {
  public:
    // The content scale factor of the process: 1.0 once a director has been made.
    static float contentScaleFactorValue();

    void drawScene() override;
    void setProjection(CCDirectorProjection projection) override;
    void setOpenGLView(EAGLView* view) override;
    CGPoint convertToGL(CGPoint point) const override;
    CGPoint convertToUI(CGPoint point) const override;
    CGSize winSize() const override;
    CGSize winSizeInPixels() const override { return winSize(); }
    void reshapeProjection(CGSize newWindowSize) override;
    void end() override;

    CCDeviceOrientation deviceOrientation() const { return deviceOrientation_; }
    void setDeviceOrientation(CCDeviceOrientation orientation);
    float contentScaleFactor() const;
    void setContentScaleFactor(float scale);
    bool enableRetinaDisplay(bool enabled);
    bool isContentScaleSupported() const { return isContentScaleSupported_; }

    // The platform's status-bar orientation, as last set by the director.
    static CCDeviceOrientation statusBarOrientation();
    // Tests only: the content scale and status-bar orientation of a new process.
    static void resetProcessStateForTesting();

  protected:
    CCDirectorIOS() = default;
    bool init() override;
    void applyOrientation();
    // One visit of the whole frame: the clear, the scene, the notification node, the overlay.
    void drawFrame();
    void updateContentScaleFactor();

    CCDeviceOrientation deviceOrientation_ = kCCDeviceOrientationPortrait;
    bool isContentScaleSupported_ = false;
};
