#pragma once
// What the platform's stand-ins were asked, one JSON line per request, so that a test or a
// person can check a run's outside calls after the fact. Nothing is written until a folder is
// set; each stand-in writes its own file ("<folder>/<standIn>.jsonl"). Secrets never go in.
#include <nlohmann/json.hpp>

#include <string>

class Journal {
  public:
    // An empty folder turns journaling off. The folder is made when the first line is written.
    static void setFolder(const std::string& folder);
    static const std::string& folder();
    static bool isOn();
    // Appends {"standIn": ..., "call": ..., ...fields} to the stand-in's file. A line that
    // cannot be written is logged once and dropped: a journal never stops the game.
    static void record(const std::string& standIn, const std::string& call,
                       const nlohmann::json& fields = nlohmann::json::object());
    // The file a stand-in writes to (empty when journaling is off).
    static std::string pathFor(const std::string& standIn);
};
