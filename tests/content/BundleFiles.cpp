/*
 * Finds the built bundle under PELLO_BINARY_DIR and reads its files for the tests; a file that
 * cannot be opened counts as empty bytes and an unreadable folder as an empty list, with no error
 * raised.
 */
#include "BundleFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace BundleFiles {
std::string bundlePath() {
    return std::string(PELLO_BINARY_DIR) + "/bundle";
}

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool pngSize(const std::string& path, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> bytes = readAll(path);
    // Width and height fill bytes 16 to 23, so 24 bytes are the least needed. The size test must
    // come first, because std::equal reads eight bytes unchecked.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
    auto word = [&](size_t at) {
        return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    width = word(16);
    height = word(20);
    return true;
}

std::vector<std::string> filesWithExtension(const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(bundlePath(), ec)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace BundleFiles
