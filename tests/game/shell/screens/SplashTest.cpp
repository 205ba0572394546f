// The splash: launch image, frame and bar placed as the layout says, and the bar's share of the
// frame as the steps go (never past the frame).
#include "game/shell/ScreenTestSupport.h"

#include "game/shell/screens/SplashLoader.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"

using namespace pello;

class SplashTest : public ScreenTest {};

TEST_F(SplashTest, FrameAndBarSitUnderTheCentreOverTheLaunchImage) {
    Ref<SplashLoader> splash = WendmoorsMenu::scene<SplashLoader>();
    ASSERT_TRUE(splash->isLoaded()) << "complete as soon as it exists";
    CCSprite* bar = splash->loadingBar();
    ASSERT_TRUE(bar);
    CGSize win = Utils::winSize();
    CCArray* children = splash->children();
    ASSERT_EQ(children->count(), 3u);
    // Ordered by z: launch image 0, frame 5, bar 10.
    auto* image = children->at<CCSprite>(0);
    auto* frameSprite = children->at<CCSprite>(1);
    EXPECT_EQ(image->zOrder(), 0);
    EXPECT_EQ(frameSprite->zOrder(), 5);
    EXPECT_EQ(bar->zOrder(), 10);
    EXPECT_FLOAT_EQ(image->position().x, win.width / 2);
    EXPECT_FLOAT_EQ(image->position().y, win.height / 2);
    EXPECT_FLOAT_EQ(image->rotation(), 0) << "a tablet's launch image is shown unrotated";
    EXPECT_FLOAT_EQ(frameSprite->position().x, win.width / 2);
    // The frame sits 150 units below the centre, scaled by the device's factor.
    EXPECT_FLOAT_EQ(frameSprite->position().y, win.height / 2 - 150 * deviceScale);
    // Anchored at the middle of its left edge, so the bar grows to the right and its left end
    // stays put when its width changes.
    EXPECT_FLOAT_EQ(bar->anchorPoint().x, 0);
    EXPECT_FLOAT_EQ(bar->anchorPoint().y, 0.5f);
    // The bar's left edge is the frame's centre less half the full width: with a centre at 500 and
    // a full width of 300 it would be 350.
    EXPECT_FLOAT_EQ(bar->position().x, frameSprite->position().x - splash->fullBarRect().size.width / 2);
    EXPECT_FLOAT_EQ(bar->position().y, frameSprite->position().y);
    // With an empty rectangle the position check above would hold without proving anything.
    EXPECT_GT(splash->fullBarRect().size.width, 0);
}

TEST_F(SplashTest, BarWidthIsItsShareOfTheFullWidthClampedToTheFrame) {
    Ref<SplashLoader> splash = WendmoorsMenu::scene<SplashLoader>();
    CCSprite* bar = splash->loadingBar();
    ASSERT_TRUE(bar);
    CGRect full = splash->fullBarRect();
    // The widths are compared as whole numbers, with the fraction cut off.
    int fullWidth = int(full.size.width);
    struct Case {
        // The expected widths convert to int before dividing, so both steps round down: for a full
        // width of 100, one step of three gives 100 / 3 = 33 and two give 200 / 3 = 66.
        int total, done, width;
    } cases[] = {
        {100, 0, 0},
        {3, 1, int(full.size.width * 1.0f) / 3},
        {3, 2, int(full.size.width * 2.0f) / 3},
        {3, 3, fullWidth},
        {3, 7, fullWidth}, // more steps than estimated: the bar stays inside its frame
    };
    // The cases share one splash, so each width must be worked out from the full width and not
    // from what the case before left.
    for (const Case& c : cases) {
        splash->setTotalWork(c.total);
        splash->setWorkDone(c.done);
        splash->updateProgress();
        EXPECT_FLOAT_EQ(bar->textureRect().size.width, float(c.width)) << c.done << "/" << c.total;
        // Progress changes the width alone; the origin and height of the texture rectangle stay
        // those of the full bar.
        EXPECT_FLOAT_EQ(bar->textureRect().origin.x, full.origin.x);
        EXPECT_FLOAT_EQ(bar->textureRect().size.height, full.size.height);
    }
    // With no work to count the bar is left as it is.
    splash->setTotalWork(0);
    // A total of 0 offers nothing to divide by. The last case left the bar full, so the full width
    // is what must remain.
    splash->setWorkDone(1);
    splash->updateProgress();
    EXPECT_FLOAT_EQ(bar->textureRect().size.width, float(fullWidth));
}

TEST_F(SplashTest, LaunchImageByDeviceClass) {
    struct Case {
        const char* device;
        const char* image;
        bool rotated;
    } cases[] = {
        {"tablet", "Default-Landscape~ipad.png", false},
        {"tablet-retina", "Default-Landscape@2x~ipad.png", false},
        {"phone-tall", "Default-568h@2x.png", true},
        {"phone", "Default.png", true},
        {"phone-retina", "Default@2x.png", true},
    };
    for (const Case& c : cases) {
        // The device has to be set before the path is asked for, since the image is chosen from
        // the current one.
        Device::setCurrent(*Device::profileNamed(c.device));
        ResourceManager::sharedResourceManager()->removeAllResources(); // the suffix follows the device
        // Starts as the opposite of the expected answer, so the check passes only if
        // launchImagePath writes the flag.
        bool rotated = !c.rotated;
        std::string path = SplashLoader::launchImagePath(&rotated);
        EXPECT_EQ(Paths::lastPathComponent(path), c.image) << c.device;
        EXPECT_EQ(rotated, c.rotated) << c.device;
    }
}
