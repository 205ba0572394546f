/*
 * Passes the game's calls on and keeps no state of its own. The development switch, launch
 * options, push token and pushes go to Newsfeed, the log switch goes to MakerService, and the rest
 * goes to the controller, PostmanImpl. Queries that may come before the start ask
 * PostmanImpl::hasShared() first and answer false or null without touching the controller.
 */
#include "cvutils/Postman.h"

#include "cvutils/MakerService.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/board/DevelopmentLog.h"
#include "cvutils/board/PostmanImpl.h"

namespace pello {

namespace {
PostmanImpl* impl() {
    return PostmanImpl::sharedPostmanImpl();
}
} // namespace

void Postman::setSandBox(bool sandBox) {
    Newsfeed::sharedNewsfeed()->setSandBox(sandBox);
}
void Postman::setLaunchOptions(Dictionary* options) {
    Newsfeed::sharedNewsfeed()->applicationDidFinishLaunchingWithOptions(options);
}
void Postman::setShowBadge(bool showBadge) {
    impl()->setShowBadge(showBadge);
}
void Postman::setShouldLog(bool shouldLog) {
    MakerService::setShouldLog(shouldLog);
}
void Postman::setShouldShowMessages(bool show) {
    impl()->setShouldShowMessages(show);
}

void Postman::startWithDelegate(PostmanDelegate* delegate) {
    impl()->startWithDelegate(delegate);
}

void Postman::didReceiveRemoteNotification(Dictionary* notification) {
    Newsfeed::sharedNewsfeed()->didReceiveRemoteNotification(notification);
}

void Postman::setRemoteNotificationToken(const Data& token) {
    Newsfeed::sharedNewsfeed()->setDeviceToken(token);
}

void Postman::startEventLogging() {
    impl()->startEventLogging();
}

// Before the start this answers false and the controller's showBoard() isn't called, because &&
// stops at isStarted(). showUrgentBoard() has the same guard.
bool Postman::showBoard() {
    return impl()->isStarted() && impl()->showBoard();
}

bool Postman::showUrgentBoard() {
    return impl()->isStarted() && impl()->showUrgentBoard();
}

void Postman::dismissBoard() {
    impl()->dismissBoard();
}

int Postman::nrOfMessages() {
    return impl()->nrOfMessages();
}
bool Postman::isLoading() {
    // The order matters: hasShared() must come before impl(), and a controller that exists but has
    // not started counts as not loading.
    return PostmanImpl::hasShared() && impl()->isStarted() && impl()->isLoading();
}
int Postman::nrOfUnreadMessages() {
    return impl()->nrOfUnreadMessages();
}
int Postman::nrOfUnreadUrgentMessages() {
    return impl()->nrOfUnreadUrgentMessages();
}

bool Postman::isStarted() {
    return PostmanImpl::hasShared() && impl()->isStarted();
}
// Null means either no controller yet or a controller without a delegate.
PostmanDelegate* Postman::delegate() {
    return PostmanImpl::hasShared() ? impl()->delegate() : nullptr;
}
bool Postman::isBoardShown() {
    return PostmanImpl::hasShared() && impl()->isShowingNews();
}
void Postman::reset() {
    PostmanImpl::destroySharedForTesting();
}

} // namespace pello
