/*
 * Reports sessions, play time, levels and purchases to the analytics client, with numbers read
 * from an installed progress host that may be null. The constructor builds the cloud property
 * service first, since the switches it registers decide whether the session, level-up and purchase
 * events go out. A session start fetches the client and rebuilds the super-properties; later game
 * calls refresh single ones, and events go through logEvent. Play time is counted apart from
 * sessions, by a begin and end pair on the same clock.
 */
#include "coins/AnalyticsMixpanel.h"

#include "foundation/Log.h"
#include "platform/ads/FakeMixpanel.h"
#include "platform/net/Services.h"
#include "platform/system/BootClock.h"
#include "platform/system/DeviceFacts.h"

namespace pello {

namespace {
// Returns the pointer by reference so that setHost can assign through it; it is null until then,
// and callers test it.
AnalyticsHost*& host() {
    static AnalyticsHost* installed = nullptr;
    return installed;
}
// Empty unless a test sets it; now() then falls back to the boot clock.
std::function<double()>& clock() {
    static std::function<double()> installed;
    return installed;
}
// The same strings serve as property names in switchIsOn, so a change here must be made at those
// calls too.
const char* const kSwitches[] = {"Session", "Level Up", "Bought Item"};
} // namespace

void AnalyticsMixpanel::setHost(AnalyticsHost* installed) {
    host() = installed;
}

void AnalyticsMixpanel::setClockForTesting(std::function<double()> installed) {
    clock() = std::move(installed);
}

AnalyticsMixpanel::AnalyticsMixpanel() {
    setupCloudPropertyService();
}

AnalyticsMixpanel::~AnalyticsMixpanel() = default;

double AnalyticsMixpanel::now() const {
    return clock() ? clock()() : BootClock::secondsSinceBoot();
}

void AnalyticsMixpanel::setupCloudPropertyService() {
    // A local service asks for its saved values inside this call, which comes back to
    // loadDataForThisService; the host must be installed before this object is made for them to be
    // found.
    cloudPropertyService_ = CloudProperties::make(this);
    for (const char* name : kSwitches)
        cloudPropertyService_->registerProperty(name, Value(true), 0);
}

// The fallback of true agrees with the registered default, so a switch stays on until a value
// turns it off.
bool AnalyticsMixpanel::switchIsOn(const std::string& property) const {
    return cloudPropertyService_->valueForProperty(property).boolValue(true);
}

void AnalyticsMixpanel::startSession() {
    if (runningSession_) return;
    runningSession_ = true;
    // The token is a secret of the services file; the client never journals it.
    mixpanel_ = FakeMixpanel::sharedInstanceWithToken(Services::key("analyticsToken"));
    mixpanel_->identify(DeviceFacts::deviceIdentifier());
    sessionStartTimestamp_ = now();
    // Raised before the super-properties are built, which read it back: a stored 4 becomes 5 and
    // "Session Count" is sent as 5.
    if (AnalyticsHost* progress = host()) progress->setSessionNumber(progress->sessionNumber() + 1);
    initSuperProperties();
}

void AnalyticsMixpanel::endSession() {
    // Ending a session that never started sends nothing.
    if (!runningSession_) return;
    if (switchIsOn("Session")) {
        // Subtracted as doubles and narrowed afterwards, so a long uptime costs no precision. A
        // session of 90 seconds reports 1.5 minutes.
        float seconds = float(now() - sessionStartTimestamp_);
        Ref<Dictionary> properties = Dictionary::create(
            {{"Session Time minutes", Value(seconds / 60.0f)}, {"Session Time seconds", Value(seconds)}});
        logEvent("Session", properties.get());
    }
    sessionStartTimestamp_ = 0;
    runningSession_ = false;
}

// Starts from an empty set here and in the client, but leaves the registration counts running
// across sessions.
void AnalyticsMixpanel::initSuperProperties() {
    superProperties_ = Dictionary::create();
    if (mixpanel_) mixpanel_->clearSuperProperties();
    AnalyticsHost* progress = host();
    updateSuperPropertyValue(Value(progress ? progress->sessionNumber() : 0), "Session Count");
    updateSuperPropertyValue(Value(progress ? progress->runCount() + 1 : 1), "Run Count");
    // The host's play time is in seconds and is reported in hours: 5400 becomes 1.5.
    updateSuperPropertyValue(Value(progress ? progress->playTime() / 3600.0f : 0.0f), "Play Time");
    updateSuperPropertyValue(Value(progress ? progress->playerLevel() : 1), "Player Level");
    updateSuperPropertyValue(Value(progress ? progress->coinCount() : 0), "Coin Count");
}

void AnalyticsMixpanel::updateSuperPropertyValue(const Value& value, const std::string& name) {
    // A nil value or empty name changes neither the set, the count nor the client.
    if (value.isNil() || name.empty()) return;
    superProperties_->set(name, value);
    registrations_->set(name, Value(superPropertyRegistrations(name) + 1));
    if (mixpanel_) mixpanel_->registerSuperProperties(Dictionary::create({{name, value}}).get());
}

int AnalyticsMixpanel::superPropertyRegistrations(const std::string& name) const {
    return registrations_->valueForKey(name).intValue(0);
}

void AnalyticsMixpanel::logEvent(const std::string& name, Dictionary* params) {
    // Recorded before the client is called; params may be null, as for "Level Up".
    events_.push_back({name, Ref<Dictionary>(params)});
    // Events before the first session still reach the service's client.
    if (!mixpanel_) mixpanel_ = FakeMixpanel::sharedInstanceWithToken(Services::key("analyticsToken"));
    mixpanel_->track(name, params);
}

void AnalyticsMixpanel::coinAmountChanged() {
    AnalyticsHost* progress = host();
    updateSuperPropertyValue(Value(progress ? progress->coinCount() : 0), "Coin Count");
}

// "Play Time" covers the run just ended only if endCountPlayTime has already added its seconds to
// the host.
void AnalyticsMixpanel::gameOver() {
    AnalyticsHost* progress = host();
    updateSuperPropertyValue(Value(progress ? progress->runCount() + 1 : 1), "Run Count");
    updateSuperPropertyValue(Value(progress ? progress->playTime() / 3600.0f : 0.0f), "Play Time");
}

void AnalyticsMixpanel::levelup() {
    AnalyticsHost* progress = host();
    // Refreshed before the event, so that the client knows the new level when "Level Up" is
    // tracked. The switch holds back the event, not the property.
    updateSuperPropertyValue(Value(progress ? progress->playerLevel() : 1), "Player Level");
    if (switchIsOn("Level Up")) logEvent("Level Up", nullptr);
}

void AnalyticsMixpanel::boughtItem(const std::string& itemName, int) {
    if (!switchIsOn("Bought Item")) return;
    logEvent("Bought Item", Dictionary::create({{"Item Name", Value(itemName)}}).get());
}

void AnalyticsMixpanel::beginCountPlayTime() {
    // Zero means not counting; a second begin keeps the first start.
    if (runStartTimestamp_ <= 0) runStartTimestamp_ = now();
}

void AnalyticsMixpanel::endCountPlayTime() {
    if (runStartTimestamp_ == 0) return;
    if (AnalyticsHost* progress = host())
        progress->setPlayTime(progress->playTime() + float(now() - runStartTimestamp_));
    else
        logLine(LogLevel::Warning, "AnalyticsMixpanel: no progress to count play time into");
    // Reset without a host too, so the seconds of that run are dropped rather than added to a
    // later one.
    runStartTimestamp_ = 0;
}

Ref<Dictionary> AnalyticsMixpanel::loadDataForThisService(CloudProperties*) {
    AnalyticsHost* progress = host();
    return progress ? progress->cloudPropertyData() : Ref<Dictionary>();
}

void AnalyticsMixpanel::saveDataForThisService(Dictionary* data, CloudProperties*) {
    if (AnalyticsHost* progress = host()) progress->saveCloudPropertyData(data);
}

} // namespace pello
