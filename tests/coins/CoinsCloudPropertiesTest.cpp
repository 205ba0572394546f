/*
 * Checks what the free coins module does with cloud values it finds in the host's saved
 * dictionary. A valid value wins over the configured one, an invalid one gives way to it, and the
 * next save drops the invalid ones while leaving the rest of the dictionary alone. The host stands
 * for a savegame: it hands its dictionary over on load and replaces it on save. The saved values
 * are in place before set-up and start, and an activation then brings about the save that is
 * examined.
 */
#include "coins/CoinsCloudProperties.h"

#include "coins/CoinsService.h"
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "foundation/events/NotificationCenter.h"
#include "platform/net/Services.h"
#include "platform/system/Application.h"
#include "platform/system/MainQueue.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
// A host that keeps the module's dictionary as the game's savegame would.
struct Host : FreeCoinsProtocol {
    // The reward questions are answered with the module's own figure, so this host changes no
    // amount.
    float getActualNumberOfSMSCoins(float coins) override { return coins; }
    float getActualNumberOfFBInviteCoins(float coins) override { return coins; }
    int getActualNumberOfFacebookLikeCoins(int coins) override { return coins; }
    int getActualNumberOfFacebookLoginCoins(int coins) override { return coins; }
    int getActualNumberOfVideoAdsCoins(int coins) override { return coins; }
    void handleFacebookLike() override {}
    void handleFacebookLogin() override {}
    void handleCloseWithReward() override {}
    void handleSMSCloseWithReward(int) override {}
    void handleFBInvitesWithReward(int) override {}
    void handleCloseWithoutReward() override {}
    void disableSound() override {}
    void enableSound() override {}
    // saveData() and loadData() share one field, so what the module saved last is what it would
    // load next, and the test can look at it directly.
    void saveData(Dictionary* data) override { saved = Ref<Dictionary>(data); }
    Ref<Dictionary> loadData() override { return saved; }
    void logEvent(const std::string&, Dictionary*) override {}
    int getScreenType() override { return 0; }
    CGSize getScreenSize() override { return {}; }
    Ref<Dictionary> saved;
};
} // namespace

TEST(CoinsCloudPropertiesTest, TheModuleKeepsOnlyValidSavedValuesBesideItsOtherState) {
    Host host;
    Ref<Dictionary> fbit = Dictionary::create({{"pending", Value(3)}});
    // Two of the four cloud values are good and two are bad. 40 is below the configured maximum of
    // 500 and 999999 is above it; the message holds a control character; -1 is a legal priority
    // although it is negative.
    host.saved =
        Dictionary::create({{"fbit", Value(fbit)},
                            {"cps", Value(Dictionary::create({{"video-ads-coin-reward", Value(40)},
                                                              {"sms-coin-reward", Value(999999)},
                                                              {"sms-message", Value("Hi\u0007there")},
                                                              {"flurryads-priority", Value(-1)}}))}});
    // The configured keys start with "cs-", while the saved ones and those asked of cloudValue()
    // do not: "cs-sms-coin-reward" is what "sms-coin-reward" falls back to.
    Ref<Dictionary> configuration = Dictionary::create({{"cs-video-ads-coin-reward", Value(10)},
                                                        {"cs-sms-coin-reward", Value(2)},
                                                        {"cs-sms-message", Value("Play with me")},
                                                        {"cs-maximum-coin-reward", Value(500)}});
    CoinsService::setupWithDelegate(&host, configuration.get(), nullptr, nullptr);
    CoinsService::start();
    SimpleFreeCoinsManagerImpl* module = SimpleFreeCoinsManagerImpl::sharedInstance();
    EXPECT_EQ(module->cloudValue("video-ads-coin-reward"), Value(40));
    // The oversized 999999 is thrown away and not cut down to the cap: the answer is the
    // configured 2, not 500.
    EXPECT_EQ(module->cloudValue("sms-coin-reward"), Value(2)) << "over the configured cap";
    EXPECT_EQ(module->cloudValue("sms-message"), Value("Play with me")) << "a control character";
    // The configuration has no priority for this network, so -1 can only have come from the saved
    // dictionary.
    EXPECT_EQ(module->cloudValue("flurryads-priority"), Value(-1));

    // Offline, the activation's exchange fails at once; the module's state is saved whole.
    Services::goOffline();
    NotificationCenter::defaultCenter()->post(UIApplicationDidBecomeActiveNotification);
    // Runs what the notification left on the main queue, so that the dictionary is looked at after
    // that work is done.
    MainQueue::pump();
    ASSERT_NE(host.saved, nullptr);
    EXPECT_EQ(host.saved->valueForKey("fbit"), Value(fbit)) << "the invite tracker's state is kept";
    Dictionary* cps = host.saved->dictionaryForKey("cps");
    ASSERT_NE(cps, nullptr);
    // The exact list of keys is compared: the two refused values are gone, and the configured
    // values used in their place were not written in as if the cloud had sent them.
    EXPECT_EQ(cps->keys(), (std::vector<std::string>{"video-ads-coin-reward", "flurryads-priority"}));
}
