/*
 * Turns the single video stock of the simulated "adcolony" network into delegate calls.
 * Initialisation keeps the delegate and its zone in one process-wide state, then starts the
 * network, whose readiness callback looks that state up at each report. A takeover has a delegate
 * of its own, carried inside the callbacks of that play.
 */
#include "platform/ads/FakeAdColony.h"

#include "platform/ads/AdNetworkSimulation.h"

namespace {
struct AdColonyState {
    WeakDelegate<AdColonyDelegate> delegate;
    std::string zone;
};
AdColonyState& colony() {
    static AdColonyState made;
    return made;
}
} // namespace

void FakeAdColony::initAdColonyWithDelegate(AdColonyDelegate* delegate) {
    colony().delegate.reset(delegate);
    if (!delegate) return;
    std::map<int, std::string> zones = delegate->adColonyAdZoneNumberAssociation();
    // Zone number 1 is the one used: {1: "a", 2: "b"} gives "a".
    colony().zone = zones.count(1) ? zones[1] : "";
    AdNetworkSimulation::journal("adcolony", "start",
                                 {{"appId", delegate->adColonyApplicationID()}, {"zone", colony().zone}});
    // Must follow the storing of delegate and zone: the callback captures nothing and reads both
    // when it runs.
    AdNetworkSimulation::start("adcolony", [](bool ready) {
        AdColonyDelegate* target = colony().delegate.get();
        if (!target) return;
        if (ready)
            target->adColonyVideoAdsReadyInZone(colony().zone);
        else
            target->adColonyNoVideoFillInZone(colony().zone);
    });
}

void FakeAdColony::playVideoAdForZone(const std::string& zone, AdColonyTakeoverDelegate* delegate) {
    AdNetworkSimulation::journal("adcolony", "playVideoAdForZone", {{"zone", zone}});
    WeakDelegate<AdColonyTakeoverDelegate> target(delegate);
    AdNetworkSimulation::PlayReports reports;
    reports.began = [target, zone] {
        if (AdColonyTakeoverDelegate* to = target.get()) to->adColonyTakeoverBeganForZone(zone);
    };
    reports.ended = [target, zone](bool watched) {
        if (AdColonyTakeoverDelegate* to = target.get()) to->adColonyTakeoverEndedForZone(zone, watched);
    };
    // Fail and NotServed both end here, so the delegate cannot tell them apart.
    reports.failed = [target, zone](AdNetworkSimulation::Outcome) {
        if (AdColonyTakeoverDelegate* to = target.get()) to->adColonyVideoAdNotServedForZone(zone);
    };
    AdNetworkSimulation::play("adcolony", std::move(reports));
}

void FakeAdColony::resetForTesting() {
    // The network's own readiness and settings are not touched here.
    colony() = AdColonyState();
}
