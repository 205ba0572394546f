/*
 * Stores and loads property-list values, with a coder that is a thin keyed layer over one
 * dictionary. The dictionary, not the coder, is what can be handed on for archiving.
 */
#include "platform/system/KeyedArchive.h"

#include "foundation/Log.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"

KeyedCoder::KeyedCoder() : values_(makeRef<Dictionary>()) {}

KeyedCoder::KeyedCoder(Ref<Dictionary> values)
    : values_(values ? std::move(values) : makeRef<Dictionary>()) {}

void KeyedCoder::encodeObject(const Value& value, const std::string& key) {
    values_->set(key, value);
}

const Value& KeyedCoder::decodeObjectForKey(const std::string& key) const {
    return values_->valueForKey(key);
}

namespace KeyedArchive {
bool archiveRootObject(const Value& root, const std::string& path) {
    if (PropertyList::writeFile(root, path, PropertyList::Format::Binary)) return true;
    logLine(LogLevel::Warning, "archive: %s was not written", path.c_str());
    return false;
}

Value unarchiveObjectWithFile(const std::string& path) {
    // A write of the file still queued on the writer's thread is there before it is looked at.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().waitFor(path);
    // A missing file is an ordinary case and gives nil without a log line.
    if (!Paths::fileExists(path)) return Value();
    std::optional<Value> root = PropertyList::readFile(path);
    // The caller gets the same nil as for a missing file; only the log tells the two apart.
    if (!root) {
        logLine(LogLevel::Warning, "archive: %s cannot be read; it counts as missing", path.c_str());
        return Value();
    }
    return *root;
}
} // namespace KeyedArchive
