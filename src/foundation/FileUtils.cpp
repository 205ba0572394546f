/*
 * Reads whole files into memory and replaces files so that a reader sees either the old content or
 * the new. A write goes to a temporary file beside the target, is synced and closed, then renamed
 * over the target, and the folder is synced last. A failure before the rename finishes leaves the
 * target as it was and removes the temporary file. The text forms go through the byte forms.
 */
#include "foundation/FileUtils.h"

#include "foundation/Log.h"
#include "foundation/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Held while the hook runs as well, and not recursive: a hook that writes atomically or installs
// another hook would deadlock.
std::mutex hookMutex;
std::function<bool(const std::string&)>& beforeRenameHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// write may take fewer bytes than asked, so the loop moves on by what was taken; a signal's
// interruption is retried.
bool writeAll(int fd, const uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
} // namespace

namespace FileUtils {
std::optional<Data> readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer (first run, optional file); anything else is news.
        if (errno != ENOENT) logLine(LogLevel::Warning, "FileUtils: cannot open \"%s\": %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    Data bytes;
    struct stat info {};
    // The size is only a hint for reserving memory. The loop below reads until end of file, so a
    // file that has grown meanwhile is still read to its end.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            logLine(LogLevel::Warning, "FileUtils: cannot read \"%s\": %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> readTextFile(const std::string& path) {
    std::optional<Data> bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool writeFileAtomically(const std::string& path, const uint8_t* bytes, std::size_t size) {
    std::string folder = Paths::deletingLastPathComponent(path);
    if (!folder.empty() && !Paths::isDirectory(folder) && !Paths::createDirectories(folder)) return false;
    // The temporary file sits beside the target so that the rename stays on one file system.
    std::string temporary = path + ".tmp-XXXXXX";
    // mkstemp fills in the X's in place, so it needs the string's own buffer. It creates the file
    // for its owner alone, hence the mode change that follows.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logLine(LogLevel::Error, "FileUtils: cannot create a temporary file for \"%s\": %s", path.c_str(),
                std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    // Synced before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    int error = errno;
    // close stands first so that the descriptor is released even when the write failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        logLine(LogLevel::Error, "FileUtils: cannot write \"%s\": %s", path.c_str(), std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        if (beforeRenameHook() && !beforeRenameHook()(path)) {
            logLine(LogLevel::Error, "FileUtils: write of \"%s\" interrupted before the rename", path.c_str());
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        logLine(LogLevel::Error, "FileUtils: cannot replace \"%s\": %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so a folder that cannot be opened does not turn the
    // result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const Data& bytes) {
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

bool writeFileAtomically(const std::string& path, const std::string& text) {
    return writeFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void setBeforeRenameHookForTesting(std::function<bool(const std::string& path)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    beforeRenameHook() = std::move(hook);
}
} // namespace FileUtils
