/*
 * Connects the rate prompt service to the game's localized texts and notifications. Building the
 * shared manager registers it as the service's delegate, and the service then calls back for texts
 * and for the prompt's end.
 */
#include "game/shell/services/RateManager.h"

#include "cvutils/Rate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/shell/data/LocalizationManager.h"

namespace pello {

RateManager* RateManager::allocateSharedInstance() {
    auto* manager = new RateManager();
    Rate::startWithDelegate(manager, kAppStoreId);
    return manager;
}

// Static and without use of the instance, so calling it does not itself start the service.
bool RateManager::showRatePopup() {
    return Rate::showRatePopup();
}

// Looked up at each call instead of being stored.
std::string RateManager::titleText() {
    return LocalizationManager::sharedLocalizationManager()->textForKey("rate_title");
}
std::string RateManager::messageText() {
    return LocalizationManager::sharedLocalizationManager()->textForKey("rate_message");
}
std::string RateManager::cancelText() {
    return LocalizationManager::sharedLocalizationManager()->textForKey("rate_cancel");
}
std::string RateManager::rateText() {
    return LocalizationManager::sharedLocalizationManager()->textForKey("rate_confirm");
}

void RateManager::ratePopupDidDisappear() {
    NotificationCenter::defaultCenter()->post("RatePopupDismissed");
}

} // namespace pello
