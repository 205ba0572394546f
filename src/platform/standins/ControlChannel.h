#pragma once
// The control channel of a test run: a named pipe whose lines drive the platform's stand-ins from
// outside ("app background", "push {...}", "net none"). The first word of a line names the
// command; the rest are its arguments (`rest` keeps the text after the word as written, for JSON).
// Lines are read on the main run loop; an unknown command or a line that does not fit is logged
// and skipped. `$PELLO_CONTROL` names the pipe for the game.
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
    // Reads what waits in the pipe and runs its complete lines; the run loop calls it every turn.
    int poll();

    void resetForTesting();

  private:
    int fd_ = -1;
    int pollSource_ = 0;
    std::string path_;
    std::string pending_;
    std::map<std::string, Handler> handlers_;
};
