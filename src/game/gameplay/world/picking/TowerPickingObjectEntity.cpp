/*
 * Checks a tower's parameters, builds the tower with its picking object, and writes it back. Sizes
 * are pixels in memory and file units in the dictionary: with deviceScale 2 a width of 100 loads
 * as 200 and is saved as 100 again. Bad parameters are refused in initWithDictionary(), before
 * processParameters() reads them without further checks.
 */
#include "game/gameplay/world/picking/TowerPickingObjectEntity.h"

#include "foundation/Log.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/picking/TowerPickingObject.h"
#include "game/shell/Manager.h"

namespace pello {

bool TowerPickingObjectEntity::initWithDictionary(const Dictionary* dictionary) {
    if (!PhysicsBodyPickingObjectEntity::initWithDictionary(dictionary)) return false;
    // A tower needs a size: without one it would be an invisible wall of nothing.
    float width = 0, height = 0;
    if (!readNumber(parameters(), "width", true, &width) ||
        !readNumber(parameters(), "height", true, &height))
        return refuse("\"params\" needs the numbers \"width\" and \"height\"");
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) return refuse("\"width\" and \"height\" must be positive");
    // Only the type is checked here; processParameters() reads the class name itself.
    std::string ignored;
    if (parameters() && !readString(parameters(), "gameObjectType", &ignored))
        return refuse("\"gameObjectType\" is not a string");
    return true;
}

void TowerPickingObjectEntity::processParameters(Dictionary* parameters, ChildLayer* layer) {
    RunWorld* run = RunWorld::current();
    CourseGenerator::TowerMaker* maker = run && run->course() ? &run->course()->towerMaker() : nullptr;
    if (!run || !maker || !maker->levelTower) {
        logLine("Entity: tower \"%s\" not created: the run has no tower class", name().c_str());
        // Without a tower no picking object is made either, so createdObject() stays as it was.
        return;
    }
    std::string className = gameObjectClass(parameters, "Tower");
    float width = parameters->floatForKey("width") * deviceScale;
    float height = parameters->floatForKey("height") * deviceScale;
    Ref<PhysicsObject> tower = maker->levelTower(className, run->world(), position(), width, height);
    if (!tower) {
        logLine("Entity: tower \"%s\" of class %s not created", name().c_str(), className.c_str());
        return;
    }
    Ref<TowerPickingObject> object = TowerPickingObject::towerPickingObjectWithTower(tower.get(), layer);
    // The class name is kept on the object so that a rebuild and a save use the same tower class.
    object->setGameObjectType(className);
    finishCreation(object.get(), layer, parameters);
}

void TowerPickingObjectEntity::saveTower(const TowerPickingObject* object, Dictionary* layers) {
    Ref<Dictionary> params = savePhysicsBodyPickingObject(object, layers, "TowerPickingObjectEntity");
    if (!params) return;
    // An object without a tower is saved with the last size given to setDimensions().
    CGSize size = object->tower() ? object->tower()->contentSize() : object->backupSize();
    params->set("gameObjectType",
                Value(object->gameObjectType().empty() ? "Tower" : object->gameObjectType()));
    params->set("width", Value(double(size.width / deviceScale)));
    params->set("height", Value(double(size.height / deviceScale)));
}

} // namespace pello
