// The run's backgrounds loaded while a menu shows: what is asked for, that the run then draws the
// very textures loaded, that they outlive the cache's purges while held, and cancelling.
#include "game/gameplay/parallax/ParallaxPreloader.h"
#include "foundation/events/RunLoop.h"
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxController.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTextureCache.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include "game/shell/ScreenTestSupport.h"

#include <chrono>
#include <thread>

using namespace pello;

// Runs the loads for real: the tests start a preloader and turn the main run loop until it reports
// that it is done.
class ParallaxPreloaderTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        LogCapture quiet;
        Utils::initResourceManager();
        // Drops unused textures left by earlier tests, so that the preloader does not simply find
        // them in the cache.
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    static bool waitUntilDone(ParallaxPreloader* preloader) {
        const auto done = [preloader] { return preloader->isDone(); };
        // Deliveries arrive through the main run loop, so waiting without turning it would not end
        // before the 30 seconds are up. The yield gives other threads a chance to run.
        return WaitUntil(done, std::chrono::seconds(30), [] {
            RunLoop::main()->runOnce();
            std::this_thread::yield();
        });
    }
};

TEST_F(ParallaxPreloaderTest, TheRunDrawsTheTexturesLoadedBeforeItAndTheyOutlivePurges) {
    Ref<ParallaxPreloader> preloader = ParallaxPreloader::preloadRunBackgrounds();
    ASSERT_TRUE(waitUntilDone(preloader.get()));
    // One sky per scene of the run.
    ASSERT_EQ(preloader->textures().size(), std::size_t(ParallaxController::kThemedScenes + 1));
    // The preloader's references are what must keep the textures in the cache through this purge.
    // Were they dropped, the controller below would load new ones.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();

    Ref<ParallaxController> controller = ParallaxController::controller();
    for (int key = 0; key <= ParallaxController::kThemedScenes; ++key) {
        auto* sky =
            dynamic_cast<CCSprite*>(controller->parallaxForKey(key)->getChildByTag(Parallax::kBackgroundTag));
        ASSERT_NE(sky, nullptr) << "scene " << key;
        // Compares texture objects by address: an equal picture loaded a second time would not
        // count.
        bool preloaded = false;
        for (const Ref<CCTexture2D>& texture : preloader->textures())
            preloaded = preloaded || texture.get() == sky->texture();
        EXPECT_TRUE(preloaded) << "scene " << key << " loaded its sky again";
    }
}

TEST_F(ParallaxPreloaderTest, CancellingStopsTheLoadsAndLetsTheTexturesGo) {
    Ref<ParallaxPreloader> preloader = ParallaxPreloader::preload(
        Parallax::backgroundPicturesOfFile(ParallaxController::sceneFileForKey(1)));
    // Cancelled before the run loop has turned, while the load is still under way.
    preloader->cancel();
    EXPECT_TRUE(preloader->textures().empty());
    // A delivery already asked for still comes, and is not kept.
    ASSERT_TRUE(waitUntilDone(preloader.get()));
    EXPECT_TRUE(preloader->textures().empty());
}

TEST_F(ParallaxPreloaderTest, AMissingSceneFileOrPictureAsksForNothingOrSkipsIt) {
    LogCapture log;
    EXPECT_TRUE(Parallax::backgroundPicturesOfFile("NoSuchParallax.plist").empty());
    Ref<ParallaxPreloader> preloader = ParallaxPreloader::preload({"", "NoSuchPicture.png"});
    // A name that cannot be loaded must still count as finished, or the preloader would not become
    // done and this wait would fail.
    ASSERT_TRUE(waitUntilDone(preloader.get()));
    EXPECT_TRUE(preloader->textures().empty());
}
