#pragma once
// How the free-coins module reaches the social network, the invite tracker, the invite picker and
// the SMS invites. The module talks only to this interface; the managers behind it plug in
// through `SocialGateway::setFactory`. Without them every answer is "not available": logins,
// like checks and likes fail, no SMS can be sent, the invite and SMS flows end without reward and
// no invite is ever found accepted. Answers arrive through MainQueue, never inside the call.
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <functional>
#include <string>
#include <vector>

namespace pello {

// What the module offers the managers (their delegate and persistence operations).
class SocialFlowsHost {
  public:
    virtual ~SocialFlowsHost() = default;
    virtual void handleSMSExitWithReward(int numberSent) = 0;
    virtual void handleSMSExitWithoutReward() = 0;
    virtual void handleFBInvitesExitWithReward(const std::vector<std::string>& invitedIds) = 0;
    virtual void handleFBInvitesExitWithoutReward() = 0;
    virtual void saveDataForTheSMSManager(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadDataForTheSMSManager() = 0;
    virtual void saveDataForTheFBInvitesManager(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadDataForTheFBInvitesManager() = 0;
    virtual void saveDataForThisTracker(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadDataForThisTracker() = 0;
    virtual void expiredInvitesForThisTracker(const std::vector<std::string>& expiredIds) = 0;
};

struct FacebookInvitesRequest {
    std::string resourceBundlePathFormat;
    std::string inviteObject;
    std::string inviteMessage;
    std::string title;
};

struct SMSInvitesRequest {
    std::string resourceBundlePathFormat;
    std::string message;
    std::string bonus1Message;
    std::string bonus2Message;
    float bonusCoinsRatio = 0;
    std::string title;
    std::string select50ButtonLabel;
};

class SocialGateway : public Object {
  public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    // Makes the gateway for a module: the installed factory's, else the "not available" one.
    using Factory = std::function<Ref<SocialGateway>(SocialFlowsHost* host)>;
    static void setFactory(Factory factory);
    static Ref<SocialGateway> make(SocialFlowsHost* host);

    // The social-network session (made at the module's start).
    virtual void startSession(const std::string& appId, const std::string& schemeSuffix, Array* permissions);
    virtual bool isLoggedIn() { return false; }
    virtual void tryLoginWithoutUX(Success success, Failure failure);
    virtual void login(Success success, Failure failure);
    virtual void checkIfUserLikedObject(const std::string& object, std::function<void(bool liked)> success,
                                        Failure failure);
    virtual void likePage(const std::string& pageAddress, const std::string& object, Success success,
                          Failure failure);
    virtual bool handleOpenURL(const std::string& url) { return false; }
    // The social network's web address of a page object.
    virtual std::string pageAddressForObject(const std::string& object);

    // Invite tracking: the names of invited friends found playing since the last check.
    virtual void checkAcceptedInvites(std::function<void(const std::vector<std::string>& names)> result) {}
    virtual void trackIds(const std::vector<std::string>& ids) {}
    virtual void handleExpiredInvites(const std::vector<std::string>& ids) {}

    // The two invite flows; each ends with the host's exit operations.
    virtual void showFacebookInvites(const FacebookInvitesRequest& request);
    virtual bool canDeviceSendSMS() { return false; }
    virtual void showSMSInvites(const SMSInvitesRequest& request);

    explicit SocialGateway(SocialFlowsHost* host) : host_(host) {}

  protected:
    // The module: it lives for the process.
    SocialFlowsHost* host_;
};

} // namespace pello
