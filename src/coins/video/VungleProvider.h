#pragma once
// Rewarded videos from Vungle: pays when the movie was played in full before its view closed.
#include "coins/video/PrioritisedAdProvider.h"
#include "platform/ads/FakeVungle.h"

namespace pello {

class VungleProvider : public PrioritisedAdProvider, public VungleDelegate {
  public:
    VungleProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string appId);

    bool isAdAvailable() override;
    void displayAd() override;
    std::string getName() const override { return "Vungle"; }

    void vungleViewWillAppear() override { videoFinished_ = false; }
    void vungleMoviePlayed(bool playedFull) override { videoFinished_ = playedFull; }
    void vungleViewDidDisappear() override;

  private:
    // Vungle starts again at every cloud update, whatever the priority.
    void priorityUpdated() override { startClient(); }
    void startClient() { FakeVungle::startWithAppId(appId_, this); }

    std::string appId_;
    bool videoFinished_ = false;
};

} // namespace pello
