/*
 * Loads a panel's numbers through the subclass's refreshStats and fades them in from transparent
 * over 0.2 s, on entering the scene or on an animated refresh.
 */
#include "game/menus/consumables/FadingCounter.h"

#include "orrery/actions/CCActionAppearance.h"

namespace pello {

void FadingCounter::onEnter() {
    refreshContentWithAnimation(true);
    CCNode::onEnter();
}

void FadingCounter::refreshContentWithAnimation(bool animated) {
    if (!animated) {
        refreshStats();
        return;
    }
    exitAnimation();
    refreshStats();
    enterAnimation();
}

void FadingCounter::enterAnimation() {
    for (CCLabelTTF* label : fadingValues()) {
        if (!label) continue;
        // Ends a fade still running on the label, so two fades can't fight over its opacity.
        label->stopAllActions();
        label->setOpacity(0);
        label->runAction(CCFadeIn::actionWithDuration(kFadeSeconds).get());
    }
}

void FadingCounter::exitAnimation() {
    for (CCLabelTTF* label : fadingValues())
        if (label) label->runAction(CCFadeOut::actionWithDuration(kFadeSeconds).get());
}

} // namespace pello
