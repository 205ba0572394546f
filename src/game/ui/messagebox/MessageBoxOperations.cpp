/*
 * Keeps one list of operation names for the whole process, seeded on first use and extended by
 * registerName. Descriptions pass the names they read through checked, which returns a listed name
 * unchanged and turns an unlisted one into the empty string. A name must be registered before a
 * description that uses it is read.
 */
#include "game/ui/messagebox/MessageBoxOperations.h"

#include "foundation/Log.h"

#include <algorithm>

namespace pello {

namespace MessageBoxOperations {

namespace {
// Built on the first call, so a registration that runs during static initialisation still finds
// the list ready.
std::vector<std::string>& table() {
    // The operations of the bundle's boxes.
    static std::vector<std::string> known = {
        "messageBoxOpened",    "messageBoxClosed",      "skipConfirmed",     "skipCanceled",
        "spendCoinsConfirmed", "spendCoinsCanceled",    "characterAccepted", "gameCenterAccepted",
        "skipMission",         "goToMainMenu",          "showLeaderboards",  "showAchievements",
        "buyCharacter",        "changeToBaseCharacter", "getFreeCoins",      "shortBalanceCanceled",
    };
    return known;
}
} // namespace

bool isKnown(const std::string& name) {
    const auto& known = table();
    return std::find(known.begin(), known.end(), name) != known.end();
}

void registerName(const std::string& name) {
    if (!name.empty() && !isKnown(name)) table().push_back(name);
}

const std::vector<std::string>& names() {
    return table();
}

std::string checked(const std::string& name, const std::string& boxName) {
    // An empty name means no operation and is not logged.
    if (name.empty() || isKnown(name)) return name;
    logLine("MessageBoxDescription: box '%s' names the unknown operation '%s'; it is left out",
            boxName.c_str(), name.c_str());
    return "";
}

} // namespace MessageBoxOperations

} // namespace pello
