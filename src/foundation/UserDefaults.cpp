/*
 * Serves every lookup and edit from one in-memory dictionary, which is read from a property list
 * when the shared instance is created and written back whole by synchronize(). Edits only raise a
 * dirty flag, so the disk is untouched until then. The mutex covers creating and dropping the
 * instance, not the reads and edits made through it.
 */
#include "foundation/UserDefaults.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/PropertyList.h"

#include <cstdio>
#include <memory>
#include <mutex>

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
    // Held across load() as well, so a second caller waits for the stored values instead of seeing
    // an empty dictionary.
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance()) {
        instance().reset(new UserDefaults(Paths::join(Paths::userData(), kFileName)));
        instance()->load();
    }
    return instance().get();
}

void UserDefaults::resetStandard() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    // Pointers from earlier standard() calls dangle after this; the next call builds a new
    // instance from the file.
    instance().reset();
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)), values_(Dictionary::create()) {}

void UserDefaults::load() {
    // No file is the normal first run, so nothing is logged and the dictionary stays empty.
    if (!Paths::fileExists(path_)) return;
    std::optional<Data> bytes = FileUtils::readFile(path_);
    if (!bytes) {
        logLine(LogLevel::Warning, "UserDefaults: cannot read \"%s\"; starting with empty defaults", path_.c_str());
        return;
    }
    std::optional<Value> stored = PropertyList::read(*bytes);
    // A list that parses but whose root is not a dictionary counts as damaged too.
    if (stored && stored->dictionary()) {
        values_ = stored->dictionary();
        return;
    }
    // Keep the damaged file for inspection rather than overwrite it with the next save.
    std::string aside = path_ + ".damaged";
    logLine(LogLevel::Warning, "UserDefaults: \"%s\" is damaged; starting with empty defaults (kept as \"%s\")", path_.c_str(),
            aside.c_str());
    std::rename(path_.c_str(), aside.c_str());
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
    // Removing an absent key leaves the flag alone, which spares a needless write.
    if (!values_->contains(key)) return;
    values_->remove(key);
    dirty_ = true;
}

bool UserDefaults::synchronize() {
    // A missing file is written even without edits, for example after load() moved a damaged one
    // aside.
    if (!dirty_ && Paths::fileExists(path_)) return true;
    if (!PropertyList::writeFile(Value(values_), path_, PropertyList::Format::Binary)) {
        logLine(LogLevel::Error, "UserDefaults: cannot save \"%s\"", path_.c_str());
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again at the next call.
    dirty_ = false;
    return true;
}
