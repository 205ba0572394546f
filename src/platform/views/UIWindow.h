#pragma once
// The key window of the stand-in platform: always there, as large as the landscape screen, with
// its root view controller (made on first use), the status bar's orientation (3, landscape right,
// unless set to another of 1 to 4) and the device's idiom from the device class.
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

class UIViewController;

enum UIInterfaceOrientation : int {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};
enum UIUserInterfaceIdiom : int { UIUserInterfaceIdiomPhone = 0, UIUserInterfaceIdiomPad = 1 };

class UIWindow : public Object {
  public:
    static UIWindow* keyWindow();

    // The device's screen in landscape, in points.
    CGRect bounds() const;
    UIViewController* rootViewController();
    void setRootViewController(UIViewController* controller);
    // The controller to show on: the top of the chain the root controller presents.
    UIViewController* topViewController();

    static UIInterfaceOrientation statusBarOrientation();
    // Answers false (logged) for a value outside 1 to 4, which changes nothing.
    static bool setStatusBarOrientation(int orientation);
    // Tablet for an "iPad" model, else phone.
    static UIUserInterfaceIdiom userInterfaceIdiom();

    // A fresh window, root controller and orientation (tests).
    static void resetForTesting();

  private:
    Ref<UIViewController> root_;
};
