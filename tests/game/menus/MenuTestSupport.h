#pragma once
// The front end under a real director: the built bundle's menu resources loaded, a fresh
// savegame, every menu sound recorded instead of played, and a menu host made as the screen
// switcher makes it.
#include "game/shell/ScreenTestSupport.h"

#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/mainmenu/MainMenu.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Utils.h"
#include "game/shell/data/Savegame.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/MessageBoxDescriptionCache.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "platform/GLSurface.h"
#include "platform/TextRenderer.h"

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

class MenuTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (GLSurface* surface = tabletSurface()) {
            // The window as a tablet shows it; the toolbox takes its size when it is made.
            view = EAGLView::create(surface, CGRectMake(0, 0, kTabletWidth, kTabletHeight));
            director->setOpenGLView(view);
        }
        Utils::destroySharedInstanceForTesting();
        // The built bundle's fonts, which the menus' labels name.
        TextRenderer::addFontFolder(std::string(PELLO_BINARY_DIR) + "/bundle");
        Utils::initResourceManager();
        ResourceManager* resources = ResourceManager::sharedResourceManager();
        for (int i = 0; i < 10000 && !resources->loadGlobalResource(); ++i) {
        }
        for (int i = 0; i < 10000 && !resources->changeResource("Main_Menu"); ++i) {
        }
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
    std::vector<std::string> sounds;
    unsigned nextSource_ = 0;
};
