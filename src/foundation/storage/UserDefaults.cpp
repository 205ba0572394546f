#include "foundation/storage/UserDefaults.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kFileName = "Preferences.plist";

std::mutex instanceMutex;
std::unique_ptr<UserDefaults>& instance() {
    static std::unique_ptr<UserDefaults> shared;
    return shared;
}

const Value& nilValue() {
    static const Value nil;
    return nil;
}
} // namespace

UserDefaults* UserDefaults::standard() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance()) {
        instance().reset(new UserDefaults(Paths::join(Paths::userData(), kFileName)));
        instance()->load();
    }
    return instance().get();
}

void UserDefaults::resetStandard() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    instance().reset();
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)), values_(Dictionary::create()) {}

UserDefaults* UserDefaults::existingStandard() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    return instance().get();
}

void UserDefaults::load() {
    // What this process queued for the file is there before it is read.
    if (FileWriteQueue::anyPending()) FileWriteQueue::shared().waitFor(path_);
    std::string folder = Paths::deletingLastPathComponent(path_);
    FileUtils::removeTemporaryFiles(folder);
    std::string why;
    if (!readStoredValues(&why)) {
        if (!openingProblem_.empty()) {
            // Not damage: the progress is there, and fixing the permission brings it back. Nothing
            // may replace it meanwhile.
            savingProblem_ = openingProblem_;
            logLine(LogLevel::Error, "Progress cannot be read: %s", openingProblem_.c_str());
            return;
        }
        setAside(why);
    }
    if (savingProblem_.empty()) checkFolderIsWritable();
}

bool UserDefaults::readStoredValues(std::string* why) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true; // first run, or no folder (checked next)
        *why = std::string("cannot be examined (") + std::strerror(errno) + ")";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = "is not a regular file";
        return false;
    }
    if (static_cast<uint64_t>(info.st_size) > kMaximumFileSize) {
        *why = "is " + std::to_string(info.st_size) + " bytes, more than a defaults file may hold (" +
               std::to_string(kMaximumFileSize) + ")";
        return false;
    }
    if (::access(path_.c_str(), R_OK) != 0) {
        openingProblem_ = "\"" + path_ + "\" cannot be opened (" + std::strerror(errno) +
                          "); it is left as it is: give the game read and write permission on it";
        *why = "cannot be opened";
        return false;
    }
    std::optional<Data> bytes = FileUtils::readFile(path_);
    if (!bytes) {
        *why = "cannot be read";
        return false;
    }
    // A file that grew between the check and the read is refused all the same.
    if (bytes->size() > kMaximumFileSize) {
        *why = "is more than a defaults file may hold";
        return false;
    }
    std::optional<Value> stored = PropertyList::read(*bytes);
    if (stored && stored->dictionary()) {
        values_ = stored->dictionary();
        return true;
    }
    *why = "is damaged";
    return false;
}

void UserDefaults::setAside(const std::string& why) {
    std::string error;
    std::string aside = FileUtils::moveAside(path_, &error);
    if (!aside.empty()) {
        logLine("UserDefaults: \"%s\" %s; it is kept as \"%s\" and the defaults start empty", path_.c_str(),
                why.c_str(), aside.c_str());
        return;
    }
    savingProblem_ =
        "\"" + path_ + "\" " + why + " and cannot be moved aside (" + error + "); it is left as it is";
    logLine("Progress cannot be saved: %s", savingProblem_.c_str());
}

void UserDefaults::checkFolderIsWritable() {
    std::string folder = Paths::deletingLastPathComponent(path_);
    if (folder.empty()) folder = ".";
    if (!Paths::isDirectory(folder)) {
        savingProblem_ =
            "\"" + folder + "\" " +
            (Paths::fileExists(folder) ? "is not a folder" : "does not exist and cannot be made");
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        savingProblem_ = "the folder \"" + folder + "\" is not writable (" + std::strerror(errno) + ")";
    } else {
        return;
    }
    logLine("Progress cannot be saved: %s", savingProblem_.c_str());
}

const Value& UserDefaults::objectForKey(const std::string& key) const {
    const Value& value = values_->valueForKey(key);
    return value.isNil() ? nilValue() : value;
}

void UserDefaults::setObject(const std::string& key, Value value) {
    if (value.isNil()) {
        removeObject(key);
        return;
    }
    values_->set(key, std::move(value));
    dirty_ = true;
}

void UserDefaults::removeObject(const std::string& key) {
    if (!values_->contains(key)) return;
    values_->remove(key);
    dirty_ = true;
}

bool UserDefaults::synchronize() {
    // With nothing to save this session, the answer is whether anything was left unsaved.
    if (!savingProblem_.empty()) return synchronizeInBackground();
    if (!synchronizeInBackground()) return false;
    FileWriteQueue::shared().waitFor(path_);
    return !writeState_->lastFailed.load();
}

bool UserDefaults::synchronizeInBackground() {
    if (!savingProblem_.empty()) {
        // Already said at load; the changes stay in memory.
        lastSaveFailed_ = lastSaveFailed_ || dirty_;
        return !dirty_;
    }
    // A write that failed is tried again with the values as they are now.
    const bool failedBefore = writeState_->lastFailed.load();
    if (!dirty_ && !failedBefore && writeState_->written.load()) return true;
    if (!dirty_ && !failedBefore && Paths::fileExists(path_)) return true;
    std::optional<Data> bytes = PropertyList::write(Value(values_), PropertyList::Format::Binary);
    if (!bytes) {
        logLine("UserDefaults: cannot save \"%s\": the values have no property-list form", path_.c_str());
        lastSaveFailed_ = true;
        return false;
    }
    if (bytes->size() > kMaximumFileSize) {
        // The reader would move such a file aside at the next launch, and the progress with it:
        // the save is refused (answering false), the last good file stays, and the changes stay in
        // memory for a later save once they fit again.
        logLine(LogLevel::Error,
                "UserDefaults: not saving \"%s\": the values take %zu bytes, more than a defaults file may "
                "hold (%zu); the last saved file is kept",
                path_.c_str(), bytes->size(), kMaximumFileSize);
        lastSaveFailed_ = true;
        return false;
    }
    dirty_ = false;
    lastSaveFailed_ = false;
    // Values set again to what they were (the savegame writes itself at every resign and at the
    // end) cost no write and no wait on the disk.
    if (!failedBefore && *bytes == lastQueued_) return true;
    lastQueued_ = *bytes;
    // The writer answers on its own thread, possibly after this object is gone: it reaches only
    // the shared state.
    FileWriteQueue::shared().write(path_, std::move(*bytes),
                                   [state = writeState_, path = path_](bool written) {
                                       if (!written)
                                           logLine("UserDefaults: cannot save \"%s\"", path.c_str());
                                       state->lastFailed.store(!written);
                                       if (written) state->written.store(true);
                                   });
    return true;
}

bool UserDefaults::lastSaveFailed() const {
    return lastSaveFailed_ || writeState_->lastFailed.load();
}
