#include "app/SetupChecks.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pello {

namespace {
// The resource declaration lists that the launch reads (Utils::initResourceManager).
constexpr const char* kDeclarationLists[] = {"globalResources.plist", "CommonGame-Resources.plist",
                                             "IOS-Resources.plist"};

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
} // namespace

std::string bundleProblem(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return "the bundle \"" + folder + "\" does not exist";
    if (!S_ISDIR(status.st_mode)) return "the bundle \"" + folder + "\" is not a folder";
    std::string missing;
    for (const char* list : kDeclarationLists) {
        if (isRegularFile(Paths::join(folder, list))) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(list);
    }
    if (!missing.empty())
        return "the bundle \"" + folder + "\" does not hold the game's content (missing: " + missing + ")";
    // Each list carries a part the game cannot start without (the global state with the run's art
    // and sounds, the menus' and suits' art and the music, the menus' state): one that cannot be
    // read, or of which no declaration makes a resource, leaves a bundle the game cannot use. A
    // list with a few bad declarations is declared without them, logged.
    for (const char* list : kDeclarationLists) {
        Ref<Dictionary> declarations = ResourceManager::readDeclarationList(Paths::join(folder, list));
        if (!declarations)
            return "the bundle's declaration list \"" + std::string(list) + "\" cannot be read";
        if (ResourceManager::countUsableDeclarations(declarations) == 0)
            return "the bundle's declaration list \"" + std::string(list) + "\" declares no usable resource";
    }
    return "";
}

std::string holdHome() {
    static int held = -1;
    if (held >= 0) return "";
    const std::string folder = Paths::userData();
    const std::string path = Paths::join(folder, kHomeLockName);
    // Never through a link, never waiting on a pipe planted there, never handed to a child (which
    // would keep the lock after the game ends).
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    // A home this process may only read: its lock file, when there is one, locks through a
    // reading handle as well.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    int result = fd < 0 ? -1 : 0;
    if (fd >= 0) {
        do
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
    }
    if (result == 0) {
        held = fd; // open, and so locked, until the process ends
        return "";
    }
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (error == EWOULDBLOCK)
        return "another copy of the game is running on the home \"" + folder +
               "\"; this one leaves it untouched";
    logLine(LogLevel::Warning, "the home \"%s\" cannot be locked (%s: %s); the game runs without the lock",
            folder.c_str(), path.c_str(), std::strerror(error));
    return "";
}

void removeLeftoversOfInterruptedSaves() {
    FileUtils::removeTemporaryFiles(Paths::userData());
    FileUtils::removeTemporaryFiles(Paths::documents());
    FileUtils::removeTemporaryFiles(Paths::caches());
}

std::string savegameOpeningProblem() {
    return UserDefaults::standard()->openingProblem();
}

std::string saveProblem() {
    // The savegame's last state never reached the user defaults (logged where it failed).
    if (Savegame::isInitialized() && Savegame::sharedSavegame()->lastWriteFailed())
        return "the progress could not be saved";
    UserDefaults* defaults = UserDefaults::existingStandard();
    if (!defaults || !defaults->lastSaveFailed()) return "";
    return defaults->canSave() ? "the progress could not be saved"
                               : "the progress was not saved: " + defaults->savingProblem();
}

} // namespace pello
