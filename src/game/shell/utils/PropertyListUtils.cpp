#include "game/shell/utils/PropertyListUtils.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

namespace pello {

namespace {
bool isEnciphered(const std::string& path) {
    return Text::hasSuffix(path, "_b");
}

std::optional<Value> readPropertyListFile(const std::string& path) {
    if (isEnciphered(path)) return EncipheredPropertyList::readFile(path, CipherKeys::kDocumentsKey);
    if (!Paths::fileExists(path)) return std::nullopt;
    return PropertyList::readFile(path);
}

// The achievements are saved at every resign and again at the end, mostly unchanged; a file that
// already holds the bytes costs no write and no wait on the disk. (The cipher is deterministic.)
// Only when no write of the file is queued: a queued one would land after this look. Writes of
// other files do not matter (the savegame's, queued by the same resignation, may still run).
bool holdsBytesAlready(const std::string& path, const Data& bytes) {
    if (FileWriteQueue::anyPending() && FileWriteQueue::shared().isPending(path)) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size != bytes.size()) return false;
    std::optional<Data> current = FileUtils::readFile(path);
    return current && *current == bytes;
}

// Written on the writer's thread, in order with the savegame and the other files; `wait` waits
// for it and answers whether the file holds the container.
bool writeEnciphered(const Value& container, const std::string& path, bool wait) {
    std::optional<Data> serialised = PropertyList::write(container, PropertyList::Format::Binary);
    if (!serialised) {
        logLine("Cannot serialise %s; the previous file is kept", path.c_str());
        return false;
    }
    std::optional<Data> file = EncipheredPropertyList::encipher(*serialised, CipherKeys::kDocumentsKey);
    if (!file) return false;
    std::string target = path + "_b";
    if (holdsBytesAlready(target, *file)) return true;
    auto written = std::make_shared<std::atomic<bool>>(false);
    FileWriteQueue::shared().write(target, std::move(*file), [target, written](bool ok) {
        if (!ok) logLine("Cannot write %s; the previous file is kept", target.c_str());
        written->store(ok);
    });
    if (!wait) return true;
    FileWriteQueue::shared().waitFor(target);
    return written->load();
}
} // namespace

Ref<Dictionary> Utils::dictionaryWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Dictionary>(value->dictionary()) : nullptr;
}

Ref<Array> Utils::arrayWithContentsOfFile(const std::string& path, int) {
    std::optional<Value> value = readPropertyListFile(path);
    return value ? Ref<Array>(value->array()) : nullptr;
}

bool Utils::writeDictionary(Dictionary* dictionary, const std::string& path) {
    if (!dictionary) {
        logLine("No dictionary to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(dictionary), path, true);
}

bool Utils::writeArray(Array* array, const std::string& path) {
    if (!array) {
        logLine("No array to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(array), path, true);
}

bool Utils::writeDictionaryInBackground(Dictionary* dictionary, const std::string& path) {
    if (!dictionary) {
        logLine("No dictionary to write to %s", path.c_str());
        return false;
    }
    return writeEnciphered(Value(dictionary), path, false);
}

} // namespace pello
