// parallax-gallery: the run's parallax worlds from the built bundle, in a window or headless, with
// the same frame and screenshot options as the game. The camera scrolls as a run's would; a world
// is reached by passing the seams before it, and "seam" shows the cover between two worlds.
#include "foundation/AutoreleasePool.h"
#include "foundation/Paths.h"
#include "game/gameplay/parallax/ParallaxController.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/director/CCDirectorHost.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pello;

namespace {

struct Choice {
    int seams = 0;     // seams passed before the view
    float seamX = -1;  // where the next seam stands on screen (-1: off screen)
    float zoom = 1;    // the camera's zoom
    float speed = 600; // units a second the camera moves
};

Choice choice;

void printHelp(FILE* to) {
    std::fprintf(
        to,
        "Usage: parallax-gallery [--world N] [--seam X] [--zoom Z] [--speed S] [options]\n\nOptions:\n"
        "  --world N           seams passed before the view: 0 the neutral world, 1 the city,\n"
        "                      3 the dusk, 5 the night (even: neutral, odd: themed)\n"
        "  --seam X            the next seam stands at screen x X (shows the cover)\n"
        "  --zoom Z            the camera's zoom (default 1)\n"
        "  --speed S           the camera's speed in units a second (default 600)\n%s",
        CCDirectorHostOptions::help_text().c_str());
}

// The sheets the game's global state loads at launch.
void loadSheets() {
    for (const char* name : {"ParallaxGeneric", "ParallaxCity", "ParallaxDusk", "ParallaxNight"}) {
        auto* sheet =
            dynamic_cast<FrameResource*>(ResourceManager::sharedResourceManager()->getResource(name));
        if (!sheet) continue;
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(sheet->pathToPng()))
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet->pathToPlist(),
                                                                                  texture);
    }
}

// A run's camera without a run: the logic layer scrolls left; the controller follows it.
class CameraScroll : public CCNode {
  public:
    void start(ParallaxController* parallax, CCNode* logic) {
        parallax_ = parallax;
        logic_ = logic;
        parallax_->setSimulatedScale(choice.zoom);
        // Pass the seams before the chosen world, refreshing as the run would.
        for (int seam = 0; seam < choice.seams; ++seam) {
            moveSeamTo(100);
            parallax_->update(ParallaxController::kRefreshSeconds);
            moveSeamTo(-800);
            parallax_->update(ParallaxController::kRefreshSeconds);
        }
        moveSeamTo(choice.seamX >= 0 ? choice.seamX : 4000);
        parallax_->update(ParallaxController::kRefreshSeconds);
        scheduleUpdate();
    }
    void update(float dt) override {
        CGPoint at = logic_->position();
        at.x -= choice.speed * dt;
        logic_->setPosition(at);
        parallax_->setSimulatedPosition(at);
    }

  private:
    void moveSeamTo(float x) {
        CGPoint at = CGPointMake(2 * x - parallax_->nextAntiportalLeft(), 0);
        logic_->setPosition(at);
        parallax_->setSimulatedPosition(at);
    }
    ParallaxController* parallax_ = nullptr; // both children of the same scene
    CCNode* logic_ = nullptr;
};

Ref<CCScene> worldScene() {
    Manager::sharedManager();
    Utils::initResourceManager();
    loadSheets();
    Savegame::sharedSavegame()->setShowedTutorial(true);
    Ref<CCScene> scene = CCScene::node();
    Ref<CCNode> world = CCNode::node();
    Ref<CCNode> logic = CCNode::node();
    scene->addChild(world.get());
    world->addChild(logic.get());
    Ref<ParallaxController> parallax = ParallaxController::controller();
    parallax->setRunLayers(logic.get(), world.get());
    parallax->setThemeHandler([](int theme) { std::printf("theme %d\n", theme); });
    parallax->setZoomPoint(CGPointMake(102.4f, 0));
    world->addChild(parallax.get(), -1);
    Ref<CameraScroll> camera = makeAutoreleased<CameraScroll>();
    scene->addChild(camera.get());
    camera->start(parallax.get(), logic.get());
    return scene;
}

bool number(const std::vector<std::string>& args, std::size_t& i, const char* name, float* out) {
    if (args[i] != name || i + 1 >= args.size()) return false;
    *out = std::strtof(args[i + 1].c_str(), nullptr);
    i += 2;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    for (std::size_t i = 0; i < args.size();) {
        float value = 0;
        if (number(args, i, "--world", &value)) {
            choice.seams = int(value);
            continue;
        }
        if (number(args, i, "--seam", &choice.seamX) || number(args, i, "--zoom", &choice.zoom) ||
            number(args, i, "--speed", &choice.speed))
            continue;
        std::string error;
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "parallax-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    CCDirectorHost host(options, "parallax-gallery", "Pellodrome parallax worlds", worldScene);
    return host.run();
}
