// The presented controllers, the status bar's orientation, the device's idiom and the store
// sheet: presentation slides by the run loop's clock, completions come through the main queue,
// and the store sheet loads only what the store list holds.
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"
#include "platform/standins/Journal.h"
#include "platform/standins/OverlayCommands.h"
#include "platform/system/Device.h"
#include "platform/system/MainQueue.h"
#include "platform/system/SystemVersion.h"
#include "platform/views/SKStoreProductViewController.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
// Drives presented controllers, orientation, device idiom and the store sheet through a hand-moved
// clock and a hand-pumped main queue, so that no test waits in real time. The fixture lends its
// clock to the main run loop, and wait() moves it on. Slides and the store's loading delay follow
// that clock, while the delegate's answer needs only a pump. Control lines run through
// OverlayCommands stand in for the user, and StoreDelegate counts what comes back.
class StoreDelegate : public Object, public SKStoreProductViewControllerDelegate {
  public:
    void productViewControllerDidFinish(SKStoreProductViewController*) override { ++finished; }
    int finished = 0;
};
} // namespace

class StandInControllersTest : public ::testing::Test {
  protected:
    void SetUp() override { RunLoop::main()->setClock(&clock); }
    // The clock is a member of the fixture, so the main run loop has to let go of it before the
    // fixture is destroyed.
    void TearDown() override { RunLoop::main()->setClock(nullptr); }
    // Moves the run loop's clock on, runs what fell due and pumps the main queue.
    void wait(double seconds) {
        // The order matters: the run loop must see the new time to find what is due, and the pump
        // comes last so that completions queued during that run arrive within the same wait.
        clock.advance(seconds);
        RunLoop::main()->runOnce();
        MainQueue::pump();
    }
    AutoreleasePool pool;
    ManualClock clock;
};

