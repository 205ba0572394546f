/*
 * Bounds-checked edits and searches over one vector of values: reading past the end gives a shared
 * nil, inserting past it appends, and removing past it changes nothing. Searching and comparing
 * rest on the equality of Value.
 */
#include "foundation/objects/Array.h"

#include <algorithm>

namespace {
// at() answers by reference, so its nil must outlive the call.
const Value nilValue;
}

const Value& Array::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : nilValue;
}

void Array::insert(Value value, std::size_t index) {
    // With 3 items, index 10 becomes 3, which is the end position.
    if (index > items_.size()) index = items_.size();
    items_.insert(items_.begin() + static_cast<long>(index), std::move(value));
}

void Array::removeAt(std::size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<long>(index));
}

void Array::removeValue(const Value& value) {
    std::erase(items_, value);
}

bool Array::contains(const Value& value) const {
    return indexOf(value) >= 0;
}

long Array::indexOf(const Value& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

Ref<Object> Array::copy() const {
    return makeRef<Array>(items_);
}

bool Array::isEqual(const Object* other) const {
    auto o = dynamic_cast<const Array*>(other);
    return o && o->items_ == items_;
}

std::string Array::description() const {
    std::string text = "(";
    for (size_t i = 0; i < items_.size(); ++i)
        text += (i ? ", " : "") + items_[i].description();
    return text + ")";
}
