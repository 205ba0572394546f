#pragma once
// Asynchronous HTTP for the outside services, on libcurl's multi interface, driven from the main
// run loop (a poll source while any transfer runs; `perform()` by hand in tests). A connection
// reports like the platform's URL connection: a response (status, headers, the text encoding),
// its data in pieces, then either finish or fail, each through MainQueue, never inside the call
// that started it. Every request asks for gzip, has a time-out of its own (libcurl's, real time)
// and, over HTTPS, verifies the server against the system's store or the configured CA file:
// no request accepts an unverified certificate.
// The server is outside input even over verified TLS: an answer is decoded as it streams and cut
// off once its decoded bytes pass the request's cap, and only a GET follows a redirect, only to
// https on the same host and port; any other redirect fails the request, logged.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET"; // GET, POST, PUT or DELETE
    std::string url;            // http or https only
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 60;
    // The most decoded bytes the answer may bring; past it the transfer stops and fails.
    std::size_t maxBytes = kDataAnswerBytes;

    // The caps by kind of answer: JSON and property lists (the default), web pages, images.
    static constexpr std::size_t kDataAnswerBytes = 1u << 20;
    static constexpr std::size_t kPageAnswerBytes = 4u << 20;
    static constexpr std::size_t kImageAnswerBytes = 2u << 20;
    // Redirects followed at most, one after the other.
    static constexpr int kMaximumRedirects = 5;
};

struct HttpResponse {
    long status = 0;
    std::string url; // after redirects
    HttpHeaders headers;
    std::string contentType; // "text/html" without parameters, lower case
    // The character set the answer names, lower case; "iso-8859-1" when it names none.
    std::string textEncoding;
    std::string header(const std::string& name) const; // case-insensitive; empty when absent
};

struct HttpError {
    enum class Kind {
        InvalidRequest,
        TimedOut,
        CannotConnect,
        ServerCertificate,
        Network,
        Cancelled,
        AnswerTooLarge,  // the decoded answer passed the request's cap
        RedirectRefused, // a redirect elsewhere than https on the same host, or of a request with a body
    };
    Kind kind = Kind::Network;
    std::string message; // never holds the request's query or body
};

class HttpConnection : public Object {
  public:
    // Empty handlers are skipped. A caller whose object may go first captures a WeakRef.
    struct Handlers {
        std::function<void(HttpConnection*, const HttpResponse&)> response;
        std::function<void(HttpConnection*, const std::string& bytes)> data;
        std::function<void(HttpConnection*)> finish;
        std::function<void(HttpConnection*, const HttpError&)> fail;
    };

    // Starts at once; the client holds the connection until it finishes, fails or is cancelled.
    static Ref<HttpConnection> start(const HttpRequest& request, Handlers handlers);
    // No callback of this connection runs after this, not even one already queued.
    void cancel();
    bool isCancelled() const { return cancelled_; }
    bool isDone() const { return done_; }
    const HttpRequest& request() const { return request_; }
    // The address fetched last: the request's, or the redirect it followed.
    const std::string& currentURL() const { return currentURL_; }

  private:
    friend class HttpClient;
    HttpRequest request_;
    Handlers handlers_;
    bool cancelled_ = false;
    bool done_ = false;
    void* easy_ = nullptr; // CURL*, owned by the client while it runs
    struct curl_slist* headerList_ = nullptr;
    bool responseSent_ = false;
    long pendingStatus_ = 0;
    HttpHeaders pendingHeaders_;
    long headerStatus_ = 0;         // the status line of the answer whose headers are coming
    std::size_t receivedBytes_ = 0; // decoded, of the current answer
    bool tooLarge_ = false;
    std::string currentURL_; // the address being fetched: the request's, or a redirect's
    std::string redirectTo_; // a redirect the headers asked for, followed or refused at the end
    int redirects_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

class HttpClient {
  public:
    static HttpClient* shared();

    // The CA file that server certificates are checked against; empty: the system's store.
    void setCAFile(const std::string& path);
    const std::string& caFile() const { return caFile_; }

    // Moves every running transfer on without blocking and queues what came in. The run loop
    // calls it every turn while something runs. Answers how many transfers still run.
    int perform();
    int runningCount() const { return static_cast<int>(running_.size()); }

    // Cancels everything and forgets the CA file (tests).
    void resetForTesting();

    // The address without its query, fragment and user part: what logs and journals may show.
    static std::string redactedURL(const std::string& url);
    // The character set named by a Content-Type value, lower case; empty when none.
    static std::string charsetOf(const std::string& contentType);
    // Whether a redirect from `from` to `to` (absolute) may be followed: https on the same host
    // and port.
    static bool redirectAllowed(const std::string& from, const std::string& to);

  private:
    friend class HttpConnection;
    HttpClient();
    void add(HttpConnection* connection);
    void remove(HttpConnection* connection);
    void finishTransfer(HttpConnection* connection, int curlCode);
    // Moves a GET on to the redirect it was given; false when the rule or the time-out refuses it.
    bool followRedirect(HttpConnection* connection, HttpError& error);
    void failTransfer(HttpConnection* connection, const HttpError& error);
    static void deliverResponse(HttpConnection* connection);
    static bool endOfHeaders(HttpConnection* connection);

    void* multi_ = nullptr; // CURLM*
    std::string caFile_;
    std::vector<Ref<HttpConnection>> running_;
    int pollSource_ = 0;

  public:
    // libcurl's callbacks (C linkage needs them reachable).
    static std::size_t headerCallback(char* bytes, std::size_t size, std::size_t count, void* connection);
    static std::size_t writeCallback(char* bytes, std::size_t size, std::size_t count, void* connection);
};
