#pragma once
// The maker's rate-this-app prompt. The host starts it once with a delegate and the store's
// numeric application id, then asks for it at moments of its choosing; the prompt decides: never
// in a version's first session (before the first move to the background), at most once a session,
// only after the session's minimum active time, at most the question limit per version, never
// after the version was rated and never while the news board shows. Rating opens the store's
// review page for the application. Per-version records and the identifiers that have prompted live
// in "rateSavedInfo.dat" in the documents folder, written when the application enters the
// background. Main thread only.
#include "cvutils/RateDelegate.h"
#include "foundation/objects/Value.h"

#include <cstdint>
#include <string>

namespace pello {

class Rate {
  public:
    struct Settings {
        std::string title = "Love this Game?";
        std::string message = "Please rate it on the app store";
        std::string cancel = "Not yet";
        std::string rate = "Rate it!";
        unsigned questionLimitPerVersion = 3;
        double minimumActiveTimePerSession = 20.0;
    };
    static constexpr const char* kFileName = "rateSavedInfo.dat";

    // The delegate is not held: it lives for the process. An id that is not a 32-bit number is
    // logged and taken as 0.
    static void startWithDelegate(RateDelegate* delegate, const std::string& appId);
    // Answers whether the prompt was shown now.
    static bool showRatePopup();
    // The same, at most once for each identifier over the life of the installation.
    static bool showRatePopupWithId(const Value& identifier);

    // The store's review page of an application.
    static std::string reviewAddress(int32_t appId);

    static bool isStarted();
    static const Settings& settings();
    static int32_t appId();
    // The version whose record is kept: the bundle's "CFBundleShortVersionString".
    static const std::string& version();
    // Another version string from the next start on (tests).
    static void setVersionForTesting(const std::string& version);
    // Forgets everything and stops observing (tests).
    static void reset();
};

} // namespace pello
