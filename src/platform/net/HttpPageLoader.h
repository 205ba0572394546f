#pragma once
// Web views' pages fetched with the HTTP client: the page's bytes with the charset the answer
// names; a status of 400 or more, a failed transfer or a refused certificate is a failed load.
#include "platform/views/UIWebView.h"

class HttpPageLoader : public WebPageLoader {
  public:
    explicit HttpPageLoader(double timeoutSeconds = 30) : timeoutSeconds_(timeoutSeconds) {}
    void load(const std::string& address, std::function<void(const Result&)> done) override;

  private:
    double timeoutSeconds_;
};
