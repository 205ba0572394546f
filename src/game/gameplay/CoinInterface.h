#pragma once
// What the run asks of a coin, jewel or flying hazard.
namespace pello {

class CoinInterface {
  public:
    static constexpr int kHazardValue = 666;
    virtual ~CoinInterface() = default;
    // The coin's value class: 1 bronze .. 4 platinum, 8 jewel, 666 a flying hazard.
    virtual int value() const = 0;
};

} // namespace pello
