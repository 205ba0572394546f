/*
 * Supplies the behaviour of a gateway with no social network behind it, and chooses which gateway
 * the module gets. make prefers the installed factory's gateway and falls back to this base class,
 * whose logins, checks and likes report one fixed message and whose invite flows end without
 * reward. Answers are posted to MainQueue, so a caller has returned before its callback runs.
 */
#include "coins/SocialGateway.h"

#include "foundation/Log.h"
#include "platform/system/MainQueue.h"

namespace pello {

namespace {
// Built on first use, so setFactory also works from another file's static initialisation.
SocialGateway::Factory& factory() {
    static SocialGateway::Factory made;
    return made;
}
const char* const kNotAvailable = "the social network is not available in this build";
} // namespace

void SocialGateway::setFactory(Factory made) {
    factory() = std::move(made);
}

Ref<SocialGateway> SocialGateway::make(SocialFlowsHost* host) {
    // A factory may decline by returning null; the base gateway then stands in.
    if (factory())
        if (Ref<SocialGateway> gateway = factory()(host)) return gateway;
    return makeRef<SocialGateway>(host);
}

void SocialGateway::startSession(const std::string&, const std::string&, Array*) {
    logLine(LogLevel::Info, "CoinsService: %s", kNotAvailable);
}

void SocialGateway::tryLoginWithoutUX(Success, Failure failure) {
    if (failure) MainQueue::post([failure] { failure(kNotAvailable); });
}

void SocialGateway::login(Success, Failure failure) {
    if (failure) MainQueue::post([failure] { failure(kNotAvailable); });
}

void SocialGateway::checkIfUserLikedObject(const std::string&, std::function<void(bool)>, Failure failure) {
    if (failure) MainQueue::post([failure] { failure(kNotAvailable); });
}

void SocialGateway::likePage(const std::string&, const std::string&, Success, Failure failure) {
    if (failure) MainQueue::post([failure] { failure(kNotAvailable); });
}

std::string SocialGateway::pageAddressForObject(const std::string& object) {
    return "https://www.facebook.com/" + object;
}

void SocialGateway::showFacebookInvites(const FacebookInvitesRequest&) {
    // The task holds the host, not this gateway, which may be gone when it runs.
    SocialFlowsHost* host = host_;
    MainQueue::post([host] { host->handleFBInvitesExitWithoutReward(); });
}

void SocialGateway::showSMSInvites(const SMSInvitesRequest&) {
    SocialFlowsHost* host = host_;
    MainQueue::post([host] { host->handleSMSExitWithoutReward(); });
}

} // namespace pello
