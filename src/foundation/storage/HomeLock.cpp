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
    // The folder itself, not a file in it: whatever lies in the home (a folder, a link, a pipe
    // under a lock file's name), there is nothing in it to stand in for the lock. Close-on-exec:
    // a child would keep the lock after the game ends.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    // A home that is no folder, or one this process may not even list: played as it is.
    logLine(LogLevel::Warning, "the home \"%s\" cannot be locked (%s); the game runs without the lock",
            folder.c_str(), std::strerror(error));
    return "";
}
} // namespace HomeLock
