#include "foundation/WeakRef.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {
struct Table {
    std::mutex mutex;
    std::unordered_map<const Object*, std::shared_ptr<bool>> flags;
    // Read without the lock on every object's end: most objects are never watched.
    std::atomic<std::size_t> size{0};
};

Table& table() {
    // Never destroyed: objects may end after static destruction has begun.
    static Table* shared = new Table;
    return *shared;
}
} // namespace

namespace WeakTable {

std::shared_ptr<const bool> flagFor(const Object* object) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto [it, inserted] = t.flags.try_emplace(object);
    if (inserted) {
        it->second = std::make_shared<bool>(true);
        t.size.store(t.flags.size(), std::memory_order_relaxed);
    }
    return it->second;
}

void objectWillDie(const Object* object) {
    Table& t = table();
    if (t.size.load(std::memory_order_relaxed) == 0) return;
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.flags.find(object);
    if (it == t.flags.end()) return;
    *it->second = false;
    t.flags.erase(it);
    t.size.store(t.flags.size(), std::memory_order_relaxed);
}

std::size_t watchedCount() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.flags.size();
}

} // namespace WeakTable
