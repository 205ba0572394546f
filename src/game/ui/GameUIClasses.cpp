#include "game/ui/GameUIClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/ui/DelegateToChildrenNode.h"

namespace pello {

void registerGameUIClasses() {
    registerClassNamed<DelegateToChildrenNode>("DelegateToChildrenNode");
}

} // namespace pello
