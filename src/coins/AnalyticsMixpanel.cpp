#include "coins/AnalyticsMixpanel.h"

namespace pello {

void AnalyticsMixpanel::startSession() {
    if (sessionRunning_) return;
    sessionRunning_ = true;
    sessionStart_ = std::chrono::steady_clock::now();
}

void AnalyticsMixpanel::endSession() {
    if (!sessionRunning_) return;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sessionStart_).count();
    Ref<Dictionary> properties = Dictionary::create();
    properties->set("Session Time minutes", Value(seconds / 60));
    properties->set("Session Time seconds", Value(seconds));
    logEvent("Session", properties.get());
    sessionRunning_ = false;
}

void AnalyticsMixpanel::logEvent(const std::string& name, Dictionary* params) {
    events_.push_back({name, Ref<Dictionary>(params)});
}

void AnalyticsMixpanel::registerSuperProperty(const std::string& name, const Value& value) {
    superProperties_->set(name, value);
    registrations_->set(name, Value(superPropertyRegistrations(name) + 1));
}

int AnalyticsMixpanel::superPropertyRegistrations(const std::string& name) const {
    return static_cast<int>(registrations_->valueForKey(name).intValue(0));
}

} // namespace pello
