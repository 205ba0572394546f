/*
 * Turns the AdColony client's reports into one availability flag and into the close calls the
 * delegate expects. The flag starts false and follows the client's ready and not-ready reports,
 * while the priority can block the provider whatever the flag says.
 */
#include "coins/video/AdColonyProvider.h"

#include "foundation/events/RunLoop.h"

namespace pello {

AdColonyProvider::AdColonyProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId,
                                   std::string zone)
    : PrioritisedAdProvider(delegate, defaultPriority, "adcolonyads-priority"), appId_(std::move(appId)),
      zone_(std::move(zone)) {
    // The body runs after appId_ and zone_ are set, so the client can ask this delegate for them
    // at once. A negative default priority leaves the client unstarted.
    if (defaultPriority >= 0) FakeAdColony::initAdColonyWithDelegate(this);
}

bool AdColonyProvider::isAdAvailable() {
    return priority_ >= 0 && videoAvailable_;
}

void AdColonyProvider::displayAd() {
    FakeAdColony::playVideoAdForZone(zone_, this);
}

void AdColonyProvider::adColonyVideoAdsReadyInZone(const std::string&) {
    videoAvailable_ = true;
    if (delegate_) delegate_->adsAreAvailable();
}

void AdColonyProvider::adColonyTakeoverEndedForZone(const std::string&, bool completed) {
    if (!delegate_) return;
    // A video closed early must not pay.
    if (completed)
        delegate_->handleCloseWithRewardFromAdProvider(getName());
    else
        delegate_->handleCloseWithoutReward();
}

void AdColonyProvider::adColonyVideoAdNotServedForZone(const std::string&) {
    videoAvailable_ = false;
    // The alert waits 0.1 seconds while the delegate is told at once, below. The lambda captures
    // nothing, so it does not depend on this provider still existing.
    RunLoop::main()->performAfterDelay(0.1, [] {
        UIAlertView::alertWithTitle("There was a problem retrieving the ad.", "Try again later!", nullptr,
                                    "Ok")
            ->show();
    });
    if (delegate_) delegate_->handleCloseWithoutReward();
}

} // namespace pello
