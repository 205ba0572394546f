/*
 * Runs HTTP transfers on libcurl's multi interface without blocking and reports on them through
 * the main queue. `start` hands a connection to `add`, which sets up an easy handle and a poll
 * source; `perform` then drives libcurl, whose header and write callbacks fill the connection's
 * state and queue the response and its data. A transfer that ends goes to `finishTransfer`, which
 * completes it, moves it on to a redirect or fails it. libcurl holds raw pointers to the
 * connection, so `running_` must keep its reference until `remove` has taken the handle away.
 */
#include "platform/net/HttpClient.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "platform/net/ParsedURL.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

namespace {
std::string lowerCase(std::string text) {
    // The cast matters: `std::tolower` is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Blanks alone give an empty string. `headerCallback` relies on that to recognise the bare "\r\n"
// line that closes a header block.
std::string trimmed(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool startsWithScheme(const std::string& url, const char* scheme) {
    std::string prefix = std::string(scheme) + "://";
    return url.size() > prefix.size() && lowerCase(url.substr(0, prefix.size())) == prefix;
}

const char* kindName(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::InvalidRequest:
        return "invalid request";
    case HttpError::Kind::TimedOut:
        return "timed out";
    case HttpError::Kind::CannotConnect:
        return "cannot connect";
    case HttpError::Kind::ServerCertificate:
        return "server certificate refused";
    case HttpError::Kind::Network:
        return "network error";
    case HttpError::Kind::Cancelled:
        return "cancelled";
    case HttpError::Kind::AnswerTooLarge:
        return "answer too large";
    case HttpError::Kind::RedirectRefused:
        return "redirect refused";
    }
    return "error";
}

// Sorts libcurl's result codes into the kinds a caller can tell apart; a code not listed counts as
// a network error. The message is built from fixed texts, so no part of the address gets into it.
HttpError errorFor(int code) {
    HttpError error;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        error.kind = HttpError::Kind::TimedOut;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        error.kind = HttpError::Kind::CannotConnect;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        error.kind = HttpError::Kind::ServerCertificate;
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        error.kind = HttpError::Kind::InvalidRequest;
        break;
    default:
        error.kind = HttpError::Kind::Network;
        break;
    }
    error.message =
        std::string(kindName(error.kind)) + ": " + curl_easy_strerror(static_cast<CURLcode>(code));
    return error;
}

// Records the size of the body, not its content, and both addresses in redacted form. An outcome
// field with the same key as one of these replaces it.
void journal(const HttpConnection* connection, const nlohmann::json& outcome) {
    nlohmann::json fields = {{"method", connection->request().method},
                             {"url", HttpClient::redactedURL(connection->request().url)},
                             {"finalUrl", HttpClient::redactedURL(connection->currentURL())},
                             {"bodyBytes", connection->request().body.size()}};
    for (auto it = outcome.begin(); it != outcome.end(); ++it)
        fields[it.key()] = it.value();
    Journal::record("http", "request", fields);
}

// The reference keeps the connection alive until the call has run. The cancelled flag is read when
// the call runs, not when it is queued, so a `cancel` made in between still silences it.
void post(HttpConnection* connection, std::function<void(HttpConnection*)> call) {
    Ref<HttpConnection> held(connection);
    MainQueue::post([held, call = std::move(call)] {
        if (!held->isCancelled()) call(held.get());
    });
}

HttpError errorOf(HttpError::Kind kind, const std::string& detail) {
    return {kind, std::string(kindName(kind)) + ": " + detail};
}

// A Location value made absolute against the address that answered it; empty when unreadable.
std::string resolvedLocation(const std::string& base, const std::string& location) {
    ParsedURL url(base);
    return url.resolve(location) ? url.part(CURLUPART_URL).value_or("") : "";
}

// In "HTTP/1.1 404 Not Found" the first space is at 8, so the number is read from position 9 and
// stops at the next space: 404. A line without a space gives 0, which `endOfHeaders` passes over
// like an interim answer.
long statusOfLine(const std::string& line) {
    std::size_t space = line.find(' ');
    return space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
}

} // namespace

