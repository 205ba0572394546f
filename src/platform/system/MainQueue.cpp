/*
 * Passes callbacks through one mutex-guarded vector: posting appends to it, and pumping swaps it
 * out and runs the batch.
 */
#include "platform/system/MainQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queued;
} // namespace

void MainQueue::post(std::function<void()> callback) {
    // Calling an empty std::function would throw in pump().
    if (!callback) return;
    std::lock_guard<std::mutex> lock(queueMutex);
    queued.push_back(std::move(callback));
}

int MainQueue::pump() {
    std::vector<std::function<void()>> batch;
    {
        // The lock ends before the callbacks run, so one that posts does not deadlock on this
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(queueMutex);
        batch.swap(queued);
    }
    for (auto& callback : batch)
        callback();
    return static_cast<int>(batch.size());
}

std::size_t MainQueue::pending() {
    std::lock_guard<std::mutex> lock(queueMutex);
    return queued.size();
}

void MainQueue::resetForTesting() {
    // Outlives the lock, so the callbacks are destroyed with the mutex free.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        dropped.swap(queued);
    }
}
