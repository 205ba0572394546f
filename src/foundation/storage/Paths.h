#pragma once
// The program's folders. The bundle is the built asset folder beside the executable (or set by
// --bundle); Documents and Caches follow the XDG base directories under "pellodrome" (or live
// under --home in tests). The user-defaults file lives in the user's data folder.
#include <string>

namespace Paths {
std::string bundle();
std::string documents();
std::string caches();
std::string userData(); // where the user defaults file lives

void setBundle(const std::string& folder);
// Everything of the user's (documents, caches, defaults) under one folder, for tests and --home.
void setHome(const std::string& folder);
// The folder that holds the running executable.
std::string executableFolder();

std::string join(const std::string& folder, const std::string& name);
std::string lastPathComponent(const std::string& path);
std::string deletingLastPathComponent(const std::string& path);
std::string pathExtension(const std::string& path); // without the dot
std::string deletingPathExtension(const std::string& path);
bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
bool createDirectories(const std::string& folder);
} // namespace Paths
