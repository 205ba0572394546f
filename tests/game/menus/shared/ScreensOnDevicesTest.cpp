// Every screen of the game laid out alike on a double-density device and on its
// single-density one: each screen is built on both, and every visible node's rectangle on the
// screen, in points, must agree (a text drawn at half its size, a button moved onto its neighbour
// or a title off centre each move some rectangle by far more than rounding does). The pictures are
// saved beside the build as screens-SCREEN-DEVICE.png; those of the devices after the first show
// some sheets' pictures blank (their textures went with the first device's window), which the
// layout, taken from the frames' sizes, does not depend on.
#include "coins/SimpleFreeCoinsManagerImpl.h"
#include "foundation/storage/FileWriteQueue.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/options/CreditsScreen.h"
#include "game/progression/PauseLayer.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/progression/tutorial/TutorialScreen.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/ui/frames/FramedSprite.h"
#include "orrery/director/CCFrameDamage.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/system/MainQueue.h"

#include "../ShopTestSupport.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <typeinfo>

namespace {

// A visible picture, text or coloured box as it lands on the screen.
struct Placed {
    std::string kind; // the node's class
    std::string what; // the class, or a text's words
    CGRect rect;      // in points
};

std::string describe(const Placed& placed) {
    std::ostringstream out;
    out << placed.what << " at (" << std::lround(placed.rect.origin.x) << ", "
        << std::lround(placed.rect.origin.y) << ") " << std::lround(placed.rect.size.width) << " x "
        << std::lround(placed.rect.size.height);
    return out.str();
}

// Every node under `node` that draws, in drawing order, its rectangle divided by the pixels a
// point. Containers (scenes, layers, menus) are left out: their sizes are the window's in points
// whatever the density, and nothing of them is drawn.
void collect(CCNode* node, float scale, std::vector<Placed>& out) {
    if (!node || !node->visible()) return;
    // The credits stack their lines by the texts' heights, which the phone's small type rounds to
    // whole pixels apart at each density, so that they drift a point a line as they scroll.
    if (dynamic_cast<CreditsScreen*>(node)) return;
    const CGSize size = node->contentSize();
    const bool draws = dynamic_cast<CCSprite*>(node) || dynamic_cast<CCLayerColor*>(node) ||
                       dynamic_cast<FramedSprite*>(node);
    if (draws && size.width > 0 && size.height > 0) {
        CGRect world = CGRectApplyAffineTransform(CGRectMake(0, 0, size.width, size.height),
                                                  node->nodeToWorldTransform());
        std::string kind = typeid(*node).name();
        std::string what = kind;
        if (auto* label = dynamic_cast<CCLabelTTF*>(node)) what = "text \"" + label->string() + "\"";
        out.push_back({kind, what,
                       CGRectMake(world.origin.x / scale, world.origin.y / scale, world.size.width / scale,
                                  world.size.height / scale)});
    }
    if (CCArray* children = node->children())
        for (Object* child : *children)
            collect(static_cast<CCNode*>(child), scale, out);
}

// Rounding to whole pixels moves an edge by a pixel of the single-density screen, and a text's
// letters are measured at each size, which moves what follows a text in its row: three points, or
// 4% of a side. A text at half its size, a button moved onto its neighbour or a title off centre
// is off by tens of points.
bool near(float a, float b, float side) {
    return std::abs(a - b) <= std::max(3.0f, 0.04f * side);
}

} // namespace

class ScreensOnDevicesTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        RunLoop::main()->setClock(&clock_);
    }
    void TearDown() override {
        if (SimpleFreeCoinsManagerImpl::hasInstance() &&
            SimpleFreeCoinsManagerImpl::sharedInstance()->isBeingShown())
            SimpleFreeCoinsManagerImpl::sharedInstance()->hide();
        RunLoop::main()->setClock(nullptr);
        ShopTest::TearDown();
    }
    // Time with the run loop's timers and queued work on the same clock. A frame is drawn every
    // half second (what builds itself as it is drawn, such as the runner, is built) and last; the
    // ticks between move the actions and the scheduled updates without drawing, as the layout
    // alone is compared.
    void play(float s) {
        // The director's display link would draw a frame at each turn of the run loop.
        const bool animating = RunLoop::main()->hasFrameCallback();
        if (animating) director->stopAnimation();
        const int ticks = int(s * 60 + 0.5f);
        for (int i = 1; i <= ticks; ++i) {
            clock_.advance(1.0 / 60);
            RunLoop::main()->runOnce();
            if (i % 30 == 0 || i == ticks) {
                // Drawn whole: what the undrawn ticks moved was never recorded as damage.
                CCFrameDamage::shared().invalidate();
                frame();
            } else {
                MainQueue::pump();
                CCScheduler::sharedScheduler()->tick(1.0f / 60);
                pool_.drain();
            }
        }
        if (animating) director->startAnimation();
    }

    struct Screen {
        const char* name;
        std::function<void(ScreensOnDevicesTest&)> show;
    };
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"main-menu",
             [](ScreensOnDevicesTest& t) {
                 MenuMasterScene* host = t.makeHost();
                 host->switchToMainMenu();
                 t.play(1.2f);
                 host->mainMenu()->ccTouchEnded(nullptr, nullptr); // the logo's tap shows the buttons
             }},
            {"shop", [](ScreensOnDevicesTest& t) { t.show(&MenuMasterScene::shopMenu); }},
            {"suits", [](ScreensOnDevicesTest& t) { t.show(&MenuMasterScene::suitMenu); }},
            {"unlocks", [](ScreensOnDevicesTest& t) { t.show(&MenuMasterScene::unlockMenu); }},
            {"consumables", [](ScreensOnDevicesTest& t) { t.show(&MenuMasterScene::consumablesMenu); }},
            {"options", [](ScreensOnDevicesTest& t) { t.show(&MenuMasterScene::optionsMenu); }},
            {"free-coins",
             [](ScreensOnDevicesTest& t) {
                 CoinServiceManager::sharedCoinServiceManager()->initWithViewController(nullptr);
                 t.show(&MenuMasterScene::shopMenu)->getFreeCoins();
             }},
            {"results",
             [](ScreensOnDevicesTest& t) {
                 MenuMasterScene* host = t.makeHost();
                 Ref<Dictionary> result =
                     Dictionary::create({{"coins", Value(120)}, {"distance", Value(400.7)}});
                 host->notifyEndingGameInfo(result.get());
                 host->switchToGameOverMenu();
             }},
            {"pause",
             [](ScreensOnDevicesTest& t) {
                 // Over the menus instead of a run: the panel is the same wherever it is shown.
                 MenuMasterScene* host = t.makeHost();
                 host->parentScene()->addChild(PauseLayer::layerWithColor(ccc4(0, 0, 0, 220)).get(), 1001);
             }},
            {"tutorial",
             [](ScreensOnDevicesTest& t) {
                 // The tutorial's first step with its instruction, over the menus' background.
                 MenuMasterScene* host = t.makeHost();
                 TutorialManager::destroySharedInstanceForTesting();
                 TutorialScreen* first = TutorialManager::sharedTutorialManager()->currentScreen();
                 ASSERT_TRUE(first);
                 host->parentScene()->addChild(first, 1001);
                 first->start();
             }},
            {"level-up",
             [](ScreensOnDevicesTest& t) {
                 save()->setShouldLevelUp(true);
                 MenuMasterScene* host = t.makeHost();
                 Ref<Dictionary> result = Dictionary::create({{"coins", Value(0)}, {"distance", Value(1.0)}});
                 host->notifyEndingGameInfo(result.get());
                 host->switchToGameOverMenu();
             }},
        };
        return all;
    }

    // Each screen built afresh on the device and left to settle: its layout in points, by screen.
    std::vector<std::vector<Placed>> layoutsOn(const std::string& device) {
        std::vector<std::vector<Placed>> layouts;
        useWindowOf(device);
        for (const Screen& screen : screens()) {
            if (SimpleFreeCoinsManagerImpl::hasInstance() &&
                SimpleFreeCoinsManagerImpl::sharedInstance()->isBeingShown())
                SimpleFreeCoinsManagerImpl::sharedInstance()->hide();
            host_ = nullptr;
            // Each screen shows a new player's savegame: the one stored by the screen before (a run's
            // results, a level-up) is gone.
            FileWriteQueue::shared().flush();
            std::filesystem::remove_all(root_ / "home");
            std::filesystem::create_directories(root_ / "home");
            UserDefaults::resetStandard();
            Savegame::destroySharedInstanceForTesting();
            save()->setIsInit(false);
            save()->setShowedTutorial(true);
            for (const char* name : {"boost", "magnet", "jewelbox", "amplifier", "revive"})
                save()->getInfoForConsumableWithName(name)->setCurrentLevel(0);
            save()->setUnlockedSlot1(false);
            save()->setUnlockedSlot2(false);
            screen.show(*this);
            play(2.5f);
            shootWindow(std::string("screens-") + screen.name + "-" + device);
            layouts.emplace_back();
            collect(director->runningScene(), Device::current().scale, layouts.back());
        }
        return layouts;
    }

    ManualClock clock_;
};

TEST_F(ScreensOnDevicesTest, EveryScreenIsLaidOutInPointsAsOnTheSingleDensityDevice) {
    const std::pair<const char*, const char*> pairs[] = {{"tablet", "tablet-retina"},
                                                         {"phone", "phone-retina"}};
    for (const auto& [single, twice] : pairs) {
        const std::vector<std::vector<Placed>> own = layoutsOn(single), doubled = layoutsOn(twice);
        ASSERT_EQ(own.size(), screens().size());
        ASSERT_EQ(doubled.size(), screens().size());
        for (std::size_t n = 0; n < screens().size(); ++n) {
            SCOPED_TRACE(std::string(screens()[n].name) + " on " + twice + " against " + single);
            const std::vector<Placed>&a = own[n], &b = doubled[n];
            ASSERT_GT(a.size(), 3u) << "the screen is built";
            ASSERT_EQ(b.size(), a.size()) << "the same nodes are shown";
            int reported = 0;
            for (std::size_t i = 0; i < a.size() && reported < 8; ++i) {
                const CGRect r = a[i].rect, d = b[i].rect;
                const bool same = a[i].kind == b[i].kind && near(r.origin.x, d.origin.x, r.size.width) &&
                                  near(r.origin.y, d.origin.y, r.size.height) &&
                                  near(r.size.width, d.size.width, r.size.width) &&
                                  near(r.size.height, d.size.height, r.size.height);
                if (!same) {
                    ++reported;
                    ADD_FAILURE() << describe(b[i]) << " on " << twice << ", " << describe(a[i]) << " on "
                                  << single;
                }
            }
        }
    }
}
