#pragma once
// A shared, mutable dictionary with string keys that keeps insertion order (the property-list
// dictionary). Replacing a key keeps its place; removing one closes the gap.
#include "foundation/objects/Value.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Dictionary : public Object {
  public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    static Ref<Dictionary> create() { return makeRef<Dictionary>(); }
    static Ref<Dictionary> create(std::initializer_list<Entry> entries);
    // A table posted again and again (a notification's): `kept` emptied and filled with `entries`,
    // keeping its room, unless something else still holds it (an observer kept the last one),
    // when a new table takes its place.
    static Dictionary* refill(Ref<Dictionary>& kept, std::initializer_list<Entry> entries);

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const std::string& key) const { return position(key) >= 0; }

    // The value for key, or nil.
    const Value& valueForKey(const std::string& key) const;
    Value* find(const std::string& key);
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    void removeAll();
    // Room for `count` entries without reallocating (readers that know the size up front).
    void reserve(std::size_t count) { entries_.reserve(count); }

    // Lenient readers (see Value).
    int64_t integerForKey(const std::string& key, int64_t fallback = 0) const {
        return valueForKey(key).integerValue(fallback);
    }
    int intForKey(const std::string& key, int fallback = 0) const {
        return valueForKey(key).intValue(fallback);
    }
    double doubleForKey(const std::string& key, double fallback = 0) const {
        return valueForKey(key).doubleValue(fallback);
    }
    float floatForKey(const std::string& key, float fallback = 0) const {
        return valueForKey(key).floatValue(fallback);
    }
    bool boolForKey(const std::string& key, bool fallback = false) const {
        return valueForKey(key).boolValue(fallback);
    }
    std::string stringForKey(const std::string& key, const std::string& fallback = "") const {
        return valueForKey(key).stringValue(fallback);
    }
    Array* arrayForKey(const std::string& key) const { return valueForKey(key).array(); }
    Dictionary* dictionaryForKey(const std::string& key) const { return valueForKey(key).dictionary(); }

    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    Ref<Object> copy() const override; // shallow
    bool isEqual(const Object* other) const override;
    std::string description() const override;

  private:
    // Most dictionaries are small: they are searched in order, and only those with more than
    // kIndexedFrom entries keep a hash index (fewer allocations when reading large lists).
    static constexpr std::size_t kIndexedFrom = 16;
    long position(const std::string& key) const;
    void rebuildIndex();
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};
