#include "cvutils/Rate.h"

#include "foundation/Log.h"

namespace pello {

namespace {
struct RateState {
    bool started = false;
    RateDelegate* delegate = nullptr; // not held: lives for the process
    std::string appId;
    Rate::Settings settings;
};

RateState& rateState() {
    static RateState state;
    return state;
}
} // namespace

void Rate::startWithDelegate(RateDelegate* delegate, const std::string& appId) {
    RateState& state = rateState();
    state.delegate = delegate;
    state.appId = appId;
    state.started = true;
    if (!delegate) return;
    state.settings.title = delegate->titleText();
    state.settings.message = delegate->messageText();
    state.settings.cancel = delegate->cancelText();
    state.settings.rate = delegate->rateText();
    state.settings.questionLimitPerVersion = delegate->questionLimitPerVersion();
    state.settings.minimumActiveTimePerSession = delegate->minimumActiveTimePerSession();
}

bool Rate::showRatePopup() {
    if (!rateState().started) return false;
    logLine(LogLevel::Warning, "Rate: no alert view to show the rate prompt in; not shown");
    return false;
}

bool Rate::isStarted() {
    return rateState().started;
}
const Rate::Settings& Rate::settings() {
    return rateState().settings;
}
const std::string& Rate::appId() {
    return rateState().appId;
}
void Rate::reset() {
    rateState() = RateState();
}

} // namespace pello
