/*
 * Keeps values in the order their keys were first set, in the vector entries_, while index_ maps a
 * key to its position there. The two must change together, since lookups go through index_
 * straight into the vector. Setting nil removes the key, so a missing key and a nil value read
 * alike.
 */
#include "foundation/Dictionary.h"

namespace {
const Value nilValue;
}

Ref<Dictionary> Dictionary::create(std::initializer_list<Entry> entries) {
    auto d = create();
    for (const auto& [key, value] : entries)
        d->set(key, value);
    return d;
}

const Value& Dictionary::valueForKey(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nilValue : entries_[it->second].second;
}

// The pointer leads into the vector, so adding or removing a key can make it dangle.
Value* Dictionary::find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void Dictionary::set(const std::string& key, Value value) {
    if (value.isNil()) {
        remove(key);
        return;
    }
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
}

void Dictionary::remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<long>(position));
    // Later entries have moved down one place: removing position 1 of four turns positions 2 and 3
    // into 1 and 2.
    for (auto& [k, i] : index_)
        if (i > position) --i;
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

// With equal counts, checking this side's keys is enough, and order plays no part.
bool Dictionary::isEqual(const Object* other) const {
    auto o = dynamic_cast<const Dictionary*>(other);
    if (!o || o->count() != count()) return false;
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
