/*
 * Takes the free coins module through its video, like, invite and SMS flows and compares button
 * states, alert texts, host calls and logged events. The host writes down each call in order, and
 * simulated ad networks supply videos that are ready, run out or are skipped. A test prepares the
 * host and networks, starts the module, then presses its buttons or calls its handlers. Answers
 * come by way of the main queue, so wait() has to run before a result is read. The last test sets
 * the module up with no host at all.
 */
#include "FreeCoinsTestSupport.h"
#include "coins/SocialGateway.h"
#include "orrery/director/CCDirector.h"
#include "platform/views/UIActionSheet.h"
#include "support/LogCapture.h"

#include <algorithm>

using namespace pello;
using namespace coins_test;

class FreeCoinsModuleTest : public FreeCoinsFixture {};

TEST_F(FreeCoinsModuleTest, EmptyCheckedKeyStopsTheModuleWithItsMessageAndAMissingKeyPasses) {
    struct Case {
        const char* key;
        const char* message;
    } cases[] = {
        {"AdColonyAppID", "CoinsService error: Invalid Ad colony AppID on configuration"},
        {"cs-flurryads-priority", "CoinsService error: Invalid flurry priority on configuration"},
        {"FBLikePage", "CoinsService error: Invalid facebook like page on configuration"},
        {"cs-sms-message", "CoinsService error: Invalid sms message on configuration"},
        {"cs-video-ads-coin-reward", "CoinsService error: Invalid video reward on configuration"},
    };
    for (const Case& c : cases) {
        // A fresh configuration for each case leaves a single bad key, so the message can only be
        // about that key.
        Ref<Dictionary> config = configuration();
        config->set(c.key, Value(""));
        EXPECT_EQ(SimpleFreeCoinsManagerImpl::configurationProblem(config.get()), c.message) << c.key;
        // With the key gone the same configuration passes: being present but empty is the error,
        // being absent is not.
        config->remove(c.key);
        EXPECT_EQ(SimpleFreeCoinsManagerImpl::configurationProblem(config.get()), "") << c.key;
    }
    EXPECT_EQ(SimpleFreeCoinsManagerImpl::configurationProblem(nullptr),
              "CoinsService error: No valid configuration file supplied.");
    // The "not checked" suffix may be empty.
    Ref<Dictionary> config = configuration();
    config->set("FBSchemeSuffix", Value(""));
    EXPECT_EQ(SimpleFreeCoinsManagerImpl::configurationProblem(config.get()), "");
}

TEST_F(FreeCoinsModuleTest, RefusedConfigurationLeavesTheModuleStoppedAndLogged) {
    LogCapture log;
    Ref<Dictionary> config = configuration();
    config->set("FBAppID", Value(""));
    SimpleFreeCoinsManagerImpl* module = SimpleFreeCoinsManagerImpl::sharedInstance();
    EXPECT_FALSE(module->setup(&host, config.get(), nullptr, nullptr));
    // A refused set-up counts as none at all, so start() fails too and logs that set-up was never
    // called.
    EXPECT_FALSE(module->start());
    EXPECT_TRUE(log.contains("CoinsService error: Invalid facebook appid on configuration"));
    EXPECT_TRUE(log.contains("CoinsService error: start called without setup being called first"));
}

TEST_F(FreeCoinsModuleTest, RewardTexts) {
    struct Case {
        int coins;
        const char* text;
    } cases[] = {{0, "0"},       {999, "999"},     {1000, "1.0K"},    {1500, "1.5K"},    {9999, "10.0K"},
                 {10000, "10K"}, {999999, "999K"}, {1000000, "1.0M"}, {12345678, "12M"}, {-5, "-5"}};
    // From 1000 up to 9999 one decimal is kept and rounded, so 9999 reads 10.0K. From 10000 on the
    // decimal goes and the rest is cut off, so 999999 reads 999K and not 1000K, and 12345678 reads
    // 12M. Below 1000, negatives included, the number is printed as it is.
    for (const Case& c : cases)
        EXPECT_EQ(SimpleFreeCoinsManagerImpl::convertRewardToFancyStringThisCoinValue(c.coins), c.text)
            << c.coins;
}

