// The service delegates: the news board's reports become notifications, the free-coins module's
// rewards reach the bank, the rate prompt gets the game's texts and limits.
#include "game/shell/services/DelegatesTestSupport.h"

#include "coins/AnalyticsMixpanel.h"
#include "coins/CoinsService.h"
#include "cvutils/Postman.h"
#include "cvutils/Rate.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/services/RateManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "platform/net/Services.h"
#include "platform/system/Device.h"

using namespace pello;

TEST_F(DelegatesTest, NewsBoardAvailabilityAndUnreadCount) {
    NewsFeedManager* news = NewsFeedManager::sharedNewsFeedManager();
    // Becoming available posts the unread count as well, while becoming unavailable, further down,
    // posts the availability alone.
    news->availabilityChanged(true);
    EXPECT_EQ(posted_,
              (std::vector<std::string>{"PostmanAvailabilityChanged", "PostmanUnreadMessageNrChanged"}));
    EXPECT_TRUE(news->available());
    EXPECT_EQ(news->numberUnreadMessages(), Postman::nrOfUnreadMessages());
    posted_.clear();
    news->availabilityChanged(false);
    EXPECT_EQ(posted_, std::vector<std::string>{"PostmanAvailabilityChanged"});
    EXPECT_FALSE(news->showUrgentNews()) << "unavailable: no at once";
    EXPECT_FALSE(news->shouldShowUrgentMessage());
    posted_.clear();
    // The count is taken over and posted even though the board was last reported as unavailable.
    news->nrOfUnreadMessagesChanged(3);
    news->boardDidDisappear();
    EXPECT_EQ(news->numberUnreadMessages(), 3);
    EXPECT_EQ(posted_, (std::vector<std::string>{"PostmanUnreadMessageNrChanged", "PostmanBoardDismissed"}));
}

TEST_F(DelegatesTest, EventsWithoutCoinsAreNotSentToAnalytics) {
    CoinServiceManager* host = CoinServiceManager::sharedCoinServiceManager();
    AnalyticsMixpanel* analytics = AnalyticsMixpanel::sharedAnalyticsMixpanel();
    // The analytics object is shared, so events left from earlier are cleared before counting.
    analytics->clearEvents();
    // Neither parameters without a coins entry nor null parameters make an event worth sending.
    // The temporary dictionary lives until the end of the statement, so its raw pointer is good
    // for this call only.
    host->logEvent("videoShown", Dictionary::create({{"provider", "local"}}).get());
    host->logEvent("videoShown", nullptr);
    EXPECT_TRUE(analytics->events().empty());
    host->logEvent("coinsEarned", Dictionary::create({{"coins", 40}}).get());
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name, "coinsEarned");
}

TEST_F(DelegatesTest, VideoMutesMusicAndRestoresTheSetting) {
    CoinServiceManager* host = CoinServiceManager::sharedCoinServiceManager();
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    // Both settings are tried because enableSound must bring back the earlier one: music that was
    // off before the video stays off after it.
    for (bool enabled : {true, false}) {
        sound->setMusicEnabled(enabled);
        host->disableSound();
        EXPECT_FALSE(sound->musicEnabled());
        host->enableSound();
        EXPECT_EQ(sound->musicEnabled(), enabled);
    }
    // The loop ends with music off in the shared object, so it is switched on again for whatever
    // runs next.
    sound->setMusicEnabled(true);
}

TEST_F(DelegatesTest, ModuleStateIsKeptInTheSavegame) {
    CoinServiceManager* host = CoinServiceManager::sharedCoinServiceManager();
    host->saveData(Dictionary::create({{"invited", 4}}).get());
    // Read back through the host, so the value has made the whole way from saveData to loadData.
    Ref<Dictionary> loaded = host->loadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->intForKey("invited"), 4);
    // Written at once, under the savegame key.
    EXPECT_FALSE(UserDefaults::standard()->objectForKey(Savegame::kDefaultsKey).isNil());
}

TEST_F(DelegatesTest, ScreenTypeByDeviceClass) {
    struct Case {
        const char* device;
        int type;
    } cases[] = {{"tablet-retina", 2}, {"phone-retina", 0}, {"tablet", 0}, {"phone", 1}, {"phone-tall", 0}};
    for (const Case& c : cases) {
        Device::setCurrent(*Device::profileNamed(c.device));
        EXPECT_EQ(CoinServiceManager::sharedCoinServiceManager()->getScreenType(), c.type) << c.device;
    }
}

TEST_F(DelegatesTest, FreeCoinsModuleIsSetUpWithThisHost) {
    // The module's state is static and may be left from earlier, so it is reset before its start
    // is checked.
    CoinsService::reset();
    CoinServiceManager::sharedCoinServiceManager()->initWithViewController(nullptr);
    EXPECT_FALSE(CoinsService::isSetUp()) << "no configuration: the module stays stopped";
    // The enciphered table, with the networks' identifiers left to the services file.
    writeEnciphered(bundlePath(CoinServiceManager::configurationFileName() + ".plist"),
                    Value(Dictionary::create({{"cs-video-ads-coin-reward", 100}, {"FlurryZoneID", "space"}})),
                    CipherKeys::kTableKey);
    ServicesFile services;
    // Only this key is set; VungleAppID is left out on purpose to check that a missing identifier
    // is not added as an empty entry.
    services.keys["FlurryAppID"] = "flurry-from-services";
    Services::use(services);
    // The test deciphers the table itself to look at the merging alone. This copy is not handed to
    // the module, whose start is checked separately below.
    Ref<Dictionary> table = Decrypt::dictionaryByDecryptingFile(
        bundlePath(CoinServiceManager::configurationFileName() + ".plist"), CipherKeys::kTableKey);
    ASSERT_TRUE(table);
    CoinServiceManager::addIdentifiersFromServicesFile(table.get());
    EXPECT_EQ(table->stringForKey("FlurryAppID"), "flurry-from-services");
    EXPECT_FALSE(table->contains("VungleAppID")) << "a key the file lacks stays absent";
    // Goes back to a stopped module, so the checks that follow answer for this second start, now
    // with a configuration in the bundle.
    CoinsService::reset();
    CoinServiceManager::sharedCoinServiceManager()->initWithViewController(nullptr);
    EXPECT_TRUE(CoinsService::isSetUp());
    EXPECT_TRUE(CoinsService::hasStarted());
    // Even a running module leaves this address unclaimed, and the host passes that answer on as
    // false.
    EXPECT_FALSE(CoinServiceManager::sharedCoinServiceManager()->handleOpenURL("pellodrome://coins"));
}

TEST_F(DelegatesTest, RatePromptTakesTheGameSettings) {
    // The shared manager is fetched before the static Rate settings are read; the test makes no
    // start call of its own.
    RateManager* rate = RateManager::sharedRateManager();
    EXPECT_TRUE(Rate::isStarted());
    EXPECT_EQ(Rate::settings().questionLimitPerVersion, 5u);
    EXPECT_DOUBLE_EQ(Rate::settings().minimumActiveTimePerSession, 60.0);
    EXPECT_EQ(Rate::settings().title, rate->titleText());
    // The rate module keeps the identifier as a number and the manager as text, so the number is
    // turned into text to compare them.
    EXPECT_EQ(std::to_string(Rate::appId()), RateManager::kAppStoreId);
    posted_.clear();
    // The prompt's appearance posts nothing; the single notification comes from its disappearance.
    rate->ratePopupWillAppear();
    rate->ratePopupDidDisappear();
    EXPECT_EQ(posted_, std::vector<std::string>{"RatePopupDismissed"});
}
