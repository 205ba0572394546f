#pragma once
// The user defaults: a property list in the user's data folder ("Preferences.plist"), loaded on
// first use and written atomically by synchronize(), or by synchronizeInBackground() on the file
// writer's thread (FileWriteQueue) so that a frame never waits on the disk. The application
// synchronizes when it ends cleanly (not a static destructor: the log and file services may
// already be gone by then).
//
// A file that is damaged or too large is never replaced: it is moved aside (see
// FileUtils::moveAside) and the defaults start empty; when it cannot be moved, or the folder cannot
// be written, the defaults live in memory only, which is logged once at load. A file that exists
// but cannot be opened (its permissions) is not damage: it stays where it is, nothing is saved, and
// `openingProblem()` says so, for the program to stop rather than start over.
#include "foundation/objects/Dictionary.h"

#include <atomic>
#include <memory>
#include <string>

class UserDefaults {
  public:
    // Defaults and savegames are a few kilobytes; a file far beyond that is not ours to read whole.
    static constexpr std::size_t kMaximumFileSize = 16u << 20;

    static UserDefaults* standard();
    // The shared instance if one was made, else null (nothing is loaded).
    static UserDefaults* existingStandard();
    // Drops the shared instance (tests, or after the home folder changes); unsaved changes are lost.
    static void resetStandard();

    const Value& objectForKey(const std::string& key) const;
    void setObject(const std::string& key, Value value);
    void removeObject(const std::string& key);

    int64_t integerForKey(const std::string& key) const { return objectForKey(key).integerValue(0); }
    double doubleForKey(const std::string& key) const { return objectForKey(key).doubleValue(0); }
    bool boolForKey(const std::string& key) const { return objectForKey(key).boolValue(false); }
    std::string stringForKey(const std::string& key) const { return objectForKey(key).stringValue(""); }
    const Data* dataForKey(const std::string& key) const { return objectForKey(key).data(); }

    // Writes the defaults if they changed (after the writes already queued), and waits. Answers
    // whether the file now holds them.
    bool synchronize();
    // Queues the write of the defaults if they changed and returns at once; the writer logs a
    // failure, which lastSaveFailed() then reports and the next synchronize retries. Answers false
    // only when nothing can be saved this session or the values cannot be written out.
    bool synchronizeInBackground();
    std::string filePath() const { return path_; }
    // Why nothing can be saved this session (the file or folder is left as it is); empty when
    // saving works.
    const std::string& savingProblem() const { return savingProblem_; }
    bool canSave() const { return savingProblem_.empty(); }
    // Why the existing file cannot be opened (left untouched, nothing saved); empty when it can.
    const std::string& openingProblem() const { return openingProblem_; }
    // Whether the latest synchronize() that had changes to write could not write them.
    bool lastSaveFailed() const;

  private:
    explicit UserDefaults(std::string path);
    void load();
    // Loads the file's values; answers false (with the reason) when it must be set aside.
    bool readStoredValues(std::string* why);
    void setAside(const std::string& why);
    void checkFolderIsWritable();
    std::string path_;
    Ref<Dictionary> values_;
    std::string savingProblem_;
    std::string openingProblem_;
    bool dirty_ = false;
    bool lastSaveFailed_ = false;
    // What the writer's thread reports about the latest write (writes end in order).
    struct WriteState {
        std::atomic<bool> lastFailed{false};
        std::atomic<bool> written{false};
    };
    std::shared_ptr<WriteState> writeState_ = std::make_shared<WriteState>();
    Data lastQueued_; // the bytes of the latest write handed to the writer
};
