#pragma once
// The writable folders, and where a shared resource is read from among them and the bundle.
#include <string>

namespace pello::Utils {

std::string documentsFolderPath();
std::string cacheFolderPath();
// Where a resource of that name is to be read: Caches, then Documents (each plain, then with
// "_b"), then the bundle; never empty. With the flag, only the name's last component counts.
std::string sharedResourcePath(const std::string& name, bool useOnlyLastPathComponent = true);

} // namespace pello::Utils
