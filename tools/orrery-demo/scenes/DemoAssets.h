#pragma once
// Where the labels and menu scenes find their font files: the demo's own asset folder in the
// source tree, then the bundle.
#include <filesystem>
#include <string>

namespace DemoAssets {
inline std::string path(const std::string& name) {
    std::filesystem::path beside =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / name;
    return std::filesystem::exists(beside) ? beside.string() : name;
}
inline const char* kTrueTypeFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* kBitmapFont = "demo-bitmap-font.fnt";
} // namespace DemoAssets
