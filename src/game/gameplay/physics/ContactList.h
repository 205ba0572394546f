#pragma once
// A physics object's touching contacts, in delivery order: the first few in place, so that the
// objects that come and go all run long (coins, hazards) make no list on the heap for the one or
// two contacts they ever have; more than that move to the heap together.
#include "foundation/objects/Ref.h"
#include "game/gameplay/physics/RealB2Contact.h"

#include <array>
#include <cstddef>
#include <vector>

namespace pello {

class ContactList {
  public:
    static constexpr std::size_t kInPlace = 4;

    std::size_t size() const { return spilled_ ? heap_.size() : count_; }
    bool empty() const { return size() == 0; }
    const Ref<RealB2Contact>& operator[](std::size_t i) const { return spilled_ ? heap_[i] : inPlace_[i]; }

    void push_back(Ref<RealB2Contact> record) {
        if (!spilled_ && count_ < kInPlace) {
            inPlace_[count_++] = std::move(record);
            return;
        }
        if (!spilled_) {
            heap_.reserve(2 * kInPlace);
            for (std::size_t i = 0; i < count_; ++i)
                heap_.push_back(std::move(inPlace_[i]));
            count_ = 0;
            spilled_ = true;
        }
        heap_.push_back(std::move(record));
    }
    // Removes every record of which `matches` holds, keeping the others' order.
    template <class Predicate> void eraseIf(Predicate matches) {
        if (spilled_) {
            std::erase_if(heap_, matches);
            return;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            if (matches(inPlace_[i])) continue;
            if (kept != i) inPlace_[kept] = std::move(inPlace_[i]);
            ++kept;
        }
        for (std::size_t i = kept; i < count_; ++i)
            inPlace_[i] = nullptr;
        count_ = kept;
    }

  private:
    std::array<Ref<RealB2Contact>, kInPlace> inPlace_;
    std::size_t count_ = 0;
    bool spilled_ = false;
    std::vector<Ref<RealB2Contact>> heap_;
};

} // namespace pello
