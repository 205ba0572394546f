/*
 * Wraps the social network session: login and logout, Graph requests, and the web dialogs for
 * invitations and sharing. Each login path ends in loginCompleted, which accepts an answer only
 * from the current session_; logout replaces that session with a new one. Graph requests go
 * through sendGraph, where an HTTP 400 leads to logout. The dialogs and the page like keep their
 * callbacks in members until the dialog closes or the app becomes active again, so one pair of
 * each is held at a time.
 */
#include "coins/social/FacebookManager.h"

#include "coins/social/InviteText.h"
#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "platform/system/Application.h"
#include "platform/system/DeviceFacts.h"
#include "platform/system/SystemVersion.h"
#include "platform/system/URLOpener.h"

namespace pello {

namespace {
constexpr const char* kFacebookManagerSource = "CoinsService/FacebookManager";

// An extended token counts as open too; isLoggedIn and loginCompleted both rely on this test.
bool isOpenState(int state) {
    return state == SocialSessionStateOpen || state == SocialSessionStateOpenTokenExtended;
}

SocialAnswer failureWith(int code, const std::string& message) {
    return SocialAnswer{Value(), SocialError{code, 0, message}};
}
} // namespace

Ref<FacebookManager> FacebookManager::create(const std::string& appID, const std::string& urlSchemeSuffix,
                                             const std::vector<std::string>& additionalPermissions) {
    Ref<FacebookManager> manager = makeRef<FacebookManager>();
    manager->appID_ = appID;
    manager->urlSchemeSuffix_ = urlSchemeSuffix;
    manager->additionalPermissions_ = additionalPermissions;
    manager->createNewSession();
    return manager;
}

FacebookManager::~FacebookManager() {
    // The observer added in likeFacebookPage captures a bare `this`, so it must be gone before the
    // manager is.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void FacebookManager::createNewSession() {
    session_ = SocialSession::create(appID_, additionalPermissions_, 0, urlSchemeSuffix_);
    // Read back from the session, so that the next session and the web dialogs use the same values
    // as this one.
    appID_ = session_->appID();
    urlSchemeSuffix_ = session_->urlSchemeSuffix();
}

bool FacebookManager::handleOpenURL(const std::string& url) {
    return session_ && session_->handleOpenURL(url);
}

void FacebookManager::tryLoginWithoutUX(SocialCallback success, SocialCallback failure) {
    loginWithUX(false, std::move(success), std::move(failure));
}

void FacebookManager::login(SocialCallback success, SocialCallback failure) {
    loginWithUX(true, std::move(success), std::move(failure));
}

// The session's state decides the way. withUX matters only where no token is loaded: login then
// opens the session, while tryLoginWithoutUX fails at once instead of showing anything.
void FacebookManager::loginWithUX(bool withUX, SocialCallback success, SocialCallback failure) {
    switch (session_->state()) {
    case SocialSessionStateCreated:
        if (withUX)
            loginWithBehaviour(SocialSession::UseSystemAccountIfPresent, success, failure);
        else
            failure.post();
        break;
    case SocialSessionStateCreatedTokenLoaded:
        // With a token loaded the session is opened for both kinds of login.
        loginWithBehaviour(SocialSession::UseSystemAccountIfPresent, success, failure);
        break;
    case SocialSessionStateCreatedOpening:
    case SocialSessionStateClosedLoginFailed:
    case SocialSessionStateClosed:
        // A session that is closed, failed or still opening is not opened again but replaced. A
        // late answer from the old one is then turned away in loginCompleted.
        createNewSession();
        if (withUX)
            loginWithBehaviour(SocialSession::UseSystemAccountIfPresent, success, failure);
        else
            failure.post();
        break;
    case SocialSessionStateOpen:
    case SocialSessionStateOpenTokenExtended:
        // Already logged in: success is posted without a new request or a new friend list.
        success.post();
        break;
    default:
        break;
    }
}

void FacebookManager::loginWithBehaviour(int behaviour, SocialCallback success, SocialCallback failure) {
    // The session's handler holds the manager only weakly, since the manager owns the session; a
    // strong reference would tie the two in a circle.
    WeakRef<FacebookManager> weak(this);
    session_->openWithBehavior(behaviour, [weak, behaviour, success, failure](
                                              SocialSession* session, int state, const SocialError* error) {
        if (Ref<FacebookManager> manager = weak.lock())
            manager->loginCompleted(session, state, error, behaviour, success, failure);
    });
}

void FacebookManager::loginCompleted(SocialSession* session, int state, const SocialError* error,
                                     int behaviour, SocialCallback success, SocialCallback failure) {
    // An answer from a session that logout or a new login has replaced must not touch the current
    // one.
    if (session != session_.get()) return;
    if (error) {
        // Copied before logout, which closes and releases the session that handed over the error.
        SocialError copy = *error;
        logout();
        // On system version 6.0 a failed login gets a second try in a web view, on the new session
        // that logout made. The check on behaviour stops it there: if the web view fails too, the
        // error goes to the caller.
        if (copy.code == SocialError::kLoginFailed &&
            SystemVersion::compare(DeviceFacts::systemVersion(), "6.0") == 0 &&
            behaviour != SocialSession::ForcingWebView) {
            loginWithBehaviour(SocialSession::ForcingWebView, success, failure);
            return;
        }
        failure.post(SocialAnswer{Value(), copy});
        return;
    }
    if (isOpenState(state)) {
        // Dialogs made before the login have no token yet; those made later get it in
        // getLegacyFacebook.
        if (legacyFacebook_)
            legacyFacebook_->setAccessToken(session->accessToken(), session->expirationDate());
        // Fills facebookFriends_ for later use. The callbacks are empty and success does not wait
        // for it, so a player can be logged in with no friend list yet.
        retrieveFacebookFriends({}, SocialCallback(), SocialCallback());
        success.post();
        return;
    }
    failure.post();
}

void FacebookManager::logout() {
    if (session_) session_->closeAndClearTokenInformation();
    // The dialogs carry the old token, so they go too; getLegacyFacebook makes new ones when
    // needed.
    legacyFacebook_ = nullptr;
    session_ = nullptr;
    // Leaves a session in place at once, because loginWithUX reads session_ without a check.
    createNewSession();
}

bool FacebookManager::isLoggedIn() const {
    return session_ && isOpenState(session_->state());
}

std::string FacebookManager::likeQuery(const std::string& objectID) {
    return "SELECT uid, page_id FROM page_fan WHERE page_id =\"" + objectID + "\" and uid=me()";
}

std::string FacebookManager::friendFields(const std::string& given) {
    // With "email" given, the result is "email," followed by kFriendFields; with nothing given,
    // kFriendFields alone.
    return given.empty() ? kFriendFields : given + "," + kFriendFields;
}

// One Graph GET on the session; an HTTP 400 logs the player out before the answer goes on.
void FacebookManager::sendGraph(const std::string& path, const std::map<std::string, std::string>& parameters,
                                std::function<void(const SocialAnswer&)> answer) {
    Ref<SocialRequestConnection> connection = SocialRequestConnection::create();
    WeakRef<FacebookManager> weak(this);
    connection->addRequest(
        SocialRequest::create(session_.get(), path, parameters).get(),
        [weak, answer](SocialRequestConnection*, const Value& result, const SocialError* error) {
            Ref<FacebookManager> manager = weak.lock();
            // With the manager gone, the answer is dropped and neither callback of the caller
            // runs.
            if (!manager) return;
            if (error) {
                // Runs before the answer goes on, so the caller already sees the manager logged
                // out and with a new session. Other errors leave the login as it is.
                if (error->httpStatus == 400) manager->logout();
                answer(SocialAnswer{Value(), *error});
            } else {
                answer(SocialAnswer{result, std::nullopt});
            }
        });
    connection->start();
}

void FacebookManager::checkIfUserLikedFacebookObject(const std::string& objectID, SocialCallback success,
                                                     SocialCallback failure) {
    // The identifier is placed between quotes in the query text, so nothing but digits may get in.
    if (!InviteText::isDigitString(objectID)) {
        logLine(LogLevel::Warning, "FacebookManager: the page to check is not a page identifier; not asking");
        failure.post(failureWith(1, "not a page identifier"));
        return;
    }
    sendGraph("/fql", {{"q", likeQuery(objectID)}}, [success, failure](const SocialAnswer& answer) {
        if (answer.error) {
            failure.post(answer);
            return;
        }
        Dictionary* body = answer.value.dictionary();
        Array* data = body ? body->arrayForKey("data") : nullptr;
        // Success means that the question was answered, not that the page is liked: the value is
        // true with at least one row and false with none or without "data".
        success.post(SocialAnswer{Value(data && data->count() > 0), std::nullopt});
    });
}

void FacebookManager::likeFacebookPage(const std::string& pageURL, const std::string& objectID,
                                       SocialCallback success, SocialCallback failure) {
    // A second call before the player returns replaces the callbacks and the page of the first;
    // only the last one is checked.
    likeSuccess_ = std::move(success);
    likeFailure_ = std::move(failure);
    facebookObject_ = objectID;
    // Registered once and before the page opens, so that the return to the game brings one check,
    // however many calls were made.
    if (!waitingForLike_) {
        waitingForLike_ = true;
        NotificationCenter::defaultCenter()->addObserver(
            this, UIApplicationDidBecomeActiveNotification,
            [this](const Notification&) { checkIfLikeSucceeded(); });
    }
    URLOpener::shared()->openURL(pageURL);
}

void FacebookManager::checkIfLikeSucceeded() {
    // One return, one check: without the removal each later activation would ask again.
    NotificationCenter::defaultCenter()->removeObserver(this, UIApplicationDidBecomeActiveNotification);
    waitingForLike_ = false;
    SocialCallback result(this,
                          [this](const SocialAnswer& answer) { likedCheckResult(answer.value.boolValue()); });
    SocialCallback failed(this, [this](const SocialAnswer& answer) {
        likedCheckFailure(answer.error ? *answer.error : SocialError{});
    });
    checkIfUserLikedFacebookObject(facebookObject_, result, failed);
}

void FacebookManager::likedCheckResult(bool liked) {
    (liked ? likeSuccess_ : likeFailure_).post();
}

void FacebookManager::likedCheckFailure(const SocialError& error) {
    likeFailure_.post(SocialAnswer{Value(), error});
}

void FacebookManager::retrieveFacebookInfo(const std::map<std::string, std::string>& parameters,
                                           SocialCallback success, SocialCallback failure) {
    sendGraph("/me", parameters, [success, failure](const SocialAnswer& answer) {
        (answer.error ? failure : success).post(answer);
    });
}

void FacebookManager::retrieveFacebookFriends(const std::map<std::string, std::string>& parameters,
                                              SocialCallback success, SocialCallback failure) {
    std::map<std::string, std::string> asked = parameters;
    auto fields = asked.find("fields");
    // The friend fields are asked for whatever the caller wants, because the answer also becomes
    // the kept list that others read.
    asked["fields"] = friendFields(fields == asked.end() ? "" : fields->second);
    WeakRef<FacebookManager> weak(this);
    sendGraph("/me/friends", asked, [weak, success, failure](const SocialAnswer& answer) {
        if (answer.error) {
            failure.post(answer);
            return;
        }
        Dictionary* body = answer.value.dictionary();
        // A strong reference, since the list is kept beyond the answer that contains it.
        Ref<Array> data(body ? body->arrayForKey("data") : nullptr);
        if (!data) {
            logLine(LogLevel::Warning, "FacebookManager: the friend list came without \"data\"");
            failure.post(failureWith(SocialError::kHttp, "no friend list in the answer"));
            return;
        }
        // Only a good answer replaces the kept list; after an error or a missing "data" the former
        // one stays. The caller gets the list even if the manager is gone.
        if (Ref<FacebookManager> manager = weak.lock()) manager->facebookFriends_ = data;
        success.post(SocialAnswer{Value(data), std::nullopt});
    });
}

void FacebookManager::retrieveUserInfo(const std::vector<std::string>& fields, SocialCallback success,
                                       SocialCallback failure) {
    PELLO_ASSERT(isLoggedIn(), kFacebookManagerSource, "retrieveUserInfo needs a logged-in player");
    PELLO_ASSERT(!fields.empty(), kFacebookManagerSource, "retrieveUserInfo needs at least one field");
    // The fields are part of the path here: "name" and "gender" give "/me?fields=name,gender".
    sendGraph(
        "/me?fields=" + InviteText::join(fields, ","), {},
        [success, failure](const SocialAnswer& answer) { (answer.error ? failure : success).post(answer); });
}

void FacebookManager::inviteFacebookFriends(const std::vector<std::string>& ids, const std::string& message,
                                            SocialCallback success, SocialCallback failure) {
    // Shared with openShareDialog: whichever dialog is opened last owns both callbacks.
    dialogSuccess_ = std::move(success);
    dialogFailure_ = std::move(failure);
    std::map<std::string, std::string> parameters = {
        {"app_id", appID_}, {"message", message}, {"to", InviteText::join(ids, ",")}, {"frictionless", "1"}};
    getLegacyFacebook()->dialog("apprequests", parameters, this);
}

void FacebookManager::openShareDialog(const std::string& title, const std::string& initialText,
                                      const std::string& imageURL, const std::string& url,
                                      SocialCallback success, SocialCallback failure, bool bypassNative) {
    dialogSuccess_ = std::move(success);
    // Set before the dialog opens, because dialogCompleteWithUrl and dialogDidNotComplete read
    // them.
    dialogFailure_ = std::move(failure);
    // The native share sheet never shows here (SocialShareSheet), so the web dialog always does.
    if (!bypassNative && SocialShareSheet::canPresent(session_.get())) return;
    std::map<std::string, std::string> parameters = {{"app_id", session_->appID()},
                                                     {"link", url},
                                                     {"picture", imageURL},
                                                     {"name", title},
                                                     {"caption", ""},
                                                     {"description", initialText},
                                                     {"message", "Try this awesome game!"}};
    getLegacyFacebook()->dialog("feed", parameters, this);
}

SocialWebDialogs* FacebookManager::getLegacyFacebook() {
    // Made at first use and kept until logout. Without a login it starts with no token, and
    // loginCompleted adds one later.
    if (!legacyFacebook_) {
        legacyFacebook_ = SocialWebDialogs::create(appID_, urlSchemeSuffix_);
        if (isLoggedIn())
            legacyFacebook_->setAccessToken(session_->accessToken(), session_->expirationDate());
    }
    return legacyFacebook_.get();
}

void FacebookManager::dialogCompleteWithUrl(SocialWebDialog*, const std::string& url) {
    // Completion alone is not success: the address must have something after its first question
    // mark. "done?to=5" succeeds (4 + 1 < 9), while "done" and "done?" (4 + 1 is not below 5)
    // count as failure.
    bool hasQuery = url.find('?') != std::string::npos && url.find('?') + 1 < url.size();
    (hasQuery ? dialogSuccess_ : dialogFailure_).post();
}

void FacebookManager::dialogDidNotComplete(SocialWebDialog*) {
    dialogFailure_.post();
}

} // namespace pello
