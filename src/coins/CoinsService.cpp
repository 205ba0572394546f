/*
 * Forwards static calls to the one shared module instance and keeps no state of its own. A caller
 * sets the module up first, from a dictionary or from a property-list file, and then starts it,
 * since start refuses before a successful setup. The two state queries look for an existing
 * instance before they touch it.
 */
#include "coins/CoinsService.h"

#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "foundation/storage/PropertyList.h"

namespace pello {

namespace {
SimpleFreeCoinsManagerImpl* module() {
    return SimpleFreeCoinsManagerImpl::sharedInstance();
}
} // namespace

bool CoinsService::setupWithDelegate(FreeCoinsProtocol* delegate, Dictionary* configuration,
                                     Array* facebookAdditionalPermissions, Object* viewController) {
    return module()->setup(delegate, configuration, facebookAdditionalPermissions, viewController);
}

bool CoinsService::setupWithDelegate(FreeCoinsProtocol* delegate, const std::string& configurationPlistPath,
                                     Array* facebookAdditionalPermissions, Object* viewController) {
    std::optional<Value> read = PropertyList::readFile(configurationPlistPath);
    // This raw pointer looks into the value held by `read`, which must stay in scope until setup
    // has taken the dictionary. A file that cannot be read gives null, which setup refuses with a
    // logged error and false.
    Dictionary* configuration = read ? read->dictionary() : nullptr;
    return module()->setup(delegate, configuration, facebookAdditionalPermissions, viewController);
}

bool CoinsService::start() {
    return module()->start();
}
void CoinsService::show(CCNode* parent) {
    module()->show(parent);
}
void CoinsService::showDirectlyToFacebookInvites(CCNode* parent) {
    module()->showDirectlyToFacebookInvites(parent);
}
void CoinsService::showDirectlyToFacebookLike(CCNode* parent) {
    module()->showDirectlyToFacebookLike(parent);
}
void CoinsService::hide() {
    module()->hide();
}
bool CoinsService::handleOpenURL(const std::string& url) {
    return module()->handleOpenURL(url);
}
Object* CoinsService::getRootViewController() {
    return module()->getRootViewController();
}
void CoinsService::setFacebookAdditionalPermissions(Array* permissions) {
    module()->setFacebookAdditionalPermissions(permissions);
}
bool CoinsService::isSetUp() {
    // hasInstance is tested first, so with no module the answer is false without a call to
    // sharedInstance.
    return SimpleFreeCoinsManagerImpl::hasInstance() && module()->hasBeenSetup();
}
bool CoinsService::hasStarted() {
    return SimpleFreeCoinsManagerImpl::hasInstance() && module()->hasStarted();
}
void CoinsService::reset() {
    SimpleFreeCoinsManagerImpl::destroySharedInstanceForTesting();
}

} // namespace pello
