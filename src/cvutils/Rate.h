#pragma once
// The maker's rate-this-app prompt. It reads its texts and limits from the delegate at start. The
// prompt is a platform alert; this build has no alert view to show it in, so the prompt is never
// shown and showRatePopup answers NO (the caller then goes on without waiting for a dismissal).
#include "cvutils/RateDelegate.h"

#include <string>

namespace pello {

class Rate {
  public:
    struct Settings {
        std::string title, message, cancel, rate;
        unsigned questionLimitPerVersion = 3;
        double minimumActiveTimePerSession = 30;
    };

    static void startWithDelegate(RateDelegate* delegate, const std::string& appId);
    static bool showRatePopup();

    static bool isStarted();
    static const Settings& settings();
    static const std::string& appId();
    static void reset();
};

} // namespace pello
