/*
 * Plays the part of three ad networks, with settings that come from a scenario file, the control
 * channel or code. Each network's settings and availability callback sit in one shared state,
 * which network() reaches after reading the environment's scenario once. start registers the
 * callback, setReady reports changes to it, and play either reports a failure or shows a
 * PlayingVideo panel that counts down on the main run loop. Reports are delivered later through
 * the main queue or a timer, not inside the call that causes them.
 */
#include "platform/ads/AdNetworkSimulation.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "platform/standins/ControlChannel.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// These names are also the keys in the scenario file and the words in control commands.
const char* const kNetworks[] = {"flurry", "adcolony", "vungle"};

// Any name other than the first two gives "Vungle", so callers check isNetwork first.
const char* displayName(const std::string& network) {
    if (network == "flurry") return "Flurry";
    if (network == "adcolony") return "AdColony";
    return "Vungle";
}

struct NetworkState {
    AdNetworkSimulation::Settings settings;
    bool started = false;
    // Kept after start so that setReady can report later changes.
    std::function<void(bool)> availability;
};

struct SimulationState {
    std::map<std::string, NetworkState> networks;
    bool scenarioRead = false;
};

SimulationState& state() {
    static SimulationState made;
    return made;
}

// Leaves the outcome untouched when the word is unknown, so callers can pass a live setting
// directly.
bool outcomeFromWord(const std::string& word, AdNetworkSimulation::Outcome* outcome) {
    using Outcome = AdNetworkSimulation::Outcome;
    static const std::map<std::string, Outcome> words = {{"complete", Outcome::Complete},
                                                         {"skip", Outcome::Skip},
                                                         {"fail", Outcome::Fail},
                                                         {"notserved", Outcome::NotServed}};
    auto found = words.find(word);
    if (found == words.end()) return false;
    *outcome = found->second;
    return true;
}

void readScenarioOnce() {
    if (state().scenarioRead) return;
    // Set before loading, so an unreadable scenario is tried and warned about only once.
    state().scenarioRead = true;
    if (const char* path = std::getenv("PELLO_SCENARIO"); path && *path)
        AdNetworkSimulation::loadScenario(path);
}

NetworkState& network(const std::string& name) {
    readScenarioOnce();
    // Creates default settings on first use. Adding other networks to the map leaves this
    // reference valid, but resetForTesting ends it.
    return state().networks[name];
}

// The video on the screen: a modal panel counting down, with Skip. It reports once.
class PlayingVideo : public Object, public UIAlertViewDelegate {
  public:
    // Adding 0.999 before the cut rounds up to whole seconds: 2.5 becomes 3.499 and then 3, while
    // 5.0 stays 5. A duration of 0 ends at the first tick.
    PlayingVideo(std::string network, AdNetworkSimulation::PlayReports reports, double duration, bool skips)
        : network_(std::move(network)), reports_(std::move(reports)), remaining_(int(duration + 0.999)),
          skips_(skips) {}

    // A plain pointer that owns nothing; finish and drop clear it.
    static PlayingVideo*& current() {
        static PlayingVideo* playing = nullptr;
        return playing;
    }

    void begin() {
        current() = this;
        alert_ = UIAlertView::alertWithTitle(std::string(displayName(network_)) + " video", countdownText(),
                                             this, "Skip");
        alert_->show();
        if (reports_.began) MainQueue::post(reports_.began);
        // The timer's closure keeps the video alive after play has returned. Video and timer then
        // hold each other, and clearing timer_ in finish or drop breaks that cycle.
        Ref<PlayingVideo> self(this);
        timer_ = RunLoop::main()->scheduleTimer(1.0, true, [self](Timer*) { self->tick(); });
    }

    // The panel's only button is Skip, so a click counts as not watched to the end.
    void alertViewClickedButtonAtIndex(UIAlertView*, int) override { finish(false); }

    static void drop() {
        if (PlayingVideo* playing = current()) {
            if (playing->timer_) playing->timer_->invalidate();
            playing->timer_ = nullptr;
            current() = nullptr;
        }
    }

