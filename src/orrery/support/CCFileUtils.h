#pragma once
// Turns a path relative to the application bundle into a full path.
#include <string>

class CCFileUtils {
  public:
    // An absolute path unchanged; a relative one the bundle holds as its full path; otherwise the
    // path as given.
    static std::string fullPathFromRelativePath(const std::string& relativePath);
    // No resolution suffixes are tried: the path unchanged.
    static std::string getDoubleResolutionImage(const std::string& path) { return path; }
};
