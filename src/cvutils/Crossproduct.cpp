/*
 * Asks a cross-promotion host over HTTPS which products are on offer and passes the answer's data
 * to a delegate. A check stores the delegate and starts one POST; connection_ marks the query in
 * flight, so a second check or a timer firing meanwhile starts nothing. A failed connection or an
 * answer with an error code plans another try through retry_, while a good answer ends at the
 * delegate.
 */
#include "cvutils/Crossproduct.h"

#include "cvutils/Internal.h"
#include "cvutils/MakerService.h"
#include "cvutils/ServiceAnswers.h"
#include "foundation/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonValue.h"

#include <nlohmann/json.hpp>

namespace pello {

Crossproduct::~Crossproduct() {
    // The answer's callback and the timer's both capture a bare this, so each is stopped before
    // the object goes.
    if (connection_) connection_->cancel();
    if (retry_) retry_->invalidate();
}

void Crossproduct::checkProductsWithDelegate(CrossproductDelegate* delegate) {
    if (connection_) {
        logLine("Crossproduct::checkProductsWithDelegate(): Already checking for products");
        return;
    }
    delegate_ = delegate;
    startDownload();
}

void Crossproduct::scheduleRetry() {
    if (retry_) retry_->invalidate();
    // One-shot timer: the next try comes after 10 seconds in sandbox mode, else after 600, and a
    // further failure has to plan its own.
    retry_ = RunLoop::main()->scheduleTimer(sandBox_ ? kSandBoxRetryAfterFailure : kRetryAfterFailure, false,
                                            [this](Timer*) {
                                                retry_ = nullptr;
                                                startDownload();
                                            });
}

void Crossproduct::startDownload() {
    if (connection_) return;
    // The device id goes in the body: only over verified TLS.
    std::string url = MakerService::secureURL(sandBox_ ? "invoke_cp_V2_sb.php" : "invoke_cp_V2.php", "CP",
                                              "crossPromotion");
    if (url.empty()) return;
    nlohmann::json body = {{"o", "get_cp"},
                           {"a", MakerService::bundleString("CFBundleIdentifier")},
                           {"d", Internal::device()},
                           {"v", MakerService::bundleString("CFBundleShortVersionString")}};
    connection_ = MakerService::postForJson(url, body.dump(), kRequestTimeOut, "CP",
                                            [this](const Value* answer, bool connected) {
                                                // Cleared before the answer is handled, because
                                                // startDownload returns at once while connection_ is
                                                // set and a later retry would do nothing.
                                                connection_ = nullptr;
                                                if (!connected)
                                                    scheduleRetry();
                                                else if (answer)
                                                    parseProducts(*answer);
                                            });
}

void Crossproduct::parseProducts(const Value& value) {
    CrossPromotionAnswer answer = CrossPromotionAnswer::fromValue(value);
    if (answer.errorCode != 0) {
        if (MakerService::shouldLog())
            logLine("CP: promotion server returned: %s", answer.errorMessage.c_str());
        scheduleRetry();
        return;
    }
    if (delegate_) delegate_->deviceHasProducts(answer.data);
}

} // namespace pello
