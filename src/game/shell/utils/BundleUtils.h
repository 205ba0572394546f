#pragma once
// The application bundle: its Info.plist entries and the paths of the files it ships.
#include <string>

namespace pello {

class BundleUtils {
  public:
    static std::string getBuildString();
    static std::string getBundleId();
    // The bundle's "CFBundleShortVersionString" (else "CFBundleVersionString") from its
    // Info.plist; empty when the bundle has none.
    static std::string getBundleVersion();

    // The bundle path of a relative name when the bundle has the file, else the name unchanged;
    // an absolute path unchanged.
    static std::string bundleFullPath(const std::string& name);
    // The bundle's file of that name and type ("suitsList", "plist"), or empty when it has none.
    static std::string bundlePathForResource(const std::string& name, const std::string& type);
    // Whether the file exists; a missing ".png" counts as present when its bundle ".pngpl" does.
    static bool fileExistsAtPath(const std::string& path);

  protected:
    BundleUtils() = default;
};

} // namespace pello