// With duplicate headers the first one wins. An absent header and one with an empty value look the
// same to the caller.
std::string HttpResponse::header(const std::string& name) const {
    std::string wanted = lowerCase(name);
    for (const auto& [key, value] : headers)
        if (lowerCase(key) == wanted) return value;
    return "";
}

std::string HttpClient::redactedURL(const std::string& url) {
    std::string shown = url.substr(0, url.find_first_of("?#"));
    std::size_t scheme = shown.find("://");
    if (scheme != std::string::npos) {
        std::size_t authority = scheme + 3;
        std::size_t pathStart = shown.find('/', authority);
        // The search runs backwards from the start of the path, so an "@" inside the path is left
        // alone, and the last "@" of the authority is the one that counts.
        std::size_t at = shown.rfind('@', pathStart == std::string::npos ? shown.size() : pathStart);
        if (at != std::string::npos && at >= authority) shown.erase(authority, at + 1 - authority);
    }
    return shown;
}

// The value ends at the next semicolon and loses one pair of double quotes: from `text/html;
// charset="UTF-8"; a=b` comes "utf-8".
std::string HttpClient::charsetOf(const std::string& contentType) {
    std::string lower = lowerCase(contentType);
    std::size_t at = lower.find("charset=");
    if (at == std::string::npos) return "";
    std::string value = lower.substr(at + 8);
    value = value.substr(0, value.find(';'));
    value = trimmed(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

bool HttpClient::redirectAllowed(const std::string& from, const std::string& to) {
    ParsedURL source(from), target(to);
    std::string host = lowerCase(source.part(CURLUPART_HOST).value_or(""));
    return lowerCase(target.part(CURLUPART_SCHEME).value_or("")) == "https" && !host.empty() &&
           host == lowerCase(target.part(CURLUPART_HOST).value_or("")) &&
           source.part(CURLUPART_PORT, CURLU_DEFAULT_PORT) == target.part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

HttpClient* HttpClient::shared() {
    static HttpClient client;
    return &client;
}

// The network library starts with the first request: a run that asks for nothing never opens it.
HttpClient::HttpClient() = default;

void HttpClient::setCAFile(const std::string& path) {
    caFile_ = path;
}

// The request is copied, so the caller's may go at once. Even a refused request returns a
// connection, already done; its fail handler runs later from the main queue, after the caller has
// the reference.
Ref<HttpConnection> HttpConnection::start(const HttpRequest& request, Handlers handlers) {
    Ref<HttpConnection> connection = makeRef<HttpConnection>();
    connection->request_ = request;
    connection->handlers_ = std::move(handlers);
    HttpClient::shared()->add(connection.get());
    return connection;
}

// A connection that is already done may still have calls queued, so the flag is set in that case
// too; only the journal entry and the release are skipped. Cancelling calls no handler, not even
// `fail`.
void HttpConnection::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    if (!done_) {
        journal(this, {{"error", "cancelled"}});
        HttpClient::shared()->remove(this);
    }
}

void HttpClient::add(HttpConnection* connection) {
    const HttpRequest& request = connection->request_;
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    bool knownMethod =
        std::find(std::begin(kMethods), std::end(kMethods), request.method) != std::end(kMethods);
    bool webAddress = startsWithScheme(request.url, "http") || startsWithScheme(request.url, "https");
    // Ends a request that never reached libcurl. It is not in `running_` and has no handle, so
    // `remove` is not needed, and the queued call holds its own reference to keep the connection
    // alive.
    auto refuse = [connection, &request](const HttpError& error) {
        logLine(LogLevel::Warning, "http: %s (%s)", error.message.c_str(), redactedURL(request.url).c_str());
        connection->done_ = true;
        journal(connection, {{"error", error.message}});
        Ref<HttpConnection> held(connection);
        MainQueue::post([held, error] {
            if (!held->isCancelled() && held->handlers_.fail) held->handlers_.fail(held.get(), error);
        });
    };
    if (!knownMethod || !webAddress) {
        refuse({HttpError::Kind::InvalidRequest,
                !webAddress ? "invalid request: only http and https addresses are fetched"
                            : "invalid request: unknown method " + request.method});
        return;
    }

    // The multi handle is made once and then shared by later transfers. If starting the library
    // fails, `multi_` stays null and the next request tries again.
    if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        // The library could not be opened or started (logged where that was found out).
        refuse({HttpError::Kind::Network, "network: the network library is not available"});
        return;
    }
    connection->easy_ = easy;
    connection->currentURL_ = request.url;
    // One deadline covers the whole chain of redirects: `followRedirect` gives each further hop
    // only the time that is left. The floor of 0.001 seconds makes at least 1 ms, because libcurl
    // reads a time-out of 0 as no limit.
    connection->deadline_ =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(static_cast<long long>(std::max(0.001, request.timeoutSeconds) * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are looked at here (`followRedirect`), never followed by libcurl on its own.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000.0));
    // Asks for gzip and hands the data on decoded as it streams, so that the cap counts decoded
    // bytes and no more than the cap is ever inflated.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    // The peer and its name are always checked; only the trusted roots can change.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (request.method == "POST" || request.method == "PUT") {
        // The size has to be set before the body is copied. Otherwise libcurl measures the body as
        // a C string and cuts it at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // The body options above make libcurl send a POST, and without them it sends a GET. PUT and
    // DELETE therefore replace just the method word.
    if (request.method != "GET" && request.method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // No "Expect: 100-continue" wait: the body goes with the request.
    connection->headerList_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) continue; // a header cannot start another
        connection->headerList_ = curl_slist_append(connection->headerList_, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection->headerList_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpClient::headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, connection);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::writeCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, connection);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, connection);

    // From here the client owns a reference, which keeps the raw pointers given to libcurl above
    // valid. It must be in place before the transfer can run.
    running_.push_back(Ref<HttpConnection>(connection));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    // One poll source serves all the transfers; 0 means that none is registered.
    if (!pollSource_) pollSource_ = RunLoop::main()->addPollSource([this] { perform(); });
}

