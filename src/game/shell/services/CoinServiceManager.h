#pragma once
// The free-coins module's host on the game's behalf: it answers the reward values, pays rewards
// into the bank, keeps the module's state in the savegame and mutes the music around videos.
#include "coins/FreeCoinsProtocol.h"
#include "foundation/objects/Singleton.h"

#include <string>

class CCNode;

namespace pello {

class CoinServiceManager : public GameSingleton<CoinServiceManager>, public FreeCoinsProtocol {
  public:
    // Posted when the free-coins screen closes (a purchase may be waiting for its coins).
    static constexpr const char* kScreenHidden = "freeCoinsHidden";

    static CoinServiceManager* sharedCoinServiceManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // The bundle's free-coins configuration: "<bundle id>_coins_service_configuration.plist".
    static std::string configurationFileName();

    // Reads the configuration, hands the module this host and the view controller, and starts it.
    void initWithViewController(Object* viewController) { initCoinServiceWithController(viewController); }
    void initCoinServiceWithController(Object* viewController);
    // The ad networks' and the social network's identifiers from the services file replace the
    // table's.
    static void addIdentifiersFromServicesFile(Dictionary* configuration);
    // Repairs the configuration's values in place before the module reads them, one logged line
    // per value: a reward that is no whole number of coins within range pays nothing, a priority
    // that is no whole number blocks its network, a switch that is neither 0 nor 1 is off, and a
    // text that is no text is dropped.
    static void repairConfiguration(Dictionary* configuration);
    void start();
    void show(CCNode* parent);
    bool handleOpenURL(const std::string& url);

    float getActualNumberOfSMSCoins(float coins) override { return smsCoinsRatio_ = coins; }
    float getActualNumberOfFBInviteCoins(float coins) override { return facebookInviteCoins_ = coins; }
    int getActualNumberOfFacebookLikeCoins(int coins) override { return facebookCoins_ = coins; }
    int getActualNumberOfFacebookLoginCoins(int coins) override { return facebookLoginCoins_ = coins; }
    int getActualNumberOfVideoAdsCoins(int coins) override { return videosCoins_ = coins; }
    int getScreenType() override;
    CGSize getScreenSize() override;

    void handleFacebookLike() override { credit(facebookCoins_); }
    void handleFacebookLogin() override { credit(facebookLoginCoins_); }
    void handleCloseWithReward() override { credit(videosCoins_); }
    void handleSMSCloseWithReward(int smsSent) override { credit(int(float(smsSent) * smsCoinsRatio_)); }
    void handleFBInvitesWithReward(int friendsAccepted) override {
        credit(int(float(friendsAccepted) * facebookInviteCoins_));
    }
    void handleCloseWithoutReward() override {}
    void handlePopupHide() override;

    void disableSound() override;
    void enableSound() override;
    void saveData(Dictionary* data) override;
    Ref<Dictionary> loadData() override;
    void logEvent(const std::string& name, Dictionary* params) override;

  private:
    // Pays the coins into the bank and tells the coin displays.
    void credit(int coins);

    int facebookLoginCoins_ = 0;
    float facebookInviteCoins_ = 0;
    int facebookCoins_ = 0;
    int videosCoins_ = 0;
    float smsCoinsRatio_ = 0;
    // The music setting remembered while a video plays.
    bool rememberedMusicEnabled_ = false;
};

} // namespace pello
