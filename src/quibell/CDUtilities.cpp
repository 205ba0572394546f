/*
 * Resolves sound paths by probing the bundle folder; an empty path or a directory comes back as
 * given.
 */
#include "quibell/CDUtilities.h"

#include "foundation/storage/Paths.h"

std::string CDUtilities::fullPathFromRelativePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::string candidate = Paths::join(Paths::bundle(), path);
    if (!path.empty() && Paths::fileExists(candidate) && !Paths::isDirectory(candidate)) return candidate;
    return path;
}
