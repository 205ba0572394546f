#pragma once
// The Vungle video client as this machine has it (a simulated network, see AdNetworkSimulation):
// a modal ad whose view appears, reports the movie played (in full or not) and disappears.
#include "platform/system/WeakDelegate.h"

#include <string>

class VungleDelegate {
  public:
    virtual ~VungleDelegate() = default;
    virtual void vungleViewWillAppear() {}
    virtual void vungleMoviePlayed(bool playedFull) {}
    virtual void vungleViewDidDisappear() {}
    virtual void vungleStatusUpdate() {}
};

class FakeVungle {
  public:
    static void startWithAppId(const std::string& appId, VungleDelegate* delegate);
    static bool adIsAvailable();
    static void playModalAd(bool animated);
    static void resetForTesting();
};
