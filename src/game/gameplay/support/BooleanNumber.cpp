/*
 * Hands out two shared boolean objects and compares by value, so an instance built separately
 * still equals the shared one.
 */
#include "game/gameplay/support/BooleanNumber.h"

#include "foundation/objects/Ref.h"

namespace pello {

BooleanNumber* BooleanNumber::yes() {
    // The static Ref keeps the object alive, so callers may use the raw pointer without holding
    // it.
    static Ref<BooleanNumber> value = makeRef<BooleanNumber>(true);
    return value.get();
}

BooleanNumber* BooleanNumber::no() {
    static Ref<BooleanNumber> value = makeRef<BooleanNumber>(false);
    return value.get();
}

bool BooleanNumber::isYes(const Object* object) {
    // Casting a null pointer gives null, so a missing object also reads as NO.
    auto* number = dynamic_cast<const BooleanNumber*>(object);
    return number && number->value_;
}

bool BooleanNumber::isEqual(const Object* other) const {
    auto* number = dynamic_cast<const BooleanNumber*>(other);
    return number && number->value_ == value_;
}

} // namespace pello
