/*
 * Maps the simulated "flurry" network onto one delegate and a notion of named ad spaces. The
 * delegate, the video switch and the last space asked about live in one process-wide state that
 * the readiness callback reads when it fires. So the delegate and the switch may be set after the
 * session starts, as long as that is before the fill is reported.
 */
#include "platform/ads/FakeFlurryAds.h"

#include "platform/ads/AdNetworkSimulation.h"
#include "platform/standins/Journal.h"

#include <cstdlib>
#include <exception>

namespace {
struct FlurryState {
    WeakDelegate<FlurryAdDelegate> delegate;
    bool videoAds = false;
    std::string space; // the last space asked about: the simulation has one video stock per network
};
FlurryState& flurry() {
    static FlurryState made;
    return made;
}

void uncaught() {
    Journal::record("ads", "uncaught", {{"network", "flurry"}, {"error", "Uncaught"}, {"message", "Crash!"}});
    // A terminate handler must not return, so the journal line comes first and the abort last.
    std::abort();
}
} // namespace

void FakeFlurryAds::setAppVersion(const std::string& version) {
    AdNetworkSimulation::journal("flurry", "setAppVersion", {{"version", version}});
}

void FakeFlurryAds::setAdDelegate(FlurryAdDelegate* delegate) {
    flurry().delegate.reset(delegate);
}

void FakeFlurryAds::enableVideoAds(bool enabled) {
    flurry().videoAds = enabled;
}

void FakeFlurryAds::startSession(const std::string& appId) {
    AdNetworkSimulation::journal("flurry", "startSession", {{"appId", appId}});
    AdNetworkSimulation::start("flurry", [](bool ready) {
        // Only a gained video is passed on; the delegate has no call for a lost one.
        if (!ready || !flurry().videoAds) return;
        if (FlurryAdDelegate* delegate = flurry().delegate.get()) delegate->spaceDidReceiveAd(flurry().space);
    });
}

void FakeFlurryAds::installUncaughtExceptionHandler() {
    std::set_terminate(uncaught);
}

bool FakeFlurryAds::videoAdIsAvailable(const std::string& space) {
    // Asking also chooses the space that a later spaceDidReceiveAd will name.
    flurry().space = space;
    AdNetworkSimulation::journal("flurry", "videoAdIsAvailable", {{"space", space}});
    return flurry().videoAds && AdNetworkSimulation::isReady("flurry");
}

void FakeFlurryAds::openTakeover(const std::string& space) {
    AdNetworkSimulation::journal("flurry", "openTakeover", {{"space", space}});
    AdNetworkSimulation::PlayReports reports;
    // The space is captured by copy: asking about "b" while a takeover of "a" plays still reports
    // the end for "a".
    reports.ended = [space](bool watched) {
        FlurryAdDelegate* delegate = flurry().delegate.get();
        if (!delegate) return;
        if (watched)
            delegate->videoDidFinish(space);
        else
            delegate->videoDidNotFinish(space);
    };
    // The outcome is dropped: Fail and NotServed give the same error text.
    reports.failed = [space](AdNetworkSimulation::Outcome) {
        if (FlurryAdDelegate* delegate = flurry().delegate.get())
            delegate->spaceDidFailToRender(space, "the ad could not be rendered");
    };
    AdNetworkSimulation::play("flurry", std::move(reports));
}

void FakeFlurryAds::resetForTesting() {
    flurry() = FlurryState();
}
