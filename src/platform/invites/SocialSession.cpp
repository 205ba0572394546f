/*
 * Logs a player in against the graph host and sends GET requests carrying the resulting token. A
 * session gets its token from the cache file read in create(), from an address that returns to the
 * application, or from the graph host after the drawn dialog; success passes through openWithToken
 * and failure through failLogin. Both end in report(), which sets the state at once and queues the
 * handler's call. While the player has yet to answer, one shared weak reference names the waiting
 * session, so that answerLogin can check it. A SocialRequestConnection reads each request's
 * address, token included, in start(), so the session has to be open by then.
 */
#include "platform/invites/SocialSession.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "platform/invites/SocialDialog.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonValue.h"
#include "platform/net/Services.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"
#include "platform/system/URLOpener.h"
#include "platform/views/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
// 5,184,000 seconds: the lifetime used when an answer gives no usable one, and the longest that
// tokenAnswered accepts.
constexpr double kTokenLifetimeSeconds = 60.0 * 24 * 3600;
// A token answer is a small JSON object; more is not one.
constexpr std::size_t kMaximumTokenAnswerBytes = 16 * 1024;

// One slot for the whole process, held weakly so that a session dropped in mid-login reads as null
// here. A second login takes the slot over, and answerLogin on the first then returns false, which
// is why the slot is cleared only after comparing it with `this`.
WeakRef<SocialSession>& waiting() {
    static WeakRef<SocialSession> session;
    return session;
}

std::function<bool(const std::string&)>& openURLRoute() {
    static std::function<bool(const std::string&)> route;
    return route;
}

// A GET whose whole answer, within `maxBytes`, comes to `done` with its status, or with why it failed.
using WholeAnswer = std::function<void(long status, const std::string& body, const std::string& failure)>;
// The body gathers in a block the handlers share. Callers tell success by an empty `failure`, so
// an error without a message becomes "no answer" instead of passing for success. The HTTP status
// is handed on unjudged, and is 0 on failure.
Ref<HttpConnection> getWholeAnswer(const std::string& url, std::size_t maxBytes, WholeAnswer done) {
    struct Collected {
        long status = 0;
        std::string body;
    };
    auto collected = std::make_shared<Collected>();
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = 30;
    request.maxBytes = maxBytes;
    HttpConnection::Handlers handlers;
    handlers.response = [collected](HttpConnection*, const HttpResponse& response) {
        collected->status = response.status;
    };
    handlers.data = [collected](HttpConnection*, const std::string& bytes) { collected->body += bytes; };
    handlers.finish = [collected, done](HttpConnection*) { done(collected->status, collected->body, ""); };
    handlers.fail = [done](HttpConnection*, const HttpError& error) {
        done(0, "", error.message.empty() ? "no answer" : error.message);
    };
    return HttpConnection::start(request, handlers);
}

double secondsSince1970() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// RFC 3986 unreserved characters stay, everything else is percent-encoded.
std::string encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned so that the upper half indexes `hex` within 0..15: a comma, 0x2C, gives
    // "%2C", and 0xE9 gives "%E9" where a signed char could give a negative index.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The value of `key` in "a=1&b=2" (no decoding beyond what a token needs).
std::string parameterOf(const std::string& query, const std::string& key) {
    std::size_t at = 0;
    // The last pair sets `at` to size + 1, which ends the loop. In "a=1&b=2" the key "b" is found
    // in the second pair, starting at 4, and gives "2". The first match wins, a pair without '='
    // is skipped, and a missing key looks the same as an empty value.
    while (at <= query.size()) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(at, end - at);
        std::size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == key) return pair.substr(equals + 1);
        at = end + 1;
    }
    return "";
}

std::string freshToken() {
    char text[40];
    std::snprintf(text, sizeof text, "T%08x%08x", Random::arc4random(), Random::arc4random());
    return text;
}
} // namespace

