#pragma once
// The scale animations with which message boxes come in and go out.
#include "foundation/objects/Ref.h"

class CCFiniteTimeAction;
class CCNode;

namespace pello::Utils {

void addMessageBoxInAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect = true);
Ref<CCFiniteTimeAction> createMessageBoxInAnimationWithFinalAction(CCFiniteTimeAction* finalAction,
                                                                   float maxScale);
void addMessageBoxOutAnimation(CCNode* node, CCFiniteTimeAction* finalAction, bool playEffect = true);

} // namespace pello::Utils
