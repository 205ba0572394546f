// Coins spent on a consumables screen left unfinished when the application resigns are paid back
// into the progression's bank when it comes back elsewhere.
#include "game/shell/ScreenTestSupport.h"

#include "game/shell/AppDelegateTestSupport.h"

#include "game/shell/GameIOSAppDelegate.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"

using namespace pello;
using namespace appdelegatetest;

class AppDelegateTest : public ScreenTest {
  protected:
    // The Manager is shared by the whole process, so a game layer left set here would still be
    // there for the next test. It is detached before the base teardown runs.
    void TearDown() override {
        Manager::sharedManager()->setGameLayer(nullptr);
        ScreenTest::TearDown();
    }
    GameIOSAppDelegate delegate;
};

TEST_F(AppDelegateTest, CoinsSpentOnAnUnfinishedConsumablesScreenArePaidBackElsewhere) {
    Ref<FakeMenuHost> host = makeRef<FakeMenuHost>();
    Ref<FakeConsumablesMenu> consumables = makeRef<FakeConsumablesMenu>();
    // Coins the fake screen reports as spent but not settled. Returning to that screen leaves the
    // balance at 500, while returning elsewhere gives 500 + 30 = 530.
    consumables->spent = 30;
    host->active = consumables.get();
    Manager::sharedManager()->setMenuMaster(host.get());
    Savegame* savegame = Savegame::sharedSavegame();
    struct Case {
        bool backOnConsumables;
        int coinsAfter;
    } cases[] = {{true, 500}, {false, 530}};
    for (const Case& c : cases) {
        // Balance and active screen are both set again on each pass, because the case before may
        // have changed them.
        savegame->setCoinCount(500);
        host->active = consumables.get();
        delegate.applicationWillResignActive(nullptr);
        // Resigning only notes the 30 coins; they are credited or dropped on becoming active.
        EXPECT_EQ(savegame->currMoneyOnConsumables(), 30);
        if (!c.backOnConsumables) host->active = CCNode::node().get();
        delegate.applicationDidBecomeActive(nullptr);
        EXPECT_EQ(savegame->coinCount(), c.coinsAfter) << c.backOnConsumables;
        EXPECT_EQ(savegame->currMoneyOnConsumables(), 0) << "forgotten either way";
    }
}
