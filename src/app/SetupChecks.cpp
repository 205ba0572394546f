#include "app/SetupChecks.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"

#include <sys/stat.h>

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
