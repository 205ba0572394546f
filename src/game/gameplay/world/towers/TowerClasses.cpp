/*
 * Connects the tower classes to the class registry and to the course generator, and stocks the
 * run's store of tower parts. The generator works only through the function slots that
 * installTowerMaker fills, so it handles towers as plain PhysicsObject pointers, and the slots
 * that need a Tower cast back to it. Course towers are made in the current run's world and
 * registered with that run. Level towers are made by class name in the world the caller passes and
 * are handed back as a Ref. The slots look up the current run at each call, so the maker can be
 * filled before a run exists.
 */
#include "game/gameplay/world/towers/TowerClasses.h"

#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/world/lifts/LiftPlatform.h"
#include "game/gameplay/world/towers/DynamicTower.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "game/gameplay/world/towers/TowerResources.h"

namespace pello {

// The strings are the keys that levelTower looks up, so this has to run before a level asks for a
// tower by name. DynamicTower is not registered here, since installTowerMaker makes it directly.
void registerTowerClasses() {
    registerClassNamed<Tower>("Tower");
    registerClassNamed<LiftPlatform>("LiftPlatform");
}

namespace {
// A landing tower (48 x 8 units) has some two hundred sprites; a batch and three animations (its
// lift's two hazards and the perfect-landing flash) go with every tower.
constexpr std::size_t kPreparedTowerSprites = 1024;
// Also used as the number of riding lists to prepare, one list for each prepared batch.
constexpr std::size_t kPreparedTowerBatches = 12;
// Hazard clusters take their animations from the same store: a few per cluster.
constexpr std::size_t kPreparedTowerAnimations = 40;
constexpr std::size_t kPreparedHazardAnimations = 48;
} // namespace

// Sizes each part for the landing tower. With 48 x 8 units the batch capacity works out as trunc(8
// * 0.2) = 1, then 48 * 1 * 3 = 144, which is not below 100 and gives 300; the riding room is 48 *
// 4 + 8 = 200 nodes.
void prepareTowerParts(TowerParts& parts) {
    uint32_t capacity = uint32_t(Tower::towerBatchCapacity(CourseGenerator::kLandingTowerWidthUnits,
                                                           CourseGenerator::kLandingTowerHeightUnits));
    parts.prepare(kPreparedTowerSprites, TowerResources::textureOfResource("towers"), kPreparedTowerBatches,
                  capacity, kPreparedTowerAnimations + kPreparedHazardAnimations, kPreparedTowerBatches,
                  Tower::ridingRoom(CourseGenerator::kLandingTowerWidthUnits));
}

void installTowerMaker(CourseGenerator::TowerMaker& maker) {
    // Returns a plain pointer that stays good because the run holds the tower: the local Ref ends
    // with the call, so the registrations must come before the return. Without a run or its world
    // the result is null.
    maker.tower = [](CGPoint position, float width, float height, int type) -> PhysicsObject* {
        RunWorld* run = RunWorld::current();
        if (!run || !run->world()) return nullptr;
        Ref<Tower> tower = Tower::create();
        tower->initWithWorld(run->world(), position, width, height, run->runObject(), type);
        // The lift's registration lists the tower with the run, which then holds it.
        tower->registerPlatform();
        run->registerPhysicsObject(tower.get());
        return tower.get();
    };
    maker.dynamicTower = [](CGPoint position, float width, float height) -> PhysicsObject* {
        RunWorld* run = RunWorld::current();
        if (!run || !run->world()) return nullptr;
        Ref<DynamicTower> tower = makeAutoreleased<DynamicTower>();
        // Unlike the plain tower's, this initialisation can fail; a failed tower is dropped before
        // anything is registered.
        if (!tower->initWithWorld(run->world(), position, width, height, run->runObject())) return nullptr;
        tower->registerPlatform();
        run->registerPhysicsObject(tower.get());
        return tower.get();
    };
    maker.notifyLandingTowerCreated = [](PhysicsObject* tower) {
        RunWorld* run = RunWorld::current();
        if (run && run->runner()) run->runner()->notifyLandingTowerCreated(tower);
    };
    maker.isXInsideRedArea = [](PhysicsObject* tower, float x) {
        auto* made = dynamic_cast<Tower*>(tower);
        return made && made->isXInsideRedArea(x);
    };
    // Makes a level's tower without registering it or its platform with the run, so the caller
    // must hold the returned Ref. Both an unknown class name and a class that is no Tower fall
    // back to a plain Tower, so a tower always comes back. The run is optional here and only
    // supplies the run object.
    maker.levelTower = [](const std::string& className, b2World* world, CGPoint position, float width,
                          float height) -> Ref<PhysicsObject> {
        std::string name = className;
        if (!ClassRegistry::shared().hasClass(name)) {
            logLine(LogLevel::Warning, "Tower: level tower class \"%s\" is unknown; a Tower is made",
                    name.c_str());
            name = "Tower";
        }
        Ref<Tower> tower = createInstanceOf<Tower>(name);
        if (!tower) {
            logLine(LogLevel::Warning, "Tower: class \"%s\" is not a tower; a Tower is made", name.c_str());
            tower = Tower::create();
        }
        RunWorld* run = RunWorld::current();
        tower->initWithWorld(world, position, width, height, run ? run->runObject() : nullptr);
        return Ref<PhysicsObject>(tower.get());
    };
    // Objects that are not a Tower are left alone.
    maker.setDimensions = [](PhysicsObject* tower, CGSize size, bool isCopy) {
        auto* made = dynamic_cast<Tower*>(tower);
        if (!made) return;
        made->setDimensions(size);
        // A copy in the spare world is never drawn.
        if (isCopy) made->cleanupVisuals();
    };
    maker.createVisuals = [](PhysicsObject* tower) {
        if (auto* made = dynamic_cast<Tower*>(tower)) made->createVisuals();
    };
    maker.registerPlatform = [](PhysicsObject* tower, bool playMode) {
        auto* made = dynamic_cast<Tower*>(tower);
        if (!made) return;
        if (playMode)
            made->registerPlatform();
        else
            made->unregisterPlatform();
    };
}

} // namespace pello
