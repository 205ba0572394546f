/*
 * Runs the free-coins offers: Facebook login and like, rewarded videos, and invites by Facebook or
 * SMS. setup checks the configuration and builds the ads manager; start then opens the social
 * session and the cloud properties and listens for app activation. Button handlers begin an offer
 * and callbacks finish it, while likeState_, adViewState_ and invitesState_ record the stage for
 * the screen. Reward amounts come from cloud properties, pass through the delegate, and are then
 * logged and shown. The flags that keep login and like from being paid twice live in saveData_,
 * stored with the delegate or in the user defaults.
 */
#include "coins/SimpleFreeCoinsManagerImpl.h"

#include "coins/CoinsCloudProperties.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/storage/UserDefaults.h"
#include "orrery/director/CCDirector.h"
#include "platform/system/Application.h"
#include "platform/system/MainQueue.h"

#include <cmath>

namespace pello {

namespace {
struct CheckedKey {
    const char* key;
    const char* message;
};
// These keys may be absent but not empty. configurationProblem takes them in this order and the
// first empty one supplies the message: with both FBAppID and FlurryAppID empty, the Facebook
// message is the one logged.
const CheckedKey kCheckedKeys[] = {
    {"AdColonyAppID", "CoinsService error: Invalid Ad colony AppID on configuration"},
    {"AdColonyZoneID", "CoinsService error: Invalid Ad colony Zone on configuration"},
    {"cs-adcolonyads-priority", "CoinsService error: Invalid Ad colony priority on configuration"},
    {"FBAppID", "CoinsService error: Invalid facebook appid on configuration"},
    {"FBLikeObject", "CoinsService error: Invalid facebook like object on configuration"},
    {"FBLikePage", "CoinsService error: Invalid facebook like page on configuration"},
    {"FlurryAppID", "CoinsService error: Invalid flurry appid on configuration"},
    {"FlurryZoneID", "CoinsService error: Invalid flurry zoneid on configuration"},
    {"cs-flurryads-priority", "CoinsService error: Invalid flurry priority on configuration"},
    {"VungleAppID", "CoinsService error: Invalid vungle appid on configuration"},
    {"cs-vungleads-priority", "CoinsService error: Invalid vungle priority on configuration"},
    {"cs-facebook-like-coin-reward", "CoinsService error: Invalid facebook like reward on configuration"},
    {"cs-facebook-login-coin-reward", "CoinsService error: Invalid facebook login reward on configuration"},
    {"cs-fbinvites-coin-reward", "CoinsService error: Invalid facebook invites reward on configuration"},
    {"cs-sms-coin-reward", "CoinsService error: Invalid sms reward on configuration"},
    {"cs-sms-enabled", "CoinsService error: Invalid sms enabled on configuration"},
    {"cs-sms-message", "CoinsService error: Invalid sms message on configuration"},
    {"cs-video-ads-coin-reward", "CoinsService error: Invalid video reward on configuration"},
};

// Copies nested values too, so saveData_ and the dictionaries held by the host or a caller can
// change independently. Null stays null.
Ref<Dictionary> deepCopy(Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    Value copied = Value(dictionary).deepCopy();
    return Ref<Dictionary>(copied.dictionary());
}

// Replaces only the first %@, so a format with several is filled by nested calls, the innermost
// taking the leftmost mark. A format without one comes back unchanged.
std::string fillOne(const std::string& format, const std::string& value) {
    std::string::size_type at = format.find("%@");
    return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 2);
}
} // namespace

SimpleFreeCoinsManagerImpl::SimpleFreeCoinsManagerImpl() = default;

// What was registered under `this` has to go with it: the activation observer and the cloud
// observer capture the pointer, and the delayed start of another video is filed under it.
SimpleFreeCoinsManagerImpl::~SimpleFreeCoinsManagerImpl() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    RunLoop::main()->cancelPerforms(this);
    // The providers leave the service before it goes.
    adsManager_ = nullptr;
    if (cloudPropertyService_) cloudPropertyService_->removeUpdateObservers(this);
}

