#pragma once
// The free-coins module: it decides when a reward is due, asks its host (FreeCoinsProtocol) to
// pay it, shows the panel with the three offers (video, social-network like or login, invites),
// logs its events and keeps its saved dictionary. Main thread only; one instance for the process.
#include "coins/CloudProperties.h"
#include "coins/FreeCoinsProtocol.h"
#include "coins/SocialGateway.h"
#include "coins/video/AdsManager.h"
#include "foundation/objects/Singleton.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCNode.h"
#include "platform/views/UIActionSheet.h"
#include "platform/views/UIAlertView.h"

#include <string>
#include <vector>

namespace pello {

class SimpleFreeCoinsManagerImpl : public GameSingleton<SimpleFreeCoinsManagerImpl>,
                                   public AdDelegateProtocol,
                                   public SocialFlowsHost,
                                   public CloudPropertiesPersistence,
                                   public UIAlertViewDelegate,
                                   public UIActionSheetDelegate {
  public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kScreenZ = 20001;
    static constexpr const char* kDefaultsKey = "DEFAULT_COINSERVICE_SAVE";

    SimpleFreeCoinsManagerImpl();
    ~SimpleFreeCoinsManagerImpl() override;

    // Setup and start; a refused configuration is logged with its "CoinsService error: ..."
    // message and leaves the module stopped.
    bool setup(FreeCoinsProtocol* delegate, Dictionary* configuration, Array* permissions,
               Object* viewController);
    bool start();
    // The message of the first refused key, or "" for a usable configuration.
    static std::string configurationProblem(Dictionary* configuration);

    // The screen.
    void show(CCNode* parentLayer);
    void showDirectlyToFacebookInvites(CCNode* parentLayer);
    void showDirectlyToFacebookLike(CCNode* parentLayer);
    void hide();
    void updateCoinsUI();
    bool handleOpenURL(const std::string& url);
    void setFacebookAdditionalPermissions(Array* permissions) {
        facebookAdditionalPermissions_ = permissions;
    }

    // The offers' taps.
    void likeButtonHandler();
    void adViewButtonHandler();
    void sendInvitesButtonHandler();

    // Events: "coins" counts into the earnings, then the host logs them.
    void logEvent(const std::string& name, Dictionary* params);
    void checkIfAlreadyLoggedInOrLikedOrInvitesBefore();
    void handleFacebookInvitesFriendAcceptance(const std::vector<std::string>& names);

    // AdDelegateProtocol
    void handleCloseWithRewardFromAdProvider(const std::string& providerName) override;
    void handleCloseWithoutReward() override;
    void adsAreAvailable() override;
    Object* getRootViewController() override { return viewController_; }
    CloudProperties* getCloudPropertyService() override { return cloudPropertyService_.get(); }

    // SocialFlowsHost
    void handleSMSExitWithReward(int numberSent) override;
    void handleSMSExitWithoutReward() override;
    void handleFBInvitesExitWithReward(const std::vector<std::string>& invitedIds) override;
    void handleFBInvitesExitWithoutReward() override;
    void saveDataForTheSMSManager(Dictionary* data) override { storePart("smsmanager", data); }
    Ref<Dictionary> loadDataForTheSMSManager() override { return readPart("smsmanager", true); }
    void saveDataForTheFBInvitesManager(Dictionary* data) override { storePart("fbinvitesmanager", data); }
    Ref<Dictionary> loadDataForTheFBInvitesManager() override { return readPart("fbinvitesmanager", true); }
    void saveDataForThisTracker(Dictionary* data) override { storePart("fbit", data); }
    Ref<Dictionary> loadDataForThisTracker() override { return readPart("fbit", false); }
    void expiredInvitesForThisTracker(const std::vector<std::string>& expiredIds) override;

    // CloudPropertiesPersistence
    Ref<Dictionary> loadDataForThisService(CloudProperties*) override { return readPart("cps", false); }
    void saveDataForThisService(Dictionary* data, CloudProperties*) override { storePart("cps", data); }

    // Alerts and the invite sheet.
    void alertViewClickedButtonAtIndex(UIAlertView* alertView, int buttonIndex) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet* actionSheet, int buttonIndex) override;
    void actionSheetCancel(UIActionSheet* actionSheet) override;

    // The reward text: 999 "999", 1500 "1.5K", 10000 "10K", 1000000 "1.0M", 12345678 "12M".
    static std::string convertRewardToFancyStringThisCoinValue(int coins);

