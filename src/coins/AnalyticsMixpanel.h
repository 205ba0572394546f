#pragma once
// The analytics front. With no analytics server to send to, events are kept in the order they
// were tracked (the game's tests and diagnostics read them); a session spans start to end.
#include "foundation/Dictionary.h"
#include "foundation/Singleton.h"

#include <chrono>
#include <string>
#include <vector>

namespace pello {

class AnalyticsMixpanel : public GameSingleton<AnalyticsMixpanel> {
  public:
    struct Event {
        std::string name;
        Ref<Dictionary> properties;
    };

    static AnalyticsMixpanel* sharedAnalyticsMixpanel() { return sharedInstance(); }

    void startSession();
    // Tracks "Session" with its length when a session runs, then clears it.
    void endSession();
    void logEvent(const std::string& name, Dictionary* params);
    // Properties sent with every later event; each registration replaces the value.
    void registerSuperProperty(const std::string& name, const Value& value);
    const Dictionary* superProperties() const { return superProperties_.get(); }
    // How often a property was registered (also with an unchanged value).
    int superPropertyRegistrations(const std::string& name) const;
    // The player's balance changed: re-registers "Coin Count".
    void coinAmountChanged(int coinCount) { registerSuperProperty("Coin Count", Value(coinCount)); }

    bool isSessionRunning() const { return sessionRunning_; }
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

  private:
    bool sessionRunning_ = false;
    std::chrono::steady_clock::time_point sessionStart_;
    std::vector<Event> events_;
    Ref<Dictionary> superProperties_ = Dictionary::create();
    Ref<Dictionary> registrations_ = Dictionary::create();
};

} // namespace pello
