#pragma once
// The Flurry analytics and video-ad client as this machine has it (a simulated network, see
// AdNetworkSimulation): a session per application identifier, video ad spaces, a full-screen
// takeover. Its reports go to one delegate, not held.
#include "platform/system/WeakDelegate.h"

#include <string>

class FlurryAdDelegate {
  public:
    virtual ~FlurryAdDelegate() = default;
    virtual void spaceDidReceiveAd(const std::string& space) {}
    virtual void videoDidFinish(const std::string& space) {}
    virtual void videoDidNotFinish(const std::string& space) {}
    virtual void spaceDidFailToRender(const std::string& space, const std::string& error) {}
};

class FakeFlurryAds {
  public:
    static void setAppVersion(const std::string& version);
    static void setAdDelegate(FlurryAdDelegate* delegate);
    static void enableVideoAds(bool enabled);
    static void startSession(const std::string& appId);
    // A process-wide terminate handler that journals {"error":"Uncaught","message":"Crash!"} in
    // "ads.jsonl" before the process ends.
    static void installUncaughtExceptionHandler();
    static bool videoAdIsAvailable(const std::string& space);
    static void openTakeover(const std::string& space);
    static void resetForTesting();
};
