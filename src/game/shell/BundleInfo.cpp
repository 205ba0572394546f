/*
 * Answers string lookups from the bundle's property list through one cache shared by the process.
 * Each call compares the file's present state with the cached identity and parses the file only
 * when they differ. The lock covers both the reading and the lookup, so no thread sees a
 * half-replaced dictionary.
 */
#include "game/shell/BundleInfo.h"

#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"

#include <mutex>
#include <sys/stat.h>

namespace pello {

namespace {
struct Cache {
    std::mutex mutex;
    std::string identity; // path and file state of what `info` was read from
    Ref<Dictionary> info;
};

Cache& cache() {
    static Cache shared;
    return shared;
}

// The path with the file's inode, size and change time: any rewrite gives another identity.
std::string identityOf(const std::string& path) {
    struct stat status {};
    // Absence is an identity of its own: it is cached like any other, and a file that appears
    // later is read.
    if (::stat(path.c_str(), &status) != 0) return path + " missing";
    return path + " " + std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}
} // namespace

std::string BundleInfo::stringForKey(const std::string& key) {
    std::string path = Paths::join(Paths::bundle(), "Info.plist");
    std::string identity = identityOf(path);
    Cache& shared = cache();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (identity != shared.identity) {
        // Stored before the read, so a failed read is not repeated until the file changes.
        shared.identity = identity;
        shared.info = nullptr;
        if (!Paths::fileExists(path)) {
            logLine("Utils: the bundle has no \"%s\"; its version is unknown", path.c_str());
        } else {
            std::optional<Value> info = PropertyList::readFile(path);
            shared.info = info ? info->dictionary() : nullptr;
            if (!shared.info)
                logLine("Utils: \"%s\" cannot be read; the bundle's version is unknown", path.c_str());
        }
    }
    return shared.info ? shared.info->stringForKey(key) : "";
}

} // namespace pello