std::string SimpleFreeCoinsManagerImpl::configurationProblem(Dictionary* configuration) {
    if (!configuration) return "CoinsService error: No valid configuration file supplied.";
    for (const CheckedKey& checked : kCheckedKeys) {
        if (!configuration->contains(checked.key)) continue;
        if (configuration->valueForKey(checked.key).stringValue() == "") return checked.message;
    }
    return "";
}

bool SimpleFreeCoinsManagerImpl::setup(FreeCoinsProtocol* delegate, Dictionary* configuration,
                                       Array* permissions, Object* viewController) {
    // A refused table stops the module, never the game.
    if (std::string problem = configurationProblem(configuration); !problem.empty()) {
        logLine(LogLevel::Error, "%s", problem.c_str());
        return false;
    }
    // Nothing is assigned before the check above, so a refused table leaves the members of an
    // earlier setup untouched.
    configuration_ = configuration;
    hasBeenSetup_ = true;
    viewController_ = viewController;
    delegate_ = delegate;
    facebookLikePage_ = configuration->stringForKey("FBLikePage");
    facebookLikeObject_ = configuration->valueForKey("FBLikeObject").stringValue();
    facebookAdditionalPermissions_ = permissions;
    AdNetworkIdentifiers ids;
    ids.flurryAppId = configuration->valueForKey("FlurryAppID").stringValue();
    ids.flurryAdSpace = configuration->valueForKey("FlurryZoneID").stringValue();
    // An absent priority key passes configurationProblem, so -1 is given as the fallback here and
    // for the other two networks.
    ids.flurryPriority = configuration->valueForKey("cs-flurryads-priority").intValue(-1);
    ids.adColonyAppId = configuration->valueForKey("AdColonyAppID").stringValue();
    ids.adColonyZone = configuration->valueForKey("AdColonyZoneID").stringValue();
    ids.adColonyPriority = configuration->valueForKey("cs-adcolonyads-priority").intValue(-1);
    ids.vungleAppId = configuration->valueForKey("VungleAppID").stringValue();
    ids.vunglePriority = configuration->valueForKey("cs-vungleads-priority").intValue(-1);
    adsManager_ = makeRef<AdsManager>(this, ids);
    adViewState_ = 1;
    isIpad3_ = getScreenType() == 2;
    return true;
}

bool SimpleFreeCoinsManagerImpl::start() {
    if (!hasBeenSetup_) {
        logLine(LogLevel::Error, "CoinsService error: start called without setup being called first");
        return false;
    }
    // A second start succeeds without doing anything, so the session, the observers and the ads
    // manager are not started twice.
    if (hasStarted_) return true;
    // Set before the gateway is used: the login callbacks run the status check, which returns at
    // once while this is false, and load refuses to read the saved data until then.
    hasStarted_ = true;
    social_ = SocialGateway::make(this);
    social_->startSession(configuration_->valueForKey("FBAppID").stringValue(),
                          configuration_->stringForKey("FBSchemeSuffix"),
                          facebookAdditionalPermissions_.get());
    // Both outcomes lead to the same status check, because the saved flags and accepted invites
    // matter even when the silent login fails. The callbacks look up sharedInstance when they run
    // instead of holding `this`.
    social_->tryLoginWithoutUX(
        [] { sharedInstance()->checkIfAlreadyLoggedInOrLikedOrInvitesBefore(); },
        [](const std::string&) { sharedInstance()->checkIfAlreadyLoggedInOrLikedOrInvitesBefore(); });
    cloudPropertyService_ = CloudProperties::make(this);
    for (const CoinsCloudProperties::Registration& each : CoinsCloudProperties::moduleProperties())
        cloudPropertyService_->registerProperty(
            each.property, configuration_->valueForKey(each.configurationKey), 0,
            CoinsCloudProperties::ruleFor(each.property, configuration_.get()));
    cloudPropertyService_->addUpdateObserver(this, [this] { cloudPropertyServiceUpdate(); });
    NotificationCenter::defaultCenter()->addObserver(
        this, UIApplicationDidBecomeActiveNotification,
        [this](const Notification&) { checkIfAlreadyLoggedInOrLikedOrInvitesBefore(); });
    adsManager_->start();
    // The observer above runs only on an answer, so the first setting is worked out here from the
    // saved value or the configuration default.
    smsEnabled_ = social_->canDeviceSendSMS() && integerProperty("sms-enabled") > 0;
    invitesState_ = 1;
    return true;
}

