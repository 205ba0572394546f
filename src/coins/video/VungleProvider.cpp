#include "coins/video/VungleProvider.h"

namespace pello {

VungleProvider::VungleProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId)
    : PrioritisedAdProvider(delegate, defaultPriority, "vungleads-priority"), appId_(std::move(appId)) {
    if (defaultPriority >= 0) startClient();
}

bool VungleProvider::isAdAvailable() {
    return priority_ >= 0 && FakeVungle::adIsAvailable();
}

void VungleProvider::displayAd() {
    FakeVungle::playModalAd(true);
}

void VungleProvider::vungleViewDidDisappear() {
    if (!delegate_) return;
    if (videoFinished_)
        delegate_->handleCloseWithRewardFromAdProvider(getName());
    else
        delegate_->handleCloseWithoutReward();
}

} // namespace pello