Ref<SocialSession> SocialSession::create(const std::string& appID,
                                         const std::vector<std::string>& permissions, int defaultAudience,
                                         const std::string& urlSchemeSuffix) {
    Ref<SocialSession> session = makeRef<SocialSession>();
    session->appID_ = appID;
    // Lowered once here because handleOpenURL compares the scheme byte for byte.
    session->suffix_ = lowerCase(urlSchemeSuffix);
    session->permissions_ = permissions;
    session->audience_ = defaultAudience;
    // A token cached by an earlier login for this application.
    // The file holds one token of at most 512 bytes: a larger one is no cache of ours (refused
    // unread, logged by the reader).
    if (std::optional<std::string> text = FileUtils::readTextFile(tokenCachePath(), 64 * 1024)) {
        // With exceptions turned off, damaged text parses to a discarded value. is_object() is
        // false for it, which leads to the warning below instead of a throw.
        nlohmann::json cache = nlohmann::json::parse(*text, nullptr, false);
        // Read field by field: a field of another type is no token (value() would throw on it).
        auto field = [&cache](const char* key) {
            auto it = cache.is_object() ? cache.find(key) : cache.end();
            return it != cache.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        auto expiry = cache.is_object() ? cache.find("expirationDate") : cache.end();
        // A cache written for another application is passed over without a warning and leaves the
        // session in state 0. A token without a numeric date still loads, with the date 0.
        if (cache.is_object() && field("appID") == appID && !field("accessToken").empty()) {
            session->token_ = field("accessToken");
            session->expires_ = expiry != cache.end() && expiry->is_number() ? expiry->get<double>() : 0.0;
            session->state_ = SocialSessionStateCreatedTokenLoaded;
        } else if (!cache.is_object()) {
            logLine(LogLevel::Warning, "Social client: the token cache is damaged; logging in afresh");
        }
    }
    return session;
}

SocialSession::~SocialSession() = default;

std::string SocialSession::tokenCachePath() {
    return Paths::join(Paths::userData(), "fb-token.json");
}

void SocialSession::setOpenURLRoute(std::function<bool(const std::string&)> route) {
    openURLRoute() = std::move(route);
}

SocialSession* SocialSession::waitingForLogin() {
    return waiting().get();
}

void SocialSession::resetForTesting() {
    waiting() = nullptr;
    openURLRoute() = nullptr;
}

void SocialSession::report(int state, const SocialError* error) {
    state_ = state;
    Journal::record("social", "state", {{"state", state}, {"error", error ? error->code : 0}});
    if (!handler_) return;
    // The queued call works on copies: handler_ may be cleared or replaced before it runs, and the
    // error is a local of failLogin. `self` keeps the session alive until then, and the handler
    // gets the state it was queued with, whatever state_ has become.
    Handler handler = handler_;
    Ref<SocialSession> self(this);
    std::optional<SocialError> copy;
    if (error) copy = *error;
    MainQueue::post([self, handler, state, copy] { handler(self.get(), state, copy ? &*copy : nullptr); });
}

// A loaded token opens directly, ForcingWebView shows the drawn dialog, and every other behaviour
// opens the login page outside the game. State 2 is set before any of these because handleOpenURL
// and tokenAnswered ignore a session that is not in it.
void SocialSession::openWithBehavior(int behavior, Handler handler) {
    if (state_ != SocialSessionStateCreated && state_ != SocialSessionStateCreatedTokenLoaded) {
        logLine(LogLevel::Warning, "Social client: a session in state %d cannot open", state_);
        return;
    }
    handler_ = std::move(handler);
    behavior_ = behavior;
    // Recorded before the state moves on, since `cachedToken` is read from it.
    Journal::record("social", "open", {{"behavior", behavior}, {"cachedToken", state_ == 1}});
    if (state_ == SocialSessionStateCreatedTokenLoaded) {
        state_ = SocialSessionStateCreatedOpening;
        openWithToken(token_, expires_);
        return;
    }
    state_ = SocialSessionStateCreatedOpening;
    waiting() = this;
    if (behavior == ForcingWebView) {
        // The session holds the dialog, so a strong capture in the dialog's callback could keep
        // both alive in a cycle.
        WeakRef<SocialSession> weak(this);
        dialog_ = SocialLoginDialog::create(appID_, [weak](bool logIn) {
            Ref<SocialSession> session = weak.lock();
            if (!session) return;
            session->dialog_ = nullptr;
            if (logIn)
                session->requestTokenFromGraphHost();
            else
                session->failLogin(SocialError::kLoginFailed, "The player cancelled the login");
        });
        UIWindow::keyWindow()->topViewController()->presentViewController(dialog_.get(), true);
        return;
    }
    // The network's own login page, outside the game; the answer comes back as an address.
    std::string page = Services::url("graph", "dialog/oauth?client_id=" + encode(appID_) +
                                                  "&redirect_uri=" + encode(urlScheme() + "://authorize"));
    if (page.empty() || !URLOpener::shared()->openURL(page)) {
        failLogin(SocialError::kLoginFailed, "The login page cannot be opened");
    }
}

void SocialSession::requestTokenFromGraphHost() {
    // The player has answered the dialog; what is left is the graph host's.
    if (waiting().get() == this) waiting() = nullptr;
    std::string url = Services::url("graph", "oauth/access_token?client_id=" + encode(appID_) +
                                                 "&redirect_uri=" + encode(urlScheme() + "://authorize"));
    Journal::record("social", "token", {{"asked", !url.empty()}});
    if (url.empty()) {
        failLogin(SocialError::kHttp, "the graph host is not configured");
        return;
    }
    WeakRef<SocialSession> weak(this);
    tokenRequest_ = getWholeAnswer(url, kMaximumTokenAnswerBytes,
                                   [weak](long status, const std::string& body, const std::string& failure) {
                                       if (Ref<SocialSession> self = weak.lock())
                                           self->tokenAnswered(status, body, failure);
                                   });
}

void SocialSession::tokenAnswered(long status, const std::string& body, const std::string& failure) {
    tokenRequest_ = nullptr;
    // The login may have ended while the request was under way, by a returning address or a close.
    // A late answer must not change that outcome.
    if (state_ != SocialSessionStateCreatedOpening) return;
    if (!failure.empty()) {
        logLine(LogLevel::Warning, "Social client: no login from the graph host: %s", failure.c_str());
        failLogin(SocialError::kHttp, "the graph host did not answer the login");
        return;
    }
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    // Points into `answer`, so it is valid only as long as that local is.
    const nlohmann::json* token =
        answer.is_object() && answer.contains("access_token") ? &answer["access_token"] : nullptr;
    // The order of these tests matters: get_ref throws on a value that is not a string, so the
    // type is checked before the length.
    if (status != 200 || !token || !token->is_string() || token->get_ref<const std::string&>().empty() ||
        token->get_ref<const std::string&>().size() > 512) {
        logLine(LogLevel::Warning, "Social client: the graph host's login answer (status %ld) holds no token",
                status);
        failLogin(SocialError::kHttp, "the graph host refused the login", status);
        return;
    }
    // An expires_in of 3600 is used as it stands. Zero, a negative number, a string or anything
    // above 5,184,000 leaves the full lifetime in place.
    double seconds = kTokenLifetimeSeconds;
    if (auto expires = answer.find("expires_in"); expires != answer.end() && expires->is_number() &&
                                                  expires->get<double>() > 0 &&
                                                  expires->get<double>() <= kTokenLifetimeSeconds)
        seconds = expires->get<double>();
    openWithToken(token->get<std::string>(), secondsSince1970() + seconds);
}

// The one way into state 513, shared by cached, returned and newly issued tokens, so that each
// passes the same check before it is stored, saved or sent.
void SocialSession::openWithToken(const std::string& token, double expires) {
    // The token is kept in "fb-token.json" and sent in addresses: only a bounded printable word.
    const bool printable =
        !token.empty() && token.size() <= 512 &&
        std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    if (!printable) {
        logLine(LogLevel::Warning, "Social client: the login's token is not a printable word; refused");
        failLogin(SocialError::kLoginFailed, "The login answered an unusable token");
        return;
    }
    // A returned expires_in of "inf" or "1e999" arrives here as infinity. JSON has no such number:
    // the library would write null, and create() would read that back as the date 0.
    if (!std::isfinite(expires)) expires = secondsSince1970() + kTokenLifetimeSeconds;
    token_ = token;
    expires_ = expires;
    if (waiting().get() == this) waiting() = nullptr;
    saveToken();
    report(SocialSessionStateOpen, nullptr);
}

// Leaves the session in state 257, which openWithBehavior refuses, so another try needs a new
// session.
void SocialSession::failLogin(int code, const std::string& message, long httpStatus) {
    if (waiting().get() == this) waiting() = nullptr;
    token_.clear();
    SocialError error{code, httpStatus, message};
    report(SocialSessionStateClosedLoginFailed, &error);
}

// openWithToken admits printable ASCII only, so the token cannot make dump() throw, as it does on
// invalid UTF-8. A failed write costs just the cached login at the next launch; the session opens
// all the same.
void SocialSession::saveToken() const {
    nlohmann::json cache = {{"appID", appID_}, {"accessToken", token_}, {"expirationDate", expires_}};
    std::string path = tokenCachePath();
    Paths::createDirectories(Paths::deletingLastPathComponent(path));
    if (!FileUtils::writeFileAtomically(path, cache.dump(), FileUtils::kSecretFileMode))
        logLine(LogLevel::Warning, "Social client: the login cannot be kept for the next launch");
}

// Returns true once the address has ended the login, failures included. Text after the prefix that
// starts with neither '#' nor '?', as in "://authorizeX", returns false and leaves the login
// waiting.
bool SocialSession::handleOpenURL(const std::string& url) {
    std::string prefix = urlScheme() + "://authorize";
    if (url.compare(0, prefix.size(), prefix) != 0 || state_ != SocialSessionStateCreatedOpening)
        return false;
    std::string rest = url.substr(prefix.size());
    if (!rest.empty() && rest[0] == '#') {
        std::string token = parameterOf(rest.substr(1), "access_token");
        std::string expiresIn = parameterOf(rest.substr(1), "expires_in");
        if (token.empty()) {
            failLogin(1, "The login answered no token");
            return true;
        }
        char* end = nullptr;
        // strtod stops at the first character it cannot use, so "3600x" leaves *end non-zero and
        // falls back to the full lifetime. Writing the test as !(seconds > 0) also catches NaN.
        double seconds = std::strtod(expiresIn.c_str(), &end);
        if (expiresIn.empty() || *end != '\0' || !(seconds > 0)) seconds = kTokenLifetimeSeconds;
        openWithToken(token, secondsSince1970() + seconds);
        return true;
    }
    if (!rest.empty() && rest[0] == '?') {
        std::string error = parameterOf(rest.substr(1), "error");
        failLogin(error == "access_denied" ? SocialError::kLoginFailed : 1, "The login failed: " + error);
        return true;
    }
    return false;
}

// With the dialog up, this presses button 1 for "ok" and button 0 for the other two words.
// Otherwise it builds the address a login page would send back and delivers it through the route,
// or straight to handleOpenURL when no route is set.
bool SocialSession::answerLogin(const std::string& answer) {
    if (answer != "ok" && answer != "cancel" && answer != "error") return false;
    if (waiting().get() != this) return false;
    if (dialog_) return dialog_->pressButton(answer == "ok" ? 1 : 0);
    std::string url = urlScheme() + "://authorize" +
                      (answer == "ok"       ? "#access_token=" + freshToken() + "&expires_in=5183999"
                       : answer == "cancel" ? "?error=access_denied"
                                            : "?error=server_error");
    // The route runs outside code that may drop the last other reference to this session.
    Ref<SocialSession> keep(this);
    URLOpener::shared()->returnToApplication();
    if (openURLRoute()) return openURLRoute()(url);
    return handleOpenURL(url);
}

// Clears the handler and calls no report(), so closing by itself queues nothing. The dialog and
// the token request are dropped first, so that neither goes on working for a closed session.
void SocialSession::closeAndClearTokenInformation() {
    if (waiting().get() == this) waiting() = nullptr;
    if (dialog_) dialog_->dismissViewControllerAnimated(false);
    dialog_ = nullptr;
    if (tokenRequest_) tokenRequest_->cancel();
    tokenRequest_ = nullptr;
    token_.clear();
    expires_ = 0;
    std::remove(tokenCachePath().c_str());
    handler_ = nullptr;
    state_ = SocialSessionStateClosed;
    Journal::record("social", "close");
}

Ref<SocialRequest> SocialRequest::create(SocialSession* session, const std::string& graphPath,
                                         const std::map<std::string, std::string>& parameters) {
    Ref<SocialRequest> request = makeRef<SocialRequest>();
    request->session_ = session;
    request->path_ = graphPath;
    request->parameters_ = parameters;
    return request;
}

// "/me?fields=a,b" gives the path "me" and the query "fields=a%2Cb", followed by the parameters in
// key order and then the token. A key present both in the path and in the parameters is sent
// twice.
std::string SocialRequest::url() const {
    std::string path = path_;
    std::string query;
    if (std::size_t mark = path.find('?'); mark != std::string::npos) {
        query = path.substr(mark + 1);
        path.resize(mark);
    }
    while (!path.empty() && path[0] == '/')
        path.erase(0, 1);
    // The path's own query keeps its separators; each part is encoded.
    std::string encodedPath;
    // Every byte but '/' is encoded, a '%' becoming "%25", so callers pass plain paths, not
    // encoded ones.
    for (char c : path)
        encodedPath += c == '/' ? std::string("/") : encode(std::string(1, c));
    std::string fullQuery;
    auto append = [&](const std::string& key, const std::string& value) {
        fullQuery += (fullQuery.empty() ? "" : "&") + encode(key) + "=" + encode(value);
    };
    if (!query.empty()) {
        std::size_t at = 0;
        while (at <= query.size()) {
            std::size_t end = query.find('&', at);
            if (end == std::string::npos) end = query.size();
            std::string pair = query.substr(at, end - at);
            std::size_t equals = pair.find('=');
            // "a=1&&b" sends "a=1&b=": the empty pair is dropped, and a word without '=' becomes a
            // key with an empty value.
            if (!pair.empty())
                append(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
            at = end + 1;
        }
    }
    for (const auto& [key, value] : parameters_)
        append(key, value);
    if (session_ && !session_->accessToken().empty()) append("access_token", session_->accessToken());
    std::string base = Services::url("graph", encodedPath);
    return base.empty() ? "" : base + "?" + fullQuery;
}

// Refusing additions after start() keeps entries_ fixed, so the indexes held by callbacks stay
// right.
bool SocialRequestConnection::addRequest(SocialRequest* request, Handler handler) {
    if (started_ || entries_.size() >= std::size_t(kMaximumRequests) || !request) {
        logLine(LogLevel::Warning, "Social client: a connection carries at most %d requests",
                kMaximumRequests);
        return false;
    }
    entries_.push_back({Ref<SocialRequest>(request), std::move(handler), nullptr});
    return true;
}

SocialRequestConnection::~SocialRequestConnection() {
    for (Entry& entry : entries_)
        if (entry.http) entry.http->cancel();
}

// Answers that start() has already queued still arrive after this; answer() drops them because
// their handler is gone. running_ is released last, since it may be the last reference to this
// object.
void SocialRequestConnection::cancel() {
    for (Entry& entry : entries_) {
        if (entry.http) entry.http->cancel();
        entry.handler = nullptr;
    }
    unanswered_ = 0;
    running_ = nullptr;
}

void SocialRequestConnection::start() {
    if (started_) return;
    started_ = true;
    unanswered_ = entries_.size();
    if (unanswered_ > 0) running_ = this;
    Journal::record("social", "connection", {{"requests", entries_.size()}});
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        Journal::record("social", "graph", {{"path", entry.request->graphPath()}});
        SocialSession* session = entry.request->session();
        std::string url = entry.request->url();
        // A request that cannot be sent is answered through the queue, like the others. An empty
        // address is reported ahead of a missing login.
        if (!session || !session->isOpen() || url.empty()) {
            Ref<SocialRequestConnection> self(this);
            bool offline = url.empty();
            MainQueue::post([self, i, offline] {
                self->answer(i, 0, "", offline ? "the graph host is not configured" : "not logged in");
            });
            continue;
        }
        // The entry owns the HTTP connection, so a strong capture here would form a cycle. The
        // queued call above can hold the connection strongly, because it is gone once it has run.
        WeakRef<SocialRequestConnection> weak(this);
        entry.http =
            getWholeAnswer(url, HttpRequest::kDataAnswerBytes,
                           [weak, i](long status, const std::string& body, const std::string& failure) {
                               if (Ref<SocialRequestConnection> self = weak.lock())
                                   self->answer(i, status, body, failure);
                           });
    }
}

// Runs on the main queue already (the HTTP client's callbacks come through it).
void SocialRequestConnection::answer(std::size_t index, long status, const std::string& body,
                                     const std::string& failure) {
    // An empty handler marks an entry as answered or cancelled, which limits each request to one
    // answer. The handler is moved out before it is called, so a handler that calls cancel() does
    // not destroy the function it is running in.
    if (index >= entries_.size() || !entries_[index].handler) return;
    Handler handler = std::move(entries_[index].handler);
    entries_[index].handler = nullptr;
    entries_[index].http = nullptr;
    // Clearing running_ on the next line may drop the last reference, while the members and `this`
    // are still needed below.
    Ref<SocialRequestConnection> keep(this);
    if (unanswered_ > 0 && --unanswered_ == 0) running_ = nullptr;
    if (!failure.empty()) {
        // start() marks a request without an open session by status 0 and exactly this text, which
        // must stay the same in both places to give code 7.
        SocialError error{status == 0 && failure == "not logged in" ? SocialError::kNotLoggedIn
                                                                    : SocialError::kHttp,
                          status, failure};
        handler(this, Value(), &error);
        return;
    }
    std::optional<Value> result = JsonValue::parse(body);
    // A bare JSON value such as 5 or true counts as an error, even with status 200.
    if (status >= 400 || !result || (!result->dictionary() && !result->array())) {
        SocialError error{SocialError::kHttp, status,
                          status >= 400 ? "the graph host answered " + std::to_string(status)
                                        : "the graph host's answer is not a JSON object"};
        if (status < 400) logLine(LogLevel::Warning, "Social client: %s", error.message.c_str());
        handler(this, Value(), &error);
        return;
    }
    handler(this, *result, nullptr);
}
