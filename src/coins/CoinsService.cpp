#include "coins/CoinsService.h"

#include "foundation/Log.h"

namespace pello {

namespace {
struct ServiceState {
    FreeCoinsProtocol* delegate = nullptr; // not held: the host lives for the process
    Ref<Dictionary> configuration;
    Ref<Array> permissions;
    Ref<Object> viewController;
    bool setUp = false;
    int starts = 0;
};

ServiceState& service() {
    static ServiceState state;
    return state;
}
} // namespace

void CoinsService::setupWithDelegate(FreeCoinsProtocol* delegate, Dictionary* configuration,
                                     Array* facebookAdditionalPermissions, Object* viewController) {
    ServiceState& state = service();
    state.delegate = delegate;
    state.configuration = configuration;
    state.permissions = facebookAdditionalPermissions;
    state.viewController = viewController;
    state.setUp = true;
}

void CoinsService::start() {
    ServiceState& state = service();
    if (!state.setUp) {
        logLine(LogLevel::Warning, "CoinsService: start before setup; not started");
        return;
    }
    ++state.starts;
}

void CoinsService::show(CCNode* parent) {
    if (!parent) return;
    logLine(LogLevel::Warning, "CoinsService: no free-coins screen in this build");
}

bool CoinsService::handleOpenURL(const std::string&) {
    // No social-network session is open to take the address.
    return false;
}

bool CoinsService::isSetUp() {
    return service().setUp;
}
int CoinsService::startCount() {
    return service().starts;
}
FreeCoinsProtocol* CoinsService::delegate() {
    return service().delegate;
}
Dictionary* CoinsService::configuration() {
    return service().configuration.get();
}
void CoinsService::reset() {
    service() = ServiceState();
}

} // namespace pello
