/*
 * Checks how the ads manager chooses a video: the ready provider with the highest priority plays,
 * a negative priority blocks a provider, and the delegate hears of no reward when nothing can
 * play. Scripted providers write their name to a shared list when they are shown, and a recorder
 * keeps what the manager reports, so a test compares two lists. The manager gets the recorder and
 * the providers get the list as plain pointers, so both are declared before the manager and
 * outlive it.
 */
#include "coins/video/AdsManager.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
struct Recorder : AdDelegateProtocol {
    void handleCloseWithRewardFromAdProvider(const std::string& name) override {
        reports.push_back("reward " + name);
    }
    void handleCloseWithoutReward() override { reports.push_back("noReward"); }
    void adsAreAvailable() override {}
    Object* getRootViewController() override { return nullptr; }
    CloudProperties* getCloudPropertyService() override { return nullptr; }
    std::vector<std::string> reports;
};

struct ScriptedProvider : ADProviderProtocol {
    ScriptedProvider(std::string name, int priority, bool available, std::vector<std::string>* played)
        : name_(std::move(name)), priority_(priority), available_(available), played_(played) {}
    bool isAdAvailable() override { return available_; }
    // Only notes that it was shown and never reports an end. That is why the recorder stays empty
    // in the cases where a video plays.
    void displayAd() override { played_->push_back(name_); }
    int getPriority() const override { return priority_; }
    std::string getName() const override { return name_; }
    void start() override {}
    std::string name_;
    int priority_;
    bool available_;
    std::vector<std::string>* played_;
};

// The providers go in as Flurry, AdColony, Vungle whatever their priorities, so another order seen
// later comes from the manager's own sorting.
Ref<AdsManager> chooser(Recorder* recorder, std::vector<std::string>* played, int flurry, bool flurryReady,
                        int adColony, bool adColonyReady, int vungle, bool vungleReady) {
    return makeRef<AdsManager>(recorder,
                               std::vector<Ref<ADProviderProtocol>>{
                                   makeRef<ScriptedProvider>("Flurry", flurry, flurryReady, played),
                                   makeRef<ScriptedProvider>("AdColony", adColony, adColonyReady, played),
                                   makeRef<ScriptedProvider>("Vungle", vungle, vungleReady, played)});
}
} // namespace

TEST(AdsManagerTest, HighestReadyPriorityPlaysAndNegativePrioritiesAreNeverReached) {
    struct Case {
        bool flurryReady, adColonyReady, vungleReady;
        const char* played; // "" when nothing played
    } cases[] = {
        {true, true, true, "AdColony"},
        {true, false, true, "Flurry"},
        {false, false, true, ""}, // Vungle is blocked at -1 even with a video
    };
    // Priorities are 2 for Flurry, 5 for AdColony and -1 for Vungle. With all ready, 5 wins;
    // without AdColony, 2 is next; with Vungle alone ready nothing plays and the delegate gets one
    // noReward.
    for (const Case& c : cases) {
        Recorder recorder;
        std::vector<std::string> played;
        Ref<AdsManager> ads =
            chooser(&recorder, &played, 2, c.flurryReady, 5, c.adColonyReady, -1, c.vungleReady);
        ads->watchMovie();
        std::vector<std::string> expected;
        if (*c.played) expected.push_back(c.played);
        EXPECT_EQ(played, expected);
        EXPECT_EQ(recorder.reports,
                  *c.played ? std::vector<std::string>{} : std::vector<std::string>{"noReward"});
        // Vungle has a video in all three cases, so the word follows from its priority and not
        // from its stock.
        EXPECT_EQ(ads->getAdProviderAvailability()->stringForKey("Vungle"), "Blocked");
        EXPECT_EQ(ads->providers().front()->getName(), "AdColony") << "sorted by priority at the walk";
    }
}

TEST(AdsManagerTest, AllBlockedCannotPlayAndAsksNoClient) {
    Recorder recorder;
    std::vector<std::string> played;
    // All three have a video ready, so only the negative priorities can hold them back.
    Ref<AdsManager> ads = chooser(&recorder, &played, -1, true, -3, true, -1, true);
    EXPECT_FALSE(ads->canWatchMovie());
    ads->watchMovie();
    EXPECT_TRUE(played.empty());
    // A request that cannot be met is still answered, exactly once, so the host is not left
    // waiting for a close.
    EXPECT_EQ(recorder.reports, std::vector<std::string>{"noReward"});
    Ref<Dictionary> words = ads->getAdProviderAvailability();
    for (const char* name : {"Flurry", "AdColony", "Vungle"})
        EXPECT_EQ(words->stringForKey(name), "Blocked");
}
