#pragma once
// Paths of the audio package: sound files are named relative to the application bundle.
#include <string>

class CDUtilities {
  public:
    // An absolute path unchanged; otherwise the file looked up in its folder of the bundle, or the
    // path unchanged when the bundle has no such file.
    static std::string fullPathFromRelativePath(const std::string& path);
};
