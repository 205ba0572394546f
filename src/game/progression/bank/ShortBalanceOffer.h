#pragma once
// What a player is offered when the balance cannot pay a purchase: the "notEnoughCoins" box tells
// the price and the coins missing and offers the free-coins screen. The waiting purchase ends
// through the PurchaseHelper's two ends for it: it completes (`purchaseDone`) when the free-coins
// screen closes on a balance that now covers it, and is dropped (`purchaseCanceled`) when the
// player says no, or leaves the free-coins screen still short. The box performs its operations on
// this object; the PurchaseHelper holds it while its purchase waits.
#include "foundation/objects/Object.h"
#include "game/ui/messagebox/MessageBoxTarget.h"

#include <string>

class CCNode;

namespace pello {

class MessageBox;

class ShortBalanceOffer : public Object, public MessageBoxTarget {
  public:
    static constexpr const char* kBoxName = "notEnoughCoins";
    // The box's operations: open the free-coins screen, and drop the purchase.
    static constexpr const char* kFreeCoinsOperation = "getFreeCoins";
    static constexpr const char* kRefuseOperation = "shortBalanceCanceled";
    // The box's texts whose placeholder takes the price and the coins missing.
    static constexpr const char* kPriceText = "messagebox_shortbalance_line1";
    static constexpr const char* kMissingText = "messagebox_shortbalance_line2";

    ShortBalanceOffer(int cost, int balance);
    ~ShortBalanceOffer() override;

    // Builds the box; none when its description cannot be read.
    Ref<MessageBox> makeBox();
    int cost() const { return cost_; }
    int missing() const { return missing_; }
    bool answered() const { return answered_; }
    bool showingFreeCoins() const { return showingFreeCoins_; }

    // The player wants free coins: the screen opens over the current one; without the free-coins
    // service the purchase is dropped.
    void getFreeCoins();
    // The player said no (or closed the box).
    void refuse();
    // The free-coins screen has closed.
    void freeCoinsHidden();

    bool performMessageBoxOperation(const std::string& name) override;

  private:
    // Ends the purchase once, through the helper, while it is still the helper's waiting one.
    void end(bool complete);

    int cost_ = 0;
    int missing_ = 0;
    bool answered_ = false;
    bool showingFreeCoins_ = false;
};

} // namespace pello
