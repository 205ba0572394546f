#include "orrery/support/CCFileUtils.h"

#include "foundation/Assert.h"
#include "foundation/storage/Paths.h"

std::string CCFileUtils::fullPathFromRelativePath(const std::string& relativePath) {
    PELLO_ASSERT(!relativePath.empty(), "libs/Orrery/Support/CCFileUtils", "CCFileUtils: Invalid path");
    std::string fullPath = relativePath;
    if (relativePath[0] != '/') {
        // The resource named by the last component, inside the folder the rest of the path names.
        std::string folder = Paths::deletingLastPathComponent(relativePath);
        std::string name = Paths::lastPathComponent(relativePath);
        std::string candidate = Paths::join(Paths::join(Paths::bundle(), folder), name);
        if (!name.empty() && Paths::fileExists(candidate) && !Paths::isDirectory(candidate))
            fullPath = candidate;
    }
    return getDoubleResolutionImage(fullPath);
}
