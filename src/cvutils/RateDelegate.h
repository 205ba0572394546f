#pragma once
// The rate prompt's delegate: its settings replace the service's defaults, and it hears when the
// prompt appears and goes.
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
    virtual void ratePopupWillAppear() {}
    virtual void ratePopupDidAppear() {}
    virtual void ratePopupWillDisappear() {}
    virtual void ratePopupDidDisappear() {}
};

} // namespace pello
