#include "foundation/objects/WeakRef.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {
using Flags = std::unordered_map<const Object*, std::shared_ptr<bool>>;

// Objects that are watched come and go all the time (a run's coins and towers, each met by a
// contact record): the entries of those that went are kept with their flags for the next watched
// object.
constexpr std::size_t kMostSpareEntries = 256;
// Made at the first watch, with the buckets for as many: more objects watched at once than a
// run's coins and towers in view, so that watching a new one allocates nothing later on.
constexpr std::size_t kFirstSpareEntries = 128;

struct Table {
    std::mutex mutex;
    Flags flags;
    std::vector<Flags::node_type> spare;
    bool madeFirstSpares = false;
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
    auto found = t.flags.find(object);
    if (found != t.flags.end()) return found->second;
    if (!t.madeFirstSpares) {
        t.madeFirstSpares = true;
        t.flags.reserve(kFirstSpareEntries);
        t.spare.reserve(kMostSpareEntries);
        // Under a key no watched object has (null), taken out again at once.
        while (t.spare.size() < kFirstSpareEntries) {
            auto [made, inserted] = t.flags.try_emplace(nullptr, std::make_shared<bool>(true));
            if (!inserted) break;
            t.spare.push_back(t.flags.extract(made));
        }
    }
    Flags::iterator it;
    if (!t.spare.empty()) {
        Flags::node_type entry = std::move(t.spare.back());
        t.spare.pop_back();
        entry.key() = object;
        // A flag that some weak reference to the gone object still reads stays false: the new
        // object gets a new flag then.
        if (entry.mapped().use_count() == 1)
            *entry.mapped() = true;
        else
            entry.mapped() = std::make_shared<bool>(true);
        it = t.flags.insert(std::move(entry)).position;
    } else {
        it = t.flags.try_emplace(object, std::make_shared<bool>(true)).first;
    }
    t.size.store(t.flags.size(), std::memory_order_relaxed);
    return it->second;
}

void objectWillDie(const Object* object) {
    Table& t = table();
    if (t.size.load(std::memory_order_relaxed) == 0) return;
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.flags.find(object);
    if (it == t.flags.end()) return;
    *it->second = false;
    Flags::node_type entry = t.flags.extract(it);
    t.size.store(t.flags.size(), std::memory_order_relaxed);
    if (t.spare.size() >= kMostSpareEntries) return;
    if (t.spare.capacity() == 0) t.spare.reserve(kMostSpareEntries);
    t.spare.push_back(std::move(entry));
}

std::size_t watchedCount() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.flags.size();
}

} // namespace WeakTable
