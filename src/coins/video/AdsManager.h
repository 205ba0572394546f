#pragma once
// The rewarded-video chooser: one provider per network, tried by priority (highest first); a
// negative priority blocks a provider.
#include "coins/video/AdProvider.h"

#include <vector>

namespace pello {

struct AdNetworkIdentifiers {
    std::string flurryAppId, flurryAdSpace;
    int flurryPriority = -1;
    std::string adColonyAppId, adColonyZone;
    int adColonyPriority = -1;
    std::string vungleAppId;
    int vunglePriority = -1;
};

class AdsManager : public Object {
  public:
    AdsManager(AdDelegateProtocol* delegate, const AdNetworkIdentifiers& identifiers);
    // For tests: the providers in list order (Flurry, AdColony, Vungle at first).
    AdsManager(AdDelegateProtocol* delegate, std::vector<Ref<ADProviderProtocol>> providers);

    void start();
    bool canWatchMovie();
    void watchMovie();
    // Each provider's name to "Blocked", "Available" or "Unavailable".
    Ref<Dictionary> getAdProviderAvailability();
    const std::vector<Ref<ADProviderProtocol>>& providers() const { return providers_; }

  private:
    AdDelegateProtocol* delegate_; // the module: it lives for the process
    std::vector<Ref<ADProviderProtocol>> providers_;
};

} // namespace pello