    // What tests and the screen read.
    int likeState() const { return likeState_; }
    int adViewState() const { return adViewState_; }
    int invitesState() const { return invitesState_; }
    bool isBeingShown() const { return isBeingShown_; }
    bool hasBeenSetup() const { return hasBeenSetup_; }
    bool hasStarted() const { return hasStarted_; }
    bool smsEnabled() const { return smsEnabled_; }
    int earningsSum() const { return earningsSum_; }
    AdsManager* adsManager() const { return adsManager_.get(); }
    CCNode* parentNode() const { return parentNode_.get(); }
    CCMenu* offersMenu() const { return menu_.get(); }
    CCMenu* closeMenu() const { return closeMenu_.get(); }
    // The offers' two-line titles as shown: video, like, invite.
    std::vector<std::string> offerTitles() const;
    // The same titles' nodes, in that order, and the frame's parts (nothing while closed).
    std::vector<CCNode*> offerTitleNodes() const {
        return {adViewTittle_.get(), likeTittle_.get(), invitesTittle_.get()};
    }
    CCNode* screenBackground() const { return background_; }
    CCNode* mainTitle() const { return mainTitle_; }
    // Puts the offers in the given states and refreshes, as the flows would (layout tests).
    void setOfferStatesForTesting(int like, int video, int invite) {
        likeState_ = like;
        adViewState_ = video;
        invitesState_ = invite;
        updateCoinsUI();
    }
    // The share of the background's width, at each side, taken by its frame.
    static constexpr float kPanelInset = 0.04f;
    // The least room, as a share of the background's width, between a title and its button.
    static constexpr float kTitleGap = 0.015f;
    int getTouchPriorityForCoinsServiceUI() const { return kTouchPriority; }
    int getScreenType() const;
    std::string getResourceBundleFormatPath() const;
    CGSize getScreenSize() const;
    Dictionary* savedDictionary() const { return saveData_.get(); }
    // The value of one of the module's cloud properties (nil before start).
    Value cloudValue(const std::string& name) const;

  private:
    friend class FreeCoinsScreenBuilder;
    void load();
    void save();
    void storePart(const std::string& key, Dictionary* data);
    Ref<Dictionary> readPart(const std::string& key, bool emptyWhenAbsent);
    void setFlag(const std::string& key);
    void cloudPropertyServiceUpdate();
    void openFacebookInvites();
    void openSendSMS();
    void facebookLoginSuccessHandler();
    void facebookLoginFailureHandler();
    void facebookLikedCheckSuccessHandler(bool liked);
    void facebookLikeSuccessHandler();
    void facebookLikeFailureHandler(bool withError);
    void likeSuccess();
    int integerProperty(const std::string& name) const;
    bool hasHostFor(const char* reward) const;
    void showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                   const std::vector<std::string>& others = {});
    void pauseDirector();
    void disableSound();
    void enableSound();

    // The screen (FreeCoinsScreen.cpp).
    void initialCoinsUISetup();
    void rebuildOffers();
    void removeScreen();
    void blockCoinsServiceInteraction();
    void unblockCoinsServiceInteraction();

    Ref<AdsManager> adsManager_;
    Ref<SocialGateway> social_;
    Ref<Array> facebookAdditionalPermissions_;
    Ref<CloudProperties> cloudPropertyService_;
    std::string facebookLikePage_;
    std::string facebookLikeObject_;
    bool alreadyLiked_ = false;
    bool alreadyLoggedIn_ = false;
    bool hasBeenSetup_ = false;
    bool hasStarted_ = false;
    bool isBeingShown_ = false;
    FreeCoinsProtocol* delegate_ = nullptr; // not held: the host lives for the process
    Object* viewController_ = nullptr;      // not held
    bool isAlertFromVideos_ = false;
    bool isPortrait_ = false;
    bool isIpad3_ = false;
    CGSize backgroundContentSize_;
    bool menuIsLoaded_ = false;
    bool initialMenuSetupDone_ = false;
    bool rebuildQueued_ = false;
    Ref<CCNode> parentNode_;
    CCNode* parentLayer_ = nullptr; // not held: the host's screen
    Ref<CCLayer> touchAbsorvingLayer_;
    Ref<CCNode> likeTittle_, adViewTittle_, invitesTittle_;
    CCNode* background_ = nullptr; // children of parentNode_
    CCNode* mainTitle_ = nullptr;
    std::vector<std::string> titleTexts_;
    Ref<CCMenu> menu_;
    Ref<CCMenu> closeMenu_;
    int likeState_ = 0;
    int adViewState_ = 0;
    int invitesState_ = 0;
    bool smsEnabled_ = false;
    bool likeIsDoneOnFBPage_ = false;
    bool likeButtonTapped_ = false;
    Ref<Dictionary> saveData_;
    Ref<Dictionary> configuration_;
    int earningsSum_ = 0;
    bool isInUILessMode_ = false;
    bool disabledSound_ = false;
};

} // namespace pello
