#pragma once
// The run: one instance exists while a level is played. It builds the run's scene from a level
// file (layers, zoom node, batch nodes), owns the Box2D world with its contact queue and
// listeners, keeps the registries of game objects, starts, resets and tears down the run, and
// ticks it: one tick is exactly 1/60 s of game time, whatever the display's rate.
//
// Frames and ticks: the scheduler calls frameTick with the frame time; game time is accumulated
// and one tick runs for each whole 1/60 s, so a 120 Hz or 144 Hz display does not speed the game
// up. When frames fall behind (a slow frame, a slow machine), at most one tick runs per frame and
// the time beyond it is dropped: the run plays slower rather than jumping ahead.
#include "foundation/Geometry.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/controls/GameControlsDelegate.h"
#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/shell/interfaces/ComboSystemInterface.h"
#include "game/shell/interfaces/ConsumableInterface.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/screens/WendmoorsMenu.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCAction;
class CCSprite;
class CCSpriteBatchNode;

namespace pello {

class AutoTapArea;
class ChildLayer;
class ContactManager;
class CourseGenerator;
class GameHUD;
class TowerParts;
class TravelCounterInterface;
class VSZAnimationData;
class VSZAnimationNode;
class GLESDebugDraw;
class MyDestructionListener;
class ParallaxController;
class PhysicsObject;
class RunnerInterface;
class WorldNode;

class GameLayer : public WendmoorsMenu,
                  public GameLayerInterface,
                  public GameControlsDelegate,
                  public RunnerDelegate,
                  public RunWorld {
  public:
    // kTickSeconds and kUnitPixels are RunWorld's.
    static constexpr float kPlayerScreenFraction = 0.1f; // where the player runs, from the left
    static constexpr float kBoostModifier = 3.5f;
    static constexpr int kDebugTag = 93640;

    // The current run (Manager's game layer when it is a GameLayer), or none. World pieces,
    // controls and progression ask RunWorld::current instead.
    static GameLayer* current();
    Object* runObject() override { return this; }
    CCNode* stage() override { return this; }

    // A new game layer inside a new scene, built from the level (released when the event ends).
    static Ref<GameLayer> sceneFromFile(const std::string& file);
    // No level file: only the default layers.
    static Ref<GameLayer> scene();
    // The level editor's level at an address (its file fetched beforehand, EditorFolder).
    static Ref<GameLayer> sceneFromURL(const std::string& address);
    // The editor's reload: drops the current run and runs a new one from the file (or with only
    // the default layers for ""). No screen of the game calls it.
    static void loadAndActivate(const std::string& file);

    GameLayer();
    ~GameLayer() override;

    // Construction steps (the registry makes the layer; the menu manager then calls initFromFile).
    bool initGameScene();
    bool initFromFile(const std::string& levelFile) override;
    bool initFromURL(const std::string& address) override;
    void readFile(const std::string& levelFile);
    void readURL(const std::string& address);
    void readFromDictionary(const Dictionary* level);
    void createDefaultLayers();
    void createBox2dWorld();

    // Lifecycle.
    void levelLoadComplete();
    void startGame();
    void afterStartGame();
    void resetGame() override;
    void endGameReset();
    void endGame();
    bool destroyData();
    void prepareDestruction() override;

    // The scheduler's timer: runs whole ticks of game time.
    void frameTick(float dt);
    // One tick of the run with frame time dt (the frame driver passes exactly 1/60 s).
    void tick(float dt);
    void scaleView(float dt);
    void setCameraPos(float x);
    float getLeftBound() const override;
    float getRightBound() const override { return rightBound_; }
    float getUpBound() const;
    float getDownBound() const;
    float getCurrentIntendedPlayerSpeed() const;
    void startSlowMotion(float factor) override { timeTransformation_ = factor; }
    void endSlowMotion() override { timeTransformation_ = 1.0f; }
    void playerTravelTypeChangedTo(int type) override;
    void notifyBoostEnd() override { boostModifier_ = 1.0f; }
    // The boost of `units` game units ahead of the player: difficulty time runs 3.5 times faster.
    void startBoostOverUnits(float units);

    // Registries.
    void registerGameObject(CCNode* node) override;
    void unregisterGameObject(CCNode* node) override;
    void registerPhysicsObject(PhysicsObject* object) override;
    void unregisterPhysicsObject(PhysicsObject* object) override;
    void removeBody(b2Body* body);
    // A lift (a physics object that is a LiftInterface) and, with it, its tower.
    void registerPlatform(PhysicsObject* lift) override;
    void unregisterPlatform(PhysicsObject* lift) override;
    void registerCoin(PhysicsObject* coin) override;
    void registerPickingObject(const std::string& uid, Object* object) override;
    void unregisterPickingObject(const std::string& uid) override;
    Object* getPickingObjectWithId(const std::string& uid) const override;

    // The runner.
    void createPlayer();
    void deletePlayer();
    // Sets the runner (tests, and the player class once made); registered as a physics object.
    void setPlayer(PhysicsObject* player);
    PhysicsObject* player() const override { return player_.get(); }
    RunnerInterface* runner() const override { return runner_; }

    // Controls.
    void notifyPlayerJump() override;
    void notifyPlatformsGravityChanged() override;
    void changeGravityOfMovingPlatform() override;
    void setInputPause(bool paused) override;
    void setEnableInput(bool);
    bool canPauseGame() const override { return !shownEndScreen_; }
    void notifyResignActive() override;
    void ccTouchesBegan(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesMoved(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesEnded(const TouchSet& touches, UIEvent* event) override;
    // The touch controls (a standard touch delegate), held.
    void setControls(Object* controls) { controls_ = controls; }
    Object* controls() const override { return controls_.get(); }
    // Split-screen controls for the saved control type 0, swipe controls for any other.
    void createControls();
    // The two on-screen tap areas (once the tutorial was shown), held until the run ends.
    void createTapAreas();
    void clearTapAreas();
    void removeTapArea(AutoTapArea* area) override;
    void tapAreasTouchesBegan(const TouchSet& touches, UIEvent* event);
    void tapAreasTouchesEnded(const TouchSet& touches, UIEvent* event);
    const std::vector<Ref<AutoTapArea>>& tapAreas() const override { return tapAreas_; }

    // Debug drawing.
    void drawCollisionLayer() override;
    void debugRayFiredFrom(CGPoint from, CGPoint to);
    void debugRayFiredFrom(CGPoint from, CGPoint to, CGPoint hit, CGPoint normal);
    bool renderBox2d() const { return renderBox2d_; }
    void setRenderBox2d(bool render) { renderBox2d_ = render; }
    GLESDebugDraw* debugDraw() const { return debugDraw_.get(); }

    // GameLayerInterface.
    std::string filename() const override { return filename_; }
    void setWorldGravity(float gravity) override;
    bool isPlayMode() const override { return !resetting_; }
    PauseSystem* pauseSystem() const override { return pauseSystem_.get(); }

    // Accessors.
    b2World* world() const override { return physics_ ? physics_->world() : nullptr; }
    Box2DAdapter* physics() const { return physics_.get(); }
    b2World* worldCopy() const override { return physicsCopy_ ? physicsCopy_->world() : nullptr; }
    ContactManager* contactManager() const { return contactManager_.get(); }
    WorldNode* worldNode() const override { return worldNode_; }
    CCNode* zoomNode() const { return zoomNode_; }
    ChildLayer* backLayer() const { return backLayer_; }
    ChildLayer* logicLayer() const override { return logicLayer_; }
    ChildLayer* frontLayer() const override { return frontLayer_; }
    ChildLayer* debugLayer() const { return debugLayer_; }
    ChildLayer* childLayerNamed(const std::string& name) const;
    CCSpriteBatchNode* gameObjectBatchNode() const override { return gameObjectBatchNode_; }
    CCSpriteBatchNode* gameObjectFrontBatchNode() const { return gameObjectFrontBatchNode_; }
    const std::vector<Ref<PhysicsObject>>& physicsObjects() const { return physicsObjects_; }
    const std::vector<Ref<PhysicsObject>>& platforms() const { return platforms_; }
    const std::vector<Ref<PhysicsObject>>& towers() const override { return towers_; }
    const std::vector<Ref<PhysicsObject>>& coins() const { return coins_; }
    // What the run keeps for reuse (RunRecycling): the coins' lights, pick-up glows and pictures,
    // the effects' kept actions and the towers' parts. The operations below forward to it.
    RunRecycling* recycling() override { return &recycling_; }
    Ref<VSZAnimationNode> takeCoinLight(VSZAnimationData* data);
    void keepCoinLight(Ref<VSZAnimationNode> light);
    using CoinGlow = RunRecycling::CoinGlow;
    CoinGlow* freeCoinGlow(const std::string& frameName) { return recycling_.freeCoinGlow(frameName); }
    void keepCoinGlow(const std::string& frameName, CCSprite* sprite, CCAction* effect) {
        recycling_.keepCoinGlow(frameName, sprite, effect);
    }
    Ref<CCSprite> takeCoinSprite(int value);
    void keepCoinSprite(int value, Ref<CCSprite> sprite);
    TowerParts* towerParts() const { return recycling_.towerParts(); }
    using KeptActionKind = RunRecycling::KeptActionKind;
    CCAction* freeKeptAction(KeptActionKind kind, float setting) {
        return recycling_.freeKeptAction(kind, setting);
    }
    void keepAction(KeptActionKind kind, float setting, CCAction* action) {
        recycling_.keepAction(kind, setting, action);
    }
    template <class Make>
    static Ref<CCAction> keptOrNewAction(KeptActionKind kind, float setting, Make make) {
        return RunRecycling::keptOrNewAction(kind, setting, std::move(make));
    }
    unsigned tickCount() const { return tickCount_; }
    float delta() const override { return delta_; }
    float currentTime() const override { return time_; }
    float difficultyTime() const override { return difficultyTime_; }
    float boostModifier() const { return boostModifier_; }
    float timeTransformation() const { return timeTransformation_; }
    float distance() const { return distance_; }
    float zoomFactor() const override;
    float zoomFactorY() const override;
    bool wonLevel() const { return wonLevel_; }
    bool failedLevel() const { return failedLevel_; }
    void setFailedLevel(bool failed) { failedLevel_ = failed; }
    int currTheme() const override { return currTheme_; }
    // The themed background (a child of the world node), or none before the level is read.
    ParallaxController* parallax() const { return parallax_; }
    // A background cloud drifts leftwards across the window, from just beyond its right edge until
    // it has left by the left one, and then starts again at the right (GameLayerParallax.cpp). The
    // sprite's parent is taken to span the window. `factor` is the share of the crossing already
    // behind it (0 to 1), so clouds laid out together start spread out; its height is kept. No
    // screen calls this; the drift is an action of the sprite, which ends with the run.
    void recycleCloudSprite(CCSprite* sprite, float factor = 0);
    void setCurrTheme(int theme) { currTheme_ = theme; }
    CGSize winSize() const override { return winSize_; }
    bool amplifierEnabled() const override { return amplifierEnabled_; }
    float amplifierPercentage() const override { return amplifierPercentage_; }
    void activateAmplifierWithValue(float value) {
        amplifierEnabled_ = true;
        amplifierPercentage_ = value;
    }
    float countTimeTutorial() const { return countTimeTutorial_; }
    void setCountTimeTutorial(float seconds) { countTimeTutorial_ = seconds; }
    // The run result once the run has ended ({"distance", "coins"}), else none.
    Dictionary* gameOverInfo() const { return gameOverInfo_.get(); }

    // The endless course (GameLayerCourse.cpp).
    CourseGenerator* course() const override;
    void setupCourse();
    void spawnCourse();
    // The danger warning of a live electrified tile, while explanations are left (the lift asks).
    void createETTutorial(CCNode* tile) override;
    float boostTargetX() const override { return boostTargetX_; }
    void setBoostTargetX(float x) override { boostTargetX_ = x; }
    // The end of a run, revives and the HUD (GameLayerEnd.cpp).
    void checkIfLevelFailed(float dt);
    void notifyLevelFailed();
    void levelFailed();
    void showLevelFailedScreen();
    void notifyPlayerRevive() override;
    // The tutorial's revive: 1.5 s of unpaused run time after the death, then the landing.
    void startCountTimeToNotifyReviveEndTutorial() override;
    void countTimeToNotifyReviveEndTutorial(float dt);
    void notifyReviveEndTutorial();
    bool shownEndScreen() const { return shownEndScreen_; }
    // {"distance": float units, "coins": int}.
    static Ref<Dictionary> makeGameOverInfo(float distance, int coins);
    // What is left of a danger explanation after a run: 2 or more become 3, 0 or 1 become 0.
    static int32_t dangerCountAfterRun(int32_t remaining);
    void createHud();
    void bindHud();
    void unbindHud();
    GameHUD* hud() const;
    GameHUDInterface* gameHud() const override;
    void notifyCaughtCoin() override;
    // Every sixth tick the HUD shows the distance.
    void refreshHudDistance();
    // Hazard clusters within the warning distance of the screen's right edge get their warning.
    void warnAboutComingHazards();
    // Awards, combos and consumables (GameLayerProgression.cpp).
    // An award: the combo system pays it; `format` is the localised award text.
    void notifyAwardBonusWithFormat(const std::string& format) override;
    // The open streak's level, 0 without one.
    int getStreak() const;
    ComboSystemInterface* comboSystem() const { return comboSystem_; }
    // Activates every equipped consumable (the run's start once the tutorial was shown).
    void checkForActiveConsumablesAndActivateThem();
    void notifyBoostActivation(ConsumableInterface* consumable) override;
    void notifyMagnetActivation(ConsumableInterface* consumable) override;
    void notifyJewelBoxActivation(ConsumableInterface* consumable) override;
    void notifyAmplifierActivation(ConsumableInterface* consumable) override;
    void notifyReviveActivation(ConsumableInterface* consumable) override;
    // Distance counters (travel missions): told of every travel-type change, of the distance every
    // tick and of the end of counting when the run fails. Not held: one whose owner is gone is
    // dropped. Cleared when the run is reset.
    void registerTravelMission(Object* owner, TravelCounterInterface* counter) override;
    void updateTravelCounters();
    void travelCountersTypeChanged(int type);
    void stopTravelCounters();
    std::size_t travelCounterCount() const { return travelCounters_.size(); }

    // Operations kept for the level tools and checks; no screen calls them (GameLayerTools.cpp).
    std::vector<Ref<ChildLayer>> allocSortedLayers() const;
    void clearTowersAfterX(float x);
    void clearCoinsAfterX(float x);
    bool hasRemainingAmmo() const { return false; }
    void setLastThrowable(Object* thrown) { lastThrowable_ = thrown; }
    Object* lastThrowable() const { return lastThrowable_.get(); }
    void removeThrowable(Object* thrown);
    int32_t coinsForLevelWithScore(int score) const;
    void markLevelAsFailed();
    void levelComplete() { shownEndScreen_ = true; }
    void showLevelCompleteScreen() {}
    int resultTimer() const { return resultTimer_; }
    // Of the coins that count for the zoom, the one reaching highest (the later one on a tie).
    PhysicsObject* getHighestNextVisibleCoin() const;

    // Test hooks: the travel marks.
    float lastDJDistance() const { return lastDJDistance_; }
    float lastLRDistance() const { return lastLRDistance_; }
    void setDistanceForTesting(float units) { distance_ = units; }

  private:
    // The level's file as the log names it.
    std::string levelFileForLog() const;
    void runTick(float dt);
    void postTravelEvents();
    // The user info {value} of a travel notification.
    Ref<Dictionary> valueInfo(int value);
    void cullOldestTower();
    void cullOldestCoin();
    PhysicsObject* getTutorialTowerToTheLeftOfX(float x) const;
    void clearTowers();
    void clearCoins();
    void occurredDoubleJump();
    void occurredLiftRaise();
    void landedOnTower(const Notification& notification);
    void observeNotifications();
    CGPoint playerPosition() const;
    // The themed background (GameLayerParallax.cpp).
    void createParallax();
    void resetParallax();
    void updateParallaxCamera(bool moved);
    void createComboSystem();

    std::unique_ptr<Box2DAdapter> physics_;
    std::unique_ptr<Box2DAdapter> physicsCopy_;
    std::unique_ptr<GLESDebugDraw> debugDraw_;
    std::unique_ptr<MyDestructionListener> destructionListener_;
    Ref<ContactManager> contactManager_;
    b2Body* groundBody_ = nullptr;

    WorldNode* worldNode_ = nullptr; // children of the layer and of each other, held by their parents
    CCNode* zoomNode_ = nullptr;
    CCNode* zoomInner_ = nullptr;
    ChildLayer* backLayer_ = nullptr;
    ChildLayer* logicLayer_ = nullptr;
    ChildLayer* frontLayer_ = nullptr;
    ChildLayer* debugLayer_ = nullptr;
    ParallaxController* parallax_ = nullptr; // a child of the world node
    Ref<Dictionary> childLayers_;
    CCSpriteBatchNode* gameObjectBatchNode_ = nullptr;
    CCSpriteBatchNode* gameObjectFrontBatchNode_ = nullptr;
    RunRecycling recycling_;
    Ref<Dictionary> valueInfo_; // the travel notifications' table, see valueInfo

    std::vector<Ref<PhysicsObject>> physicsObjects_;
    std::vector<Ref<PhysicsObject>> platforms_;
    std::vector<Ref<PhysicsObject>> towers_;
    std::vector<Ref<PhysicsObject>> coins_;
    Ref<Dictionary> pickingObjectsById_;
    bool pickingMapAlive_ = false;
    std::vector<Ref<Object>> createdEntities_;
    std::string filename_;
    Ref<PhysicsObject> player_;
    RunnerInterface* runner_ = nullptr;       // the same object as player_
    PhysicsObject* movingPlatform_ = nullptr; // held by platforms_
    PhysicsObject* lastTower_ = nullptr;      // held by towers_
    WeakRef<PhysicsObject> previousLandedTower_;
    // Whether the runner has landed since the run began or revived: the previous tower may be
    // gone by the next landing (it left the screen), and that landing is still on another tower.
    bool landedOnATower_ = false;
    Ref<Object> controls_;
    std::vector<Ref<AutoTapArea>> tapAreas_;
    Ref<PauseSystem> pauseSystem_;
    Ref<Dictionary> gameOverInfo_;
    Ref<Object> course_; // a CourseGenerator
    std::vector<std::pair<WeakRef<Object>, TravelCounterInterface*>> travelCounters_;

    unsigned tickCount_ = 0;
    float delta_ = 0;
    float frameTime_ = 0; // game time not yet ticked
    bool resetting_ = false;
    bool hasEverPlayed_ = false;
    bool renderBox2d_ = true;
    bool wonLevel_ = false;
    bool failedLevel_ = false;
    bool shownEndScreen_ = false;
    float time_ = 0;
    float difficultyTime_ = 0;
    float boostModifier_ = 1.0f;
    float boostTargetX_ = 0;
    float timeTransformation_ = 1.0f;
    float distance_ = 0;
    float lastTravelTypeDistance_ = 0;
    float lastDJDistance_ = 0;
    float lastLRDistance_ = 0;
    float rightBound_ = 0;
    int currTheme_ = 1;
    bool amplifierEnabled_ = false;
    float amplifierPercentage_ = 0;
    float countTimeTutorial_ = 0;
    int resultTimer_ = 0;
    WeakRef<Object> lastThrowable_;
    CGSize winSize_ = CGSizeZero;
    WeakRef<GameHUD> hud_; // a child of the world node
    Ref<Object> comboSystemObject_;
    ComboSystemInterface* comboSystem_ = nullptr; // the same object as comboSystemObject_
};

} // namespace pello
