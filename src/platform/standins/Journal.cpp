#include "platform/standins/Journal.h"

#include "foundation/Log.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

namespace {
std::mutex journalMutex;
std::string journalFolder;
std::set<std::string> failedStandIns;
} // namespace

void Journal::setFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(journalMutex);
    journalFolder = folder;
    // A new folder gets a fresh chance to log its failures.
    failedStandIns.clear();
}

const std::string& Journal::folder() {
    return journalFolder;
}

bool Journal::isOn() {
    return !journalFolder.empty();
}

std::string Journal::pathFor(const std::string& standIn) {
    if (journalFolder.empty()) return {};
    return (std::filesystem::path(journalFolder) / (standIn + ".jsonl")).string();
}

void Journal::record(const std::string& standIn, const std::string& call, const nlohmann::json& fields) {
    std::lock_guard<std::mutex> lock(journalMutex);
    if (journalFolder.empty()) return;
    nlohmann::json line = {{"standIn", standIn}, {"call", call}};
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            line[it.key()] = it.value();
    // Given an error code, the call does not throw; a folder that cannot be made shows up as a
    // failed open below.
    std::error_code error;
    std::filesystem::create_directories(journalFolder, error);
    std::ofstream out(pathFor(standIn), std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a field is replaced rather than thrown on: the journal takes any text.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && failedStandIns.insert(standIn).second)
        logLine(LogLevel::Warning, "journal: cannot write %s; its lines are dropped",
                pathFor(standIn).c_str());
}
