#include "app/SetupChecks.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"

#include <fcntl.h>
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

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Why `folder`, which cannot be looked at (`error` from stat), cannot be reached: the system's
// reason and the place on the way that stands in it, so that the user knows what to change. A
// folder this process may not enter is named rather than the bundle: "does not exist" would send
// the user looking for a missing build.
std::string unreachable(const std::string& folder, int error) {
    const std::string bundle = "the bundle " + quoted(folder);
    // The folders on the way, from the first: each exists (else the loop has ended) and is entered.
    std::string place = folder.front() == '/' ? "/" : ".";
    std::size_t from = folder.find_first_not_of('/');
    while (true) {
        if (::faccessat(AT_FDCWD, place.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
            return bundle + " cannot be reached: this user may not enter the folder " + quoted(place) + " (" +
                   std::strerror(EACCES) + ")";
        const std::size_t end = from == std::string::npos ? from : folder.find('/', from);
        // The next part is the bundle itself.
        if (end == std::string::npos || folder.find_first_not_of('/', end) == std::string::npos) break;
        const std::string next = folder.substr(0, end);
        struct stat status {};
        if (::stat(next.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return bundle + " does not exist: there is no folder " + quoted(next) + " (" +
                       std::strerror(ENOENT) + ")";
            return bundle + " cannot be reached: " + quoted(next) + " (" + std::strerror(errno) + ")";
        }
        if (!S_ISDIR(status.st_mode))
            return bundle + " cannot be reached: " + quoted(next) + " is not a folder (" +
                   std::strerror(ENOTDIR) + ")";
        place = next;
        from = folder.find_first_not_of('/', end);
    }
    if (error == ENOENT) return bundle + " does not exist (" + std::strerror(ENOENT) + ")";
    return bundle + " cannot be reached (" + std::strerror(error) + ")";
}
} // namespace

std::string bundleProblem(const std::string& folder) {
    if (folder.empty()) return "the bundle \"\" does not exist";
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return unreachable(folder, errno);
    if (!S_ISDIR(status.st_mode)) return "the bundle " + quoted(folder) + " is not a folder";
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
        return "the bundle " + quoted(folder) + " cannot be read: this user may not open the folder (" +
               std::strerror(errno) + ")";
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