// Releases what `add` set up, for a finished, failed or cancelled transfer alike. The fields are
// nulled as they are freed, so a second call frees nothing twice.
void HttpClient::remove(HttpConnection* connection) {
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // after it, since libcurl uses the list without copying it.
    if (connection->easy_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(connection->easy_));
        curl_easy_cleanup(static_cast<CURL*>(connection->easy_));
        connection->easy_ = nullptr;
    }
    if (connection->headerList_) {
        curl_slist_free_all(connection->headerList_);
        connection->headerList_ = nullptr;
    }
    connection->done_ = true;
    // Kept alive until this call returns: the erase may drop the last reference.
    Ref<HttpConnection> held(connection);
    std::erase_if(running_, [connection](const Ref<HttpConnection>& c) { return c.get() == connection; });
    if (running_.empty() && pollSource_) {
        RunLoop::main()->removePollSource(pollSource_);
        pollSource_ = 0;
    }
}

// libcurl calls this with one complete header line at a time, the status line and the closing
// blank line included. Returning anything but the full length aborts the transfer;
// `finishTransfer` then finds the reason in the connection's fields.
std::size_t HttpClient::headerCallback(char* bytes, std::size_t size, std::size_t count, void* opaque) {
    auto* connection = static_cast<HttpConnection*>(opaque);
    std::string line(bytes, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response starts (after an interim answer): its headers replace the last.
        connection->pendingHeaders_.clear();
        connection->headerStatus_ = statusOfLine(line);
        return size * count;
    }
    if (trimmed(line).empty()) return endOfHeaders(connection) ? size * count : 0;
    std::size_t colon = line.find(':');
    if (colon != std::string::npos)
        connection->pendingHeaders_.emplace_back(trimmed(line.substr(0, colon)),
                                                 trimmed(line.substr(colon + 1)));
    return size * count;
}

