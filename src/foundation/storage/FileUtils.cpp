/*
 * Reads whole files with an optional size limit and replaces files through a temporary one that is
 * renamed over the target. Reads and writes first wait for pending queued writes to the same path,
 * so the order in which this process asked for them holds. A write fills and flushes the temporary
 * file, asks the test hook, renames, then flushes the folder. Damaged files can be moved aside
 * without replacing earlier copies, and temporary files left by interrupted writes can be swept
 * from a folder.
 */
#include "foundation/storage/FileUtils.h"

#include "foundation/Log.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Guards the hook and stays locked while the hook runs, so a hook must not write a file through
// these functions or set another hook: either would lock the mutex again on the same thread.
std::mutex hookMutex;
std::function<bool(const std::string&)>& beforeRenameHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// write may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. A signal that interrupts the call only repeats it; on other errors errno is left for the
// caller.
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

// A rename that fails with EEXIST rather than replace what is at `to`.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean the flag is not supported. Others, EEXIST among them, go back
    // with errno intact, which moveAside reads to choose its next step.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link refuses an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) == 0) return true;
    // The old name could not be removed, so the new link is taken back and the file keeps one
    // name. errno is saved first because that second unlink may change it.
    int error = errno;
    ::unlink(to.c_str());
    errno = error;
    return false;
}

// "<anything>.tmp-" and the six characters mkstemp puts in place of XXXXXX.
bool isTemporaryFileName(const char* name) {
    std::size_t length = std::strlen(name);
    constexpr std::size_t kTail = 11; // ".tmp-XXXXXX"
    // At least one character must come before the tail: "a.tmp-Ab12Cd" passes, ".tmp-Ab12Cd" alone
    // does not.
    if (length <= kTail || std::memcmp(name + length - kTail, ".tmp-", 5) != 0) return false;
    for (std::size_t i = length - 6; i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
} // namespace

namespace FileUtils {
namespace {
// No size_t count can exceed this, so the limit checks in readFile never refuse a file on its
// account.
constexpr std::size_t kUnlimitedReadSize = std::numeric_limits<std::size_t>::max();

void logFileTooLargeToRead(const std::string& path, unsigned long long size, std::size_t maximumSize) {
    logLine(LogLevel::Warning,
            "FileUtils: \"%s\" is %llu bytes, more than such a file may hold (%zu); not read", path.c_str(),
            size, maximumSize);
}
} // namespace

std::optional<Data> readFile(const std::string& path) {
    return readFile(path, kUnlimitedReadSize);
}

std::optional<Data> readFile(const std::string& path, std::size_t maximumSize) {
    // Never older bytes than this process asked to write.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().waitFor(path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer (first run, optional file); anything else is news.
        if (errno != ENOENT)
            logLine(LogLevel::Warning, "FileUtils: cannot open \"%s\": %s", path.c_str(),
                    std::strerror(errno));
        return std::nullopt;
    }
    Data bytes;
    struct stat info {};
    // Only a regular file's size is used for the early refusal. For anything else, or when fstat
    // fails, the check in the read loop enforces the limit.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (static_cast<unsigned long long>(info.st_size) > maximumSize) {
            logFileTooLargeToRead(path, static_cast<unsigned long long>(info.st_size), maximumSize);
            ::close(fd);
            return std::nullopt;
        }
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    uint8_t buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            logLine(LogLevel::Warning, "FileUtils: cannot read \"%s\": %s", path.c_str(),
                    std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        // Subtracting keeps the sum from overflowing, and bytes never grows past maximumSize, so
        // the difference cannot wrap. With a limit of 100 and 80 bytes held, a read of 30 exceeds
        // the 20 left and is refused. The size logged is then what was seen so far, not the whole
        // file.
        if (static_cast<std::size_t>(got) > maximumSize - bytes.size()) {
            logFileTooLargeToRead(
                path, static_cast<unsigned long long>(bytes.size()) + static_cast<unsigned long long>(got),
                maximumSize);
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> readTextFile(const std::string& path) {
    return readTextFile(path, kUnlimitedReadSize);
}

std::optional<std::string> readTextFile(const std::string& path, std::size_t maximumSize) {
    std::optional<Data> bytes = readFile(path, maximumSize);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are: no encoding check, and embedded zeros are kept.
    return std::string(bytes->begin(), bytes->end());
}

// The write itself, without the wait for the queue; declared here because writeFileAtomically
// calls it ahead of its definition.
bool writeFileAtomicallyNow(const std::string& path, const uint8_t* bytes, std::size_t size, mode_t mode);

bool writeFileAtomically(const std::string& path, const uint8_t* bytes, std::size_t size, mode_t mode) {
    // A write of this process asked for earlier lands first, never over this one.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().waitFor(path);
    return writeFileAtomicallyNow(path, bytes, size, mode);
}

// On failure the temporary file is unlinked and the target is left as it was, though folders
// created on the way remain.
bool writeFileAtomicallyNow(const std::string& path, const uint8_t* bytes, std::size_t size, mode_t mode) {
    std::string folder = Paths::deletingLastPathComponent(path);
    // An empty folder means the path has no folder part and the file goes to the current
    // directory.
    if (!folder.empty() && !Paths::isDirectory(folder) && !Paths::createDirectories(folder)) return false;
    // The temporary file sits beside the target so that the rename stays on one file system.
    std::string temporary = path + ".tmp-XXXXXX";
    // Created for its owner alone (mkstemp's 0600) and given its own mode before the first byte: a
    // secret's file is never readable by others, not even for a moment.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        logLine(LogLevel::Error, "FileUtils: cannot create a temporary file for \"%s\": %s", path.c_str(),
                std::strerror(errno));
        return false;
    }
    ::fchmod(fd, mode);
    // The data is flushed before the rename; otherwise a crash could leave the target's name on a
    // file whose content never reached the disk.
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    int error = errno;
    // close stands first in the expression so that the descriptor is released even when the write
    // has failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        logLine(LogLevel::Error, "FileUtils: cannot write \"%s\": %s", path.c_str(), std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        if (beforeRenameHook() && !beforeRenameHook()(path)) {
            logLine(LogLevel::Error, "FileUtils: write of \"%s\" interrupted before the rename",
                    path.c_str());
            ::unlink(temporary.c_str());
            return false;
        }
    }
    // rename swaps the name in one step, so a reader opening the path finds either the old file or
    // the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        logLine(LogLevel::Error, "FileUtils: cannot replace \"%s\": %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder does not fail the write, since the new content is already in
    // place under its name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const Data& bytes, mode_t mode) {
    return writeFileAtomically(path, bytes.data(), bytes.size(), mode);
}

