#pragma once
// The cross-promotion query: asks the maker's cross-promotion host ("invoke_cp_V2.php") which of
// the maker's products are on offer for this device and hands the answer's "data" to a delegate.
// Nothing in the game calls it.
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Singleton.h"
#include "foundation/objects/Value.h"
#include "platform/net/HttpClient.h"

#include <string>

namespace pello {

class CrossproductDelegate {
  public:
    virtual ~CrossproductDelegate() = default;
    virtual void deviceHasProducts(const Value& data) = 0;
};

class Crossproduct : public GameSingleton<Crossproduct> {
  public:
    static constexpr double kRetryAfterFailure = 600;
    static constexpr double kSandBoxRetryAfterFailure = 10;
    static constexpr double kRequestTimeOut = 10;

    static Crossproduct* sharedCrossproduct() { return sharedInstance(); }

    // Not held: the caller keeps its delegate alive while a query runs.
    void checkProductsWithDelegate(CrossproductDelegate* delegate);
    void startDownload();
    bool sandBox() const { return sandBox_; }
    void setSandBox(bool sandBox) { sandBox_ = sandBox; }
    bool isTransmitting() const { return static_cast<bool>(connection_); }
    bool isRetryPlanned() const { return static_cast<bool>(retry_); }
    void parseProducts(const Value& answer);

    ~Crossproduct() override;

  private:
    void scheduleRetry();

    bool sandBox_ = false;
    CrossproductDelegate* delegate_ = nullptr;
    Ref<HttpConnection> connection_;
    Ref<Timer> retry_;
};

} // namespace pello
