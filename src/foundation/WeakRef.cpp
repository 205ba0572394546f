/*
 * Keeps a table from object address to a shared liveness flag, which flagFor() fills and
 * objectDestroyed() empties.
 */
#include "foundation/WeakRef.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace WeakReferences {

namespace {
std::atomic<bool> anyFlags{false};

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<const Object*, std::shared_ptr<bool>>& flags() {
    // Allocated and not freed, so objects destroyed during static destruction still find the
    // table.
    static auto* table = new std::unordered_map<const Object*, std::shared_ptr<bool>>();
    return *table;
}
} // namespace

std::shared_ptr<bool> flagFor(const Object* object) {
    std::lock_guard<std::mutex> guard(lock());
    std::shared_ptr<bool>& flag = flags()[object];
    if (!flag) flag = std::make_shared<bool>(true);
    anyFlags.store(true, std::memory_order_release);
    return flag;
}

void objectDestroyed(const Object* object) {
    // Most programs never ask for a weak reference: their objects skip the table.
    if (!anyFlags.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(lock());
    auto found = flags().find(object);
    if (found == flags().end()) return;
    *found->second = false;
    // The address may be reused by a new object, which needs a fresh flag; old references share
    // the false one.
    flags().erase(found);
}

} // namespace WeakReferences
