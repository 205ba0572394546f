#include "foundation/storage/HomeLock.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace HomeLock {
std::string hold() {
    static int held = -1;
    if (held >= 0) return "";
    const std::string folder = Paths::userData();
    const std::string path = Paths::join(folder, kLockName);
    // Never through a link, never waiting on a pipe planted there, never handed to a child (which
    // would keep the lock after the game ends).
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    // A home this process may only read: its lock file, when there is one, locks through a
    // reading handle as well.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    int result = fd < 0 ? -1 : 0;
    if (fd >= 0) {
        do
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
    }
    if (result == 0) {
        held = fd; // open, and so locked, until the process ends
        return "";
    }
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (error == EWOULDBLOCK)
        return "another copy of the game is running on the home \"" + folder +
               "\"; this one leaves it untouched";
    logLine(LogLevel::Warning, "the home \"%s\" cannot be locked (%s: %s); the game runs without the lock",
            folder.c_str(), path.c_str(), std::strerror(error));
    return "";
}
} // namespace HomeLock
