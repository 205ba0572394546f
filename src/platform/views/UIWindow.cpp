/*
 * Keeps one process-wide window, made on first request, and answers screen questions from the
 * current device. The window and its root controller are both created lazily, so callers asking
 * for either get an object without any set-up. The orientation lives beside the window rather than
 * in it, so the static calls work before a window exists.
 */
#include "platform/views/UIWindow.h"

#include "foundation/Log.h"
#include "platform/standins/Journal.h"
#include "platform/system/Device.h"
#include "platform/views/UIViewController.h"

namespace {
Ref<UIWindow>& window() {
    static Ref<UIWindow> key;
    return key;
}
UIInterfaceOrientation orientation = UIInterfaceOrientationLandscapeRight;
} // namespace

UIWindow* UIWindow::keyWindow() {
    if (!window()) window() = makeRef<UIWindow>();
    return window().get();
}

CGRect UIWindow::bounds() const {
    CGSize size = Device::current().landscapeSizeInPoints();
    return CGRectMake(0, 0, size.width, size.height);
}

UIViewController* UIWindow::rootViewController() {
    if (!root_) root_ = makeRef<UIViewController>();
    return root_.get();
}

void UIWindow::setRootViewController(UIViewController* controller) {
    // Setting null empties the slot, and the next rootViewController() fills it with a plain
    // controller.
    root_ = controller;
}

UIViewController* UIWindow::topViewController() {
    return rootViewController()->topViewController();
}

UIInterfaceOrientation UIWindow::statusBarOrientation() {
    return orientation;
}

bool UIWindow::setStatusBarOrientation(int value) {
    // The range check comes before the cast, so the enum holds only its four named values: 5 is
    // logged and refused, 4 is stored and journaled.
    if (value < 1 || value > 4) {
        logLine(LogLevel::Warning, "status bar: no orientation %d (1 to 4); it stays %d", value,
                int(orientation));
        return false;
    }
    orientation = UIInterfaceOrientation(value);
    Journal::record("controllers", "orientation", {{"orientation", value}});
    return true;
}

UIUserInterfaceIdiom UIWindow::userInterfaceIdiom() {
    // rfind with position 0 can match only at the start, so this is a prefix test: "iPad2,1" gives
    // 0, "iPhone3,1" gives npos.
    return Device::current().model.rfind("iPad", 0) == 0 ? UIUserInterfaceIdiomPad
                                                         : UIUserInterfaceIdiomPhone;
}

void UIWindow::resetForTesting() {
    window() = nullptr;
    orientation = UIInterfaceOrientationLandscapeRight;
}
