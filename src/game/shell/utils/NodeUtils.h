#pragma once
// Moving, stopping, cloning and dumping nodes.
#include "foundation/objects/Ref.h"

#include <string>

class CCNode;
class CCSprite;

namespace pello::Utils {

void changeNode(CCNode* node, int zOrder);
void recursiveStopAllActionsForNode(CCNode* node);
Ref<CCSprite> cloneSprite(CCSprite* sprite);
int dumpParents(CCNode* node);
void dumpChildren(CCNode* node);
// n tab characters, n from 0 to 26 (kept to that range).
std::string tabString(int count);

} // namespace pello::Utils
