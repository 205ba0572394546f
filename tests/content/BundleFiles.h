#pragma once
// Small readers for the built bundle's files, as the tests need them.
#include <cstdint>
#include <string>
#include <vector>

namespace BundleFiles {
// The bundle folder of this build.
std::string bundlePath();
// Pixel size from a PNG file's header; false when the file is no PNG.
bool pngSize(const std::string& path, int& width, int& height);
std::vector<uint8_t> readAll(const std::string& path);
// Bundle file names (no folders) with the given extension, sorted.
std::vector<std::string> filesWithExtension(const std::string& extension);
} // namespace BundleFiles
