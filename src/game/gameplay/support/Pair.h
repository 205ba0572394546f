#pragma once
// Two objects held together.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

namespace pello {

class Pair : public Object {
  public:
    static Ref<Pair> pair() { return pairWithFirst(nullptr, nullptr); }
    // Released when the current event ends unless held.
    static Ref<Pair> pairWithFirst(Object* first, Object* second);
    Pair(Object* first = nullptr, Object* second = nullptr) : first_(first), second_(second) {}

    Object* first() const { return first_.get(); }
    void setFirst(Object* first) { first_ = first; }
    Object* second() const { return second_.get(); }
    void setSecond(Object* second) { second_ = second; }

    // A new pair holding the very same members.
    Ref<Object> copy() const override;
    // Equal when the other object is a pair whose members are equal to this pair's members. A
    // missing member equals nothing, so a pair with one is equal to no pair, itself included.
    bool isEqual(const Object* other) const override;
    std::size_t hash() const override;

  private:
    Ref<Object> first_;
    Ref<Object> second_;
};

} // namespace pello
