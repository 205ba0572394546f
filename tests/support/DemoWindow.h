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
        pid_ = fork();
        if (pid_ == 0) {
            std::string path = std::string(PELLO_BINARY_DIR) + "/bin/" + program_;
            for (const auto& [name, value] : environment_)
                setenv(name.c_str(), value.c_str(), 1);
            std::FILE* out = std::freopen(output_.c_str(), "w", stdout);
            (void)out;
            std::vector<char*> argv{path.data()};
            for (std::string& argument : arguments_)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        // The window, once it is mapped, and where it is.
        std::string id = RunCommand::capture(
            "timeout 20 xdotool search --sync --onlyvisible --name Pellodrome 2>/dev/null");
        id = id.substr(0, id.find('\n'));
        if (id.empty()) return false;
        std::string geometry = RunCommand::capture("xdotool getwindowgeometry --shell " + id);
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

    // A point of the window given as fractions of its width and height from the top left.
    std::string at(double fx, double fy) const {
        return std::to_string(x_ + int(fx * width_)) + " " + std::to_string(y_ + int(fy * height_));
    }
    bool xdotool(const std::string& arguments) const {
        return std::system(("xdotool " + arguments).c_str()) == 0;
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
