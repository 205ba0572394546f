#pragma once
// The AdColony video client as this machine has it (a simulated network, see AdNetworkSimulation):
// it asks its delegate for the application identifier and the zones, reports the zone's
// readiness, and plays a takeover whose end carries whether the video was watched to the end.
#include "platform/system/WeakDelegate.h"

#include <map>
#include <string>

class AdColonyDelegate {
  public:
    virtual ~AdColonyDelegate() = default;
    virtual std::string adColonyApplicationID() = 0;
    // Zone numbers to zone identifiers.
    virtual std::map<int, std::string> adColonyAdZoneNumberAssociation() = 0;
    virtual void adColonyVideoAdsReadyInZone(const std::string& zone) {}
    virtual void adColonyVideoAdsNotReadyInZone(const std::string& zone) {}
    virtual void adColonyNoVideoFillInZone(const std::string& zone) {}
};

class AdColonyTakeoverDelegate {
  public:
    virtual ~AdColonyTakeoverDelegate() = default;
    virtual void adColonyTakeoverBeganForZone(const std::string& zone) {}
    virtual void adColonyTakeoverEndedForZone(const std::string& zone, bool completed) {}
    virtual void adColonyVideoAdNotServedForZone(const std::string& zone) {}
};

class FakeAdColony {
  public:
    static void initAdColonyWithDelegate(AdColonyDelegate* delegate);
    static void playVideoAdForZone(const std::string& zone, AdColonyTakeoverDelegate* delegate);
    static void resetForTesting();
};