Value SimpleFreeCoinsManagerImpl::cloudValue(const std::string& name) const {
    // Until start has made the service the value is nil, and integerProperty passes 0 as its
    // fallback.
    return cloudPropertyService_ ? cloudPropertyService_->valueForProperty(name) : Value();
}

int SimpleFreeCoinsManagerImpl::integerProperty(const std::string& name) const {
    return cloudValue(name).intValue(0);
}

void SimpleFreeCoinsManagerImpl::cloudPropertyServiceUpdate() {
    // smsEnabled_ is a cached result and has to be worked out again after an answer. The reward
    // properties need nothing here, as they are read at the moment a reward is handled.
    smsEnabled_ = social_ && social_->canDeviceSendSMS() && integerProperty("sms-enabled") > 0;
    updateCoinsUI();
}

bool SimpleFreeCoinsManagerImpl::handleOpenURL(const std::string& url) {
    return social_ ? social_->handleOpenURL(url) : false;
}

// Events.

void SimpleFreeCoinsManagerImpl::logEvent(const std::string& name, Dictionary* params) {
    // An event that carries "coins" adds to the earnings, with or without a delegate, so that key
    // is kept for amounts paid to the player. Other figures need another key.
    if (params && params->contains("coins")) earningsSum_ += params->intForKey("coins");
    if (delegate_)
        delegate_->logEvent(name, params);
    else
        logLine(LogLevel::Info, "CoinsService Event <%s> params: %s", name.c_str(),
                params ? params->description().c_str() : "(null)");
}

// The host pays every reward; a module set up without one logs the reward and skips it.
bool SimpleFreeCoinsManagerImpl::hasHostFor(const char* reward) const {
    if (delegate_) return true;
    logLine(LogLevel::Warning, "CoinsService: no host to pay the %s reward; skipped", reward);
    return false;
}

// Status and the like offer.

void SimpleFreeCoinsManagerImpl::checkIfAlreadyLoggedInOrLikedOrInvitesBefore() {
    // Works out the like offer from the saved flags, in order of precedence: a recorded like gives
    // 6, no recorded login 2, a recorded login without a live session 1, a tapped like button 4,
    // and otherwise the gateway is asked. The silent login, app activation and a handled login all
    // come through here, and each pass also asks for newly accepted invites, which
    // handleFacebookInvitesFriendAcceptance rewards.
    if (!hasStarted_) return;
    load();
    social_->checkAcceptedInvites([](const std::vector<std::string>& names) {
        sharedInstance()->handleFacebookInvitesFriendAcceptance(names);
    });
    alreadyLoggedIn_ = saveData_->contains("HasLoggedOnFacebook");
    alreadyLiked_ = saveData_->contains("HasLikedTheObjectOnFacebook");
    if (alreadyLiked_) {
        likeState_ = 6;
    } else if (!alreadyLoggedIn_) {
        likeState_ = 2;
    } else if (!social_->isLoggedIn()) {
        likeState_ = 1;
    } else if (likeButtonTapped_) {
        likeState_ = 4;
    } else {
        // The player may tap the like button while this question is open.
        // facebookLikedCheckSuccessHandler then finds likeButtonTapped_ set, and a positive answer
        // completes the like at once.
        social_->checkIfUserLikedObject(
            facebookLikeObject_,
            [](bool liked) { sharedInstance()->facebookLikedCheckSuccessHandler(liked); },
            [](const std::string&) {
                sharedInstance()->likeState_ = 8;
                sharedInstance()->updateCoinsUI();
            });
        likeState_ = 5;
    }
    updateCoinsUI();
}

