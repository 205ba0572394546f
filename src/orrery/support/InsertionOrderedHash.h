#pragma once
// A table of records keyed by the identity of an object and walked in the order in which the
// records were added; a record removed and added again goes to the end. The scheduler and the
// action manager keep their per-target records here. Records are owned by the caller and carry
// their own links (`hashPrev`, `hashNext`), so unlinking one during a walk costs nothing and a
// walk that reads the successor after a record's turn stays valid. Walking never allocates.
#include <cstddef>
#include <unordered_map>

template <class Record> class InsertionOrderedHash {
  public:
    InsertionOrderedHash() = default;
    InsertionOrderedHash(const InsertionOrderedHash&) = delete;
    InsertionOrderedHash& operator=(const InsertionOrderedHash&) = delete;

    Record* find(const void* key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : it->second;
    }

    // Appends the record at the end of the walk order. The key must not be in the table.
    void add(const void* key, Record* record) {
        index_.emplace(key, record);
        record->hashPrev = tail_;
        record->hashNext = nullptr;
        if (tail_)
            tail_->hashNext = record;
        else
            head_ = record;
        tail_ = record;
    }

    // Unlinks the record; it is not freed. Its own `hashNext` is left as it was.
    void remove(const void* key, Record* record) {
        index_.erase(key);
        if (record->hashPrev)
            record->hashPrev->hashNext = record->hashNext;
        else
            head_ = record->hashNext;
        if (record->hashNext)
            record->hashNext->hashPrev = record->hashPrev;
        else
            tail_ = record->hashPrev;
    }

    Record* first() const { return head_; }
    static Record* next(const Record* record) { return record->hashNext; }
    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    void reserve(std::size_t count) { index_.reserve(count); }

  private:
    std::unordered_map<const void*, Record*> index_;
    Record* head_ = nullptr;
    Record* tail_ = nullptr;
};