TEST_F(StandInControllersTest, PresentingSlidesInAndDismissingSlidesOutOnTheClock) {
    UIWindow* window = UIWindow::keyWindow();
    UIViewController* root = window->rootViewController();
    EXPECT_EQ(window->topViewController(), root);
    Ref<UIViewController> sheet = makeRef<UIViewController>();
    int presented = 0, dismissed = 0;
    root->presentViewController(sheet.get(), true, [&] { ++presented; });
    EXPECT_EQ(root->presentedViewController(), sheet.get());
    EXPECT_EQ(window->topViewController(), sheet.get()) << "the top answers at once";
    EXPECT_FLOAT_EQ(sheet->presentationProgress(), 0);
    // Half progress after 0.15 s puts the whole slide at 0.3 s. The next wait of 0.16 s brings the
    // total to 0.31 s, just past the end, so rounding cannot leave the slide unfinished.
    wait(0.15);
    EXPECT_NEAR(sheet->presentationProgress(), 0.5f, 1e-4);
    EXPECT_EQ(presented, 0);
    wait(0.16);
    EXPECT_EQ(presented, 1);
    EXPECT_FLOAT_EQ(sheet->presentationProgress(), 1);

    // A second presentation from the same controller is refused; the presented one may present.
    Ref<UIViewController> other = makeRef<UIViewController>();
    root->presentViewController(other.get(), false);
    EXPECT_EQ(root->presentedViewController(), sheet.get());
    sheet->presentViewController(other.get(), false);
    EXPECT_EQ(window->topViewController(), other.get());
    // Without animation the change is complete when the call returns, so no wait stands between
    // this and the check.
    other->dismissViewControllerAnimated(false);
    EXPECT_EQ(window->topViewController(), sheet.get());

    // Dismissed by its presenter: it stays in place, sliding out, until the slide has ended.
    root->dismissViewControllerAnimated(true, [&] { ++dismissed; });
    // 0.1 s is a third of the slide, so both links between the controllers still hold. The second
    // wait takes the total to 0.35 s, past the end, and only then are they cut.
    wait(0.1);
    EXPECT_EQ(root->presentedViewController(), sheet.get());
    EXPECT_TRUE(sheet->isBeingDismissed());
    wait(0.25);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(sheet->presentingViewController(), nullptr);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(StandInControllersTest, OrientationIdiomAndKeyWindow) {
    EXPECT_EQ(UIWindow::statusBarOrientation(), UIInterfaceOrientationLandscapeRight);
    std::string reply;
    EXPECT_TRUE(OverlayCommands::run("orientation 1", &reply));
    EXPECT_EQ(reply, "ok");
    EXPECT_EQ(UIWindow::statusBarOrientation(), UIInterfaceOrientationPortrait);
    // Values on both sides of the range and a word that is no number. run() still returns true for
    // them, so a caller has to read the reply to learn that the value was refused.
    for (const char* bad : {"orientation 0", "orientation 5", "orientation left"}) {
        EXPECT_TRUE(OverlayCommands::run(bad, &reply));
        EXPECT_NE(reply, "ok") << bad;
    }
    EXPECT_EQ(UIWindow::statusBarOrientation(), UIInterfaceOrientationPortrait);

    EXPECT_EQ(UIWindow::userInterfaceIdiom(), UIUserInterfaceIdiomPad) << "the default tablet";
    Device::setCurrent(*Device::profileNamed("phone"));
    EXPECT_EQ(UIWindow::userInterfaceIdiom(), UIUserInterfaceIdiomPhone);
    // The window takes its size from the new profile, and it is wider than tall although the
    // status bar was last set to portrait.
    EXPECT_EQ(UIWindow::keyWindow()->bounds().size, CGSizeMake(480, 320));
}

TEST_F(StandInControllersTest, StoreSheetLoadsListedItemsOnlyAndItsDoneTellsTheDelegate) {
    TemporaryFolder folder("store");
    // Set before any sheet loads, because the journal read back further down has to land in this
    // temporary folder.
    Journal::setFolder(folder.path());
    SKStoreProductViewController::setStoreItems({"12345"});
    struct Answer {
        int count = 0;
        bool loaded = false;
        std::string error;
    };
    struct Case {
        const char* id;
        bool loads;
    };
    // One flag serves three checks: a listed item answers loaded, with an empty error, and leaves
    // the sheet loaded; an unlisted one does the opposite in all three.
    for (const Case& c : {Case{"12345", true}, Case{"999", false}}) {
        Ref<SKStoreProductViewController> store = makeRef<SKStoreProductViewController>();
        Answer answer;
        store->loadProductWithItemIdentifier(c.id, [&answer](bool loaded, const std::string& error) {
            ++answer.count;
            answer.loaded = loaded;
            answer.error = error;
        });
        // The queue is pumped with the clock standing still, which shows that the delay hangs on
        // the clock and not on the number of pumps.
        MainQueue::pump();
        EXPECT_EQ(answer.count, 0) << "the answer comes after a delay";
        // The extra 0.01 s carries the clock clearly past the delay, so rounding cannot leave the
        // answer pending.
        wait(SKStoreProductViewController::kLoadSeconds + 0.01);
        EXPECT_EQ(answer.count, 1) << c.id;
        EXPECT_EQ(answer.loaded, c.loads) << c.id;
        EXPECT_EQ(answer.error.empty(), c.loads) << c.id;
        EXPECT_EQ(store->isLoaded(), c.loads);
    }
    // The journal holds one JSON object per line. The listed item was loaded first, so its entry
    // is the first line.
    std::ifstream in(Journal::pathFor("opened-urls"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    auto first = nlohmann::json::parse(line);
    EXPECT_EQ(first["kind"], "storesheet");
    EXPECT_EQ(first["id"], "12345");

    // Presented, its Done (here the control line) reaches the delegate through the queue.
    Ref<StoreDelegate> delegate = makeRef<StoreDelegate>();
    Ref<SKStoreProductViewController> store = makeRef<SKStoreProductViewController>();
    store->setDelegate(delegate.get());
    // Neither loaded nor waited for: Done has to work on a sheet without a product whose slide has
    // not moved yet.
    UIWindow::keyWindow()->rootViewController()->presentViewController(store.get(), true);
    std::string reply;
    EXPECT_TRUE(OverlayCommands::run("store done", &reply));
    EXPECT_EQ(reply, "ok");
    EXPECT_EQ(delegate->finished, 0);
    MainQueue::pump();
    EXPECT_EQ(delegate->finished, 1);
}

TEST(SystemVersionTest, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers, so 1.9 comes before 1.10 because 9 is less than 10, where a text
    // comparison would say the reverse. A part that is absent counts as zero, which makes "6.0"
    // equal "6" and an empty version equal "0". Letters after the digits do not count: "6.0b2"
    // equals "6.0".
    const Case cases[] = {{"1.9", "1.10", -1}, {"6.0", "6", 0}, {"6.1", "6.0", 1},  {"5.1.1", "6.0", -1},
                          {"10.0", "9.3", 1},  {"", "0", 0},    {"6.0b2", "6.0", 0}};
    for (const Case& c : cases) {
        int result = SystemVersion::compare(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so compare() may return any number of the right sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    // A copy of the current profile, so that only the system version differs between the two
    // checks.
    DeviceProfile old = Device::current();
    old.systemVersion = "5.1.1";
    Device::setCurrent(old);
    EXPECT_FALSE(SKStoreProductViewController::isAvailable());
    old.systemVersion = "6.1";
    Device::setCurrent(old);
    EXPECT_TRUE(SKStoreProductViewController::isAvailable());
}
