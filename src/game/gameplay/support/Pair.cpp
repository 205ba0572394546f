/*
 * Makes, copies, compares and hashes pairs, leaving equality and hash values to the members
 * themselves.
 */
#include "game/gameplay/support/Pair.h"

namespace pello {

Ref<Pair> Pair::pairWithFirst(Object* first, Object* second) {
    return makeAutoreleased<Pair>(first, second);
}

Ref<Object> Pair::copy() const {
    // Only the references are copied, so a change inside a member shows in both pairs.
    return makeRef<Pair>(first_.get(), second_.get());
}

bool Pair::isEqual(const Object* other) const {
    auto* pair = dynamic_cast<const Pair*>(other);
    if (!pair || !first_ || !second_ || !pair->first_ || !pair->second_) return false;
    return pair->first_->isEqual(first_.get()) && pair->second_->isEqual(second_.get());
}

std::size_t Pair::hash() const {
    // The factor 31 makes order count: member hashes 1 and 2 give 33, swapped they give 63.
    std::size_t a = first_ ? first_->hash() : 0, b = second_ ? second_->hash() : 0;
    return a * 31 + b;
}

} // namespace pello
