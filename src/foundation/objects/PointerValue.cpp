/*
 * Wraps an address in a counted object and compares two wrappers by the address they hold.
 */
#include "foundation/objects/PointerValue.h"

Ref<PointerValue> PointerValue::create(const void* pointer) {
    return Ref<PointerValue>::adopt(new PointerValue(pointer));
}

bool PointerValue::isEqual(const Object* other) const {
    const auto* value = dynamic_cast<const PointerValue*>(other);
    return value && value->pointer_ == pointer_;
}
