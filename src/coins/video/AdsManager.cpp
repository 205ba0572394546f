/*
 * Chooses which provider plays a rewarded video and reports the state of each one. Providers are
 * built or handed in once, start registers their priorities, and watchMovie reorders the same list
 * by the priorities of that moment. The result of a video goes from the provider to the delegate
 * directly; the manager itself reports only that nothing could be played.
 */
#include "coins/video/AdsManager.h"

#include "coins/video/AdColonyProvider.h"
#include "coins/video/FlurryAdProvider.h"
#include "coins/video/VungleProvider.h"
#include "foundation/Log.h"

#include <algorithm>

namespace pello {

AdsManager::AdsManager(AdDelegateProtocol* delegate, const AdNetworkIdentifiers& ids) : delegate_(delegate) {
    // The clients start in this order; the list keeps Flurry, AdColony, Vungle.
    Ref<ADProviderProtocol> adColony =
        makeRef<AdColonyProvider>(delegate, ids.adColonyPriority, ids.adColonyAppId, ids.adColonyZone);
    Ref<ADProviderProtocol> vungle = makeRef<VungleProvider>(delegate, ids.vunglePriority, ids.vungleAppId);
    Ref<ADProviderProtocol> flurry =
        makeRef<FlurryAdProvider>(delegate, ids.flurryPriority, ids.flurryAppId, ids.flurryAdSpace);
    providers_ = {flurry, adColony, vungle};
}

AdsManager::AdsManager(AdDelegateProtocol* delegate, std::vector<Ref<ADProviderProtocol>> providers)
    : delegate_(delegate), providers_(std::move(providers)) {}

void AdsManager::start() {
    for (const Ref<ADProviderProtocol>& provider : providers_)
        provider->start();
}

// Stops at the first usable provider in list order, so the name logged may differ from the one
// watchMovie picks by priority.
bool AdsManager::canWatchMovie() {
    for (const Ref<ADProviderProtocol>& provider : providers_) {
        if (provider->isAdAvailable() && provider->getPriority() >= 0) {
            logLine(LogLevel::Info, "adProvider Available: %s", provider->getName().c_str());
            return true;
        }
    }
    return false;
}

void AdsManager::watchMovie() {
    // The sort is stable, so equal priorities keep their present order: Flurry 1, AdColony 1 and
    // Vungle 2 become Vungle, Flurry, AdColony. The list stays sorted this way, so later ties
    // start from that order.
    std::stable_sort(providers_.begin(), providers_.end(),
                     [](const Ref<ADProviderProtocol>& a, const Ref<ADProviderProtocol>& b) {
                         return a->getPriority() > b->getPriority();
                     });
    for (const Ref<ADProviderProtocol>& provider : providers_) {
        // With the highest priority first, one negative value means the rest are negative too.
        if (provider->getPriority() < 0) break;
        if (provider->isAdAvailable()) {
            provider->displayAd();
            return;
        }
    }
    if (delegate_) delegate_->handleCloseWithoutReward();
}

Ref<Dictionary> AdsManager::getAdProviderAvailability() {
    Ref<Dictionary> words = Dictionary::create();
    for (const Ref<ADProviderProtocol>& provider : providers_) {
        // The priority is tested first, so a blocked provider is not asked for a video; priority 0
        // is not blocked.
        const char* word = provider->getPriority() < 0 ? "Blocked"
                           : provider->isAdAvailable() ? "Available"
                                                       : "Unavailable";
        words->set(provider->getName(), Value(word));
    }
    return words;
}

} // namespace pello