TEST_F(FreeCoinsModuleTest, WatchedVideoPaysAndOffersAnotherWhenOneIsReady) {
    AdNetworkSimulation::settings("adcolony").ready = true;
    AdNetworkSimulation::settings("adcolony").duration = 2;
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    wait(1); // the fill
    ASSERT_EQ(module->adViewState(), 1);
    // The press starts the video: the state goes from 1 to 2, the director is paused and the host
    // is asked for silence before anything is paid.
    module->adViewButtonHandler();
    EXPECT_EQ(module->adViewState(), 2);
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"soundOff"}));
    // rfind() from position 0 can only match at the very start, so this asks whether the alert
    // begins with that title. The text joins title, message and buttons with "|".
    EXPECT_EQ(topAlert().rfind("AdColony video|", 0), 0u) << topAlert();
    // Three steps of one second outlast the video's two.
    for (int second = 0; second < 3; ++second)
        wait(1);
    // The order counts: the sound comes back before the reward is handed over.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"soundOff", "soundOn", "reward"}));
    EXPECT_EQ(topAlert(),
              "Congratulations! You have just been awarded 1.5K coins!|Do you want to watch another "
              "video for 1.5K more coins?|Later|Watch Now!");
    // The network still has a video, so the button goes back to 1; the next test runs out of
    // videos and ends at 3.
    EXPECT_EQ(module->adViewState(), 1);
    const RecordingHost::Event& finished = host.events.back();
    EXPECT_EQ(finished.name, "CoinsService video finished");
    EXPECT_EQ(finished.params->intForKey("coins"), 1500);
    EXPECT_EQ(finished.params->stringForKey("AD Provider"), "AdColony");
}

TEST_F(FreeCoinsModuleTest, LastVideoSaysNoMoreAndNoVideoAtAllSaysSorry) {
    AdNetworkSimulation::settings("flurry").ready = true;
    AdNetworkSimulation::settings("flurry").duration = 1;
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    wait(1);
    module->adViewButtonHandler();
    // Changed while the video is running. That video still ends and pays; only the offer of
    // another one is affected.
    AdNetworkSimulation::setReady("flurry", false); // the network's stock runs out meanwhile
    for (int second = 0; second < 3; ++second)
        wait(1);
    EXPECT_EQ(topAlert(),
              "Congratulations! You have just been awarded 1.5K coins!|Unfortunately there are no more "
              "video ads available!|Ok");
    EXPECT_EQ(module->adViewState(), 3);
    // The congratulation is closed first, so that the next topAlert() reads the answer to the new
    // press.
    UIAlertView::topmostAlert()->pressButtonAtIndex(0);
    wait(0);
    // A press with no video left does not play anything: it shows the apology and logs how each
    // network stands.
    module->adViewButtonHandler();
    EXPECT_EQ(topAlert(), "Sorry!|There are currently no video ads available|Ok");
    EXPECT_EQ(module->adViewState(), 3);
    const RecordingHost::Event& availability = host.events.back();
    EXPECT_EQ(availability.name, "CoinsService video availability");
    // "Blocked" is the word for a network barred by a negative priority, "Unavailable" for one
    // that may play but has no video.
    EXPECT_EQ(availability.params->stringForKey("Vungle"), "Blocked");
    EXPECT_EQ(availability.params->stringForKey("AdColony"), "Unavailable");
}

TEST_F(FreeCoinsModuleTest, VideoLeftEarlyPaysNothing) {
    for (const char* network : {"adcolony", "flurry"}) {
        SCOPED_TRACE(network);
        // Both networks run within one test, so the simulation, the module and the list of calls
        // are cleared by hand. Otherwise AdColony would still be ready in the second round and the
        // calls of the first would be compared again.
        AdNetworkSimulation::resetForTesting();
        SimpleFreeCoinsManagerImpl::destroySharedInstanceForTesting();
        host.calls.clear();
        AdNetworkSimulation::settings(network).ready = true;
        AdNetworkSimulation::settings(network).outcome = AdNetworkSimulation::Outcome::Skip;
        SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
        wait(1);
        module->adViewButtonHandler();
        for (int second = 0; second < 3; ++second)
            wait(1);
        // The same order as for a paid video, with noReward in place of the reward.
        EXPECT_EQ(host.calls, (std::vector<std::string>{"soundOff", "soundOn", "noReward"}));
        EXPECT_EQ(module->adViewState(), 1);
        EXPECT_EQ(host.events.back().name, "CoinsService video canceled");
    }
}

