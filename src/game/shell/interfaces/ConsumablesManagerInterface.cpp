#include "game/shell/interfaces/ConsumablesManagerInterface.h"

#include "game/shell/Manager.h"

namespace pello {

ConsumablesManagerInterface* ConsumablesManagerInterface::ofManager() {
    if (!Manager::isInitialized()) return nullptr;
    return dynamic_cast<ConsumablesManagerInterface*>(Manager::sharedManager()->consumablesManager());
}

} // namespace pello
