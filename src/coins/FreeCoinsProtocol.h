#pragma once
// The free-coins module's host: it answers the reward values, pays the rewards, keeps the
// module's state and mutes the game around videos.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello {

class FreeCoinsProtocol {
  public:
    virtual ~FreeCoinsProtocol() = default;
    virtual float getActualNumberOfSMSCoins(float coins) = 0;
    virtual float getActualNumberOfFBInviteCoins(float coins) = 0;
    virtual int getActualNumberOfFacebookLikeCoins(int coins) = 0;
    virtual int getActualNumberOfFacebookLoginCoins(int coins) = 0;
    virtual int getActualNumberOfVideoAdsCoins(int coins) = 0;
    virtual void handleFacebookLike() = 0;
    virtual void handleFacebookLogin() = 0;
    virtual void handleCloseWithReward() = 0;
    virtual void handleSMSCloseWithReward(int smsSent) = 0;
    virtual void handleFBInvitesWithReward(int friendsAccepted) = 0;
    virtual void handleCloseWithoutReward() = 0;
    virtual void disableSound() = 0;
    virtual void enableSound() = 0;
    virtual void saveData(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadData() = 0;
    virtual void logEvent(const std::string& name, Dictionary* params) = 0;
    virtual int getScreenType() = 0;
    virtual CGSize getScreenSize() = 0;
    // Optional: told when the free-coins screen closes.
    virtual void handlePopupHide() {}
};

} // namespace pello