TEST_F(FreeCoinsModuleTest, InviteFigureIsNotCountedAsEarnings) {
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    module->handleFBInvitesExitWithReward({"a", "b"});
    const RecordingHost::Event& done = host.events.back();
    EXPECT_EQ(done.name, "CoinsService FB invite done");
    // Whatever an event carries as "coins" is added to the earnings. An invite is only a promise,
    // so its figure goes under "coins per friend" and the sum stays 0.
    EXPECT_FALSE(done.params->contains("coins"));
    EXPECT_EQ(done.params->intForKey("coins per friend"), 200);
    EXPECT_EQ(done.params->intForKey("number of friends"), 2);
    EXPECT_EQ(module->earningsSum(), 0);
    EXPECT_EQ(topAlert(), "Congratulations!|For each friend that starts playing, you will get 200 coins!|Ok");
    // Friends found playing do pay, and count.
    module->handleFacebookInvitesFriendAcceptance({"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus"});
    // The host is told the number of friends, not of coins. Seven friends at 200 make 1400, shown
    // as 1.4K, and the alert lists five names and counts the other two.
    EXPECT_EQ(host.calls.back(), "invites 7");
    EXPECT_EQ(module->earningsSum(), 1400);
    EXPECT_EQ(topAlert(),
              "Congratulations!|You have earned 1.4K coins!\nThese friends accepted your invite: Ann, Bo, "
              "Cy, Di, Ed, and 2 more!|Ok");
}

TEST_F(FreeCoinsModuleTest, SmsRewardIsTheFloorOfTheHostsAnswerTimesTheNumberSent) {
    host.smsAnswer = 2.5f;
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    module->handleSMSExitWithReward(3);
    EXPECT_EQ(host.calls.back(), "sms 3");
    // 2.5 times 3 is 7.5, cut down to 7. Cutting down the host's answer first would give 2 times
    // 3, or 6.
    EXPECT_EQ(host.events.back().params->intForKey("coins"), 7);
    EXPECT_EQ(module->invitesState(), 1);
}

TEST_F(FreeCoinsModuleTest, WithoutTheSocialNetworkTheOffersSayNotAvailable) {
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    wait(0);
    EXPECT_EQ(module->likeState(), 2) << "log in to win the login reward";
    EXPECT_FALSE(module->smsEnabled()) << "no SMS without the SMS manager";
    module->likeButtonHandler();
    // 3 is the state while the login is under way. The refusal arrives through the queue, so 8
    // shows only after the wait.
    EXPECT_EQ(module->likeState(), 3);
    wait(0);
    EXPECT_EQ(module->likeState(), 8);
    module->sendInvitesButtonHandler();
    EXPECT_EQ(topAlert(), "Sorry!|You have to login to Facebook first!|Ok");
    EXPECT_EQ(module->invitesState(), 1);
    // Neither the failed login nor the refused invite may reach the host as a login reward.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "login"), 0);
}

TEST_F(FreeCoinsModuleTest, SavedDictionaryKeepsTheFlagsAndTheCloudValues) {
    host.saved = Dictionary::create({{"HasLikedTheObjectOnFacebook", true},
                                     {"cps", Dictionary::create({{"video-ads-coin-reward", 75}})}});
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    // The saved 75 wins over the configured reward, while the message, which was not saved, comes
    // from the configuration.
    EXPECT_EQ(module->cloudValue("video-ads-coin-reward").intValue(), 75);
    EXPECT_EQ(module->cloudValue("sms-message").stringValue(), "Run with me");
    module->checkIfAlreadyLoggedInOrLikedOrInvitesBefore();
    // The saved like flag alone brings the button to 6, without a press.
    EXPECT_EQ(module->likeState(), 6);
    // A cloud answer is kept under "cps" and the host stores the whole dictionary.
    module->getCloudPropertyService()->takeAnswer(Dictionary::create({{"adcolonyads-priority", -1}}).get());
    ASSERT_TRUE(host.saved);
    // The answer is merged into what the host keeps: the new priority stands under "cps" and the
    // like flag beside it is still there.
    EXPECT_EQ(host.saved->dictionaryForKey("cps")->intForKey("adcolonyads-priority"), -1);
    EXPECT_TRUE(host.saved->boolForKey("HasLikedTheObjectOnFacebook"));
    EXPECT_EQ(module->adsManager()->getAdProviderAvailability()->stringForKey("AdColony"), "Blocked")
        << "a cloud answer blocks at once";
}

TEST_F(FreeCoinsModuleTest, EventsAddTheirCoinsToTheEarningsShownAtExit) {
    SimpleFreeCoinsManagerImpl* module = startModule(configuration().get());
    // The module adds up "coins" as events pass through logEvent(), whichever flow they name: 40 +
    // 7 = 47, which hide() reports in its exit event.
    module->logEvent("CoinsService video finished", Dictionary::create({{"coins", 40}}).get());
    module->logEvent("CoinsService SMS successful", Dictionary::create({{"coins", 7}}).get());
    module->hide();
    EXPECT_EQ(host.events.back().name, "CoinsService Exit");
    EXPECT_EQ(host.events.back().params->intForKey("sum of earnings"), 47);
}

