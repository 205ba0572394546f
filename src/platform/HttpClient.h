#pragma once
// Asynchronous HTTP for the outside services, on libcurl's multi interface, driven from the main
// run loop (a poll source while any transfer runs; `perform()` by hand in tests). A connection
// reports like the platform's URL connection: a response (status, headers, the text encoding),
// its data in pieces, then either finish or fail, each through MainQueue, never inside the call
// that started it. Every request asks for gzip, has a time-out of its own (libcurl's, real time)
// and, over HTTPS, verifies the server against the system's store or the configured CA file:
// no request accepts an unverified certificate.
#include "foundation/Object.h"
#include "foundation/Ref.h"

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
    enum class Kind { InvalidRequest, TimedOut, CannotConnect, ServerCertificate, Network, Cancelled };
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

  private:
    friend class HttpConnection;
    HttpClient();
    void add(HttpConnection* connection);
    void remove(HttpConnection* connection);
    void finishTransfer(HttpConnection* connection, int curlCode);
    static void deliverResponse(HttpConnection* connection);

    void* multi_ = nullptr; // CURLM*
    std::string caFile_;
    std::vector<Ref<HttpConnection>> running_;
    int pollSource_ = 0;

  public:
    // libcurl's callbacks (C linkage needs them reachable).
    static std::size_t headerCallback(char* bytes, std::size_t size, std::size_t count, void* connection);
    static std::size_t writeCallback(char* bytes, std::size_t size, std::size_t count, void* connection);
};
