/*
 * Passes the news board's state on to the game. Each report from the board is stored first and
 * then posted as a notification, so observers that read the getters see the new value. Becoming
 * available also triggers a count update, so the two notifications go out in that order.
 */
#include "game/shell/services/NewsFeedManager.h"

#include "coins/AnalyticsMixpanel.h"
#include "cvutils/Postman.h"
#include "foundation/events/NotificationCenter.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

void NewsFeedManager::availabilityChanged(bool available) {
    available_ = available;
    NotificationCenter::defaultCenter()->post("PostmanAvailabilityChanged");
    // Losing availability keeps the last count.
    if (available) nrOfUnreadMessagesChanged(Postman::nrOfUnreadMessages());
}

void NewsFeedManager::nrOfUnreadMessagesChanged(int count) {
    numberUnreadMessages_ = count;
    NotificationCenter::defaultCenter()->post("PostmanUnreadMessageNrChanged");
}

void NewsFeedManager::boardDidDisappear() {
    NotificationCenter::defaultCenter()->post("PostmanBoardDismissed");
}

bool NewsFeedManager::loading() const {
    // Once the service is available, the answer is false without asking Postman.
    return !available_ && Postman::isLoading();
}

bool NewsFeedManager::showUrgentNews() {
    if (!available_) return false;
    return Postman::showUrgentBoard();
}

CGSize NewsFeedManager::getScreenSize() const {
    return Utils::winSize();
}

void NewsFeedManager::logEvent(const std::string& name, Dictionary* parameters) {
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->logEvent(name, parameters);
}

} // namespace pello
