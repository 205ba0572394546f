// The run's endless course (GameLayer, continued): the generator that places towers, coins and
// hazard clusters ahead of the view.
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/world/CourseGenerator.h"
#include "game/gameplay/world/TowerClasses.h"

namespace pello {

CourseGenerator* GameLayer::course() const {
    return static_cast<CourseGenerator*>(course_.get());
}

void GameLayer::setupCourse() {
    Ref<CourseGenerator> generator = CourseGenerator::generatorForRun(this);
    generator->loadCoinPatterns();
    generator->resetCoinVariables();
    installTowerMaker(generator->towerMaker());
    course_ = Ref<Object>(generator.get());
}

void GameLayer::spawnCourse() {
    if (CourseGenerator* generator = course()) generator->spawnStep();
}

void GameLayer::createETTutorial(CCNode* tile) {
    CourseGenerator* generator = course();
    if (tile && generator && generator->towerMaker().createETTutorial)
        generator->towerMaker().createETTutorial(tile);
}

} // namespace pello
