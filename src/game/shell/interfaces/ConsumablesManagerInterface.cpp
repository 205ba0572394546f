/*
 * Checks that the central game object exists before asking it, so an early lookup answers null.
 */
#include "game/shell/interfaces/ConsumablesManagerInterface.h"

#include "game/shell/Manager.h"

namespace pello {

ConsumablesManagerInterface* ConsumablesManagerInterface::ofManager() {
    if (!Manager::isInitialized()) return nullptr;
    return Manager::sharedManager()->consumablesManager();
}

} // namespace pello