// One button serves both login and like. Without a live session it logs in; with a session but no
// recorded login it goes straight to the login reward; with both it moves on to the like.
void SimpleFreeCoinsManagerImpl::likeButtonHandler() {
    if (!hasStarted_) return;
    if (!social_->isLoggedIn()) {
        likeState_ = 3;
        social_->login([] { sharedInstance()->facebookLoginSuccessHandler(); },
                       [](const std::string&) { sharedInstance()->facebookLoginFailureHandler(); });
    } else if (alreadyLoggedIn_) {
        likeButtonTapped_ = true;
        // An earlier check already found the like, so it is rewarded without opening the page.
        if (likeIsDoneOnFBPage_) {
            likeSuccess();
        } else {
            social_->likePage(
                social_->pageAddressForObject(facebookLikeObject_), facebookLikeObject_,
                [] { sharedInstance()->facebookLikeSuccessHandler(); },
                [](const std::string& error) {
                    sharedInstance()->facebookLikeFailureHandler(!error.empty());
                });
            likeState_ = 7;
        }
    } else {
        likeState_ = 3;
        MainQueue::post([] { sharedInstance()->facebookLoginSuccessHandler(); });
    }
    updateCoinsUI();
}

// Rewards the login once for a given set of saved data. alreadyLoggedIn_ is only as fresh as the
// last status check, so the saved flag is read again before paying; if it is there, an event
// without coins is logged instead. With no host the flag is not set, so the reward stays open.
void SimpleFreeCoinsManagerImpl::facebookLoginSuccessHandler() {
    if (alreadyLoggedIn_) return;
    load();
    if (saveData_->contains("HasLoggedOnFacebook")) {
        logEvent("CoinsService FB login without reward", nullptr);
    } else if (hasHostFor("Facebook login")) {
        delegate_->handleFacebookLogin();
        // The login amount comes from the property named for the like, whose default is
        // "cs-facebook-login-coin-reward". This crossing undoes the one in moduleProperties, and
        // likeSuccess does the reverse; changing one side alone would swap the two default
        // amounts.
        int coins =
            delegate_->getActualNumberOfFacebookLoginCoins(integerProperty("facebook-like-coin-reward"));
        logEvent("CoinsService FB login rewarded", Dictionary::create({{"coins", Value(coins)}}).get());
        setFlag("HasLoggedOnFacebook");
        showAlert("Congratulations!",
                  fillOne("You have just been awarded %@ coins for logging into Facebook!",
                          convertRewardToFancyStringThisCoinValue(coins)),
                  "Ok");
    }
    checkIfAlreadyLoggedInOrLikedOrInvitesBefore();
}

