#pragma once
// One of the project's programs in a window of the test's X server (XvfbServer), its standard
// output kept in a file: the window is found and measured with xdotool, clicked at fractions of
// its size, and the test waits on what the program printed. Stopped when it goes.
#include "support/RunCommand.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class DemoWindow {
  public:
    // `program` is a file of the build's bin/; `environment` is set in the program's process only.
    DemoWindow(std::filesystem::path output, std::string program, std::vector<std::string> arguments,
               std::vector<std::pair<std::string, std::string>> environment = {})
        : output_(std::move(output)), program_(std::move(program)), arguments_(std::move(arguments)),
          environment_(std::move(environment)) {}
    ~DemoWindow() { XvfbServer::stop(pid_); }

    bool start() {
        pid_ = RunCommand::Command(RunCommand::builtProgram(program_), arguments_)
                   .env(environment_)
                   .outputTo(output_.string())
                   .start();
        if (pid_ <= 0) return false;
        // The window, once it is mapped, and where it is.
        const std::string id = WindowSession::findWindow({"--name", "Pellodrome"}, 20);
        if (id.empty()) return false;
        place_ = WindowSession::placeOf(id);
        return true;
    }

    // A point of the window given as fractions of its width and height from the top left: the
    // two words xdotool takes after "mousemove".
    std::vector<std::string> at(double fx, double fy) const { return {place_.xAt(fx), place_.yAt(fy)}; }
    // One xdotool run with the words of `parts` in order (a gesture's steps stay in one run):
    // xdotool({{"mousemove"}, window.at(0.5, 0.5), {"click", "1"}}).
    bool xdotool(std::initializer_list<std::vector<std::string>> parts) const {
        std::vector<std::string> words;
        for (const std::vector<std::string>& part : parts)
            words.insert(words.end(), part.begin(), part.end());
        return WindowSession::xdotool(words);
    }

    // Waits until the program has printed `line`; answers whether it did.
    // Presenting through X is slow, and the events queue behind the frames: be patient.
    bool waitFor(const std::string& line, int milliseconds = 60000) const {
        for (int i = 0; i < milliseconds / 20; ++i) {
            if (output().find(line) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::string output() const {
        std::ifstream in(output_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::filesystem::path output_;
    std::string program_;
    std::vector<std::string> arguments_;
    std::vector<std::pair<std::string, std::string>> environment_;
    pid_t pid_ = -1;
    WindowSession::Place place_;
};
