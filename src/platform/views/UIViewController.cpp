/*
 * Links controllers into a chain of modal presentations and times their slides on the run loop's
 * clock. The presenter holds the presented controller, which points back unheld. Presenting sets
 * both links at once, while dismissing only starts the slide and leaves the links in place until
 * finishDismissal. The drawing reads the slide's position from presentationProgress and notices
 * changes through the revision.
 */
#include "platform/views/UIViewController.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIView.h"
#include "platform/views/UIWindow.h"

#include <algorithm>

UIViewController::UIViewController() = default;

// The presented controller may be held elsewhere and live on, so its unheld pointer back is
// cleared.
UIViewController::~UIViewController() {
    if (presented_) presented_->presenting_ = nullptr;
}

UIView* UIViewController::view() {
    if (!view_) view_ = makeRef<UIView>(UIWindow::keyWindow()->bounds());
    return view_.get();
}

UIViewController* UIViewController::topViewController() {
    UIViewController* top = this;
    while (top->presented_)
        top = top->presented_.get();
    return top;
}

void UIViewController::presentViewController(UIViewController* controller, bool animated,
                                             std::function<void()> completion) {
    // A controller that is still sliding away keeps its presenter until the slide ends, so it
    // can't be presented again before then.
    if (!controller || controller == this || presented_ || controller->presenting_) {
        logLine(LogLevel::Warning, "%s: cannot present %s (%s)", kindName().c_str(),
                controller ? controller->kindName().c_str() : "nothing",
                presented_ ? "already presenting one" : "not presentable here");
        return;
    }
    presented_ = controller;
    controller->presenting_ = this;
    controller->dismissing_ = false;
    controller->transitionStart_ = RunLoop::main()->now();
    controller->transitionLength_ = animated ? kTransitionSeconds : 0;
    controller->markChanged();
    markChanged();
    Journal::record("controllers", "present", {{"kind", controller->kindName()}, {"animated", animated}});
    if (!completion) return;
    // Posted even without animation, so the completion never runs inside the caller's own call.
    auto done = [completion = std::move(completion)] { MainQueue::post(completion); };
    if (animated)
        RunLoop::main()->performAfterDelay(kTransitionSeconds, done);
    else
        done();
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    // With A presenting B, a call on either A or B dismisses B.
    Ref<UIViewController> leaving = presented_ ? presented_ : Ref<UIViewController>(this);
    UIViewController* presenter = leaving->presenting_;
    // A second dismissal during the slide is ignored and its completion is dropped.
    if (!presenter || leaving->dismissing_) {
        if (!presenter) logLine(LogLevel::Warning, "%s: nothing to dismiss", kindName().c_str());
        return;
    }
    leaving->dismissing_ = true;
    leaving->transitionStart_ = RunLoop::main()->now();
    leaving->transitionLength_ = animated ? kTransitionSeconds : 0;
    leaving->markChanged();
    Journal::record("controllers", "dismiss", {{"kind", leaving->kindName()}, {"animated", animated}});
    if (animated)
        RunLoop::main()->performAfterDelay(kTransitionSeconds, [leaving, completion = std::move(completion)] {
            // The captured reference keeps the leaving controller alive until the delay has
            // passed.
            leaving->finishDismissal(completion);
        });
    else
        leaving->finishDismissal(std::move(completion));
}

void UIViewController::finishDismissal(std::function<void()> completion) {
    // Clearing the presenter's reference below may drop the last one, and the fields are still
    // written after it.
    Ref<UIViewController> keep(this);
    if (UIViewController* presenter = presenting_) {
        presenter->presented_ = nullptr;
        presenter->markChanged();
    }
    presenting_ = nullptr;
    dismissing_ = false;
    markChanged();
    if (completion) MainQueue::post(std::move(completion));
}

// 0.1 s into an animated slide of 0.3 s this gives about 0.33 when arriving and 0.67 when leaving.
// A length of 0 counts as finished, which also avoids dividing by zero.
float UIViewController::presentationProgress() const {
    if (!presenting_) return 0;
    double t = transitionLength_ > 0 ? (RunLoop::main()->now() - transitionStart_) / transitionLength_ : 1;
    float progress = float(std::clamp(t, 0.0, 1.0));
    return dismissing_ ? 1 - progress : progress;
}
