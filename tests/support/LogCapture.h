#pragma once
// Captures every log line, with its level, while alive. A test checks the level and a telling
// part of the line; the whole wording only where the wording itself is what is promised.
#include "foundation/Log.h"
#include "support/LogCapture.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class LogCapture {
  public:
    LogCapture() {
        previous_ = Log::setSink([this](const Log::Line& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
            text_ += line.text;
        });
    }
    ~LogCapture() { Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line as printed, one after the other.
    const std::string& text() const { return text_; }
    bool contains(const std::string& part) const { return text_.find(part) != std::string::npos; }
    // Whether a line of exactly `level` holds `part` (any line of that level for "").
    bool contains(LogLevel level, const std::string& part = "") const {
        for (const Log::Line& line : lines_)
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // The level of the first line holding `part`, or none when no line holds it.
    std::optional<LogLevel> levelOf(const std::string& part) const {
        for (const Log::Line& line : lines_)
            if (line.text.find(part) != std::string::npos) return line.level;
        return std::nullopt;
    }
    // The lines of exactly `level`, as printed.
    std::vector<std::string> linesAt(LogLevel level) const {
        std::vector<std::string> out;
        for (const Log::Line& line : lines_)
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    const std::vector<Log::Line>& lines() const { return lines_; }
    void clear() {
        lines_.clear();
        text_.clear();
    }

  private:
    std::mutex mutex_;
    std::vector<Log::Line> lines_;
    std::string text_;
    Log::Sink previous_;
};
