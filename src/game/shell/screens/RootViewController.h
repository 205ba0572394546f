#pragma once
// The view controller that owns the GL view and decides how the screen follows the device's
// rotation: mode 0 lets the director rotate the drawing (low-end devices), mode 1 hands each
// landscape orientation to the director, mode 2 resizes the GL view and draws unrotated.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

class UIView;

namespace pello {

class RootViewController : public Object {
  public:
    // The platform's interface orientations.
    enum InterfaceOrientation {
        kPortrait = 1,
        kPortraitUpsideDown = 2,
        kLandscapeLeft = 3,
        kLandscapeRight = 4
    };
    // The interface-orientation mask of both landscapes: right (8) and left (16).
    static constexpr unsigned kSupportedInterfaceOrientations = 24;

    // Mode 0 on a low-end device, 2 on every other.
    static Ref<RootViewController> create(bool lowEndDevice);
    explicit RootViewController(int autorotation) : autorotation_(autorotation) {}

    int autorotation() const { return autorotation_; }
    void setAutorotation(int mode) { autorotation_ = mode; }

    bool shouldAutorotateToInterfaceOrientation(int orientation);
    // Mode 2: the GL view takes the screen's bounds, turned for a landscape orientation.
    void willRotateToInterfaceOrientation(int orientation, double duration);
    // Modes 0 and 1: turns the platform view a quarter for the director's landscape and centres it.
    void getUIViewTransformation(UIView* view);
    unsigned supportedInterfaceOrientations() const { return kSupportedInterfaceOrientations; }
    bool shouldAutorotate() const { return true; }

    UIView* view() const { return view_.get(); }
    void setView(UIView* view) { view_ = view; }
    bool wantsFullScreenLayout() const { return wantsFullScreenLayout_; }
    void setWantsFullScreenLayout(bool full) { wantsFullScreenLayout_ = full; }

  private:
    int autorotation_;
    Ref<UIView> view_;
    bool wantsFullScreenLayout_ = false;
};

} // namespace pello