// Decides, once an answer's headers are in, whether its body is wanted. A redirect ends the
// transfer here (its body is never read) and is followed or refused when it is over; an answer
// that says it is longer than the cap ends too. False ends the transfer.
bool HttpClient::endOfHeaders(HttpConnection* connection) {
    long status = connection->headerStatus_;
    if (status < 200) return true; // an interim answer: the real one follows
    HttpResponse answer;
    answer.headers = connection->pendingHeaders_;
    std::string location = trimmed(answer.header("Location"));
    // A 3xx answer without a Location, such as 304, is not a redirect here and is delivered like
    // an ordinary answer.
    if (status >= 300 && status < 400 && !location.empty()) {
        connection->redirectTo_ = resolvedLocation(connection->currentURL_, location);
        // `finishTransfer` knows a redirect by this field not being empty, so an unreadable target
        // needs some text. The placeholder has no https scheme, and `redirectAllowed` refuses it.
        if (connection->redirectTo_.empty()) connection->redirectTo_ = "(unreadable address)";
        return false;
    }
    std::string length = trimmed(answer.header("Content-Length"));
    // Content-Length counts the bytes as sent, while the cap counts decoded ones, so the two
    // compare only when nothing is encoded. With a cap of 1048576 a length of 1048576 passes and
    // 1048577 ends the transfer; encoded answers are left to `writeCallback`.
    bool encoded = !trimmed(answer.header("Content-Encoding")).empty();
    if (!encoded && !length.empty() &&
        std::strtoull(length.c_str(), nullptr, 10) > connection->request_.maxBytes) {
        connection->tooLarge_ = true;
        return false;
    }
    return true;
}

// Queues the response once per connection. `writeCallback` calls it before the first piece of
// data, and `finishTransfer` calls it again for answers that had no body, so the response handler
// comes before data and finish.
void HttpClient::deliverResponse(HttpConnection* connection) {
    if (connection->responseSent_) return;
    connection->responseSent_ = true;
    auto* easy = static_cast<CURL*>(connection->easy_);
    HttpResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    char* effective = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.url = effective;
    response.headers = connection->pendingHeaders_;
    std::string contentType = response.header("Content-Type");
    response.contentType = lowerCase(trimmed(contentType.substr(0, contentType.find(';'))));
    response.textEncoding = charsetOf(contentType);
    // The platform's rule for an answer that names no character set.
    if (response.textEncoding.empty()) response.textEncoding = "iso-8859-1";
    // Kept for the journal entry that `finishTransfer` writes.
    connection->pendingStatus_ = response.status;
    post(connection, [response](HttpConnection* c) {
        if (c->handlers_.response) c->handlers_.response(c, response);
    });
}

std::size_t HttpClient::writeCallback(char* bytes, std::size_t size, std::size_t count, void* opaque) {
    auto* connection = static_cast<HttpConnection*>(opaque);
    std::size_t length = size * count;
    // `receivedBytes_` never passes the cap, so the subtraction cannot wrap, as adding the length
    // first might. With a cap of 1000 and 900 received, a piece of 100 is taken and one of 101
    // stops the transfer.
    if (length > connection->request_.maxBytes - connection->receivedBytes_) {
        // Stops the transfer: libcurl inflates nothing more of it.
        connection->tooLarge_ = true;
        return 0;
    }
    connection->receivedBytes_ += length;
    deliverResponse(connection);
    // libcurl's buffer is valid only during this call, and the handler runs later, so the bytes
    // are copied.
    std::string piece(bytes, length);
    post(connection, [piece = std::move(piece)](HttpConnection* c) {
        if (c->handlers_.data) c->handlers_.data(c, piece);
    });
    return size * count;
}

// Decides how a transfer ended. When a callback stopped it on purpose, libcurl reports just a
// general failure, so the connection's own fields are looked at before the code is. The reference
// keeps the connection alive past `remove`, which may drop the client's, the last one.
void HttpClient::finishTransfer(HttpConnection* connection, int code) {
    Ref<HttpConnection> held(connection);
    if (code == CURLE_OK) {
        deliverResponse(connection);
        journal(connection, {{"status", connection->pendingStatus_}});
        remove(connection);
        post(connection, [](HttpConnection* c) {
            if (c->handlers_.finish) c->handlers_.finish(c);
        });
        return;
    }
    HttpError error;
    if (!connection->redirectTo_.empty()) {
        // True means the same connection is running again, so nothing is reported. Otherwise
        // `error` has been filled in and the connection fails below.
        if (followRedirect(connection, error)) return;
    } else if (connection->tooLarge_) {
        error = errorOf(HttpError::Kind::AnswerTooLarge,
                        "more than " + std::to_string(connection->request_.maxBytes) + " bytes");
    } else if (code == CURLE_OUT_OF_MEMORY && connection->receivedBytes_ == 0) {
        // libcurl's word for a header line beyond its bound, before any body: say what it was.
        error = errorOf(HttpError::Kind::AnswerTooLarge, "answer header too large");
    } else {
        error = errorFor(code);
    }
    failTransfer(connection, error);
}

