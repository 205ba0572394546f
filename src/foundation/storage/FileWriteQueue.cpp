#include "foundation/storage/FileWriteQueue.h"

#include "foundation/storage/FileUtils.h"

namespace FileUtils {
// writeFileAtomically without its wait for the queued writes of the file (FileUtils.cpp): the
// writer's own call, which may not wait for itself.
bool writeFileAtomicallyNow(const std::string& path, const uint8_t* bytes, std::size_t size, mode_t mode);
} // namespace FileUtils

std::atomic<int> FileWriteQueue::pendingWrites{0};

FileWriteQueue& FileWriteQueue::shared() {
    // Ends at the process's end after the application flushed it, so its thread has nothing
    // left to write by then.
    static FileWriteQueue queue;
    return queue;
}

FileWriteQueue::~FileWriteQueue() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileWriteQueue::write(std::string path, Data bytes, Completion done, mode_t mode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!queue_.empty() && queue_.back().path == path) {
            // Only the newest bytes of the file need to reach it; the writes before stay in order.
            queue_.back().bytes = std::move(bytes);
            queue_.back().done = std::move(done);
            queue_.back().mode = mode;
            return;
        }
        queue_.push_back({std::move(path), std::move(bytes), std::move(done), mode});
        pendingWrites.fetch_add(1, std::memory_order_acq_rel);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool FileWriteQueue::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    const bool ok = !failedSinceFlush_;
    failedSinceFlush_ = false;
    return ok;
}

void FileWriteQueue::waitFor(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [&] { return !isPendingLocked(path); });
}

bool FileWriteQueue::isPending(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return isPendingLocked(path);
}

bool FileWriteQueue::isPendingLocked(const std::string& path) const {
    if (busy_ && running_ == path) return true;
    for (const Job& job : queue_)
        if (job.path == path) return true;
    return false;
}

void FileWriteQueue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing left
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        running_ = job.path;
        lock.unlock();
        const bool ok =
            FileUtils::writeFileAtomicallyNow(job.path, job.bytes.data(), job.bytes.size(), job.mode);
        if (job.done) job.done(ok);
        lock.lock();
        if (!ok) failedSinceFlush_ = true;
        busy_ = false;
        running_.clear();
        pendingWrites.fetch_sub(1, std::memory_order_acq_rel);
        idle_.notify_all();
    }
}
