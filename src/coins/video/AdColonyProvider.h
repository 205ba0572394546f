#pragma once
// Rewarded videos from AdColony: a video ready in the zone plays; an ended takeover pays only when
// its end says the video was watched to the end.
#include "coins/video/PrioritisedAdProvider.h"
#include "platform/ads/FakeAdColony.h"
#include "platform/views/UIAlertView.h"

namespace pello {

class AdColonyProvider : public PrioritisedAdProvider,
                         public AdColonyDelegate,
                         public AdColonyTakeoverDelegate {
  public:
    AdColonyProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId, std::string zone);

    bool isAdAvailable() override;
    void displayAd() override;
    std::string getName() const override { return "AdColony"; }

    std::string adColonyApplicationID() override { return appId_; }
    std::map<int, std::string> adColonyAdZoneNumberAssociation() override { return {{1, zone_}}; }
    void adColonyVideoAdsReadyInZone(const std::string& zone) override;
    void adColonyVideoAdsNotReadyInZone(const std::string& zone) override { videoAvailable_ = false; }
    void adColonyNoVideoFillInZone(const std::string& zone) override { videoAvailable_ = false; }
    void adColonyTakeoverBeganForZone(const std::string& zone) override {}
    void adColonyTakeoverEndedForZone(const std::string& zone, bool completed) override;
    void adColonyVideoAdNotServedForZone(const std::string& zone) override;

  private:
    std::string appId_;
    std::string zone_;
    bool videoAvailable_ = false;
};

} // namespace pello
