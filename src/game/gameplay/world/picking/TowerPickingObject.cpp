/*
 * Wraps a level tower and leaves building, resizing, drawing and registering it to the TowerMaker
 * callbacks of the current run's course. The maker is looked up again on each use, and each
 * callback is checked before it is called, as it may be unset. A rebuild goes through levelTower,
 * then overrideGameObject(), which draws the tower, then the transform update.
 */
#include "game/gameplay/world/picking/TowerPickingObject.h"
#include "foundation/Log.h"
#include "game/gameplay/world/picking/TowerPickingObjectEntity.h"

#include "game/gameplay/RunWorld.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/level/CourseGenerator.h"

namespace pello {

namespace {
CourseGenerator::TowerMaker* towerMaker() {
    RunWorld* run = RunWorld::current();
    return run && run->course() ? &run->course()->towerMaker() : nullptr;
}
} // namespace

Ref<TowerPickingObject> TowerPickingObject::towerPickingObjectWithTower(PhysicsObject* tower,
                                                                        ChildLayer* layer) {
    Ref<TowerPickingObject> made = makeAutoreleased<TowerPickingObject>();
    made->initWithTower(tower, layer);
    return made;
}

void TowerPickingObject::initWithTower(PhysicsObject* tower, ChildLayer* layer) {
    initWithGameObject(tower, layer);
    // Comes after initWithGameObject() because setDimensions() works on tower().
    if (tower) setDimensions(tower->contentSize());
}

void TowerPickingObject::setDimensions(CGSize size) {
    calcRectFromSize(size);
    // Kept so that reCreateGameObject() knows the size when there is no tower to ask.
    backupSize_ = size;
    if (CourseGenerator::TowerMaker* maker = towerMaker(); maker && maker->setDimensions) {
        // The last argument tells the maker which object it resizes: false for the tower, true for
        // its copy.
        if (tower()) maker->setDimensions(tower(), size, false);
        if (gameObjectCopy()) maker->setDimensions(gameObjectCopy(), size, true);
    }
}

void TowerPickingObject::calcRectFromSize(CGSize size) {
    // The rectangle starts at the node's origin instead of being centred: 200 by 100 gives (0, 0,
    // 200, 100), where the base class gives (-100, -50, 200, 100).
    setRect(CGRectMake(0, 0, size.width, size.height));
}

void TowerPickingObject::overrideGameObject(PhysicsObject* object) {
    PhysicsPickingObject::overrideGameObject(object);
    CourseGenerator::TowerMaker* maker = towerMaker();
    if (object && maker && maker->createVisuals) maker->createVisuals(object);
}

void TowerPickingObject::playModeChanged() {
    PhysicsPickingObject::playModeChanged();
    RunWorld* run = RunWorld::current();
    CourseGenerator::TowerMaker* maker = towerMaker();
    if (!run || !tower() || !maker || !maker->registerPlatform) return;
    maker->registerPlatform(tower(), run->isPlayMode());
}

Ref<PhysicsObject> TowerPickingObject::reCreateGameObject() {
    RunWorld* run = RunWorld::current();
    CourseGenerator::TowerMaker* maker = towerMaker();
    if (!run || !run->world() || !maker || !maker->levelTower) {
        logLine("TowerPickingObject: \"%s\": no run to rebuild the tower in", uid().c_str());
        return nullptr;
    }
    CGSize size = tower() ? tower()->contentSize() : backupSize_;
    std::string className = gameObjectType().empty() ? std::string("Tower") : gameObjectType();
    Ref<PhysicsObject> made = maker->levelTower(className, run->world(), position(), size.width, size.height);
    if (!made) {
        logLine("TowerPickingObject: \"%s\": tower of class %s not rebuilt", uid().c_str(),
                className.c_str());
        return nullptr;
    }
    // In the run at once, the way a new world's rebuild puts it there.
    overrideGameObject(made.get());
    // The transform is applied last, when the new tower has already replaced the old one.
    updateGameObjectTransform();
    return made;
}

void TowerPickingObject::saveToLayersDictionary(Dictionary* layers) const {
    TowerPickingObjectEntity::saveTower(this, layers);
}

} // namespace pello
