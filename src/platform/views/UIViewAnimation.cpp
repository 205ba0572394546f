/*
 * Runs timed steps on a clock that moves only when advanceAll is called. Animations sit in one
 * shared list from animate until the sweep after they end or are cancelled; the running flag, not
 * the list, says whether one is alive.
 */
#include "platform/views/UIViewAnimation.h"

#include "platform/system/MainQueue.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<Ref<UIViewAnimation>>& runningViewAnimations() {
    static std::vector<Ref<UIViewAnimation>> list;
    return list;
}
double& viewAnimationClock() {
    static double seconds = 0;
    return seconds;
}
} // namespace

UIViewAnimation::UIViewAnimation(double seconds, Step step, std::function<void()> completion)
    : seconds_(seconds), step_(std::move(step)), completion_(std::move(completion)) {}

Ref<UIViewAnimation> UIViewAnimation::animate(double seconds, Step step, std::function<void()> completion) {
    Ref<UIViewAnimation> animation =
        makeRef<UIViewAnimation>(seconds, std::move(step), std::move(completion));
    animation->running_ = true;
    runningViewAnimations().push_back(animation);
    if (animation->step_) animation->step_(0);
    return animation;
}

void UIViewAnimation::advance(double seconds) {
    if (!running_) return;
    elapsed_ += seconds;
    // A length of zero or less counts as done at the first advance. With 0.4 seconds, advances of
    // 0.1 and 0.5 give 0.25 and then 1, never more.
    const float fraction = seconds_ > 0 ? float(std::min(elapsed_ / seconds_, 1.0)) : 1.0f;
    if (step_) step_(fraction);
    // The step may have cancelled its own animation, in which case no completion follows.
    if (fraction < 1.0f || !running_) return;
    running_ = false;
    if (auto completion = std::move(completion_)) MainQueue::post(std::move(completion));
}

// Leaves the list alone, so it can be called from a step in the middle of advanceAll's walk.
void UIViewAnimation::cancel() {
    running_ = false;
    completion_ = nullptr;
}

void UIViewAnimation::advanceAll(double seconds) {
    seconds = std::max(seconds, 0.0);
    viewAnimationClock() += seconds;
    // A step may start or cancel animations: walk a copy, then drop the ended ones.
    const std::vector<Ref<UIViewAnimation>> now = runningViewAnimations();
    // One started by a step during this walk isn't in the copy, so its first advance comes with
    // the next call. One cancelled during it returns at once from advance.
    for (const Ref<UIViewAnimation>& animation : now)
        animation->advance(seconds);
    auto& list = runningViewAnimations();
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const Ref<UIViewAnimation>& a) { return !a->running_; }),
        list.end());
}

double UIViewAnimation::clock() {
    return viewAnimationClock();
}

std::size_t UIViewAnimation::runningCount() {
    return std::size_t(std::count_if(runningViewAnimations().begin(), runningViewAnimations().end(),
                                     [](const Ref<UIViewAnimation>& a) { return a->running_; }));
}

void UIViewAnimation::resetForTesting() {
    runningViewAnimations().clear();
    viewAnimationClock() = 0;
}
