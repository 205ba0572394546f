#pragma once
// The front end under a real director: the built bundle's menu resources loaded, a fresh
// savegame, every menu sound recorded instead of played, and a menu host made as the screen
// switcher makes it.
#include "game/shell/ScreenTestSupport.h"

#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "platform/media/TextRenderer.h"
#include "platform/system/Device.h"
#include "platform/window/GLSurface.h"
#include "platform/window/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pello;

// One tablet-sized off-screen surface for the picture tests of the program, made when first asked.
inline GLSurface* sharedTabletShotSurface() {
    static std::unique_ptr<GLSurface> shared = [] {
        std::string error;
        auto surface = GLSurface::createHeadless(1024, 768, &error);
        if (!surface) ADD_FAILURE() << error;
        return surface;
    }();
    return shared.get();
}

// A node's content rectangle in window points.
inline CGRect worldBoxOf(CCNode* node) {
    CGRect box = CGRectMake(0, 0, node->contentSize().width, node->contentSize().height);
    return CGRectApplyAffineTransform(box, node->nodeToWorldTransform());
}

// Whether two rectangles share more than an edge.
inline bool boxesOverlap(CGRect a, CGRect b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// Whether the node and all its parents are visible.
inline bool drawnAtAll(CCNode* node) {
    for (; node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

class MenuTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (GLSurface* surface = tabletSurface()) {
            // The window as a tablet shows it; the toolbox takes its size when it is made.
            view = EAGLView::create(surface, CGRectMake(0, 0, kTabletWidth, kTabletHeight));
            director->setOpenGLView(view);
        }
        Utils::Toolbox::destroySharedInstanceForTesting();
        // The built bundle's fonts, which the menus' labels name.
        TextRenderer::addFontFolder(std::string(PELLO_BINARY_DIR) + "/bundle");
        loadMenuResources();
        // A savegame as a new player's: suits, coins and flags of earlier tests do not carry over.
        Savegame::destroySharedInstanceForTesting();
        // Boxes and framed sprites describe themselves from the frames loaded just above, not from
        // frames an earlier test loaded and dropped.
        FramedSpriteCache::clearCache();
        MessageBoxDescriptionCache::clearCache();
        save()->setIsInit(false);
        save()->setShowedTutorial(true);
        MenuSound::setObserver([this](const std::string& line) -> unsigned {
            sounds.push_back(line);
            return ++nextSource_;
        });
    }
    void TearDown() override {
        MenuSound::setObserver(nullptr);
        host_ = nullptr;
        pool_.drain();
        ScreenTest::TearDown();
        if (windowSurface_) {
            // The device's window is gone with the director: the next test starts on the tablet.
            Utils::Toolbox::destroySharedInstanceForTesting();
            deviceScale = 1.0f;
            windowSurface_.reset();
        }
    }

    // The screen of a device by --device name: a surface of its size in pixels, the view in its
    // points, and the toolbox and lengths measured again for it. Call before building a screen.
    void useWindowOf(const std::string& deviceName) {
        DeviceProfile profile = *Device::profileNamed(deviceName);
        Device::setCurrent(profile);
        CGSize points = profile.landscapeSizeInPoints(), pixels = profile.landscapeSizeInPixels();
        std::string error;
        std::unique_ptr<GLSurface> surface =
            GLSurface::createHeadless(int(pixels.width), int(pixels.height), &error);
        ASSERT_TRUE(surface) << error;
        // The view before goes while its surface is still there.
        Ref<EAGLView> made = EAGLView::create(surface.get(), CGRectMake(0, 0, points.width, points.height));
        director->setOpenGLView(made);
        view = made;
        windowSurface_ = std::move(surface);
        director->setContentScaleFactor(profile.scale);
        Utils::Toolbox::destroySharedInstanceForTesting();
        deviceScale = Manager::scaleFactorsFor(Utils::isIPad(), Utils::isRetinaDisplay()).deviceScale;
        shotWidth_ = int(pixels.width);
        shotHeight_ = int(pixels.height);
        // The textures of the view before went with it: the menus' sheets are loaded again.
        ResourceManager::sharedResourceManager()->removeAllResources();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        FramedSpriteCache::clearCache();
        MessageBoxDescriptionCache::clearCache();
        loadMenuResources();
    }
    // The current frame as "NAME.png" beside the build.
    void shootWindow(const std::string& name) {
        std::string error;
        std::vector<uint8_t> rgb = Screenshot::readRGB(shotWidth_, shotHeight_);
        std::string path = std::string(PELLO_BINARY_DIR) + "/" + name + ".png";
        EXPECT_TRUE(Screenshot::writePNG(path, shotWidth_, shotHeight_, rgb, &error)) << error;
    }

    static void loadMenuResources() {
        Utils::initResourceManager();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        for (int i = 0; i < 10000 && !resources->loadGlobalResource(); ++i) {
        }
        for (int i = 0; i < 10000 && !resources->changeResource("Main_Menu"); ++i) {
        }
    }

    static constexpr int kTabletWidth = 1024, kTabletHeight = 768;
    // A tablet surface instead of the director tests' small one; none keeps the small one.
    virtual GLSurface* tabletSurface() { return nullptr; }

    static Savegame* save() { return Savegame::sharedSavegame(); }

    // A new host on the stage, stored as the current one.
    MenuMasterScene* makeHost() {
        host_ = MenuMasterScene::scene();
        Manager::sharedManager()->setMenuMaster(host_.get());
        if (director->runningScene())
            director->replaceScene(host_->parentScene());
        else
            director->runWithScene(host_->parentScene());
        frame();
        return host_.get();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Frames covering the seconds (1/60 s each).
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    int countSound(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : sounds)
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    std::vector<std::string> postedFrom(std::size_t start) const {
        return std::vector<std::string>(posted.begin() + long(start), posted.end());
    }

    Ref<MenuMasterScene> host_;
    std::unique_ptr<GLSurface> windowSurface_;
    int shotWidth_ = kTabletWidth, shotHeight_ = kTabletHeight;
    std::vector<std::string> sounds;
    unsigned nextSource_ = 0;
};