bool writeFileAtomically(const std::string& path, const std::string& text, mode_t mode) {
    return writeFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), mode);
}

std::string moveAside(const std::string& path, std::string* error) {
    for (int number = 1; number < 10000; ++number) {
        std::string aside =
            number == 1 ? path + ".damaged" : path + "." + std::to_string(number) + ".damaged";
        if (renameWithoutReplacing(path, aside)) return aside;
        // Only a taken name leads to the next number. Any other error, such as a missing source,
        // would repeat for each name, so the search stops there.
        if (errno != EEXIST) {
            if (error) *error = std::strerror(errno);
            return "";
        }
    }
    if (error) *error = "too many earlier copies";
    return "";
}

int removeTemporaryFiles(const std::string& folder) {
    // The writer's own temporary file is not a leftover: its writes end first.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().flush();
    DIR* directory = ::opendir(folder.c_str());
    // A folder that cannot be opened, or does not exist, counts as having nothing to remove.
    if (!directory) return 0;
    int removed = 0;
    while (dirent* entry = ::readdir(directory)) {
        if (!isTemporaryFileName(entry->d_name)) continue;
        struct stat info {};
        // Links are not followed, so a symbolic link with a matching name is seen as a link and
        // skipped by the next check.
        if (::fstatat(::dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode)) continue;
        // Names are resolved against the open directory rather than the path, and only removals
        // that succeed are counted.
        if (::unlinkat(::dirfd(directory), entry->d_name, 0) == 0) {
            logLine("FileUtils: removed \"%s\", left by an interrupted save",
                    Paths::join(folder, entry->d_name).c_str());
            ++removed;
        }
    }
    ::closedir(directory);
    return removed;
}

void setBeforeRenameHookForTesting(std::function<bool(const std::string& path)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    // An empty function turns the hook off, as the writer tests it before calling.
    beforeRenameHook() = std::move(hook);
}
} // namespace FileUtils
