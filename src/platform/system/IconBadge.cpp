/*
 * Keeps the badge number in memory and, while the journal is on, rewrites a small file with the
 * latest value at every set.
 */
#include "platform/system/IconBadge.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "platform/standins/Journal.h"

#include <string>

namespace {
int badge = 0;
}

void IconBadge::setApplicationIconBadgeNumber(int number) {
    badge = number;
    if (!Journal::isOn()) return;
    Paths::createDirectories(Journal::folder());
    std::string text = std::to_string(number) + "\n";
    std::string path = Paths::join(Journal::folder(), "badge.txt");
    // The number in memory is already set, so a failed write is only logged and the getter still
    // answers the new value.
    if (!FileUtils::writeFileAtomically(path, text))
        logLine(LogLevel::Warning, "badge: cannot write %s", path.c_str());
}

int IconBadge::applicationIconBadgeNumber() {
    return badge;
}

void IconBadge::resetForTesting() {
    badge = 0;
}