  private:
    std::string countdownText() const {
        return "Your reward comes after the video: " + std::to_string(remaining_) + " s";
    }

    void tick() {
        if (done_) return;
        --remaining_;
        // A scenario that skips has the viewer leave after the first second.
        if (skips_) {
            alert_->dismissWithClickedButtonIndex(0, false);
            finish(false);
            return;
        }
        // With a duration of 3, the ticks leave 2, 1 and 0, and the third one ends the video as
        // watched.
        if (remaining_ <= 0) {
            alert_->dismissWithClickedButtonIndex(0, false);
            finish(true);
            return;
        }
        alert_->setMessage(countdownText());
    }

    void finish(bool watched) {
        // The countdown and the Skip button can both end the video; the first one wins and later
        // calls do nothing.
        if (done_) return;
        done_ = true;
        if (timer_) timer_->invalidate();
        timer_ = nullptr;
        AdNetworkSimulation::journal(network_, "videoEnded", {{"watchedToEnd", watched}});
        Ref<PlayingVideo> self(this);
        if (current() == this) current() = nullptr;
        // The closure holds the video, so reports_ still exists when the main queue gets to it.
        if (reports_.ended) MainQueue::post([self, watched] { self->reports_.ended(watched); });
    }

    std::string network_;
    AdNetworkSimulation::PlayReports reports_;
    int remaining_;
    bool skips_;
    bool done_ = false;
    Ref<UIAlertView> alert_;
    Ref<Timer> timer_;
};

} // namespace

bool AdNetworkSimulation::isNetwork(const std::string& name) {
    for (const char* known : kNetworks)
        if (name == known) return true;
    return false;
}

AdNetworkSimulation::Settings& AdNetworkSimulation::settings(const std::string& name) {
    return network(name).settings;
}

bool AdNetworkSimulation::loadScenario(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json scenario = nlohmann::json::parse(text.str(), nullptr, false);
    // A missing file, broken JSON and a root that is not an object all end here, before any
    // setting has changed.
    if (!file || scenario.is_discarded() || !scenario.is_object()) {
        logLine(LogLevel::Warning, "ads: the scenario %s cannot be read; the networks keep their settings",
                path.c_str());
        return false;
    }
    // An explicit load also counts as the one reading, so the environment's scenario cannot later
    // overwrite it.
    state().scenarioRead = true;
    auto ads = scenario.find("ads");
    // A scenario without an "ads" object is valid and changes nothing.
    if (ads == scenario.end() || !ads->is_object()) return true;
    for (auto entry = ads->begin(); entry != ads->end(); ++entry) {
        if (!isNetwork(entry.key()) || !entry->is_object()) {
            logLine(LogLevel::Warning, "ads: the scenario names no network \"%s\"; skipped",
                    entry.key().c_str());
            continue;
        }
        // Only values that are present and of the right type are applied; the others keep what
        // they had.
        Settings& settings = state().networks[entry.key()].settings;
        const nlohmann::json& values = *entry;
        if (auto ready = values.find("ready"); ready != values.end() && ready->is_boolean())
            settings.ready = ready->get<bool>();
        // Delays and durations are held between 0 and 3600 seconds: -5 becomes 0 and 7200 becomes
        // 3600.
        if (auto delay = values.find("fillDelay"); delay != values.end() && delay->is_number())
            settings.fillDelay = std::clamp(delay->get<double>(), 0.0, 3600.0);
        if (auto duration = values.find("duration"); duration != values.end() && duration->is_number())
            settings.duration = std::clamp(duration->get<double>(), 0.0, 3600.0);
        if (auto outcome = values.find("outcome"); outcome != values.end() && outcome->is_string())
            if (!outcomeFromWord(outcome->get<std::string>(), &settings.outcome))
                logLine(LogLevel::Warning, "ads: unknown outcome \"%s\" for %s; kept",
                        outcome->get<std::string>().c_str(), entry.key().c_str());
    }
    return true;
}

