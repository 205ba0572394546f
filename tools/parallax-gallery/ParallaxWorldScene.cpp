// The parallax worlds as a run shows them, without a run: a logic layer scrolled like a run's
// camera, and the run's parallax controller following it. Shared by parallax-gallery and the
// frame benchmark.
#include "ParallaxWorldScene.h"

#include "game/gameplay/parallax/ParallaxController.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

#include <cstdio>

using namespace pello;

namespace {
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
    void start(ParallaxController* parallax, CCNode* logic, const ParallaxWorldChoice& choice) {
        speed_ = choice.speed;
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
        at.x -= speed_ * dt;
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
    float speed_ = 0;
};

} // namespace

Ref<CCScene> makeParallaxWorldScene(const ParallaxWorldChoice& choice, bool verbose) {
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
    parallax->setThemeHandler([verbose](int theme) {
        if (verbose) std::printf("theme %d\n", theme);
    });
    parallax->setZoomPoint(CGPointMake(102.4f, 0));
    world->addChild(parallax.get(), -1);
    Ref<CameraScroll> camera = makeAutoreleased<CameraScroll>();
    scene->addChild(camera.get());
    camera->start(parallax.get(), logic.get(), choice);
    return scene;
}
