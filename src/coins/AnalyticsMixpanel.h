#pragma once
// The game's one front to the analytics service: a session from each activation to the next
// background, super-properties attached to every event, play-time counting into the progress,
// and the game's own events ("Session", "Level Up", "Bought Item"), each switchable by a cloud
// property of its own service. Every tracked event is also kept in order for the game's tests and
// diagnostics (`events()`).
#include "coins/CloudProperties.h"
#include "coins/analytics/AnalyticsHost.h"
#include "foundation/objects/Singleton.h"

#include <functional>
#include <string>
#include <vector>

class FakeMixpanel;

namespace pello {

class AnalyticsMixpanel : public GameSingleton<AnalyticsMixpanel>, public CloudPropertiesPersistence {
  public:
    struct Event {
        std::string name;
        Ref<Dictionary> properties;
    };

    static AnalyticsMixpanel* sharedAnalyticsMixpanel() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    // The progress the front reads (not held; the game's lives for the process). Without one the
    // values read 0 and nothing is counted.
    static void setHost(AnalyticsHost* host);
    // Seconds since boot; tests give their own clock.
    static void setClockForTesting(std::function<double()> clock);

    AnalyticsMixpanel();
    ~AnalyticsMixpanel() override;

    // Opens a session (a second start while one is open does nothing).
    void startSession();
    // Sends "Session" with its length when a session is open and its switch is on, then closes it.
    void endSession();
    void initSuperProperties();
    void updateSuperPropertyValue(const Value& value, const std::string& name);
    // Tracks the event with the properties as given.
    void logEvent(const std::string& name, Dictionary* params);
    void coinAmountChanged();
    void coinAmountChanged(int coinCount) { updateSuperPropertyValue(Value(coinCount), "Coin Count"); }
    void gameOver();
    void levelup();
    void boughtItem(const std::string& itemName, int cost);
    void beginCountPlayTime();
    void endCountPlayTime();

    CloudProperties* cloudPropertyService() const { return cloudPropertyService_.get(); }
    Ref<Dictionary> loadDataForThisService(CloudProperties* service) override;
    void saveDataForThisService(Dictionary* data, CloudProperties* service) override;

    // Kept for compatibility with callers that name the property first.
    void registerSuperProperty(const std::string& name, const Value& value) {
        updateSuperPropertyValue(value, name);
    }
    const Dictionary* superProperties() const { return superProperties_.get(); }
    // How often a property was registered (also with an unchanged value).
    int superPropertyRegistrations(const std::string& name) const;
    bool isSessionRunning() const { return runningSession_; }
    bool isCountingPlayTime() const { return runStartTimestamp_ > 0; }
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

  private:
    void setupCloudPropertyService();
    bool switchIsOn(const std::string& property) const;
    double now() const;

    Ref<FakeMixpanel> mixpanel_;
    Ref<CloudProperties> cloudPropertyService_;
    bool runningSession_ = false;
    double sessionStartTimestamp_ = 0;
    double runStartTimestamp_ = 0;
    std::vector<Event> events_;
    Ref<Dictionary> superProperties_ = Dictionary::create();
    Ref<Dictionary> registrations_ = Dictionary::create();
};

} // namespace pello
