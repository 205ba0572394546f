#pragma once
// The control channel of a test run: a named pipe whose lines drive the platform's stand-ins from
// outside ("app background", "push {...}", "net none"). The first word of a line names the
// command; the rest are its arguments (`rest` keeps the text after the word as written, for JSON).
// Lines are read on the main run loop; an unknown command or a line that does not fit is logged
// and skipped. `$PELLO_CONTROL` names the pipe for the game.
//
// Each turn costs a bounded, linear amount of work, whatever a writer sends: at most
// kReadBytesPerPoll bytes are read and at most kLinesPerPoll lines run; what waits is left for the
// next turns, in order (no read happens while complete lines still wait, so the buffer holds at
// most one line and one read). A line longer than kMaximumLineBytes is dropped through its own
// newline with one log line, and only that line; the CR of a CRLF line does not count.
#include <functional>
#include <map>
#include <string>
#include <vector>

class ControlChannel {
  public:
    struct Line {
        std::string command;
        std::vector<std::string> words; // the arguments, split at blanks
        std::string rest;               // the arguments as written
    };
    // Answers whether the line was understood (a refused one is logged by the channel).
    using Handler = std::function<bool(const Line& line)>;

    static ControlChannel* shared();

    // Makes the pipe when it does not exist and listens on it; false (logged) when it cannot.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    void setHandler(const std::string& command, Handler handler);
    // Runs one line as if it came through the pipe (also what the pipe's lines go through).
    bool run(const std::string& text);
    // Runs the complete lines waiting, reading from the pipe within the bounds above; answers how
    // many lines it ran (blank lines ask for nothing and are not counted). The run loop calls it
    // every turn.
    int poll();

    static constexpr std::size_t kMaximumLineBytes = 1 << 20;
    static constexpr std::size_t kReadBytesPerPoll = 64 * 1024;
    static constexpr int kLinesPerPoll = 256;

    void resetForTesting();

  private:
    // Runs complete lines from `next_` on until `count` reaches kLinesPerPoll; answers whether
    // complete lines may still wait.
    bool runWaitingLines(int& count);
    void readSome();
    // The bytes of the line text in `pending_` from `begin` to `end`, a newline's CR left out.
    std::size_t textLength(std::size_t begin, std::size_t end) const;

    int fd_ = -1;
    int pollSource_ = 0;
    std::string path_;
    std::string pending_;
    std::size_t next_ = 0;    // where the first line not yet run starts in `pending_`
    std::size_t scanned_ = 0; // `pending_` holds no newline between `next_` and here
    bool dropping_ = false;   // the rest of an over-long line is dropped up to its newline
    std::map<std::string, Handler> handlers_;
};