// Pieces of data queued earlier are still handed over before `fail`, so a handler may have seen
// part of the body.
void HttpClient::failTransfer(HttpConnection* connection, const HttpError& error) {
    Ref<HttpConnection> held(connection);
    logLine(LogLevel::Warning, "http: %s %s failed: %s", connection->request_.method.c_str(),
            redactedURL(connection->currentURL_).c_str(), error.message.c_str());
    journal(connection, {{"error", error.message}});
    remove(connection);
    post(connection, [error](HttpConnection* c) {
        if (c->handlers_.fail) c->handlers_.fail(c, error);
    });
}

bool HttpClient::followRedirect(HttpConnection* connection, HttpError& error) {
    // The field must be empty again before the next hop; otherwise a later failure would be taken
    // for another redirect.
    std::string target = std::move(connection->redirectTo_);
    connection->redirectTo_.clear();
    std::string shown = redactedURL(connection->currentURL_) + " -> " + redactedURL(target);
    // A body is never sent twice: the first server may have named anyone.
    if (connection->request_.method != "GET") {
        error = errorOf(HttpError::Kind::RedirectRefused,
                        shown + " (a " + connection->request_.method + " request is not redirected)");
        return false;
    }
    if (!redirectAllowed(connection->currentURL_, target)) {
        error = errorOf(HttpError::Kind::RedirectRefused, shown + " (only https on the same host)");
        return false;
    }
    // Counts before comparing: with a maximum of 5, the fifth redirect is followed and the sixth
    // refused.
    if (++connection->redirects_ > HttpRequest::kMaximumRedirects) {
        error = errorOf(HttpError::Kind::RedirectRefused,
                        shown + " (more than " + std::to_string(HttpRequest::kMaximumRedirects) + ")");
        return false;
    }
    // A request with 30 seconds that has used 12 goes on with 18000 ms. Nothing left is refused
    // here, as passing 0 on would switch the time-out off.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(connection->deadline_ -
                                                                      std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        error = errorOf(HttpError::Kind::TimedOut, "redirected past the time-out");
        return false;
    }
    auto* easy = static_cast<CURL*>(connection->easy_);
    // A finished handle runs again only after it is removed and added anew. It keeps its other
    // options, among them the request headers, the callbacks and the certificate checks.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    connection->currentURL_ = target;
    // The state of the redirecting answer is dropped, so that the next one starts with no headers
    // and its full byte allowance.
    connection->pendingHeaders_.clear();
    connection->headerStatus_ = 0;
    connection->receivedBytes_ = 0;
    curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    return true;
}

// Handlers do not run inside this call; what arrives is queued. A handler may therefore cancel its
// connection without pulling a handle from under libcurl.
int HttpClient::perform() {
    if (running_.empty()) return 0;
    int still = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &still);
    int left = 0;
    // The message belongs to libcurl and is lost once its handle is removed, so the connection and
    // the result code are read before `finishTransfer` gets to work.
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* opaque = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &opaque);
        finishTransfer(static_cast<HttpConnection*>(opaque), message->data.result);
    }
    return runningCount();
}

void HttpClient::resetForTesting() {
    // Works on a copy, because `remove` erases from `running_` during the loop. The cancelled flag
    // also silences calls already queued for these connections.
    std::vector<Ref<HttpConnection>> running = running_;
    for (const Ref<HttpConnection>& connection : running) {
        connection->cancelled_ = true;
        remove(connection.get());
    }
    caFile_.clear();
}