void AdNetworkSimulation::start(const std::string& name, std::function<void(bool)> availability) {
    if (!isNetwork(name)) return;
    NetworkState& net = network(name);
    net.started = true;
    net.availability = std::move(availability);
    journal(name, "start");
    // A network that is not ready reports nothing at start; its first report then comes from
    // setReady.
    if (net.settings.ready && net.availability) {
        // The closure gets its own copy of the callback, so it does not depend on the state entry
        // still being there.
        std::function<void(bool)> report = net.availability;
        RunLoop::main()->performAfterDelay(net.settings.fillDelay, [name, report] {
            // Asked again after the delay, because setReady may have withdrawn the video in the
            // meantime.
            if (isReady(name)) report(true);
        });
    }
}

bool AdNetworkSimulation::isStarted(const std::string& name) {
    return isNetwork(name) && network(name).started;
}

bool AdNetworkSimulation::isReady(const std::string& name) {
    return isNetwork(name) && network(name).started && network(name).settings.ready;
}

void AdNetworkSimulation::setReady(const std::string& name, bool ready) {
    if (!isNetwork(name)) return;
    NetworkState& net = network(name);
    net.settings.ready = ready;
    // Before start, the value is only stored, and start takes it into account. Afterwards each
    // call posts a report, even when the value is the same as before.
    if (net.started && net.availability) {
        std::function<void(bool)> report = net.availability;
        MainQueue::post([report, ready] { report(ready); });
    }
}

void AdNetworkSimulation::play(const std::string& name, PlayReports reports) {
    if (!isNetwork(name)) return;
    NetworkState& net = network(name);
    Outcome outcome = net.settings.outcome;
    // A network that is not started or not ready overrides the configured outcome, so "complete"
    // is journalled and reported as "notserved".
    if (!isReady(name)) outcome = Outcome::NotServed;
    journal(name, "play",
            {{"outcome", outcome == Outcome::Complete ? "complete"
                         : outcome == Outcome::Skip   ? "skip"
                         : outcome == Outcome::Fail   ? "fail"
                                                      : "notserved"}});
    if (outcome == Outcome::Fail || outcome == Outcome::NotServed) {
        // These outcomes open no panel and call only failed, never began or ended.
        if (reports.failed) MainQueue::post([reports, outcome] { reports.failed(outcome); });
        return;
    }
    PlayingVideo::drop();
    // Complete and Skip show the same panel; the last argument alone makes the viewer leave at the
    // first tick.
    Ref<PlayingVideo> video =
        makeRef<PlayingVideo>(name, std::move(reports), net.settings.duration, outcome == Outcome::Skip);
    video->begin();
}

bool AdNetworkSimulation::isPlaying() {
    return PlayingVideo::current() != nullptr;
}

void AdNetworkSimulation::journal(const std::string& name, const std::string& call,
                                  const nlohmann::json& fields) {
    nlohmann::json line = fields;
    // Set on a copy of the fields, replacing any "network" entry already among them.
    line["network"] = name;
    Journal::record("ads", call, line);
}

void AdNetworkSimulation::installCommands() {
    ControlChannel::shared()->setHandler("ads", [](const ControlChannel::Line& line) {
        // Takes exactly three words, such as "set vungle none" or "outcome vungle skip"; anything
        // else is answered with false.
        if (line.words.size() != 3 || !isNetwork(line.words[1])) return false;
        const std::string& verb = line.words[0];
        const std::string& name = line.words[1];
        if (verb == "set") {
            if (line.words[2] != "ready" && line.words[2] != "none") return false;
            setReady(name, line.words[2] == "ready");
            return true;
        }
        // An unknown outcome word gives false and leaves the current outcome in place.
        if (verb == "outcome") return outcomeFromWord(line.words[2], &settings(name).outcome);
        return false;
    });
}

void AdNetworkSimulation::resetForTesting() {
    PlayingVideo::drop();
    // The fresh state also clears scenarioRead, so the next network lookup reads PELLO_SCENARIO
    // again.
    state() = SimulationState();
}
