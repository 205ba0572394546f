#pragma once
// Moving, stopping, cloning and dumping nodes.
#include "foundation/objects/Ref.h"

#include <string>

class CCNode;
class CCSprite;

namespace pello {

class NodeUtils {
  public:
    static void changeNode(CCNode* node, int zOrder);
    static void recursiveStopAllActionsForNode(CCNode* node);
    static Ref<CCSprite> cloneSprite(CCSprite* sprite);
    static int dumpParents(CCNode* node);
    static void dumpChildren(CCNode* node);
    // n tab characters, n from 0 to 26 (kept to that range).
    static std::string tabString(int count);

  protected:
    NodeUtils() = default;
};

} // namespace pello
