/*
 * Finds resources by probing the writable folders before the bundle, so a file placed in Caches or
 * Documents takes the place of the shipped one with the same name.
 */
#include "game/shell/utils/FolderUtils.h"

#include "foundation/storage/Paths.h"
#include "game/shell/utils/BundleUtils.h"

namespace pello {

std::string Utils::documentsFolderPath() {
    return Paths::documents();
}

std::string Utils::cacheFolderPath() {
    return Paths::caches();
}

std::string Utils::sharedResourcePath(const std::string& name, bool useOnlyLastPathComponent) {
    std::string file = useOnlyLastPathComponent ? Paths::lastPathComponent(name) : name;
    // A directory of the same name must not count as the resource.
    auto isFile = [](const std::string& path) {
        return Paths::fileExists(path) && !Paths::isDirectory(path);
    };
    for (const std::string& folder : {cacheFolderPath(), documentsFolderPath()}) {
        if (folder.empty()) continue;
        std::string candidate = Paths::join(folder, file);
        if (isFile(candidate)) return candidate;
        if (isFile(candidate + "_b")) return candidate + "_b";
    }
    std::string inBundle = Utils::bundleFullPath(file);
    // The bundle lookup hands back the bare name when it finds nothing, so its answer has to be
    // tested too.
    if (isFile(inBundle)) return inBundle;
    // Nothing anywhere: the enciphered bundle name, whose read then fails like any missing file.
    return Paths::join(Paths::bundle(), file + "_b");
}

} // namespace pello
