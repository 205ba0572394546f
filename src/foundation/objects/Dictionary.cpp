/*
 * Keeps entries in a vector in insertion order and, once there are more than 16, a hash index from
 * key to position beside it. Lookups go through position(), which picks the scan or the index, so
 * an edit that adds or moves entries must leave both in step.
 */
#include "foundation/objects/Dictionary.h"

namespace {
const Value kNilDictionaryValue;
}

Ref<Dictionary> Dictionary::create(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first place with the last value, and a nil value removes the key.
    auto d = create();
    for (const auto& [key, value] : entries)
        d->set(key, value);
    return d;
}

Dictionary* Dictionary::refill(Ref<Dictionary>& kept, std::initializer_list<Entry> entries) {
    // A count of 1 means only kept holds the table; otherwise the other holder keeps its contents
    // untouched.
    if (!kept || kept->retainCount() != 1) {
        kept = create(entries);
        return kept.get();
    }
    kept->removeAll(); // whatever an observer added goes
    for (const auto& [key, value] : entries)
        kept->set(key, value);
    return kept.get();
}

long Dictionary::position(const std::string& key) const {
    if (entries_.size() > kIndexedFrom) {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<long>(it->second);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return static_cast<long>(i);
    return -1;
}

void Dictionary::rebuildIndex() {
    index_.clear();
    if (entries_.size() <= kIndexedFrom) return;
    index_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].first, i);
}

const Value& Dictionary::valueForKey(const std::string& key) const {
    long i = position(key);
    return i < 0 ? kNilDictionaryValue : entries_[static_cast<std::size_t>(i)].second;
}

// The pointer leads into the vector, so adding or removing entries can invalidate it.
Value* Dictionary::find(const std::string& key) {
    long i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].second;
}

void Dictionary::set(const std::string& key, Value value) {
    if (value.isNil()) {
        remove(key);
        return;
    }
    long i = position(key);
    if (i >= 0) {
        entries_[static_cast<std::size_t>(i)].second = std::move(value);
        return;
    }
    entries_.emplace_back(key, std::move(value));
    // The 17th entry builds the whole index; from the 18th on only the new position is added.
    if (entries_.size() == kIndexedFrom + 1) {
        rebuildIndex();
    } else if (entries_.size() > kIndexedFrom) {
        index_.emplace(key, entries_.size() - 1);
    }
}

void Dictionary::remove(const std::string& key) {
    long i = position(key);
    if (i < 0) return;
    entries_.erase(entries_.begin() + i);
    // Erasing shifts later entries down, so their stored positions are stale; going from 17
    // entries to 16 empties the index.
    rebuildIndex();
}

void Dictionary::removeAll() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

Ref<Object> Dictionary::copy() const {
    auto d = makeRef<Dictionary>();
    d->entries_ = entries_;
    d->index_ = index_;
    return d;
}

bool Dictionary::isEqual(const Object* other) const {
    auto o = dynamic_cast<const Dictionary*>(other);
    if (!o || o->count() != count()) return false;
    // Equal counts and unique keys make a one-way check enough, and order does not matter.
    for (const auto& [key, value] : entries_)
        if (o->valueForKey(key) != value) return false;
    return true;
}

std::string Dictionary::description() const {
    std::string text = "{";
    for (const auto& [key, value] : entries_)
        text += key + " = " + value.description() + "; ";
    return text + "}";
}
