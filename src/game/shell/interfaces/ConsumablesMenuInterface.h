#pragma once

class Dictionary;

namespace pello {
// What the application's lifecycle asks of the consumables screen (front-end menus).
class ConsumablesMenuInterface {
  public:
    virtual ~ConsumablesMenuInterface() = default;
    // Coins spent on consumables on the open screen so far.
    virtual int getMoneySpentOnConsumables() const = 0;
    // The run's result ("distance", "coins") for the results screen.
    virtual void notifyGameEndingStatsWithInfo(Dictionary* /*info*/) {}
};

} // namespace pello
