#pragma once
// The social network's client, standing in over the loopback graph host (the services file's
// "graph"): a login session with the network's state codes, Graph GET requests in connections, and
// the token kept in "fb-token.json" in the user's data folder (readable by the user only; never
// logged or journaled).
//
// Logging in with behaviour 3 leaves the game for the network's login page (URLOpener) and comes
// back through the application's URL scheme: "fb<appid><suffix>://authorize#access_token=...&
// expires_in=..." opens the session, "...://authorize?error=..." fails it (code 2 when the player
// cancelled), any other address is not the login's. A cached token opens at once without leaving.
// Behaviour 2 shows the engine-drawn login dialog (Log in, Cancel: error code 2); its Log in
// completes only when the graph host hands out a token ("oauth/access_token"): without an answer
// the login fails (code 5). Every state change reaches the handler through MainQueue. Journal
// "social".
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"
#include "foundation/objects/Value.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
class SocialLoginDialog;

struct SocialError {
    static constexpr int kLoginFailed = 2; // failed or cancelled by the player
    static constexpr int kHttp = 5;        // the graph host answered an error or nothing usable
    static constexpr int kNotLoggedIn = 7; // a request without an open session
    int code = 0;
    long httpStatus = 0; // the graph host's status when it answered one
    std::string message;
};

enum SocialSessionState : int {
    SocialSessionStateCreated = 0,
    SocialSessionStateCreatedTokenLoaded = 1,
    SocialSessionStateCreatedOpening = 2,
    SocialSessionStateClosedLoginFailed = 257,
    SocialSessionStateClosed = 258,
    SocialSessionStateOpen = 513,
    SocialSessionStateOpenTokenExtended = 514,
};

class SocialSession : public Object {
  public:
    enum LoginBehavior : int { WithFallbackToWebView = 0, ForcingWebView = 2, UseSystemAccountIfPresent = 3 };
    using Handler = std::function<void(SocialSession* session, int state, const SocialError* error)>;

    // The app identifier, extra read permissions, default audience and URL scheme suffix (any case).
    static Ref<SocialSession> create(const std::string& appID, const std::vector<std::string>& permissions,
                                     int defaultAudience, const std::string& urlSchemeSuffix);

    int state() const { return state_; }
    bool isOpen() const {
        return state_ == SocialSessionStateOpen || state_ == SocialSessionStateOpenTokenExtended;
    }
    const std::string& appID() const { return appID_; }
    const std::string& urlSchemeSuffix() const { return suffix_; }
    const std::vector<std::string>& permissions() const { return permissions_; }
    const std::string& accessToken() const { return token_; }
    // Seconds since 1970.
    double expirationDate() const { return expires_; }
    // "fb<appid><suffix>".
    std::string urlScheme() const { return "fb" + appID_ + suffix_; }

    // Refused (logged, nothing reported) unless the session is in state 0 or 1.
    void openWithBehavior(int behavior, Handler handler);
    // YES when the address was the return of this session's login.
    bool handleOpenURL(const std::string& url);
    // Closes and forgets the cached token: state 258.
    void closeAndClearTokenInformation();

    // The session that waits for the player to log in, if any (the control channel's "social login").
    static SocialSession* waitingForLogin();
    // The player's answer on the login page or dialog: "ok", "cancel" or "error". A login that left
    // the game comes back through the application's open-URL route.
    bool answerLogin(const std::string& answer);
    // Where a returning address goes (the application's delegate in the program); by default
    // straight to the waiting session.
    static void setOpenURLRoute(std::function<bool(const std::string& url)> route);
    static std::string tokenCachePath();
    static void resetForTesting();

    ~SocialSession() override;

  private:
    void report(int state, const SocialError* error);
    void openWithToken(const std::string& token, double expires);
    void failLogin(int code, const std::string& message, long httpStatus = 0);
    void saveToken() const;
    // The drawn dialog's Log in: the graph host's token for this application, or a failed login.
    void requestTokenFromGraphHost();
    void tokenAnswered(long status, const std::string& body, const std::string& failure);

    std::string appID_;
    std::string suffix_;
    std::vector<std::string> permissions_;
    int audience_ = 0;
    int state_ = SocialSessionStateCreated;
    std::string token_;
    double expires_ = 0;
    int behavior_ = 0;
    Handler handler_;
    Ref<SocialLoginDialog> dialog_;
    Ref<HttpConnection> tokenRequest_;
};

// One Graph GET: a path under the graph host (it may carry its own query, "/me?fields=a,b") and
// parameters, sent with the session's token.
class SocialRequest : public Object {
  public:
    static Ref<SocialRequest> create(SocialSession* session, const std::string& graphPath,
                                     const std::map<std::string, std::string>& parameters = {});
    SocialSession* session() const { return session_.get(); }
    const std::string& graphPath() const { return path_; }
    const std::map<std::string, std::string>& parameters() const { return parameters_; }
    // The address asked for, token included (never log it).
    std::string url() const;

  private:
    Ref<SocialSession> session_;
    std::string path_;
    std::map<std::string, std::string> parameters_;
};

// Requests sent together; each has its own handler, run through MainQueue with the answer (a
// JSON object or array as a Value) or an error carrying the HTTP status.
class SocialRequestConnection : public Object {
  public:
    static constexpr int kMaximumRequests = 50;
    using Handler = std::function<void(SocialRequestConnection* connection, const Value& result,
                                       const SocialError* error)>;

    static Ref<SocialRequestConnection> create() { return makeRef<SocialRequestConnection>(); }
    // Refused (logged) beyond kMaximumRequests or once started.
    bool addRequest(SocialRequest* request, Handler handler);
    std::size_t count() const { return entries_.size(); }
    // Sends every request; the connection lives until the last has answered or it is cancelled.
    void start();
    void cancel();
    bool isStarted() const { return started_; }
    ~SocialRequestConnection() override;

  private:
    struct Entry {
        Ref<SocialRequest> request;
        Handler handler;
        Ref<HttpConnection> http;
    };
    void answer(std::size_t index, long status, const std::string& body, const std::string& failure);

    std::vector<Entry> entries_;
    bool started_ = false;
    std::size_t unanswered_ = 0;
    // A started connection keeps itself until its last answer, as the client's connections do.
    Ref<SocialRequestConnection> running_;
};
