/*
 * Asks the purchase helper for two coin purchases on a menu screen and answers their boxes without
 * touches. Boxes are found among the screen's children, and an answer runs a named operation on
 * the box's target. Two buyers record deliveries and failures separately, which shows whether an
 * answer reached the right purchase. The balance is followed from 2000 to 500 and must stay there
 * after the second purchase is canceled.
 */
#include "game/progression/PurchaseHelper.h"

#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/WendmoorsMenu.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/MessageBoxDescriptionCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"

#include "game/shell/ScreenTestSupport.h"

using namespace pello;

namespace {
// Deriving from Object lets the fixture hold buyers in Ref, and the delegate calls are only
// recorded, so a test can tell a delivery from a failure.
class Buyer : public Object, public PurchaseDelegate {
  public:
    void getContent(const std::string& name) override { delivered.push_back(name); }
    void failedPurchase() override { ++failures; }
    std::vector<std::string> delivered;
    int failures = 0;
};

// Looks at direct children only and keeps their order, so the box opened first is expected at
// index 0.
std::vector<MessageBox*> boxesOn(CCNode* screen) {
    std::vector<MessageBox*> boxes;
    if (CCArray* children = screen->children())
        for (Object* child : *children)
            if (auto* box = dynamic_cast<MessageBox*>(child)) boxes.push_back(box);
    return boxes;
}

// Searches depth first and stops at the first label containing the part, so the text may sit at
// any depth and have other words around it.
bool showsText(CCNode* node, const std::string& part) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(node);
        label && label->string().find(part) != std::string::npos)
        return true;
    if (CCArray* children = node->children())
        for (Object* child : *children)
            if (showsText(static_cast<CCNode*>(child), part)) return true;
    return false;
}
} // namespace

// The confirmation box of the bundle, on a screen, answered the way its buttons answer.
class PurchaseConfirmationBoxTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        // Cached box descriptions would outlast the managers, so they are cleared both before and
        // after a test.
        MessageBoxDescriptionCache::clearCache();
        screen_ = WendmoorsMenu::scene<WendmoorsMenu>();
        Manager::sharedManager()->menuManager()->switchToMenu(screen_.get());
        // Covers both prices together, 1500 + 300 = 1800, so neither purchase can fail for want of
        // coins.
        Manager::sharedManager()->bank()->setCurrentAmount(2000);
    }
    void TearDown() override {
        screen_ = nullptr;
        MessageBoxDescriptionCache::clearCache();
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        ScreenTest::TearDown();
    }
    // The operation goes to the box's own target, so the box passed in decides which purchase is
    // settled.
    static void answer(MessageBox* box, const char* operation) {
        MessageBox::safePerformSelector(operation, box->target());
    }
    Ref<WendmoorsMenu> screen_;
    Ref<Buyer> first_ = makeRef<Buyer>();
    Ref<Buyer> second_ = makeRef<Buyer>();
};

TEST_F(PurchaseConfirmationBoxTest, EachBoxShowsItsPriceAndPaysOnlyForItsOwnPurchaseWhenAccepted) {
    PurchaseHelper* helper = PurchaseHelper::sharedPurchaseHelper();
    helper->purchaseProduct("Unlock_Slot_FromShop_0", 1500, first_.get(), true);
    std::vector<MessageBox*> boxes = boxesOn(screen_.get());
    ASSERT_EQ(boxes.size(), 1u);
    // The price is expected with a thousands separator, not as the plain digits passed in.
    EXPECT_TRUE(showsText(boxes[0], "1,500")) << "the price fills the box's text";
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 2000) << "nothing is paid before the answer";
    EXPECT_TRUE(first_->delivered.empty());

    // A second purchase while the first box waits gets a box of its own.
    helper->purchaseProduct("Skip_FromGame", 300, second_.get(), true);
    boxes = boxesOn(screen_.get());
    ASSERT_EQ(boxes.size(), 2u);
    // Both purchases wait side by side. Either answer must take its entry off, which brings the
    // count to zero at the end.
    EXPECT_EQ(helper->awaitingConfirmationCount(), 2u);

    answer(boxes[0], "spendCoinsConfirmed");
    EXPECT_EQ(first_->delivered, std::vector<std::string>{"Unlock_Slot_FromShop_0"});
    EXPECT_TRUE(second_->delivered.empty());
    // 2000 - 1500 = 500: the waiting purchase of 300 has taken nothing.
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 500);

    // A refusal reaches the buyer as a failed purchase, so the caller is told even though no coins
    // moved.
    answer(boxes[1], "spendCoinsCanceled");
    EXPECT_EQ(second_->failures, 1);
    EXPECT_EQ(Manager::sharedManager()->bank()->currentAmount(), 500);
    EXPECT_EQ(helper->awaitingConfirmationCount(), 0u);
}
