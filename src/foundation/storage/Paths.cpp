/*
 * Works out the program's folders from two overrides, the environment and the executable's place,
 * and joins and cuts paths as plain text. The overrides sit in one record under a mutex and are
 * looked up at each call, so setting one changes later answers but not paths already handed out.
 * The user's folders are made as they are asked for; the bundle is not.
 */
#include "foundation/storage/Paths.h"

#include "foundation/Log.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>

namespace {
// An empty string means no override, so setting one back to "" restores the default.
struct Folders {
    std::mutex mutex;
    std::string bundle;
    std::string home;
};
Folders& folders() {
    static Folders instance;
    return instance;
}

// $variable when set to an absolute path (as XDG asks), else $HOME + fallback.
std::string xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives "/tmp/.local/share" rather than a path relative to the working
    // directory.
    return Paths::join(home && home[0] ? home : "/tmp", fallback);
}

// Answers a copy and lets go of the lock at once: documents() calls userData(), which takes the
// same lock, and a std::mutex may not be locked twice by one thread.
std::string homeOverride() {
    std::lock_guard<std::mutex> lock(folders().mutex);
    return folders().home;
}

// Folders of the user's are made on first use so that writers need not care. One that cannot be
// made is tried (and logged) once: the callers ask for it many times.
std::string ensured(std::string folder) {
    static std::mutex mutex;
    static std::set<std::string> failed;
    // Asked before the list of failures, so a folder that someone makes later is found again. The
    // path comes back even when the folder could not be made.
    if (Paths::isDirectory(folder)) return folder;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (failed.count(folder)) return folder;
    }
    if (!Paths::createDirectories(folder)) {
        std::lock_guard<std::mutex> lock(mutex);
        failed.insert(folder);
    }
    return folder;
}
} // namespace

namespace Paths {
std::string bundle() {
    {
        std::lock_guard<std::mutex> lock(folders().mutex);
        if (!folders().bundle.empty()) return folders().bundle;
    }
    return join(executableFolder(), "bundle");
}

std::string userData() {
    std::string home = homeOverride();
    return ensured(home.empty() ? join(xdgFolder("XDG_DATA_HOME", ".local/share"), "pellodrome") : home);
}

// Without an override this lies inside the data folder, beside the defaults; with home "/t" it is
// "/t/Documents".
std::string documents() {
    std::string home = homeOverride();
    return ensured(home.empty() ? join(userData(), "Documents") : join(home, "Documents"));
}

std::string caches() {
    std::string home = homeOverride();
    return ensured(home.empty() ? join(xdgFolder("XDG_CACHE_HOME", ".cache"), "pellodrome")
                                : join(home, "Caches"));
}

void setBundle(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().bundle = folder;
}

void setHome(const std::string& folder) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().home = folder;
}

std::string executableFolder() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    return self.parent_path().string();
}

// Puts one slash at the seam: "a/" and "/b" give "a/b". A name with a leading slash is still
// appended, where std::filesystem's operator/ would let it replace the folder.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    if (folder.back() == '/') return name.front() == '/' ? folder + name.substr(1) : folder + name;
    return name.front() == '/' ? folder + name : folder + "/" + name;
}

std::string lastPathComponent(const std::string& path) {
    std::string trimmed = path;
    // Stops at one character so that "/" survives.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed == "/") return trimmed;
    return trimmed.substr(slash + 1);
}

// "/a/b/" gives "/a", "a" gives "", and "/" gives itself, so a loop that climbs must stop there.
std::string deletingLastPathComponent(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return trimmed.substr(0, slash);
}

std::string pathExtension(const std::string& path) {
    std::string name = lastPathComponent(path);
    std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, not an extension: ".profile" has none, "a.tar.gz" has
    // "gz".
    if (dot == std::string::npos || dot == 0) return "";
    return name.substr(dot + 1);
}

std::string deletingPathExtension(const std::string& path) {
    std::string extension = pathExtension(path);
    if (extension.empty()) return path;
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    // The 1 is the dot: "d/a.png/" is trimmed to "d/a.png" and loses four characters, leaving
    // "d/a".
    return trimmed.substr(0, trimmed.size() - extension.size() - 1);
}

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool createDirectories(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Another thread or process may have made the folder meanwhile, so an error counts only if no
    // folder stands there now.
    if (error && !isDirectory(folder)) {
        logLine(LogLevel::Error, "Paths: cannot create \"%s\": %s", folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}
} // namespace Paths
