/*
 * Takes the target node away from its parent at the moment the action starts.
 */
#include "game/gameplay/support/RemoveFromParentAction.h"

#include "orrery/nodes/CCNode.h"

namespace pello {

Ref<RemoveFromParentAction> RemoveFromParentAction::actionWithCleanup(bool cleanup) {
    return makeAutoreleased<RemoveFromParentAction>(cleanup);
}

Ref<Object> RemoveFromParentAction::copy() const {
    return makeRef<RemoveFromParentAction>(cleanup_);
}

void RemoveFromParentAction::startWithTarget(Object* target) {
    // The base start comes before the removal, which with clean-up also stops the node's running
    // actions.
    CCActionInstant::startWithTarget(target);
    auto* node = dynamic_cast<CCNode*>(target);
    if (node && node->parent()) node->parent()->removeChild(node, cleanup_);
}

} // namespace pello
