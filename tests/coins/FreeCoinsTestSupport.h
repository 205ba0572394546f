/*
 * Lets tests drive the free-coins module with no server and no real time. The fixture puts the
 * main run loop on a manual clock and makes the cloud properties local before a test starts the
 * shared module with a host and a dictionary of settings. The module then reports to the host,
 * which keeps rewards, sound switches and logins in one list by order of arrival and logged events
 * in another. Tests move time on with wait, then read those lists, the saved data or the topmost
 * alert.
 */
#pragma once
// A host that records what the free-coins module asks of it, a manual run-loop clock, and the
// module set up with a usable configuration.
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "platform/ads/AdNetworkSimulation.h"
#include "platform/system/MainQueue.h"
#include "platform/views/ModalButtonsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coins_test {

// Coin amounts pass through as asked unless a test sets an answer. What the module saves is what
// it later loads, so a test can also plant saved data before the start.
struct RecordingHost : pello::FreeCoinsProtocol {
    // A negative smsAnswer means no override, so 0 is a real answer: with 20 coins asked, -1 gives
    // 20 and 0 gives 0.
    float getActualNumberOfSMSCoins(float coins) override { return smsAnswer < 0 ? coins : smsAnswer; }
    float getActualNumberOfFBInviteCoins(float coins) override { return coins; }
    int getActualNumberOfFacebookLikeCoins(int coins) override { return coins; }
    int getActualNumberOfFacebookLoginCoins(int coins) override { return coins; }
    int getActualNumberOfVideoAdsCoins(int coins) override { return videoAnswer < 0 ? coins : videoAnswer; }
    void handleFacebookLike() override { calls.push_back("like"); }
    void handleFacebookLogin() override { calls.push_back("login"); }
    void handleCloseWithReward() override { calls.push_back("reward"); }
    void handleSMSCloseWithReward(int sent) override { calls.push_back("sms " + std::to_string(sent)); }
    void handleFBInvitesWithReward(int friends) override {
        calls.push_back("invites " + std::to_string(friends));
    }
    void handleCloseWithoutReward() override { calls.push_back("noReward"); }
    void disableSound() override { calls.push_back("soundOff"); }
    void enableSound() override { calls.push_back("soundOn"); }
    // The dictionary is held by reference, not cloned, so later changes to that same object show
    // in saved and in what loadData returns.
    void saveData(Dictionary* data) override { saved = data; }
    Ref<Dictionary> loadData() override { return saved; }
    void logEvent(const std::string& name, Dictionary* params) override {
        events.push_back({name, Ref<Dictionary>(params)});
    }
    int getScreenType() override { return 0; }
    CGSize getScreenSize() override { return CGSizeMake(1024, 768); }

    struct Event {
        std::string name;
        Ref<Dictionary> params;
    };
    std::vector<std::string> calls;
    std::vector<Event> events;
    Ref<Dictionary> saved;
    float smsAnswer = -1;
    int videoAnswer = -1;
};

inline Ref<Dictionary> configuration() {
    return Dictionary::create({{"AdColonyAppID", "colony-app"},
                               {"AdColonyZoneID", "colony-zone"},
                               {"cs-adcolonyads-priority", 5},
                               {"FBAppID", "1234"},
                               {"FBLikeObject", "pellodrome"},
                               {"FBLikePage", "https://www.facebook.com/pellodrome"},
                               {"FlurryAppID", "flurry-app"},
                               {"FlurryZoneID", "flurry-space"},
                               {"cs-flurryads-priority", 2},
                               {"VungleAppID", "vungle-app"},
                               {"cs-vungleads-priority", -1},
                               {"cs-facebook-like-coin-reward", 250},
                               {"cs-facebook-login-coin-reward", 500},
                               {"cs-fbinvites-coin-reward", 200},
                               {"cs-sms-coin-reward", 20},
                               {"cs-sms-enabled", 1},
                               {"cs-sms-message", "Run with me"},
                               {"cs-video-ads-coin-reward", 1500}});
}

class FreeCoinsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loop is given a pointer to this fixture's clock, which is why TearDown hands it
        // nullptr before the clock is destroyed.
        RunLoop::main()->setClock(&clock);
        // Answers come from the test, not from a server.
        pello::CloudProperties::setFactoryForTesting(&pello::CloudProperties::makeLocal);
    }
    void TearDown() override { RunLoop::main()->setClock(nullptr); }
    // Moves the run loop's clock on, runs what fell due and pumps the main queue, twice so that
    // answers posted by answers land too.
    void wait(double seconds) {
        clock.advance(seconds);
        // The loop runs before the queue, so what a timer posts to the queue can land in the same
        // turn, while what the queue schedules on the loop has to wait for the next turn.
        for (int turn = 0; turn < 3; ++turn) {
            RunLoop::main()->runOnce();
            MainQueue::pump();
        }
    }
    pello::SimpleFreeCoinsManagerImpl* startModule(Dictionary* config) {
        pello::SimpleFreeCoinsManagerImpl* module = pello::SimpleFreeCoinsManagerImpl::sharedInstance();
        // EXPECT rather than ASSERT, because googletest's fatal assertions need a function that
        // returns void; a failed setup is reported and the test goes on.
        EXPECT_TRUE(module->setup(&host, config, Array::create().get(), nullptr));
        EXPECT_TRUE(module->start());
        return module;
    }
    // The topmost alert's title, message and buttons joined by "|", or "".
    static std::string topAlert() {
        UIAlertView* alert = UIAlertView::topmostAlert();
        if (!alert) return "";
        // Title A, message B and buttons OK and No read "A|B|OK|No". The first bar is there even
        // when title and message are empty, so such an alert still differs from no alert.
        std::string text = alert->title() + "|" + alert->message();
        for (const std::string& button : alert->buttonTitles())
            text += "|" + button;
        return text;
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : host.events)
            names.push_back(event.name);
        return names;
    }

    AutoreleasePool pool;
    ManualClock clock;
    RecordingHost host;
};

} // namespace coins_test
