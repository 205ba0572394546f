// The front end's part of the game's modules, as src/app/GameModules.cpp installs it (see
// support/GameModulesForTests.h).
#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxPreloader.h"
#include "game/menus/host/MenuClasses.h"
#include "game/menus/host/MenuMasterScene.h"
#include "support/GameModulesForTests.h"

namespace pello {
namespace {
const GameModulesForTests menusModules(
    TestResetLayer::Menus,
    [](GameServices& services) {
        services.menuMasterScene.provide<MenuMasterScene>();
        // The menu host's pictures load while the splash shows.
        services.splashWork.provide<ParallaxPreloader>([] {
            return ParallaxPreloader::preload(
                Parallax::backgroundPicturesOfFile(MenuMasterScene::kParallaxFile));
        });
    },
    // The operations the front end's boxes name.
    [] { registerMenuClasses(); });
} // namespace
} // namespace pello
