#pragma once
// What the run's world pieces (towers, lifts, coins, picking objects), controls, the player, the
// HUD and progression ask of the run: its stage and physics world, its registries, the recycling
// stores, the runner, its clock and the few hooks they call. The run (GameLayer) implements it;
// these pieces name this and not the game layer with its two hundred members.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "foundation/objects/WeakRef.h"

#include <string>
#include <vector>

class CCNode;
class CCSpriteBatchNode;
class Object;
class b2World;

namespace pello {

class AutoTapArea;
class ChildLayer;
class ConsumableInterface;
class CourseGenerator;
class GameHUDInterface;
class PauseSystem;
class PhysicsObject;
class RunRecycling;
class RunnerInterface;
class TravelCounterInterface;
class WorldNode;

class RunWorld {
  public:
    static constexpr float kTickSeconds = 1.0f / 60.0f;
    static constexpr float kUnitPixels = 43.0f; // one game unit, x deviceScale

    // The current run (the menu manager's game layer when it is a run), or none.
    static RunWorld* current();

    // The run as an object: a delegate to hand on, or a weak reference's target.
    virtual Object* runObject() = 0;

    // Stage and physics. The stage is the run's own node, above all of its layers.
    virtual CCNode* stage() = 0;
    // The container of everything the run shows (the tutorial's screens join it).
    virtual WorldNode* worldNode() const = 0;
    virtual ChildLayer* logicLayer() const = 0;
    virtual ChildLayer* frontLayer() const = 0;
    virtual CCSpriteBatchNode* gameObjectBatchNode() const = 0;
    virtual void drawCollisionLayer() = 0;
    virtual b2World* world() const = 0;
    // The spare world that level objects keep a copy in, or none.
    virtual b2World* worldCopy() const = 0;
    // NO while the run is resetting.
    virtual bool isPlayMode() const = 0;

    // Registries.
    virtual void registerGameObject(CCNode* node) = 0;
    virtual void unregisterGameObject(CCNode* node) = 0;
    virtual void registerPhysicsObject(PhysicsObject* object) = 0;
    virtual void unregisterPhysicsObject(PhysicsObject* object) = 0;
    virtual void registerPlatform(PhysicsObject* lift) = 0;
    virtual void unregisterPlatform(PhysicsObject* lift) = 0;
    virtual void registerCoin(PhysicsObject* coin) = 0;
    virtual const std::vector<Ref<PhysicsObject>>& towers() const = 0;
    // The level tools' picking objects by their ids.
    virtual void registerPickingObject(const std::string& uid, Object* object) = 0;
    virtual void unregisterPickingObject(const std::string& uid) = 0;
    virtual Object* getPickingObjectWithId(const std::string& uid) const = 0;
    // Distance counters of travel missions (not held).
    virtual void registerTravelMission(Object* owner, TravelCounterInterface* counter) = 0;

    // What the run keeps for reuse (coin visuals, effects' actions, tower parts).
    virtual RunRecycling* recycling() = 0;

    // The runner.
    virtual PhysicsObject* player() const = 0;
    virtual RunnerInterface* runner() const = 0;
    virtual void playerTravelTypeChangedTo(int type) = 0;
    virtual void notifyBoostEnd() = 0;

    // Clock and view.
    virtual float currentTime() const = 0;
    virtual float difficultyTime() const = 0;
    virtual float zoomFactor() const = 0;
    virtual float zoomFactorY() const = 0;
    virtual float getLeftBound() const = 0;
    virtual float getRightBound() const = 0;
    virtual CGSize winSize() const = 0;
    virtual int currTheme() const = 0;
    virtual bool amplifierEnabled() const = 0;
    virtual float amplifierPercentage() const = 0;
    virtual void startSlowMotion(float factor) = 0;
    virtual void endSlowMotion() = 0;

    // The course, controls and the run's hooks.
    virtual CourseGenerator* course() const = 0;
    // Where the boost's towers end, in the course's pixels.
    virtual float boostTargetX() const = 0;
    virtual void setBoostTargetX(float x) = 0;
    virtual void createETTutorial(CCNode* tile) = 0;
    virtual Object* controls() const = 0;
    virtual const std::vector<Ref<AutoTapArea>>& tapAreas() const = 0;
    virtual void removeTapArea(AutoTapArea* area) = 0;
    virtual PauseSystem* pauseSystem() const = 0;
    // NO once the run's end screen has been shown.
    virtual bool canPauseGame() const = 0;
    // The restart: the run starts again from its beginning.
    virtual void resetGame() = 0;
    virtual GameHUDInterface* gameHud() const = 0;
    virtual void notifyCaughtCoin() = 0;
    virtual void notifyAwardBonusWithFormat(const std::string& format) = 0;
    virtual void startCountTimeToNotifyReviveEndTutorial() = 0;
    // An equipped consumable was activated.
    virtual void notifyBoostActivation(ConsumableInterface* consumable) = 0;
    virtual void notifyMagnetActivation(ConsumableInterface* consumable) = 0;
    virtual void notifyJewelBoxActivation(ConsumableInterface* consumable) = 0;
    virtual void notifyAmplifierActivation(ConsumableInterface* consumable) = 0;
    virtual void notifyReviveActivation(ConsumableInterface* consumable) = 0;

  protected:
    ~RunWorld() = default;
};

// A run that is not held (WeakRef for the interface): reads as nothing once the run has gone.
class WeakRunWorld {
  public:
    WeakRunWorld() = default;
    WeakRunWorld(RunWorld* run) { reset(run); }
    WeakRunWorld& operator=(RunWorld* run) {
        reset(run);
        return *this;
    }
    void reset(RunWorld* run = nullptr) {
        run_ = run;
        object_ = run ? run->runObject() : nullptr;
    }
    RunWorld* get() const { return object_.get() ? run_ : nullptr; }

  private:
    RunWorld* run_ = nullptr;
    WeakRef<Object> object_;
};

} // namespace pello
