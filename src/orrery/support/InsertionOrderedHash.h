#pragma once
// A table of records keyed by the identity of an object and walked in the order in which the
// records were added; a record removed and added again goes to the end. The scheduler and the
// action manager keep their per-target records here. Records are owned by the caller and carry
// their own links (`hashPrev`, `hashNext`), so unlinking one during a walk costs nothing and a
// walk that reads the successor after a record's turn stays valid. Walking never allocates, and
// neither does adding once as many records have been removed: the index's nodes of removed keys
// are kept and reused, so targets that come and go every frame cost no heap traffic.
#include <cstddef>
#include <unordered_map>
#include <vector>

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
        if (spareNodes_.empty()) {
            index_.emplace(key, record);
        } else {
            Node node = std::move(spareNodes_.back());
            spareNodes_.pop_back();
            node.key() = key;
            node.mapped() = record;
            index_.insert(std::move(node));
        }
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
        // The spare list grows only while the table reaches a size it never had.
        if (Node node = index_.extract(key)) spareNodes_.push_back(std::move(node));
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
    // Room for `count` records without allocating: the index's buckets and, beside the records
    // already in it, index nodes made ahead.
    void reserve(std::size_t count) {
        index_.reserve(count);
        spareNodes_.reserve(count);
        for (std::size_t have = index_.size() + spareNodes_.size(); have < count; ++have) {
            // A key no record can have: the node's own spare slot, made and taken out at once.
            const void* placeholder = &spareNodes_;
            index_.emplace(placeholder, nullptr);
            spareNodes_.push_back(index_.extract(placeholder));
        }
    }
    // Index nodes kept from removed records, ready for the next add.
    std::size_t spareNodes() const { return spareNodes_.size(); }

  private:
    using Index = std::unordered_map<const void*, Record*>;
    using Node = typename Index::node_type;
    Index index_;
    std::vector<Node> spareNodes_;
    Record* head_ = nullptr;
    Record* tail_ = nullptr;
};
