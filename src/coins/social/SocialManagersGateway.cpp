/*
 * Connects the module's social calls to four managers and passes their reports back to the host.
 * startSession builds the managers; until it has run, the login, like and invite-screen calls fall
 * back to the base class, while isLoggedIn and handleOpenURL answer false. Answers to asynchronous
 * requests come through a SocialCallback aimed at this object, so they run later from the main
 * queue and are dropped once the gateway has gone. The managers' delegate calls, which store data
 * and report rewards, go straight on to the host.
 */
#include "coins/social/SocialManagersGateway.h"

#include "coins/CoinsService.h"
#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "platform/net/Services.h"
#include "platform/views/UIWindow.h"

namespace pello {

void registerSocialManagers() {
    // The lambda captures nothing, so it can be kept for as long as the process runs; each call
    // makes a new gateway for the host it is given.
    SocialGateway::setFactory(
        [](SocialFlowsHost* host) -> Ref<SocialGateway> { return makeRef<SocialManagersGateway>(host); });
    // The login page hands its answer back through the application's address, as the platform would.
    SocialSession::setOpenURLRoute([](const std::string& url) { return CoinsService::handleOpenURL(url); });
}

// Builds the managers in order of need: the tracker is handed the pointer held by facebook_, so
// that one must exist first. The gateway passes itself as the delegate of the other three.
// Permissions that are not strings are skipped, and a null array gives an empty list.
void SocialManagersGateway::startSession(const std::string& appId, const std::string& schemeSuffix,
                                         Array* permissions) {
    std::vector<std::string> names;
    if (permissions)
        for (const Value& name : *permissions)
            if (name.string()) names.push_back(*name.string());
    facebook_ = FacebookManager::create(appId, schemeSuffix, names);
    tracker_ = FacebookInviteTracker::create(facebook_.get(), this);
    invites_ = FBInvitesManager::create(this);
    sms_ = SMSManager::create(this);
    // The stored invite lists are read at once, which trims them to their bounds: no save of the
    // module writes a longer list again.
    tracker_->load();
    invites_->retrieveSentIds();
}

// The callback is copied into the lambda, so the caller's own copy may go before the answer comes.
// An empty one is accepted here and skipped when the answer arrives.
SocialCallback SocialManagersGateway::succeed(Success success) {
    return SocialCallback(this, [success](const SocialAnswer&) {
        if (success) success();
    });
}

// Turns an answer into one text: no error gives "", an error with a message gives that message,
// and an error with an empty message gives "error". An empty text therefore means that no error
// came with the answer.
SocialCallback SocialManagersGateway::fail(Failure failure) {
    return SocialCallback(this, [failure](const SocialAnswer& answer) {
        if (failure)
            failure(answer.error ? (answer.error->message.empty() ? "error" : answer.error->message) : "");
    });
}

bool SocialManagersGateway::isLoggedIn() {
    return facebook_ && facebook_->isLoggedIn();
}

void SocialManagersGateway::tryLoginWithoutUX(Success success, Failure failure) {
    if (!facebook_) return SocialGateway::tryLoginWithoutUX(success, failure);
    facebook_->tryLoginWithoutUX(succeed(success), fail(failure));
}

void SocialManagersGateway::login(Success success, Failure failure) {
    if (!facebook_) return SocialGateway::login(success, failure);
    facebook_->login(succeed(success), fail(failure));
}

// The success callback is built by hand because succeed drops the answer's value, and this caller
// needs the yes or no held in it.
void SocialManagersGateway::checkIfUserLikedObject(const std::string& object,
                                                   std::function<void(bool)> success, Failure failure) {
    if (!facebook_) return SocialGateway::checkIfUserLikedObject(object, success, failure);
    facebook_->checkIfUserLikedFacebookObject(object,
                                              SocialCallback(this,
                                                             [success](const SocialAnswer& answer) {
                                                                 if (success)
                                                                     success(answer.value.boolValue());
                                                             }),
                                              fail(failure));
}

void SocialManagersGateway::likePage(const std::string& pageAddress, const std::string& object,
                                     Success success, Failure failure) {
    if (!facebook_) return SocialGateway::likePage(pageAddress, object, success, failure);
    facebook_->likeFacebookPage(pageAddress, object, succeed(success), fail(failure));
}

bool SocialManagersGateway::handleOpenURL(const std::string& url) {
    return facebook_ && facebook_->handleOpenURL(url);
}

// The page lives on the graph host of the services file; only a page identifier names one.
std::string SocialManagersGateway::pageAddressForObject(const std::string& object) {
    // The identifier goes into the address, so one that is not all digits is refused with an empty
    // address before the services file is asked: "12345" goes on, "my-page" stops here.
    if (!InviteText::isDigitString(object)) {
        logLine(LogLevel::Warning, "CoinsService: the like object is not a page identifier");
        return "";
    }
    std::string address = Services::url("graph", object);
    // An empty address here means the services file gave none, and the base class then supplies
    // its own.
    return address.empty() ? SocialGateway::pageAddressForObject(object) : address;
}

void SocialManagersGateway::checkAcceptedInvites(
    std::function<void(const std::vector<std::string>&)> result) {
    if (!tracker_) return;
    tracker_->checkForAcceptance(SocialCallback(this, [result](const SocialAnswer& answer) {
        std::vector<std::string> names;
        // An answer that holds no array leaves the list empty, and the caller is still told.
        if (Array* list = answer.value.array())
            for (const Value& name : *list)
                names.push_back(name.stringValue());
        if (result) result(names);
    }));
}

void SocialManagersGateway::trackIds(const std::vector<std::string>& ids) {
    if (tracker_) tracker_->trackTheseIds(ids);
}

void SocialManagersGateway::handleExpiredInvites(const std::vector<std::string>& ids) {
    if (invites_) invites_->handleExpiredInvites(ids);
}

void SocialManagersGateway::showFacebookInvites(const FacebookInvitesRequest& request) {
    // The invite flow is also handed the social-network manager, so if either is missing the
    // request goes to the base class.
    if (!invites_ || !facebook_) return SocialGateway::showFacebookInvites(request);
    invites_->showWithParent(UIWindow::keyWindow()->rootViewController(), request.resourceBundlePathFormat,
                             request.inviteObject, request.inviteMessage, request.title, facebook_.get());
}

bool SocialManagersGateway::canDeviceSendSMS() {
    return SMSManager::canDeviceSendSMS();
}

void SocialManagersGateway::showSMSInvites(const SMSInvitesRequest& request) {
    if (!sms_) return SocialGateway::showSMSInvites(request);
    // SMSInvitation is filled by position, so these values must keep the order of its fields.
    // Nearly all are strings, and two of them swapped would still compile.
    sms_->showWithParent(UIWindow::keyWindow()->rootViewController(),
                         SMSInvitation{request.resourceBundlePathFormat, request.message,
                                       request.bonus1Message, request.bonus2Message, request.bonusCoinsRatio,
                                       request.title, request.select50ButtonLabel});
}

// The tracker argument is ignored: the gateway holds a single tracker, and the host's method takes
// only the data.
void SocialManagersGateway::saveDataForThisTracker(Dictionary* data, FacebookInviteTracker*) {
    host_->saveDataForThisTracker(data);
}

Ref<Dictionary> SocialManagersGateway::loadDataForThisTracker(FacebookInviteTracker*) {
    return host_->loadDataForThisTracker();
}

void SocialManagersGateway::expiredInvitesForThisTracker(const std::vector<std::string>& ids,
                                                         FacebookInviteTracker*) {
    host_->expiredInvitesForThisTracker(ids);
}

void SocialManagersGateway::handleFBInvitesExitWithReward(const std::vector<std::string>& ids) {
    host_->handleFBInvitesExitWithReward(ids);
}

void SocialManagersGateway::handleFBInvitesExitWithoutReward() {
    host_->handleFBInvitesExitWithoutReward();
}

void SocialManagersGateway::saveDataForTheFBInvitesManager(Dictionary* data) {
    host_->saveDataForTheFBInvitesManager(data);
}

Ref<Dictionary> SocialManagersGateway::loadDataForTheFBInvitesManager() {
    return host_->loadDataForTheFBInvitesManager();
}

void SocialManagersGateway::handleSMSExitWithReward(int numberSent) {
    host_->handleSMSExitWithReward(numberSent);
}

void SocialManagersGateway::handleSMSExitWithoutReward() {
    host_->handleSMSExitWithoutReward();
}

void SocialManagersGateway::saveDataForTheSMSManager(Dictionary* data) {
    host_->saveDataForTheSMSManager(data);
}

Ref<Dictionary> SocialManagersGateway::loadDataForTheSMSManager() {
    return host_->loadDataForTheSMSManager();
}

} // namespace pello
