/*
 * Runs the scale sequences that show and dismiss a box, each ending with the caller's final
 * action. The sound is requested before the node is tested, so it is heard even when there is no
 * node to animate.
 */
#include "game/shell/utils/MessageBoxAnimationUtils.h"

#include "game/shell/sound/SoundUtils.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/nodes/CCNode.h"

namespace pello {

Ref<CCFiniteTimeAction> Utils::createMessageBoxInAnimationWithFinalAction(CCFiniteTimeAction* finalAction,
                                                                          float maxScale) {
    // A node left at scale 0 by the out animation would otherwise grow back to nothing; it comes
    // in at 1.
    float scale = maxScale == 0 ? 1.0f : maxScale;
    // For scale 1 the box goes to 0.7 in 0.09 seconds, then springs to 1 in 0.21.
    Ref<CCScaleTo> shrink = CCScaleTo::actionWithDuration(0.09f, 0.7f * scale);
    Ref<CCEaseElasticOut> grow =
        CCEaseElasticOut::actionWithAction(CCScaleTo::actionWithDuration(0.21f, scale), 0.4f);
    return CCSequence::actions({shrink.get(), grow.get(), finalAction});
}

void Utils::addMessageBoxInAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect) {
    if (playEffect) SoundUtils::sharedSoundUtils()->playEffect("popupIn");
    if (!node) return;
    node->runAction(createMessageBoxInAnimationWithFinalAction(finalAction, node->scale()));
}

void Utils::addMessageBoxOutAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect) {
    if (playEffect) SoundUtils::sharedSoundUtils()->scheduleEffect("popupOut", 0.1f);
    if (!node) return;
    // This easing first pulls the other way, so the box swells slightly before it shrinks.
    Ref<CCEaseBackIn> shrink = CCEaseBackIn::actionWithAction(CCScaleTo::actionWithDuration(0.3f, 0.0f));
    node->runAction(CCSequence::actions({shrink.get(), finalAction}));
}

} // namespace pello