namespace {
// A social network that agrees to everything at once, so that every reward flow reaches its payment.
class AgreeingSocial : public SocialGateway {
  public:
    using SocialGateway::SocialGateway;
    void startSession(const std::string&, const std::string&, Array*) override {}
    bool isLoggedIn() override { return true; }
    // Answers are posted and not called on the spot, so they arrive with the next wait(), after
    // the button handler has returned.
    void tryLoginWithoutUX(Success success, Failure) override { MainQueue::post(success); }
    void login(Success success, Failure) override { MainQueue::post(success); }
    void checkIfUserLikedObject(const std::string&, std::function<void(bool)> success, Failure) override {
        // Says the page is not liked yet, so that the like is still there to be rewarded.
        MainQueue::post([success] { success(false); });
    }
    void likePage(const std::string&, const std::string&, Success success, Failure) override {
        MainQueue::post(success);
    }
    bool canDeviceSendSMS() override { return true; }
    // Only counts. The test uses the number to show that no SMS sheet was opened.
    void showSMSInvites(const SMSInvitesRequest&) override { ++smsSheets; }
    int smsSheets = 0;
};
} // namespace

// The module accepts a set-up without a host, which alone pays rewards: each of its reward flows
// then says so in the log and pays, records and congratulates nothing.
TEST_F(FreeCoinsModuleTest, WithoutAHostEveryRewardIsLoggedAndSkipped) {
    AgreeingSocial* social = nullptr;
    SocialGateway::setFactory([&social](SocialFlowsHost* owner) {
        auto made = makeRef<AgreeingSocial>(owner);
        // A plain pointer for the test to look through; the returned reference is what passes
        // ownership on.
        social = made.get();
        return Ref<SocialGateway>(made);
    });
    SimpleFreeCoinsManagerImpl* module = SimpleFreeCoinsManagerImpl::sharedInstance();
    ASSERT_TRUE(module->setup(nullptr, configuration().get(), Array::create().get(), nullptr));
    ASSERT_TRUE(module->start());
    wait(0);
    // Shows that the factory ran, which the read of smsSheets at the end depends on.
    ASSERT_NE(social, nullptr);
    ASSERT_TRUE(module->smsEnabled());
    struct Case {
        const char* reward;
        std::function<void()> act;
    };
    // The cases share one module and run in this order, so the state left by one is where the next
    // begins. Some press buttons and others call the handler that a finished flow would call.
    const Case cases[] = {
        {"Facebook login", [&] { module->likeButtonHandler(); }},
        {"Facebook like",
         [&] {
             // Logged in before: the like is what remains to pay.
             module->savedDictionary()->set("HasLoggedOnFacebook", Value(true));
             // Looks again with the flag now set. The gateway's "not liked" is posted, so the wait
             // below has to deliver it before the button is pressed.
             module->checkIfAlreadyLoggedInOrLikedOrInvitesBefore();
             wait(0);
             module->likeButtonHandler();
         }},
        {"video", [&] { module->handleCloseWithRewardFromAdProvider("AdColony"); }},
        {"SMS invite",
         [&] {
             module->sendInvitesButtonHandler();
             auto* sheet =
                 dynamic_cast<UIActionSheet*>(ModalButtonsView::topmost(ModalButtonsView::Style::Sheet));
             // Inside a lambda this leaves only the lambda, not the test; the missing log line
             // then fails the case as well.
             ASSERT_NE(sheet, nullptr);
             sheet->pressButtonAtIndex(1);
         }},
        {"SMS invite", [&] { module->handleSMSExitWithReward(3); }},
        {"Facebook invite", [&] { module->handleFBInvitesExitWithReward({"601"}); }},
        {"accepted invite", [&] { module->handleFacebookInvitesFriendAcceptance({"Ann"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // A new capture for each case, so that a line logged earlier cannot satisfy a later one.
        // Two cases expect the very same SMS text.
        LogCapture log;
        c.act();
        // Lets the posted answers arrive, since the login and like flows reach their payment only
        // then.
        wait(0);
        EXPECT_TRUE(log.contains(std::string("no host to pay the ") + c.reward + " reward")) << log.text();
        // Another alert may be on top; only a congratulation is ruled out.
        EXPECT_EQ(topAlert().find("Congratulations"), std::string::npos) << topAlert();
    }
    // The SMS flow stopped before its sheet, so no message could be sent for a reward that nobody
    // would pay.
    EXPECT_EQ(social->smsSheets, 0);
    EXPECT_EQ(module->earningsSum(), 0);
    EXPECT_FALSE(module->savedDictionary()->contains("HasLikedTheObjectOnFacebook"));
    // The like is still open: a recorded like would show 6, as in the test of the saved
    // dictionary.
    EXPECT_EQ(module->likeState(), 5);
    EXPECT_EQ(module->adViewState(), 1);
    EXPECT_EQ(module->invitesState(), 1);
}
