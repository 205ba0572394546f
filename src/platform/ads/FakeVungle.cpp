/*
 * Translates plays of the simulated "vungle" network into the modal's sequence of appear, movie
 * played and disappear. One process-wide delegate, set at the start, receives both the status
 * updates and the play reports, and it is looked up when each report arrives.
 */
#include "platform/ads/FakeVungle.h"

#include "platform/ads/AdNetworkSimulation.h"

namespace {
WeakDelegate<VungleDelegate>& vungleDelegate() {
    static WeakDelegate<VungleDelegate> made;
    return made;
}
} // namespace

void FakeVungle::startWithAppId(const std::string& appId, VungleDelegate* delegate) {
    vungleDelegate().reset(delegate);
    AdNetworkSimulation::journal("vungle", "startWithAppId", {{"appId", appId}});
    // The new readiness is not passed on: the delegate learns only that something changed and can
    // ask adIsAvailable().
    AdNetworkSimulation::start("vungle", [](bool) {
        if (VungleDelegate* target = vungleDelegate().get()) target->vungleStatusUpdate();
    });
}

bool FakeVungle::adIsAvailable() {
    return AdNetworkSimulation::isReady("vungle");
}

void FakeVungle::playModalAd(bool animated) {
    AdNetworkSimulation::journal("vungle", "playModalAd", {{"animated", animated}});
    AdNetworkSimulation::PlayReports reports;
    reports.began = [] {
        if (VungleDelegate* target = vungleDelegate().get()) target->vungleViewWillAppear();
    };
    // The movie result comes before the disappearance, so a delegate knows whether to reward by
    // the time the view is gone.
    reports.ended = [](bool watched) {
        VungleDelegate* target = vungleDelegate().get();
        if (!target) return;
        target->vungleMoviePlayed(watched);
        target->vungleViewDidDisappear();
    };
    // A modal that never shows still appears and closes, with nothing played.
    reports.failed = [](AdNetworkSimulation::Outcome) {
        VungleDelegate* target = vungleDelegate().get();
        if (!target) return;
        target->vungleViewWillAppear();
        target->vungleMoviePlayed(false);
        target->vungleViewDidDisappear();
    };
    AdNetworkSimulation::play("vungle", std::move(reports));
}

void FakeVungle::resetForTesting() {
    // Clears the delegate alone; the network's state is reset elsewhere.
    vungleDelegate().reset();
}
