#include "game/gameplay/animation/VSZFireAndForgetDelegate.h"

#include "game/gameplay/animation/VSZAnimationNode.h"
#include "orrery/actions/CCActionInstant.h"

namespace pello {

Ref<VSZFireAndForgetDelegate> VSZFireAndForgetDelegate::delegate() {
    auto* delegate = new VSZFireAndForgetDelegate();
    delegate->autorelease();
    return Ref<VSZFireAndForgetDelegate>(delegate);
}

void VSZFireAndForgetDelegate::setToNode(VSZAnimationNode* node) {
    if (holdsItself_) return;
    holdsItself_ = true;
    retain();
}

void VSZFireAndForgetDelegate::vszAnimationEnded(VSZAnimationNode* node) {
    node->stop();
    // Removed by an action rather than at once: the node is inside its own update here.
    node->runAction(
        CCCallBlockN::actionWithBlock([](CCNode* target) { target->removeFromParentAndCleanup(true); }));
    if (holdsItself_) {
        holdsItself_ = false;
        autorelease();
    }
}

} // namespace pello
