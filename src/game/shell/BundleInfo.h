#pragma once
// The bundle's "Info.plist", read again only when the file changes: a missing or damaged one is
// logged once, however often the game asks for its version.
#include <string>

namespace pello {

class BundleInfo {
  public:
    // The string stored under `key`; empty when the file, the key or a string value is missing.
    static std::string stringForKey(const std::string& key);
};

} // namespace pello
