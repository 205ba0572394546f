#pragma once
// The platform's view controllers as far as the game's outside services use them: a view of the
// window's size and modal presentation. A controller presents at most one other; presenting slides
// the new one up from the bottom edge in 0.3 s when animated, dismissing slides it back down, and
// each completion comes through MainQueue once the slide has ended (run loop time). The engine's
// overlay host draws the presented chain over the game. Journaled in "controllers.jsonl".
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <functional>
#include <string>

class UIView;

class UIViewController : public Object {
  public:
    static constexpr double kTransitionSeconds = 0.3;

    UIViewController();
    ~UIViewController() override;

    // Made on first use, as large as the window.
    UIView* view();
    bool isViewLoaded() const { return view_; }

    // Held while it is presented.
    UIViewController* presentedViewController() const { return presented_.get(); }
    // Not held: the presenter holds this controller.
    UIViewController* presentingViewController() const { return presenting_; }
    // The last of the chain of presented controllers that starts here (this one when none).
    UIViewController* topViewController();

    // Refused (logged) while this controller already presents one or `controller` is presented
    // elsewhere.
    void presentViewController(UIViewController* controller, bool animated,
                               std::function<void()> completion = nullptr);
    void presentModalViewController(UIViewController* controller, bool animated) {
        presentViewController(controller, animated);
    }
    // Dismisses what this controller presents, or, when it presents nothing, this controller from
    // its presenter.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr);
    void dismissModalViewControllerAnimated(bool animated) { dismissViewControllerAnimated(animated); }

    // Where the slide stands: 0 below the screen, 1 in place.
    float presentationProgress() const;
    bool isBeingDismissed() const { return dismissing_; }
    // Bumped at every change the drawing shows.
    unsigned revision() const { return revision_; }
    void markChanged() { ++revision_; }
    // The journal's and the drawing's name for the kind of controller.
    virtual std::string kindName() const { return "controller"; }

  private:
    void finishDismissal(std::function<void()> completion);

    Ref<UIView> view_;
    Ref<UIViewController> presented_;
    UIViewController* presenting_ = nullptr; // not held: it holds this controller
    double transitionStart_ = 0;
    double transitionLength_ = 0;
    bool dismissing_ = false;
    unsigned revision_ = 0;
};
