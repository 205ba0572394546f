#pragma once
// The rate prompt's delegate: its settings replace the service's defaults, and it hears when the
// prompt appears and goes. A delegate may show a prompt of its own instead of the alert: it then
// answers showsOwnPrompt() and calls exactly one of the two callables it is given.
#include <functional>
#include <string>

namespace pello {

class RateDelegate {
  public:
    virtual ~RateDelegate() = default;
    virtual std::string titleText() = 0;
    virtual std::string messageText() = 0;
    virtual std::string cancelText() = 0;
    virtual std::string rateText() = 0;
    virtual unsigned questionLimitPerVersion() = 0;
    virtual double minimumActiveTimePerSession() = 0;
    virtual bool showsOwnPrompt() { return false; }
    // showRatePopupWithOk:andCancel:
    virtual void showRatePopupWithOk(std::function<void()> ok, std::function<void()> cancel) {}
    virtual void ratePopupWillAppear() {}
    virtual void ratePopupDidAppear() {}
    virtual void ratePopupWillDisappear() {}
    virtual void ratePopupDidDisappear() {}
};

} // namespace pello
