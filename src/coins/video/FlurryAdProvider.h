/*
 * Declares a provider that is also its client's delegate, so the object that opens a video
 * receives the reports on how it ended.
 */
#pragma once
// Rewarded videos from Flurry: pays only a video its client reports finished.
#include "coins/video/PrioritisedAdProvider.h"
#include "platform/ads/FakeFlurryAds.h"

namespace pello {

class FlurryAdProvider : public PrioritisedAdProvider, public FlurryAdDelegate {
  public:
    FlurryAdProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId,
                     std::string adSpace);

    bool isAdAvailable() override;
    void displayAd() override;
    std::string getName() const override { return "Flurry"; }

    void spaceDidReceiveAd(const std::string& space) override;
    void videoDidFinish(const std::string& space) override;
    void videoDidNotFinish(const std::string& space) override;
    void spaceDidFailToRender(const std::string& space, const std::string& error) override;

  private:
    // Called from the constructor when the default priority is not negative; it needs appId_ and
    // adSpace_ already set.
    void startClient();

    std::string appId_;
    std::string adSpace_;
};

} // namespace pello
