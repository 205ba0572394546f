#pragma once
// A boolean carried as a notification's object ("CAN_JUMP" carries YES or NO). The two values are
// shared objects made once, so posting one allocates nothing.
#include "foundation/objects/Object.h"

namespace pello {

class BooleanNumber : public Object {
  public:
    static BooleanNumber* yes();
    static BooleanNumber* no();
    static BooleanNumber* of(bool value) { return value ? yes() : no(); }
    // The object's value: NO for anything that is not a BooleanNumber.
    static bool isYes(const Object* object);

    bool boolValue() const { return value_; }
    bool isEqual(const Object* other) const override;
    std::size_t hash() const override { return value_ ? 1 : 0; }

    explicit BooleanNumber(bool value) : value_(value) {}

  private:
    bool value_;
};

} // namespace pello
