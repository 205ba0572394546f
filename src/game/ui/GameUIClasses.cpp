#include "game/ui/GameUIClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/ui/DelegateToChildrenNode.h"

void registerGameUIClasses() {
    registerClassNamed<DelegateToChildrenNode>("DelegateToChildrenNode");
}
