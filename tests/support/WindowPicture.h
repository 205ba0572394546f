#pragma once
// The picture of a window of the test's X server, as ImageMagick's import reads it back, and a
// wait until it shows what a test checks. A frame reaches the X server some time after the
// program's clock has passed it, later still on a loaded machine, so a count of the program's
// ticks or frames never says what the window shows: a test polls the picture itself, and the
// limit only turns a picture that never comes into a failure.
#include "platform/window/Screenshot.h"
#include "support/RunCommand.h"
#include "support/WaitUntil.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace WindowPicture {

// Pixels as RGB, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Saves the X window `window` (an id as xdotool prints it) as the PNG `file`; answers whether
// ImageMagick's import could.
inline bool save(const std::string& window, const std::filesystem::path& file) {
    return RunCommand::Command("import", {"-window", window, file.string()})
               .outputTo("/dev/null")
               .errorsToOutput()
               .run() == 0;
}

// Reads the X window `window` (an id as xdotool prints it) into `file`, a PNG kept for a look
// afterwards, and into `picture`; answers false when there was no picture to read.
inline bool grab(const std::string& window, const std::filesystem::path& file, Picture* picture) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::remove(file, ignored);
    *picture = Picture();
    return save(window, file) &&
           Screenshot::readPNG(file.string(), &picture->width, &picture->height, &picture->rgb) &&
           picture->width > 0 && picture->height > 0;
}

// Grabs the window's picture again and again until `shows` holds for one, or `limit` has passed.
// `last` (and `file`) keep the last picture grabbed, for the figures of a failure.
inline bool waitUntilShows(const std::string& window, const std::filesystem::path& file,
                           const std::function<bool(const Picture&)>& shows, Picture* last,
                           std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    return WaitUntil([&] { return grab(window, file, last) && shows(*last); }, limit,
                     [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
}

} // namespace WindowPicture
