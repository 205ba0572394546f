/*
 * Declares one object that stands between the module and its social managers, with traffic in both
 * directions. The SocialGateway overrides carry the module's requests down to the managers, and
 * the overrides of the three delegate interfaces carry the managers' data and results up to the
 * host. Because the managers keep no storage of their own here, their saved state passes through
 * the host on every load and save made through those interfaces.
 */
#pragma once
// The free-coins module's way to the social network and the invitations: the social-network
// manager, the invite tracker, the social invite flow and the SMS invitation behind the module's
// `SocialGateway`. `registerSocialManagers` makes every module built afterwards use them, and sends
// the social login's return address to the module.
#include "coins/SocialGateway.h"
#include "coins/social/FBInvitesManager.h"
#include "coins/social/FacebookInviteTracker.h"
#include "coins/social/FacebookManager.h"
#include "coins/social/SMSManager.h"

namespace pello {

void registerSocialManagers();

class SocialManagersGateway : public SocialGateway,
                              public FBITPersistenceDelegate,
                              public FBInvitesDelegate,
                              public SMSDelegate {
  public:
    // Only the host is set here; the manager references stay null until startSession, so a method
    // that uses one has to check it first.
    explicit SocialManagersGateway(SocialFlowsHost* host) : SocialGateway(host) {}

    void startSession(const std::string& appId, const std::string& schemeSuffix, Array* permissions) override;
    bool isLoggedIn() override;
    void tryLoginWithoutUX(Success success, Failure failure) override;
    void login(Success success, Failure failure) override;
    void checkIfUserLikedObject(const std::string& object, std::function<void(bool liked)> success,
                                Failure failure) override;
    void likePage(const std::string& pageAddress, const std::string& object, Success success,
                  Failure failure) override;
    bool handleOpenURL(const std::string& url) override;
    std::string pageAddressForObject(const std::string& object) override;
    void checkAcceptedInvites(std::function<void(const std::vector<std::string>& names)> result) override;
    void trackIds(const std::vector<std::string>& ids) override;
    void handleExpiredInvites(const std::vector<std::string>& ids) override;
    void showFacebookInvites(const FacebookInvitesRequest& request) override;
    bool canDeviceSendSMS() override;
    void showSMSInvites(const SMSInvitesRequest& request) override;

    // Null before startSession. The gateway keeps the ownership, so a caller that needs the
    // manager for longer must hold its own reference.
    FacebookManager* facebookManager() const { return facebook_.get(); }

    void saveDataForThisTracker(Dictionary* data, FacebookInviteTracker*) override;
    Ref<Dictionary> loadDataForThisTracker(FacebookInviteTracker*) override;
    void expiredInvitesForThisTracker(const std::vector<std::string>& ids, FacebookInviteTracker*) override;
    void handleFBInvitesExitWithReward(const std::vector<std::string>& ids) override;
    void handleFBInvitesExitWithoutReward() override;
    void saveDataForTheFBInvitesManager(Dictionary* data) override;
    Ref<Dictionary> loadDataForTheFBInvitesManager() override;
    void handleSMSExitWithReward(int numberSent) override;
    void handleSMSExitWithoutReward() override;
    void saveDataForTheSMSManager(Dictionary* data) override;
    Ref<Dictionary> loadDataForTheSMSManager() override;

  private:
    SocialCallback succeed(Success success);
    SocialCallback fail(Failure failure);

    // Declared before tracker_, which is given its pointer: members are destroyed in reverse
    // order, so the gateway releases the tracker first.
    Ref<FacebookManager> facebook_;
    Ref<FacebookInviteTracker> tracker_;
    Ref<FBInvitesManager> invites_;
    Ref<SMSManager> sms_;
};

} // namespace pello
