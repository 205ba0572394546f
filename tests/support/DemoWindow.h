#pragma once
// One of the project's programs in a window of the test's X server (XvfbServer), its standard
// output kept in a file: the window is found and measured with xdotool, clicked at fractions of
// its size, and the test waits on what the program printed. Stopped when it goes.
#include "support/RunCommand.h"
#include "support/XvfbServer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
        RunCommand::Command program(RunCommand::builtProgram(program_), arguments_);
        for (const auto& [name, value] : environment_)
            program.env(name, value);
        pid_ = program.outputTo(output_.string()).start();
        if (pid_ <= 0) return false;
        // The window, once it is mapped, and where it is.
        std::string id = RunCommand::Command("timeout", {"20", "xdotool", "search", "--sync", "--onlyvisible",
                                                         "--name", "Pellodrome"})
                             .errorsTo("/dev/null")
                             .capture();
        id = id.substr(0, id.find('\n'));
        if (id.empty()) return false;
        std::string geometry = RunCommand::Command("xdotool", {"getwindowgeometry", "--shell", id}).capture();
        auto value = [&geometry](const char* key) {
            std::size_t at = geometry.find(std::string(key) + "=");
            return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + std::strlen(key) + 1);
        };
        x_ = value("X");
        y_ = value("Y");
        width_ = value("WIDTH");
        height_ = value("HEIGHT");
        return true;
    }

    // A point of the window given as fractions of its width and height from the top left: the
    // two words xdotool takes after "mousemove".
    std::vector<std::string> at(double fx, double fy) const {
        return {std::to_string(x_ + int(fx * width_)), std::to_string(y_ + int(fy * height_))};
    }
    // One xdotool run with the words of `parts` in order (a gesture's steps stay in one run):
    // xdotool({{"mousemove"}, window.at(0.5, 0.5), {"click", "1"}}).
    bool xdotool(std::initializer_list<std::vector<std::string>> parts) const {
        RunCommand::Command command("xdotool");
        for (const std::vector<std::string>& part : parts)
            command.args(part);
        return command.errorsTo("/dev/null").run() == 0;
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
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};
