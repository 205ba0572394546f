#include "platform/standins/ControlChannel.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

ControlChannel* ControlChannel::shared() {
    static ControlChannel channel;
    return &channel;
}

bool ControlChannel::open(const std::string& path) {
    close();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (mkfifo(path.c_str(), 0600) != 0) {
            logLine(LogLevel::Warning, "control: cannot make the pipe %s: %s", path.c_str(),
                    std::strerror(errno));
            return false;
        }
    } else if (!S_ISFIFO(info.st_mode)) {
        logLine(LogLevel::Warning, "control: %s exists and is not a pipe; no control channel", path.c_str());
        return false;
    }
    // Read and write: the pipe stays open between writers, so the last writer's end is no end of
    // file, and opening it never waits for one.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        logLine(LogLevel::Warning, "control: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    path_ = path;
    pollSource_ = RunLoop::main()->addPollSource([this] { poll(); });
    logLine("control: listening on %s", path.c_str());
    return true;
}

void ControlChannel::close() {
    if (pollSource_) RunLoop::main()->removePollSource(pollSource_);
    pollSource_ = 0;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
}

void ControlChannel::setHandler(const std::string& command, Handler handler) {
    if (handler)
        handlers_[command] = std::move(handler);
    else
        handlers_.erase(command);
}

bool ControlChannel::run(const std::string& text) {
    Line line;
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return true; // a blank line asks for nothing
    std::size_t end = text.find_first_of(" \t\r", start);
    line.command = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end != std::string::npos) {
        std::size_t restStart = text.find_first_not_of(" \t", end);
        if (restStart != std::string::npos) {
            line.rest = text.substr(restStart);
            while (!line.rest.empty() && (line.rest.back() == '\r' || line.rest.back() == ' '))
                line.rest.pop_back();
        }
    }
    std::istringstream words(line.rest);
    for (std::string word; words >> word;)
        line.words.push_back(word);
    auto it = handlers_.find(line.command);
    // Shown cut short: a line is outside input.
    std::string shown = text.substr(0, 120);
    if (it == handlers_.end()) {
        logLine(LogLevel::Warning, "control: unknown command \"%s\"; skipped", shown.c_str());
        return false;
    }
    Handler handler = it->second;
    if (!handler(line)) {
        logLine(LogLevel::Warning, "control: \"%s\" was not understood; skipped", shown.c_str());
        return false;
    }
    return true;
}

int ControlChannel::poll() {
    if (fd_ < 0) return 0;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
        pending_.append(buffer, static_cast<std::size_t>(n));
    // A runaway writer without newlines cannot grow the buffer without end.
    if (pending_.size() > 1 << 20) {
        logLine(LogLevel::Warning, "control: a line longer than 1 MB; dropped");
        pending_.clear();
    }
    int count = 0;
    std::size_t newline;
    while ((newline = pending_.find('\n')) != std::string::npos) {
        std::string text = pending_.substr(0, newline);
        pending_.erase(0, newline + 1);
        run(text);
        ++count;
    }
    return count;
}

void ControlChannel::resetForTesting() {
    close();
    handlers_.clear();
}
