#pragma once
// The three rewarded-video networks as they behave on this machine: whether each has a video
// ready, how long its fill takes, how a play ends, and the "playing" video itself, an alert-style
// overlay with a countdown and a Skip button. Settings come from the scenario file
// ($PELLO_SCENARIO: {"ads": {"flurry"|"adcolony"|"vungle": {"ready": bool, "fillDelay": s,
// "outcome": "complete"|"skip"|"fail"|"notserved", "duration": s}}}) and from the control lines
//   ads set <net> ready|none
//   ads outcome <net> complete|skip|fail|notserved
// Every request is journaled in "ads.jsonl"; every answer goes through MainQueue.
#include "foundation/objects/Object.h"
#include "platform/views/UIAlertView.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

class AdNetworkSimulation {
  public:
    enum class Outcome { Complete, Skip, Fail, NotServed };
    struct Settings {
        bool ready = false;
        double fillDelay = 0.5;
        Outcome outcome = Outcome::Complete;
        double duration = 3;
    };
    // How a play went: began is sent when the video shows; ended(watchedToEnd) when it closes.
    // A failure to show (fail, not served) sends only `failed`.
    struct PlayReports {
        std::function<void()> began;
        std::function<void(bool watchedToEnd)> ended;
        std::function<void(Outcome)> failed;
    };

    // "flurry", "adcolony", "vungle"; an unknown name is refused (logged) by every operation.
    static bool isNetwork(const std::string& name);
    static Settings& settings(const std::string& network);
    // Reads the scenario's "ads" object; false (logged) when the file cannot be used.
    static bool loadScenario(const std::string& path);

    // The client of the network started: a ready video is reported after the fill delay, and
    // every later change of readiness at once, to `availability`.
    static void start(const std::string& network, std::function<void(bool ready)> availability);
    static bool isStarted(const std::string& network);
    static bool isReady(const std::string& network);
    static void setReady(const std::string& network, bool ready);
    // Plays a video of the network; a network without a ready video fails as not served.
    static void play(const std::string& network, PlayReports reports);
    static bool isPlaying();

    static void journal(const std::string& network, const std::string& call,
                        const nlohmann::json& fields = nlohmann::json::object());
    // The control channel's "ads" lines.
    static void installCommands();
    static void resetForTesting();
};
