/*
 * Passes the Flurry client's reports on to the delegate and asks the client afresh whenever
 * availability is needed, so no flag is kept here. A finished video brings the reward call, while
 * an unfinished one and a failed rendering both end without reward.
 */
#include "coins/video/FlurryAdProvider.h"

#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"

namespace pello {

FlurryAdProvider::FlurryAdProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId,
                                   std::string adSpace)
    : PrioritisedAdProvider(delegate, defaultPriority, "flurryads-priority"), appId_(std::move(appId)),
      adSpace_(std::move(adSpace)) {
    if (defaultPriority >= 0) startClient();
}

namespace {
// Reads the version from the bundle's Info.plist; a file that cannot be read, or one whose root is
// not a dictionary, gives an empty text.
std::string applicationVersion() {
    std::optional<Value> info = PropertyList::readFile(Paths::join(Paths::bundle(), "Info.plist"));
    Dictionary* keys = info ? info->dictionary() : nullptr;
    return keys ? keys->stringForKey("CFBundleShortVersionString") : "";
}
} // namespace

// The version, the delegate and the video setting are in place before the session opens, so a
// report it brings already has a receiver. The answer of the last call is not used here.
void FlurryAdProvider::startClient() {
    FakeFlurryAds::setAppVersion(applicationVersion());
    FakeFlurryAds::setAdDelegate(this);
    FakeFlurryAds::enableVideoAds(true);
    FakeFlurryAds::installUncaughtExceptionHandler();
    FakeFlurryAds::startSession(appId_);
    FakeFlurryAds::videoAdIsAvailable(adSpace_);
}

bool FlurryAdProvider::isAdAvailable() {
    // A blocked provider answers without asking the client.
    if (priority_ < 0) return false;
    return FakeFlurryAds::videoAdIsAvailable(adSpace_);
}

void FlurryAdProvider::displayAd() {
    FakeFlurryAds::openTakeover(adSpace_);
}

void FlurryAdProvider::spaceDidReceiveAd(const std::string&) {
    if (delegate_) delegate_->adsAreAvailable();
}

void FlurryAdProvider::videoDidFinish(const std::string&) {
    if (delegate_) delegate_->handleCloseWithRewardFromAdProvider(getName());
}

void FlurryAdProvider::videoDidNotFinish(const std::string&) {
    if (delegate_) delegate_->handleCloseWithoutReward();
}

void FlurryAdProvider::spaceDidFailToRender(const std::string&, const std::string&) {
    if (delegate_) delegate_->handleCloseWithoutReward();
}

} // namespace pello
