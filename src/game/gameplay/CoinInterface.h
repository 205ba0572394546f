#pragma once
// What the run asks of a coin, jewel or flying hazard.
class b2Fixture;

namespace pello {

class CoinInterface {
  public:
    static constexpr int kHazardValue = 666;
    static constexpr int kJewelValue = 8;
    virtual ~CoinInterface() = default;
    // The coin's value class: 1 bronze .. 4 platinum, 8 jewel, 666 a flying hazard.
    virtual int value() const = 0;

    // What the runner asks of a coin it touches or finds by its own query.
    // Coins the coin is worth.
    virtual int amount() const = 0;
    virtual void catchMe() = 0;
    virtual void forcedCatchMeWithMagnet(bool magnet) = 0;
    virtual bool isFixtureCollidableWithPlayer(const b2Fixture* fixture) const = 0;
    // A hazard cluster's centre answers for its bullseye sensor; no other coin has one.
    virtual bool isBullseyeFixture(const b2Fixture*) const { return false; }
    virtual void bullseye() {}
};

} // namespace pello
