#pragma once
// Writes files atomically (FileUtils::writeFileAtomically: temporary file, fsync, rename) on a
// thread of its own, one after the other in the order they were asked for, so that no frame waits
// on the disk. A crash or kill at any moment leaves each file whole: its previous bytes or its
// new ones.
//
// A write asked for while the newest queued one (not yet started) is for the same file replaces
// it: a burst of saves writes only its last bytes, and the order of writes to different files is
// kept. `flush()` waits until every write asked for before it is on disk; the application
// flushes when it resigns, goes to the background and ends. A read of a file through
// FileUtils::readFile waits for the writes of that file still queued, so the process never reads
// back older bytes than it wrote.
#include "foundation/objects/Value.h"
#include "foundation/storage/FileUtils.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class FileWriteQueue {
  public:
    // Called on the writer's thread once the write ended, with whether the file holds the bytes.
    // A write replaced by a newer one is not called back: the newer one's answer stands for both.
    using Completion = std::function<void(bool written)>;

    static FileWriteQueue& shared();
    // Whether any queue has a write of some file waiting or running (a cheap test for readers).
    static bool anyPending() { return pendingWrites.load(std::memory_order_acquire) > 0; }

    FileWriteQueue() = default;
    // Waits for the queued writes, then ends the thread.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // `mode` is the file's (FileUtils::writeFileAtomically): a secret's file is never more than 0600.
    void write(std::string path, Data bytes, Completion done = {}, mode_t mode = FileUtils::kSharedFileMode);
    // Waits for every write asked for so far. Answers whether all the writes that ended since the
    // previous flush succeeded.
    bool flush();
    // Waits until no write of `path` is queued or running.
    void waitFor(const std::string& path);
    // Whether a write of `path` is queued or running now.
    bool isPending(const std::string& path);

  private:
    bool isPendingLocked(const std::string& path) const;
    struct Job {
        std::string path;
        Data bytes;
        Completion done;
        mode_t mode;
    };
    void run();

    static std::atomic<int> pendingWrites;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::string running_; // the path being written, empty when none
    bool busy_ = false;
    bool stopping_ = false;
    bool failedSinceFlush_ = false;
    std::thread thread_;
};
