#pragma once
// A fresh folder of its own under the system's temporary folder (or another given), removed with
// everything in it when the object goes (after the file writer's queued writes, which may aim
// inside it). Every test (and fuzz driver) that puts files on disk makes one of these.
#include "foundation/storage/FileWriteQueue.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

class TemporaryFolder {
  public:
    // `label` only makes a left-over folder recognisable: "pello-<label>-XXXXXX", in `base`.
    explicit TemporaryFolder(const std::string& label = "test",
                             const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / ("pello-" + label + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
        path_ = pattern;
        root_ = pattern;
    }
    ~TemporaryFolder() {
        if (FileWriteQueue::anyPending()) FileWriteQueue::shared().flush();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    const std::filesystem::path& root() const { return root_; }
    // The full path of `name` (which may hold sub-folders) inside the folder.
    std::string file(const std::string& name) const { return (root_ / name).string(); }

    // Writes `bytes` to `name`, making its sub-folders; answers the full path.
    std::string write(const std::string& name, std::string_view bytes) const {
        std::filesystem::path target = root_ / name;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + target.string());
        return target.string();
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

  private:
    std::string path_;
    std::filesystem::path root_;
};
