#pragma once
// The free-coins module's one gateway to the social network: the login session (silent or with the
// login interface, one retry through the embedded dialog on system 6.0), the like check and the
// like by visiting the page, the friend list, the profile, app requests and feed posts. Every
// answer is queued to the main thread; a Graph error with HTTP status 400 logs the player out
// before it is reported. A page or friend identifier that reaches a graph path or a query must be
// a digit string; anything else is refused with a log line and a failure.
#include "coins/social/SocialCallback.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "platform/invites/SocialDialog.h"
#include "platform/invites/SocialSession.h"

#include <map>
#include <string>
#include <vector>

namespace pello {

class FacebookManager : public Object, public SocialDialogDelegate {
  public:
    static constexpr const char* kFriendFields = "id,installed,name,picture";

    static Ref<FacebookManager> create(const std::string& appID, const std::string& urlSchemeSuffix,
                                       const std::vector<std::string>& additionalPermissions);
    ~FacebookManager() override;

    SocialSession* session() const { return session_.get(); }
    // The last friend list received ("data"), or nothing.
    Array* facebookFriends() const { return facebookFriends_.get(); }
    const std::string& appID() const { return appID_; }
    const std::string& urlSchemeSuffix() const { return urlSchemeSuffix_; }

    void createNewSession();
    bool handleOpenURL(const std::string& url);
    void tryLoginWithoutUX(SocialCallback success, SocialCallback failure);
    void login(SocialCallback success, SocialCallback failure);
    void loginWithUX(bool withUX, SocialCallback success, SocialCallback failure);
    void loginWithBehaviour(int behaviour, SocialCallback success, SocialCallback failure);
    void logout();
    bool isLoggedIn() const;

    // The success answer is a boolean number.
    void checkIfUserLikedFacebookObject(const std::string& objectID, SocialCallback success,
                                        SocialCallback failure);
    void likeFacebookPage(const std::string& pageURL, const std::string& objectID, SocialCallback success,
                          SocialCallback failure);
    void checkIfLikeSucceeded();

    void retrieveFacebookInfo(const std::map<std::string, std::string>& parameters, SocialCallback success,
                              SocialCallback failure);
    // Success gets the "data" array.
    void retrieveFacebookFriends(const std::map<std::string, std::string>& parameters, SocialCallback success,
                                 SocialCallback failure);
    // A programming error unless logged in and asking for at least one field.
    void retrieveUserInfo(const std::vector<std::string>& fields, SocialCallback success,
                          SocialCallback failure);

    void inviteFacebookFriends(const std::vector<std::string>& ids, const std::string& message,
                               SocialCallback success, SocialCallback failure);
    void openShareDialog(const std::string& title, const std::string& initialText,
                         const std::string& imageURL, const std::string& url, SocialCallback success,
                         SocialCallback failure, bool bypassNative = false);
    SocialWebDialogs* getLegacyFacebook();

    // The FQL text of the like check.
    static std::string likeQuery(const std::string& objectID);
    // The friend request's "fields" for the given ones.
    static std::string friendFields(const std::string& given);

    void dialogCompleteWithUrl(SocialWebDialog* dialog, const std::string& url) override;
    void dialogDidNotComplete(SocialWebDialog* dialog) override;

  private:
    void sendGraph(const std::string& path, const std::map<std::string, std::string>& parameters,
                   std::function<void(const SocialAnswer&)> answer);
    void loginCompleted(SocialSession* session, int state, const SocialError* error, int behaviour,
                        SocialCallback success, SocialCallback failure);
    void likedCheckResult(bool liked);
    void likedCheckFailure(const SocialError& error);

    Ref<SocialSession> session_;
    Ref<SocialWebDialogs> legacyFacebook_;
    std::string appID_;
    std::string urlSchemeSuffix_;
    std::vector<std::string> additionalPermissions_;
    SocialCallback likeSuccess_, likeFailure_;
    std::string facebookObject_;
    bool waitingForLike_ = false;
    SocialCallback dialogSuccess_, dialogFailure_;
    Ref<Array> facebookFriends_;
};

} // namespace pello