void SimpleFreeCoinsManagerImpl::facebookLoginFailureHandler() {
    likeState_ = 8;
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::facebookLikedCheckSuccessHandler(bool liked) {
    // Kept even when no tap is waiting, so that a later tap can go straight to likeSuccess.
    likeIsDoneOnFBPage_ = liked;
    if (liked && likeButtonTapped_)
        likeSuccess();
    else
        likeState_ = 5;
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::facebookLikeSuccessHandler() {
    likeSuccess();
    updateCoinsUI();
}

// Reached from a tap, from the status check and from the like page, so one like may be confirmed
// twice. alreadyLiked_ lets only the first confirmation pay; it is set below as well as the saved
// flag, because setFlag changes only the saved data.
void SimpleFreeCoinsManagerImpl::likeSuccess() {
    if (alreadyLiked_) return;
    likeButtonTapped_ = false;
    // Without a host the offer returns to 5 and no flag is saved, so the like can still be
    // rewarded later.
    if (!hasHostFor("Facebook like")) {
        likeState_ = 5;
        return;
    }
    likeState_ = 6;
    delegate_->handleFacebookLike();
    int coins = delegate_->getActualNumberOfFacebookLikeCoins(integerProperty("facebook-login-coin-reward"));
    logEvent("CoinsService FB like confirmed", Dictionary::create({{"coins", Value(coins)}}).get());
    setFlag("HasLikedTheObjectOnFacebook");
    alreadyLiked_ = true;
    showAlert("Congratulations!",
              fillOne("You have just been awarded %@ coins for liking us!",
                      convertRewardToFancyStringThisCoinValue(coins)),
              "Ok");
}

void SimpleFreeCoinsManagerImpl::facebookLikeFailureHandler(bool withError) {
    // A failure that arrives after the like was confirmed must not take back state 6. Otherwise an
    // error text gives 8 and an empty one 5, and the tap is forgotten in both cases.
    if (!alreadyLiked_) {
        likeState_ = withError ? 8 : 5;
        logEvent("CoinsService FB like not confirmed", nullptr);
        likeButtonTapped_ = false;
    }
    updateCoinsUI();
}

// The video offer.

void SimpleFreeCoinsManagerImpl::adViewButtonHandler() {
    if (!hasStarted_) return;
    logEvent("CoinsService video availability", adsManager_->getAdProviderAvailability().get());
    if (adsManager_->canWatchMovie()) {
        // The director and the sound are stopped before the video begins. The sound comes back in
        // the two close handlers, so the end of a video has to reach one of them.
        adViewState_ = 2;
        pauseDirector();
        disableSound();
        adsManager_->watchMovie();
    } else {
        showAlert("Sorry!", "There are currently no video ads available", "Ok");
        adViewState_ = 3;
        updateCoinsUI();
    }
}

void SimpleFreeCoinsManagerImpl::handleCloseWithRewardFromAdProvider(const std::string& providerName) {
    // Done before the host check, so the mute ends even when no reward can be paid.
    enableSound();
    if (!hasHostFor("video")) {
        adViewState_ = 1;
        updateCoinsUI();
        return;
    }
    delegate_->handleCloseWithReward();
    // Marks the next alert answer as belonging to a video. alertViewClickedButtonAtIndex reads and
    // clears the mark, so it has to be set before the alert is shown.
    isAlertFromVideos_ = true;
    int coins = delegate_->getActualNumberOfVideoAdsCoins(integerProperty("video-ads-coin-reward"));
    logEvent("CoinsService video finished",
             Dictionary::create({{"coins", Value(coins)}, {"AD Provider", Value(providerName)}}).get());
    std::string figure = convertRewardToFancyStringThisCoinValue(coins);
    std::string title = fillOne("Congratulations! You have just been awarded %@ coins!", figure);
    // Availability is asked again after the video, and the answer decides both the alert and the
    // state: another video is offered with 1, or the player is told there are none with 3.
    if (adsManager_->canWatchMovie()) {
        showAlert(title, fillOne("Do you want to watch another video for %@ more coins?", figure), "Later",
                  {"Watch Now!"});
        adViewState_ = 1;
    } else {
        showAlert(title, "Unfortunately there are no more video ads available!", "Ok");
        adViewState_ = 3;
    }
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::handleCloseWithoutReward() {
    enableSound();
    if (delegate_) delegate_->handleCloseWithoutReward();
    logEvent("CoinsService video canceled", nullptr);
    adViewState_ = 1;
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::adsAreAvailable() {
    adViewState_ = 1;
    updateCoinsUI();
}

// The invite offer.

void SimpleFreeCoinsManagerImpl::sendInvitesButtonHandler() {
    if (!hasStarted_) return;
    // Stays at 2 while the sheet, a login or an invite dialog is open. The exit handlers and the
    // refusals on the way put it back to 1.
    invitesState_ = 2;
    pauseDirector();
    if (smsEnabled_) {
        Ref<UIActionSheet> sheet =
            UIActionSheet::sheetWithTitle("Invite friends!", this, "cancel", {"Facebook", "SMS"});
        sheet->show();
    } else {
        openFacebookInvites();
    }
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::actionSheetClickedButtonAtIndex(UIActionSheet* actionSheet,
                                                                 int buttonIndex) {
    // The cancel index is tested first; 0 and 1 follow the order of the titles given in
    // sendInvitesButtonHandler, so reordering that list would swap Facebook and SMS.
    if (buttonIndex == actionSheet->cancelButtonIndex()) {
        handleFBInvitesExitWithoutReward();
    } else if (buttonIndex == 0) {
        openFacebookInvites();
    } else if (buttonIndex == 1) {
        openSendSMS();
    }
}

void SimpleFreeCoinsManagerImpl::actionSheetCancel(UIActionSheet*) {
    handleFBInvitesExitWithoutReward();
}

// With a live session the invite dialog opens. If only the saved flag tells of a login, a new
// login is tried and its success enters this method again to take the first branch. A player with
// no recorded login gets an alert instead.
void SimpleFreeCoinsManagerImpl::openFacebookInvites() {
    if (social_->isLoggedIn()) {
        pauseDirector();
        social_->showFacebookInvites({getResourceBundleFormatPath(), facebookLikeObject_,
                                      cloudValue("sms-message").stringValue(), "Earn Bonus Coins"});
    } else if (alreadyLoggedIn_) {
        social_->login([] { sharedInstance()->openFacebookInvites(); },
                       [](const std::string&) {
                           SimpleFreeCoinsManagerImpl* module = sharedInstance();
                           module->showAlert("Sorry!", "Facebook login failed.", "Ok");
                           module->invitesState_ = 1;
                           module->updateCoinsUI();
                       });
    } else {
        showAlert("Sorry!", "You have to login to Facebook first!", "Ok");
        invitesState_ = 1;
        updateCoinsUI();
    }
}

void SimpleFreeCoinsManagerImpl::openSendSMS() {
    if (!hasHostFor("SMS invite")) {
        invitesState_ = 1;
        updateCoinsUI();
        return;
    }
    // The host may answer with a fraction of a coin per message, so the ratio is passed on as a
    // float and rounded only once the number sent is known.
    float reward = delegate_->getActualNumberOfSMSCoins(float(integerProperty("sms-coin-reward")));
    SMSInvitesRequest request;
    request.resourceBundlePathFormat = getResourceBundleFormatPath();
    request.message = cloudValue("sms-message").stringValue();
    request.bonus1Message = "Invite now for %@ coins!";
    request.bonus2Message = "Invite now for %@ coins!";
    request.bonusCoinsRatio = reward;
    request.title = "Earn Bonus Coins";
    request.select50ButtonLabel = "Send to %@ for %@ coins";
    social_->showSMSInvites(request);
}

void SimpleFreeCoinsManagerImpl::handleSMSExitWithReward(int numberSent) {
    // Without a host the exit is treated as a cancelled one, which still returns invitesState_ to
    // 1 and refreshes the screen.
    if (!hasHostFor("SMS invite")) {
        handleSMSExitWithoutReward();
        return;
    }
    delegate_->handleSMSCloseWithReward(numberSent);
    float reward = delegate_->getActualNumberOfSMSCoins(float(integerProperty("sms-coin-reward")));
    // The product is rounded down, not the rate: 2.5 coins for each of 3 messages makes 7.5,
    // logged and shown as 7.
    int coins = int(std::floor(reward * float(numberSent)));
    logEvent("CoinsService SMS successful",
             Dictionary::create({{"coins", Value(coins)}, {"number of sms", Value(numberSent)}}).get());
    showAlert("Congratulations!",
              fillOne("You have just been awarded %@ coins!", convertRewardToFancyStringThisCoinValue(coins)),
              "Ok");
    invitesState_ = 1;
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::handleSMSExitWithoutReward() {
    invitesState_ = 1;
    logEvent("CoinsService SMS cancelled", nullptr);
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::handleFBInvitesExitWithReward(const std::vector<std::string>& invitedIds) {
    if (!hasHostFor("Facebook invite")) {
        handleFBInvitesExitWithoutReward();
        return;
    }
    social_->trackIds(invitedIds);
    int perFriend =
        int(delegate_->getActualNumberOfFBInviteCoins(float(integerProperty("fbinvites-coin-reward"))));
    // Nothing is paid now: the figure is what each friend who starts playing will bring, so it is
    // carried apart from "coins" and never counts into the earnings.
    logEvent("CoinsService FB invite done",
             Dictionary::create({{"coins per friend", Value(perFriend)},
                                 {"number of friends", Value(int(invitedIds.size()))}})
                 .get());
    showAlert("Congratulations!",
              fillOne("For each friend that starts playing, you will get %@ coins!",
                      convertRewardToFancyStringThisCoinValue(perFriend)),
              "Ok");
    invitesState_ = 1;
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::handleFBInvitesExitWithoutReward() {
    invitesState_ = 1;
    logEvent("CoinsService FB invite canceled", nullptr);
    updateCoinsUI();
}

void SimpleFreeCoinsManagerImpl::expiredInvitesForThisTracker(const std::vector<std::string>& expiredIds) {
    if (social_) social_->handleExpiredInvites(expiredIds);
}

void SimpleFreeCoinsManagerImpl::handleFacebookInvitesFriendAcceptance(
    const std::vector<std::string>& names) {
    // An empty list ends here, so a status check that finds no new friends shows no alert and logs
    // no event.
    if (names.empty() || !hasHostFor("accepted invite")) return;
    float reward = delegate_->getActualNumberOfFBInviteCoins(float(integerProperty("fbinvites-coin-reward")));
    int count = int(names.size());
    delegate_->handleFBInvitesWithReward(count);
    int coins = int(reward * float(count));
    logEvent("CoinsService FB invite successful",
             Dictionary::create({{"coins", Value(coins)}, {"number of friends", Value(count)}}).get());
    std::string figure = convertRewardToFancyStringThisCoinValue(coins);
    std::string message;
    if (count == 1) {
        // The inner call puts the name in the first mark and the outer one the figure in the
        // second. The texts for several friends begin with the figure, so there it is filled
        // first.
        message = fillOne(fillOne("Your friend %@ accepted your invite, you have earned %@ coins!", names[0]),
                          figure);
    } else {
        std::string joined;
        // At most five names are listed and the rest are counted: seven names give five joined by
        // commas, followed by "and 2 more!".
        for (int i = 0; i < std::min(count, 5); ++i)
            joined += (i ? ", " : "") + names[std::size_t(i)];
        if (count <= 5)
            message = fillOne(
                fillOne("You have earned %@ coins!\nThese friends accepted your invite: %@", figure), joined);
        else
            message = fillOne(
                fillOne(
                    fillOne("You have earned %@ coins!\nThese friends accepted your invite: %@, and %@ more!",
                            figure),
                    joined),
                std::to_string(count - 5));
    }
    showAlert("Congratulations!", message, "Ok");
}

// Alerts.

void SimpleFreeCoinsManagerImpl::showAlert(const std::string& title, const std::string& message,
                                           const std::string& cancel,
                                           const std::vector<std::string>& others) {
    UIAlertView::alertWithTitle(title, message, this, cancel, others)->show();
}

void SimpleFreeCoinsManagerImpl::alertViewClickedButtonAtIndex(UIAlertView* alertView, int buttonIndex) {
    // Copied and cleared first, so the mark serves one answer only. The alert that reports no more
    // videos sets it too and has no second button, hence the tests of index and title below.
    bool fromVideos = isAlertFromVideos_;
    isAlertFromVideos_ = false;
    if (buttonIndex == 1 && fromVideos && alertView->buttonTitleAtIndex(1) == "Watch Now!") {
        blockCoinsServiceInteraction();
        // Filed under `this` so that the destructor can cancel it. Going through
        // adViewButtonHandler checks availability once more, as it may have changed during the
        // second of waiting.
        RunLoop::main()->performAfterDelay(
            1.0, [] { sharedInstance()->adViewButtonHandler(); }, this);
        return;
    }
    updateCoinsUI();
}

// The saved dictionary.

void SimpleFreeCoinsManagerImpl::load() {
    if (!hasStarted_) {
        logLine(LogLevel::Error, "CoinsService error: tried to load before starting!");
        if (!saveData_) saveData_ = Dictionary::create();
        return;
    }
    // The stored data is read once and then kept in memory; later changes go out through save and
    // are not read back. Callers use saveData_ straight after load, so it must not be left null.
    if (saveData_) return;
    Ref<Dictionary> found =
        delegate_ ? delegate_->loadData()
                  : Ref<Dictionary>(UserDefaults::standard()->objectForKey(kDefaultsKey).dictionary());
    saveData_ = found ? deepCopy(found.get()) : Dictionary::create();
}

void SimpleFreeCoinsManagerImpl::save() {
    if (!hasStarted_) {
        logLine(LogLevel::Error, "CoinsService error: tried to save before starting!");
        return;
    }
    if (!saveData_) return;
    // The full dictionary is written each time, as a copy, so the host may keep or change what it
    // receives without touching saveData_.
    Ref<Dictionary> copy = deepCopy(saveData_.get());
    if (delegate_) {
        delegate_->saveData(copy.get());
    } else {
        UserDefaults::standard()->setObject(kDefaultsKey, Value(copy));
        UserDefaults::standard()->synchronize();
    }
}

// Replaces what was stored under the key and writes the dictionary out at once, with the other
// keys kept.
void SimpleFreeCoinsManagerImpl::storePart(const std::string& key, Dictionary* data) {
    load();
    saveData_->set(key, Value(data));
    save();
}

// Tells three cases apart: a stored dictionary comes back as a deep copy, an absent key as an
// empty dictionary or null as emptyWhenAbsent says, and a key holding another type as null
// whatever the flag.
Ref<Dictionary> SimpleFreeCoinsManagerImpl::readPart(const std::string& key, bool emptyWhenAbsent) {
    load();
    Dictionary* part = saveData_->dictionaryForKey(key);
    if (!part) return emptyWhenAbsent && !saveData_->contains(key) ? Dictionary::create() : Ref<Dictionary>();
    return deepCopy(part);
}

void SimpleFreeCoinsManagerImpl::setFlag(const std::string& key) {
    load();
    saveData_->set(key, Value(true));
    save();
}

// Director and sound.

void SimpleFreeCoinsManagerImpl::pauseDirector() {
    CCDirector::sharedDirector()->pause();
}

void SimpleFreeCoinsManagerImpl::disableSound() {
    // Repeated calls are dropped, so the host hears disable and enable strictly in turn, and a
    // close with no mute before it does not switch the sound on.
    if (disabledSound_) return;
    disabledSound_ = true;
    if (delegate_) delegate_->disableSound();
}

void SimpleFreeCoinsManagerImpl::enableSound() {
    if (!disabledSound_) return;
    disabledSound_ = false;
    if (delegate_) delegate_->enableSound();
}

// Shortens by size: 999 stays "999", 1500 becomes "1.5K", 12345 "12K", 2500000 "2.5M" and 12345678
// "12M". The ranges with one decimal round, so 9999 reads "10.0K", while those without drop the
// remainder. Zero and negative values take the first branch and print in full.
std::string SimpleFreeCoinsManagerImpl::convertRewardToFancyStringThisCoinValue(int coins) {
    char text[32];
    if (coins <= 999)
        std::snprintf(text, sizeof text, "%d", coins);
    else if (coins <= 9999)
        std::snprintf(text, sizeof text, "%.1fK", double(float(coins) / 1000.0f));
    else if (coins <= 999999)
        std::snprintf(text, sizeof text, "%dK", coins / 1000);
    else if (coins <= 9999999)
        std::snprintf(text, sizeof text, "%.1fM", double(float(coins) / 1000000.0f));
    else
        std::snprintf(text, sizeof text, "%dM", coins / 1000000);
    return text;
}

} // namespace pello
