#pragma once
// The toolkit under a real director: a headless GL surface, frames of 1/60 s driven by hand, a
// fresh home and a bundle folder of the test's own, the toolkit's classes registered, and every
// sound the toolkit plays recorded instead of played.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/ui/GameUIClasses.h"
#include "game/ui/UISound.h"
#include "game/ui/buttons/WendmoorsGenericButton.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/frames/HorizontalStrechFrame.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/window/Screenshot.h"
#include "platform/window/UITouch.h"
#include "support/TemporaryFolder.h"

#include "platform/media/TextRenderer.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace pello;

class UITest : public DirectorCachesTest {
  protected:
    void SetUp() override {
        DirectorCachesTest::SetUp();
        // The built bundle's fonts, which the texts of the boxes name, whichever test runs first.
        TextRenderer::addFontFolder(std::string(PELLO_BINARY_DIR) + "/bundle");
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setHome((root_ / "home").string());
        Paths::setBundle((root_ / "bundle").string());
        UserDefaults::resetStandard();
        registerGameUIClasses();
        deviceScale = 1;
        director->setAnimationInterval(1.0 / 60);
        scene_ = CCScene::node();
        director->runWithScene(scene_);
        frame();
        UISound::setObserver([this](const std::string& event, const std::string& key) -> unsigned {
            sounds.push_back(event + " " + key);
            return event == "play" ? ++nextSource_ : 0;
        });
    }
    void TearDown() override {
        scene_ = nullptr;
        pool_.drain();
        DirectorCachesTest::TearDown();
        UserDefaults::resetStandard();
    }

    // One frame of the director: the clock moves 1/60 s, the frame runs, the event ends.
    void frame() {
        wallSeconds += 1.0 / 60;
        director->drawScene();
        pool_.drain();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    std::string bundlePath(const std::string& name) const { return (root_ / "bundle" / name).string(); }
    void writePlist(const std::string& name, const Value& value) {
        ASSERT_TRUE(PropertyList::writeFile(value, bundlePath(name), PropertyList::Format::XML));
    }
    // A w x h image of one colour in the bundle, loaded as a texture.
    CCTexture2D* writeImage(const std::string& name, int w, int h, uint8_t r = 200, uint8_t g = 120,
                            uint8_t b = 40) {
        std::vector<uint8_t> rgb(static_cast<std::size_t>(w * h * 3));
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            rgb[i] = r;
            rgb[i + 1] = g;
            rgb[i + 2] = b;
        }
        std::string error;
        EXPECT_TRUE(Screenshot::writePNG(bundlePath(name), w, h, rgb, &error)) << error;
        return CCTextureCache::sharedTextureCache()->addImage(bundlePath(name));
    }
    // The bundle file name of an image for this device ("Art" -> "Art-ipad.png").
    static std::string deviceImage(const std::string& base) {
        return base + CustomBundle::deviceSuffix() + ".png";
    }
    static void addFrame(CCTexture2D* texture, const std::string& name, CGRect rect) {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            CCSpriteFrame::create(texture, rect, false, CGPointZero, rect.size), name);
    }

    // A touch at a GL point (y up), as the platform layer makes it.
    Ref<UITouch> touchAt(float x, float y) {
        return makeRef<UITouch>(view.get(), CGPointMake(x, kHeight - y), 0.0);
    }
    static void moveTouch(UITouch* touch, float x, float y, UITouchPhase phase = UITouchPhase::Moved) {
        touch->update(phase, CGPointMake(x, kHeight - y), 0.0);
    }

    int countSound(const std::string& entry) const {
        return int(std::count(sounds.begin(), sounds.end(), entry));
    }

    AutoreleasePool pool_;
    TemporaryFolder folder_{"ui"}; // flushes the saves the test queued before it goes
    const std::filesystem::path root_ = folder_.root();
    Ref<CCScene> scene_;
    std::vector<std::string> sounds;
    unsigned nextSource_ = 0;
};
