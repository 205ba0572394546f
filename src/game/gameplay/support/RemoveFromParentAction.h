#pragma once
// An instant action that takes its node out of the scene: the usual last step of the action
// sequences of pop-ups, labels and effects. With clean-up the node's actions and timers stop too.
#include "orrery/actions/CCActionInstant.h"

namespace pello {

class RemoveFromParentAction : public CCActionInstant {
  public:
    // With clean-up; released when the current event ends unless held.
    static Ref<RemoveFromParentAction> action() { return actionWithCleanup(true); }
    static Ref<RemoveFromParentAction> actionWithCleanup(bool cleanup);
    explicit RemoveFromParentAction(bool cleanup = true) : cleanup_(cleanup) {}

    Ref<Object> copy() const override;
    // The node's parent removes it; a node without parent stays where it is.
    void startWithTarget(Object* target) override;
    bool cleanup() const { return cleanup_; }

  private:
    bool cleanup_;
};

} // namespace pello
