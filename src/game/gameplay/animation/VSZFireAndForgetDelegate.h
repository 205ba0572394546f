#pragma once
// A delegate that removes its node from the scene when the animation has played once: it keeps
// itself alive from the moment it is set on a node until that end.
#include "foundation/objects/Ref.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"

namespace pello {

class VSZFireAndForgetDelegate : public Object, public VSZAnimationProtocol {
  public:
    // A new delegate released at the end of the event (unless set on a node).
    static Ref<VSZFireAndForgetDelegate> delegate();

    void setToNode(VSZAnimationNode* node) override;
    void vszAnimationEnded(VSZAnimationNode* node) override;

  private:
    VSZFireAndForgetDelegate() = default;
    bool holdsItself_ = false;
};

} // namespace pello
