#pragma once
// The application bundle: its Info.plist entries and the paths of the files it ships.
#include <string>

namespace pello::Utils {

std::string getBuildString();
std::string getBundleId();
// The bundle's "CFBundleShortVersionString" (else "CFBundleVersionString") from its
// Info.plist; empty when the bundle has none.
std::string getBundleVersion();

// The bundle path of a relative name when the bundle has the file, else the name unchanged;
// an absolute path unchanged.
std::string bundleFullPath(const std::string& name);
// The bundle's file of that name and type ("suitsList", "plist"), or empty when it has none.
std::string bundlePathForResource(const std::string& name, const std::string& type);
// Whether the file exists; a missing ".png" counts as present when its bundle ".pngpl" does.
bool fileExistsAtPath(const std::string& path);

} // namespace pello::Utils
