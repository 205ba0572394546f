#pragma once
// A shared, mutable array of values (the property-list array).
#include "foundation/objects/Value.h"

#include <initializer_list>
#include <vector>

class Array : public Object {
  public:
    Array() = default;
    explicit Array(std::vector<Value> items) : items_(std::move(items)) {}
    static Ref<Array> create() { return makeRef<Array>(); }
    static Ref<Array> create(std::initializer_list<Value> items) {
        return makeRef<Array>(std::vector<Value>(items));
    }

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The value at index, or nil beyond the end.
    const Value& at(std::size_t index) const;
    Value& operator[](std::size_t index) { return items_[index]; }

    void add(Value value) { items_.push_back(std::move(value)); }
    void insert(Value value, std::size_t index);
    void removeAt(std::size_t index);
    void removeValue(const Value& value); // every equal value
    void removeAll() { items_.clear(); }
    bool contains(const Value& value) const;
    // Index of the first equal value, or -1.
    long indexOf(const Value& value) const;

    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    Ref<Object> copy() const override; // shallow
    bool isEqual(const Object* other) const override;
    std::string description() const override;

  private:
    std::vector<Value> items_;
};
