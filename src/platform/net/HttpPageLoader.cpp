/*
 * Loads a page with one GET and gathers the response, the pieces of the body and the outcome into
 * a shared result, which goes to `done` when the transfer finishes or fails.
 */
#include "platform/net/HttpPageLoader.h"

#include "platform/net/HttpClient.h"

#include <memory>

void HttpPageLoader::load(const std::string& address, std::function<void(const Result&)> done) {
    HttpRequest request;
    request.url = address;
    request.timeoutSeconds = timeoutSeconds_;
    request.maxBytes = HttpRequest::kPageAnswerBytes;
    // The connection's callbacks share one result; the client already answers on the main thread.
    auto result = std::make_shared<Result>();
    HttpConnection::Handlers handlers;
    handlers.response = [result](HttpConnection*, const HttpResponse& response) {
        result->status = static_cast<int>(response.status);
        result->textEncodingName = response.textEncoding;
    };
    handlers.data = [result](HttpConnection*, const std::string& bytes) { result->body += bytes; };
    handlers.finish = [result, done](HttpConnection*) {
        // The transfer itself worked, so an error answer keeps its status and body; only `ok` and
        // the description mark it as failed.
        result->ok = result->status < 400;
        if (!result->ok) result->errorDescription = "the server answered " + std::to_string(result->status);
        done(*result);
    };
    handlers.fail = [result, done](HttpConnection*, const HttpError& error) {
        result->ok = false;
        result->errorDescription = error.message;
        done(*result);
    };
    // The returned reference can be dropped: the client holds the connection while it runs, and
    // the handlers keep the result alive.
    HttpConnection::start(request, std::move(handlers));
}
