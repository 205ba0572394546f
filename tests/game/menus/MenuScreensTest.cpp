// Pictures of every screen of the front end at the default tablet layout, written beside the
// build ("menu-NAME.png") to be looked at side by side; each also checks that the screen drew
// its covers.
#include "game/menus/shared/BuySuitMenu.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/utils/WindowUtils.h"
#include "platform/window/Screenshot.h"

#include "MenuTestSupport.h"

using namespace pello;

namespace {
// Must match the surface of sharedTabletShotSurface(), since readRGB is asked for exactly this
// many pixels.
constexpr int kShotWidth = 1024, kShotHeight = 768;
} // namespace

class MenuScreensTest : public MenuTest {
  protected:
    // MenuTest::SetUp asks for this surface and, because it is not null, puts the director on a
    // 1024 x 768 view before the menus load.
    GLSurface* tabletSurface() override { return sharedTabletShotSurface(); }
    void shoot(const std::string& name) {
        std::string error;
        std::vector<uint8_t> rgb = Screenshot::readRGB(kShotWidth, kShotHeight);
        std::string path = std::string(PELLO_BINARY_DIR) + "/menu-" + name + ".png";
        EXPECT_TRUE(Screenshot::writePNG(path, kShotWidth, kShotHeight, rgb, &error)) << error;
        // The violet cover along the top edge.
        std::size_t top = (std::size_t(8) * kShotWidth + 8) * 3;
        // Three bytes make a pixel, so pixel (8, 8) starts at byte (8 * 1024 + 8) * 3 = 24600; its
        // blue (24602) must exceed its red (24600).
        EXPECT_GT(rgb[top + 2], rgb[top]) << name;
    }
};

TEST_F(MenuScreensTest, EveryScreenOfTheFrontEnd) {
    ASSERT_EQ(Utils::winSize(), CGSizeMake(kShotWidth, kShotHeight))
        << "the screens lay out in the tablet's window";
    save()->setIsInit(true);
    save()->setSuitId(0);
    save()->setCloneCount(41);
    save()->setLastRunCoins(320);
    save()->setLastRunDistance(1875);
    Manager::sharedManager()->bank()->setCurrentAmount(12500);
    MenuMasterScene* host = makeHost();
    host->switchToMainMenu();
    seconds(1.2f);
    shoot("logo");
    host->mainMenu()->ccTouchEnded(nullptr, nullptr);
    seconds(1.5f);
    shoot("main");
    // Suit 2 is made unowned so that the picker is pictured with a suit still to buy; suit 0 is
    // selected again before Play.
    save()->getInfoForSuitWithId(2)->setPurchased(false);
    host->mainMenu()->suitMiniMenu()->selectSuitWithId(2);
    seconds(1.0f);
    shoot("suit-picker");
    host->mainMenu()->suitMiniMenu()->selectSuitWithId(0);
    host->mainMenu()->playPressed();
    seconds(1.6f);
    shoot("consumables");

    // The first host is let go before the second is made: the Ref, the manager's pointer, then
    // whatever the pool still holds. The local `host` must not be used until makeHost() sets it
    // again.
    host_ = nullptr;
    Manager::sharedManager()->setMenuMaster(nullptr);
    pool_.drain();
    host = makeHost();
    Ref<Dictionary> result = Dictionary::create({{"coins", Value(150)}, {"distance", Value(2210.4)}});
    host->notifyEndingGameInfo(result.get());
    host->switchToGameOverMenu();
    seconds(0.4f);
    shoot("results");
}
