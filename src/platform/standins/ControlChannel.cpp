#include "platform/standins/ControlChannel.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string_view>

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
    next_ = scanned_ = 0;
    dropping_ = false;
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
    int count = 0;
    // Lines an earlier turn left run first; the pipe is read only once none waits.
    if (!runWaitingLines(count)) {
        readSome();
        runWaitingLines(count);
    }
    // What is left has no newline (or waits for the next turn): a line that already passes the
    // bound is dropped now, and so is the rest of it as it comes.
    if (next_ < pending_.size() && scanned_ == pending_.size()) {
        if (!dropping_ && textLength(next_, pending_.size()) > kMaximumLineBytes) {
            logLine(LogLevel::Warning, "control: a line longer than %zu bytes; dropped up to its newline",
                    kMaximumLineBytes);
            dropping_ = true;
        }
        if (dropping_) next_ = scanned_ = pending_.size();
    }
    // One move of what is left, at most a line and one read.
    pending_.erase(0, next_);
    scanned_ -= next_;
    next_ = 0;
    return count;
}

std::size_t ControlChannel::textLength(std::size_t begin, std::size_t end) const {
    // A CRLF line is its LF twin: the CR before the end is no text of its own. Before the newline
    // has come, a CR at the end may be that CR.
    if (end > begin && pending_[end - 1] == '\r') --end;
    return end - begin;
}

bool ControlChannel::runWaitingLines(int& count) {
    while (count < kLinesPerPoll) {
        const char* begin = pending_.data();
        const void* found = std::memchr(begin + scanned_, '\n', pending_.size() - scanned_);
        if (!found) {
            scanned_ = pending_.size();
            return false;
        }
        const std::size_t newline = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
        const std::size_t start = next_, length = textLength(next_, newline);
        next_ = scanned_ = newline + 1;
        if (dropping_) {
            // The end of a line already dropped (and logged): none of it runs.
            dropping_ = false;
            continue;
        }
        if (length > kMaximumLineBytes) {
            logLine(LogLevel::Warning, "control: a line longer than %zu bytes; dropped up to its newline",
                    kMaximumLineBytes);
            continue;
        }
        std::string_view text(begin + start, length);
        if (text.find_first_not_of(" \t\r") == std::string_view::npos) continue; // asks for nothing
        run(std::string(text));
        ++count;
        if (fd_ < 0) return true; // the line closed the channel, and its buffer with it
    }
    return true;
}

void ControlChannel::readSome() {
    char buffer[4096];
    std::size_t read = 0;
    while (read < kReadBytesPerPoll) {
        ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, kReadBytesPerPoll - read));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending_.append(buffer, static_cast<std::size_t>(n));
        read += static_cast<std::size_t>(n);
    }
}

void ControlChannel::resetForTesting() {
    close();
    handlers_.clear();
}
