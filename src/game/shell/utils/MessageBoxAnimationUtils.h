#pragma once
// The scale animations with which message boxes come in and go out.
#include "foundation/objects/Ref.h"

class CCFiniteTimeAction;
class CCNode;

namespace pello {

class MessageBoxAnimationUtils {
  public:
    static void addMessageBoxInAnimation(CCNode* node, CCFiniteTimeAction* finalAction,
                                         bool playEffect = true);
    static Ref<CCFiniteTimeAction> createMessageBoxInAnimationWithFinalAction(CCFiniteTimeAction* finalAction,
                                                                              float maxScale);
    static void addMessageBoxOutAnimation(CCNode* node, CCFiniteTimeAction* finalAction,
                                          bool playEffect = true);

  protected:
    MessageBoxAnimationUtils() = default;
};

} // namespace pello
