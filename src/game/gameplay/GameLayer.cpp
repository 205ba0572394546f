/*
 * Builds, restarts and tears down the scene of one run, and keeps the lists of what lives in it.
 * An init call builds the scene nodes and the Box2D world, reads a level into named layers, then
 * starts the run. The first start passes at once through a full reset, which swaps in a new
 * physics world and makes a new runner. Course objects enter through the register functions, which
 * share ownership between the typed lists, the general physics list and the node tree. Touches go
 * to the controls and tap areas only while the runner accepts input. Teardown runs once, and its
 * order matters: observers first, then nodes and lists, then the runner, and the physics world
 * last.
 */
#include "game/gameplay/GameLayer.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/ClassRegistry.h"
#include "foundation/objects/RecycledStorage.h"
#include "foundation/storage/Paths.h"
#include "game/gameplay/CustomCCScene.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/controls/AutoTapArea.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/physics/ContactManager.h"
#include "game/gameplay/physics/GLESDebugDraw.h"
#include "game/gameplay/physics/MyDestructionListener.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/level/ChildLayerForColliders.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/level/LevelEntity.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCAction.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/EAGLView.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccSelector.h"

#include <algorithm>

namespace pello {

namespace {
// Starting room for the object lists and the two sprite batches. The lists are vectors, so a 31st
// object makes them grow and is not refused.
constexpr unsigned kObjectCapacity = 30;
// The course's pieces alive at once in its busiest stretch, with room to spare: their memory is
// made with the run, so that a new peak of them allocates nothing in a tick.
constexpr std::size_t kPreparedCoinBlocks = 128;
constexpr std::size_t kPreparedHazardMotherBlocks = 16;
constexpr std::size_t kPreparedTowerBlocks = 12;
// About 208.33, in the physics world's own units: it goes straight into a body definition with no
// conversion from points.
constexpr float kGroundY = 10000.0f / 48.0f;
} // namespace

// Null when the manager holds no layer or one of another class, so callers must test the answer.
// initGameScene() sets the manager's layer and destroyData() clears it.
GameLayer* GameLayer::current() {
    return dynamic_cast<GameLayer*>(Manager::sharedManager()->gameLayer());
}

// The same layer seen through its base, for code that knows only RunWorld; null in the same cases.
RunWorld* RunWorld::current() {
    return GameLayer::current();
}

// Answers the layer, not the scene: the scene is reached through the layer's parent(), as
// loadAndActivate() does. The layer joins its scene before it is initialised, so it already has a
// parent while the level is read and the run starts.
Ref<GameLayer> GameLayer::sceneFromFile(const std::string& file) {
    Ref<GameLayer> layer = makeAutoreleased<GameLayer>();
    Ref<CustomCCScene> scene = makeAutoreleased<CustomCCScene>();
    scene->addChild(layer.get());
    layer->initFromFile(file);
    return layer;
}

Ref<GameLayer> GameLayer::scene() {
    return sceneFromFile("");
}

Ref<GameLayer> GameLayer::sceneFromURL(const std::string& address) {
    Ref<GameLayer> layer = makeAutoreleased<GameLayer>();
    Ref<CustomCCScene> scene = makeAutoreleased<CustomCCScene>();
    scene->addChild(layer.get());
    layer->initFromURL(address);
    return layer;
}

// The old run is torn down completely before the new one is made, because both register themselves
// with the one manager. An empty name starts a run with only the default layers.
void GameLayer::loadAndActivate(const std::string& file) {
    if (GameLayer* old = current()) {
        // Removing the layer from its parent may release the last other reference; this one keeps
        // it alive to the end of the block.
        Ref<GameLayer> keep = old;
        old->prepareDestruction();
        old->removeFromParentAndCleanup(true);
        // destroyData() returns early on a layer already torn down or never initialised, so the
        // manager's pointer is cleared here whatever happened there.
        Manager::sharedManager()->setGameLayer(nullptr);
    }
    Ref<GameLayer> made = file.empty() ? scene() : sceneFromFile(file);
    // The cast to a scene holds because the functions above give the layer no parent but a
    // CustomCCScene.
    if (made && made->parent())
        CCDirector::sharedDirector()->replaceScene(static_cast<CCScene*>(made->parent()));
}

GameLayer::GameLayer() {
    physicsObjects_.reserve(kObjectCapacity);
    platforms_.reserve(kObjectCapacity);
    towers_.reserve(kObjectCapacity);
    coins_.reserve(kObjectCapacity);
    observeNotifications();
    createControls();
    SoundUtils::sharedSoundUtils()->playMusic("musicGame", 0.5f, true, false);
    createComboSystem();
}

// After prepareDestruction() the call to destroyData() finds nothing left to do; otherwise the
// whole teardown happens here. The debug drawer goes last because the physics world keeps a bare
// pointer to it.
GameLayer::~GameLayer() {
    recycling_.stopKeeping();
    NotificationCenter::defaultCenter()->removeObserver(this);
    clearCoins();
    destroyData();
    debugDraw_.reset();
}

// The handlers capture this object by bare pointer, so they must be removed before it dies:
// destroyData() does so, and the destructor does too in case that returned early.
void GameLayer::observeNotifications() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(this, events::DefaultVariablesChanged, [](const Notification&) {});
    center->addObserver(this, events::DOUBLE_JUMP, [this](const Notification&) { occurredDoubleJump(); });
    center->addObserver(this, events::LIFT_RAISE, [this](const Notification&) { occurredLiftRaise(); });
    center->addObserver(this, events::LANDED_ON_TOWER, [this](const Notification& n) { landedOnTower(n); });
}

// The order counts: the layer is registered with the manager first, so that code reached from here
// can find it through current(). The world node must exist before createBox2dWorld() hands it to
// the debug drawer, and the window size before the default layers are placed.
bool GameLayer::initGameScene() {
    resetting_ = false;
    setEnableInput(true);
    Manager::sharedManager()->setGameLayer(this);
    Ref<WorldNode> worldNode = makeAutoreleased<WorldNode>();
    addChild(worldNode.get(), 0);
    worldNode_ = worldNode.get();
    Ref<CCNode> zoomNode = CCNode::node();
    worldNode_->addChild(zoomNode.get(), 0);
    zoomNode_ = zoomNode.get();
    winSize_ = Utils::winSize();
    createBox2dWorld();
    auto* atlas = dynamic_cast<ImageResource*>(
        ResourceManager::sharedResourceManager()->getResource("common-level-atlas"));
    std::string atlasPath = atlas ? atlas->pathToPng() : std::string();
    // Without the atlas, or if either batch cannot be made, both batch pointers stay null and the
    // run goes on, so users of the batches must test them.
    if (!atlasPath.empty()) {
        Ref<CCSpriteBatchNode> back = CCSpriteBatchNode::batchNodeWithFile(atlasPath, kObjectCapacity);
        Ref<CCSpriteBatchNode> front = CCSpriteBatchNode::batchNodeWithFile(atlasPath, kObjectCapacity);
        if (back && front) {
            // Depths 2 and 4 put the batches above the back layer and the zoomed layers, both at
            // 0, and below the debug layer at 9.
            worldNode_->addChild(back.get(), 2);
            worldNode_->addChild(front.get(), 4);
            gameObjectBatchNode_ = back.get();
            gameObjectFrontBatchNode_ = front.get();
        }
    }
    schedule(CC_SELECTOR(this, GameLayer::frameTick));
    pickingObjectsById_ = Dictionary::create();
    // Arms destroyData(), which does its work only while this flag is set and clears it on entry.
    pickingMapAlive_ = true;
    pauseSystem_ = PauseSystem::create();
    setupCourse();
    RecycledStorage::prepare(sizeof(Coin), kPreparedCoinBlocks);
    RecycledStorage::prepare(sizeof(HazardMother), kPreparedHazardMotherBlocks);
    RecycledStorage::prepare(sizeof(Tower), kPreparedTowerBlocks);
    // 12 towers and 16 hazard mothers make 28 links; coins have no share in this count.
    VSZAnimationProtocol::prepareLinks(kPreparedTowerBlocks + kPreparedHazardMotherBlocks);
    Coin::keepPickUpGlows(this);
    Coin::keepLights(this);
    createHud();
    return true;
}

// A level that cannot be read does not fail the init: readFile() falls back to the default layers
// and the run starts all the same.
bool GameLayer::initFromFile(const std::string& levelFile) {
    if (!initGameScene()) return false;
    readFile(levelFile);
    levelLoadComplete();
    return true;
}

bool GameLayer::initFromURL(const std::string& address) {
    if (!initGameScene()) return false;
    readURL(address);
    levelLoadComplete();
    return true;
}

// The address is kept whole, extension included, which is how levelFileForLog() tells it from a
// bundle level. An empty address is a normal request for a bare run and logs nothing.
void GameLayer::readURL(const std::string& address) {
    filename_ = address;
    Ref<Dictionary> level = address.empty() ? nullptr : MenuManager::dictionaryFromAddress(address);
    if (!level) {
        if (!address.empty())
            logLine("GameLayer: level %s cannot be read; the run has only its default layers",
                    address.c_str());
        createDefaultLayers();
        return;
    }
    readFromDictionary(level.get());
}

void GameLayer::readFile(const std::string& levelFile) {
    // Tables in the bundle are looked up without an extension: "course.plist" and "course" both
    // ask for "course".
    filename_ = Paths::deletingPathExtension(levelFile);
    if (filename_.empty()) {
        createDefaultLayers();
        return;
    }
    Ref<Dictionary> level = BuiltInDefaults::bundleTable(filename_);
    if (!level) {
        logLine("GameLayer: level %s cannot be read; the run has only its default layers", filename_.c_str());
        createDefaultLayers();
        return;
    }
    readFromDictionary(level.get());
}

// Makes the entities listed under each name in "Layers". A bad entry is logged and skipped, so it
// costs one entity and not the level. A null level, or one without "Layers", leaves just the
// default layers and the parallax.
void GameLayer::readFromDictionary(const Dictionary* level) {
    createDefaultLayers();
    createdEntities_.clear();
    if (Dictionary* layers = level ? level->dictionaryForKey("Layers") : nullptr) {
        for (const auto& [name, value] : *layers) {
            ChildLayer* layer = childLayerNamed(name);
            Array* entities = value.array();
            if (!entities) continue;
            std::vector<Ref<Object>> made;
            for (const Value& item : *entities) {
                Dictionary* description = item.dictionary();
                std::string type = description ? description->stringForKey("type") : std::string();
                if (type.empty() || !ClassRegistry::shared().hasClass(type)) {
                    logLine("GameLayer: level %s: entity type \"%s\" names no class; skipped",
                            levelFileForLog().c_str(), type.c_str());
                    continue;
                }
                Ref<Object> entity = ClassRegistry::shared().create(type);
                auto* readable = dynamic_cast<LevelEntity*>(entity.get());
                if (!readable || !readable->initWithDictionary(description)) {
                    logLine("GameLayer: level %s: entity of type \"%s\" not read; skipped",
                            levelFileForLog().c_str(), type.c_str());
                    continue;
                }
                made.push_back(entity);
            }
            // A second pass, so that an entity enters the layer only after its siblings there have
            // all been read. The cast cannot fail: the list holds only objects that passed it
            // above.
            for (const Ref<Object>& entity : made)
                dynamic_cast<LevelEntity*>(entity.get())->createInLayer(layer);
            // Holds the entities until levelLoadComplete() has told its observers; after that they
            // live only if something else keeps them.
            createdEntities_.insert(createdEntities_.end(), made.begin(), made.end());
        }
    }
    createParallax();
    renderBox2d_ = false;
}

std::string GameLayer::levelFileForLog() const {
    // A bundle level is named without its extension; an address keeps its own.
    return Paths::pathExtension(filename_).empty() ? filename_ + ".plist" : filename_;
}

void GameLayer::createDefaultLayers() {
    // Makes repeated calls harmless: the layers are built once and stay until destroyData() clears
    // this pointer.
    if (backLayer_) return;
    float width = winSize_.width;
    Ref<ChildLayerForTextures> back = ChildLayerForTextures::childLayerForTexturesWithName("Back");
    worldNode_->addChild(back.get(), 0);
    Ref<CCNode> inner = CCNode::node();
    zoomNode_->addChild(inner.get());
    zoomInner_ = inner.get();
    Ref<ChildLayerForColliders> logic = ChildLayerForColliders::childLayerForCollidersWithName("Logic");
    zoomInner_->addChild(logic.get(), 1);
    Ref<ChildLayerForTextures> front = ChildLayerForTextures::childLayerForTexturesWithName("Front");
    zoomInner_->addChild(front.get(), 3);
    // The two offsets cancel at scale 1, and make zoomNode_ scale about the player's place on the
    // screen. With a width of 1000 and a fraction of 0.2, a point at 200 stays at 200 at any
    // scale, while one at 700 moves at scale 0.5 to (700 - 200) * 0.5 + 200 = 450. Changing one
    // offset without the other shifts the whole view.
    zoomNode_->setPosition(CGPointMake(kPlayerScreenFraction * width, 0));
    zoomInner_->setPosition(CGPointMake(-kPlayerScreenFraction * width, 0));
    Ref<ChildLayer> debug = ChildLayer::childLayerWithName("Debug");
    worldNode_->addChild(debug.get(), 9);
    backLayer_ = back.get();
    logicLayer_ = logic.get();
    frontLayer_ = front.get();
    debugLayer_ = debug.get();
    childLayers_ = Dictionary::create({{"Back", Value(static_cast<Object*>(backLayer_))},
                                       {"Logic", Value(static_cast<Object*>(logicLayer_))},
                                       {"Front", Value(static_cast<Object*>(frontLayer_))},
                                       {"Debug", Value(static_cast<Object*>(debugLayer_))}});
}

// Null for a name outside the four default layers, and before they are made or after teardown.
ChildLayer* GameLayer::childLayerNamed(const std::string& name) const {
    if (!childLayers_) return nullptr;
    return dynamic_cast<ChildLayer*>(childLayers_->valueForKey(name).object());
}

// Runs at init and again at each reset. Only the world in physics_ and its ground body are new
// each time; the copy, the debug drawer, the contact manager and the destruction listener are made
// once and attached again. A caller that still needs the old world must move it out first, since
// the assignment to physics_ destroys it.
void GameLayer::createBox2dWorld() {
    b2Vec2 gravity(0.0f, GlobalVariables::sharedGlobalVariables()->worldGravity());
    physics_ = std::make_unique<Box2DAdapter>(gravity);
    b2World* w = physics_->world();
    w->SetAllowSleeping(true);
    if (!physicsCopy_) {
        physicsCopy_ = std::make_unique<Box2DAdapter>(gravity);
        physicsCopy_->world()->SetAllowSleeping(true);
    }
    w->SetContinuousPhysics(true);
    if (!debugDraw_) {
        debugDraw_ =
            std::make_unique<GLESDebugDraw>(worldNode_, PhysicsObject::kPixelsPerMetre * physicsScale);
        debugDraw_->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    }
    w->SetDebugDraw(debugDraw_.get());

    b2BodyDef groundDefinition;
    groundDefinition.type = b2_staticBody;
    groundDefinition.position.Set(0.0f, kGroundY);
    groundDefinition.allowSleep = true;
    groundDefinition.awake = true;
    groundDefinition.enabled = true;
    groundBody_ = w->CreateBody(&groundDefinition);
    b2PolygonShape box;
    // Box2D takes half sizes, so this box is 0.2 by 0.2.
    box.SetAsBox(0.1f, 0.1f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.2f;
    fixture.restitution = 0.0f;
    fixture.density = 1.0f;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    groundBody_->CreateFixture(&fixture);

    if (!contactManager_) contactManager_ = ContactManager::create();
    // A b2World does not own its listeners, so the contact manager and the destruction listener
    // must outlive the world they are set on.
    w->SetContactListener(contactManager_->listener());
    if (!destructionListener_) destructionListener_ = std::make_unique<MyDestructionListener>();
    w->SetDestructionListener(destructionListener_.get());
}

// Lasts only as long as the current world: a reset builds the next one with the gravity from
// GlobalVariables.
void GameLayer::setWorldGravity(float gravity) {
    if (world()) world()->SetGravity(b2Vec2(0.0f, gravity));
}

void GameLayer::levelLoadComplete() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->post(events::levelLoadComplete, this);
    // Only now may the entities go: observers of the event just posted could still need them.
    createdEntities_.clear();
    center->post(events::playModeChanged, this);
    startGame();
    afterStartGame();
    center->post(events::levelAfterLoadComplete, this);
}

// Runs twice on a layer's first play, once from levelLoadComplete() and once from the reset that
// follows, so it must set each value afresh. The runner is made only when there is none; in a
// reset endGame() has removed it, so the new one is built in the new world.
void GameLayer::startGame() {
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->beginCountPlayTime();
    if (comboSystem_) comboSystem_->startActivity();
    setIsTouchEnabled(true);
    if (!player_) createPlayer();
    boostModifier_ = 1.0f;
    tickCount_ = 0;
    wonLevel_ = failedLevel_ = shownEndScreen_ = false;
    gameOverInfo_ = nullptr;
    bindHud();
    resetParallax();
    createTapAreas();
}

void GameLayer::afterStartGame() {
    // Lets only the first start through to resetGame(). The reset calls startGame() and not this
    // function, so the two do not chase each other.
    if (hasEverPlayed_) return;
    hasEverPlayed_ = true;
    resetGame();
}

void GameLayer::resetGame() {
    resetting_ = true;
    // The old world must outlive endGameReset(): the objects removed there still point to bodies
    // inside it, and destroying a b2World frees its bodies.
    std::unique_ptr<Box2DAdapter> old = std::move(physics_);
    createBox2dWorld();
    endGameReset();
    // Observers hear this event twice in a reset: here with the old runner gone and resetting_
    // still true, then again once startGame() has made the new run.
    NotificationCenter::defaultCenter()->post(events::playModeChanged, this);
    old.reset();
    resetting_ = false;
    startGame();
    NotificationCenter::defaultCenter()->post(events::playModeChanged, this);
    if (course()) course()->initialCoinLineSetup();
    if (Savegame::sharedSavegame()->showedTutorial()) checkForActiveConsumablesAndActivateThem();
    if (Savegame::sharedSavegame()->showedTutorial())
        GameControlsManager::sharedGameControlsManager()->enableAll();
    if (auto progression = GameServices::shared().runProgressionHooks.make()) progression->runDidReset(this);
}

void GameLayer::endGameReset() {
    endGame();
    setCameraPos(-kPlayerScreenFraction * winSize_.width);
    resetParallax();
}

// Empties the run but keeps the scene, its layers and the course, so that startGame() can follow
// on the same layer; destroyData() is the one that takes the scene apart.
void GameLayer::endGame() {
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->endCountPlayTime();
    unbindHud();
    amplifierEnabled_ = false;
    if (comboSystem_) comboSystem_->stopActivity();
    travelCounters_.clear();
    if (gameObjectFrontBatchNode_) gameObjectFrontBatchNode_->removeAllChildrenWithCleanup(true);
    setIsTouchEnabled(true);
    stopAllActions();
    if (debugLayer_) {
        // getChildByTag() finds one child at a time, so the search repeats until no tagged child
        // is left.
        while (CCNode* marked = debugLayer_->getChildByTag(kDebugTag))
            debugLayer_->removeChild(marked, true);
    }
    clearTowers();
    clearCoins();
    if (contactManager_) contactManager_->clearAllContacts();
    deletePlayer();
    // A bare pointer into the lifts just cleared. clearTowers() does not go through
    // unregisterPlatform(), which would have reset it, so it is reset here.
    movingPlatform_ = nullptr;
    clearTapAreas();
    time_ = difficultyTime_ = 0;
    boostModifier_ = 1.0f;
    if (course()) course()->resetCoinVariables();
    if (zoomNode_) zoomNode_->setScale(1.0f);
}

// Answers whether this call did the teardown: false when it was already done or the layer was
// never initialised.
bool GameLayer::destroyData() {
    if (!pickingMapAlive_) return false;
    pickingMapAlive_ = false;
    recycling_.stopKeeping();
    recycling_.dropTowerParts();
    // The progression hook and the unload event come while nodes, lists and runner are still in
    // place, so that observers can read the run one last time.
    if (auto progression = GameServices::shared().runProgressionHooks.make())
        progression->runWillTearDown(this);
    NotificationCenter::defaultCenter()->post(events::levelUnloadStarted, this);
    cleanup();
    // Cleared only if it is still this layer: a newer one may have registered itself by now, and
    // must stay registered.
    if (Manager::sharedManager()->gameLayer() == this) Manager::sharedManager()->setGameLayer(nullptr);
    if (world()) world()->SetContactListener(nullptr);
    if (contactManager_) contactManager_->clearAllContacts();
    pickingObjectsById_ = nullptr;
    createdEntities_.clear();
    removeAllChildrenWithCleanup(true);
    // Removing the children may have destroyed these nodes, so the pointers are dropped at once.
    worldNode_ = nullptr;
    zoomNode_ = zoomInner_ = nullptr;
    backLayer_ = logicLayer_ = frontLayer_ = debugLayer_ = nullptr;
    parallax_ = nullptr;
    gameObjectBatchNode_ = gameObjectFrontBatchNode_ = nullptr;
    childLayers_ = nullptr;
    physicsObjects_.clear();
    platforms_.clear();
    towers_.clear();
    coins_.clear(); // their bodies went with the scene's clean-up, before the world
    recycling_.clear();
    movingPlatform_ = lastTower_ = nullptr;
    tapAreas_.clear();
    if (player_) {
        // The runner prepares its deletion while physics_ still exists, because its body belongs
        // to that world.
        player_->prepareDeletion();
        player_ = nullptr;
        runner_ = nullptr;
    }
    pauseSystem_ = nullptr;
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (physics_) {
        // The world goes before the listener and the contact manager, as it holds bare pointers to
        // both.
        physics_.reset();
        physicsCopy_.reset();
        destructionListener_.reset();
        contactManager_ = nullptr;
    }
    return true;
}

// For an owner that wants the run gone now, whatever references remain; the destructor's later
// teardown then returns at once.
void GameLayer::prepareDestruction() {
    destroyData();
    WendmoorsMenu::prepareDestruction();
}

void GameLayer::registerGameObject(CCNode* node) {
    if (node && worldNode_) worldNode_->addChild(node);
}

void GameLayer::unregisterGameObject(CCNode* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The object gets two owners, this list and the node tree. unregisterPhysicsObject() undoes both.
void GameLayer::registerPhysicsObject(PhysicsObject* object) {
    if (!object) return;
    physicsObjects_.push_back(Ref<PhysicsObject>(object));
    registerGameObject(object);
}

void GameLayer::unregisterPhysicsObject(PhysicsObject* object) {
    if (!object) return;
    // The list and the parent node may hold the last references; without this one the object could
    // die before it is taken from its parent.
    Ref<PhysicsObject> keep(object);
    std::erase_if(physicsObjects_, [object](const Ref<PhysicsObject>& o) { return o.get() == object; });
    unregisterGameObject(object);
}

void GameLayer::removeBody(b2Body* body) {
    // After teardown there is no world, and its bodies were freed with it, so nothing is left to
    // destroy.
    if (body && physics_) physics_->destroyBody(body);
}

// An object that is not a lift is ignored, which is why later casts of platforms_ entries need no
// test. The lift's tower, if it has one, is listed in towers_ but not added to the physics list or
// the scene here.
void GameLayer::registerPlatform(PhysicsObject* lift) {
    auto* platform = dynamic_cast<LiftInterface*>(lift);
    if (!platform) return;
    platforms_.push_back(Ref<PhysicsObject>(lift));
    if (PhysicsObject* tower = platform->tower()) {
        towers_.push_back(Ref<PhysicsObject>(tower));
        lastTower_ = tower;
    }
    registerPhysicsObject(lift);
}

// Leaves the lift's tower in towers_. Not for use inside a loop over platforms_, since it erases
// from that list.
void GameLayer::unregisterPlatform(PhysicsObject* lift) {
    Ref<PhysicsObject> keep(lift);
    if (movingPlatform_ == lift) movingPlatform_ = nullptr;
    unregisterPhysicsObject(lift);
    std::erase_if(platforms_, [lift](const Ref<PhysicsObject>& o) { return o.get() == lift; });
}

// A coin sits in both coins_ and the physics list; unregisterPhysicsObject() alone takes it out of
// the second only.
void GameLayer::registerCoin(PhysicsObject* coin) {
    if (!coin) return;
    coins_.push_back(Ref<PhysicsObject>(coin));
    registerPhysicsObject(coin);
}

// A uid registered again replaces the earlier object. After teardown the map is gone, and
// registering, removing and looking up quietly do nothing.
void GameLayer::registerPickingObject(const std::string& uid, Object* object) {
    if (pickingObjectsById_) pickingObjectsById_->set(uid, Value(object));
}

void GameLayer::unregisterPickingObject(const std::string& uid) {
    if (pickingObjectsById_) pickingObjectsById_->remove(uid);
}

Object* GameLayer::getPickingObjectWithId(const std::string& uid) const {
    return pickingObjectsById_ ? pickingObjectsById_->valueForKey(uid).object() : nullptr;
}

void GameLayer::createPlayer() {
    // The runner is made by its class name; a build without it runs without one.
    if (!ClassRegistry::shared().hasClass("Player")) return;
    Ref<PhysicsObject> made = ClassRegistry::shared().create("Player").cast<PhysicsObject>();
    auto* runner = dynamic_cast<RunnerInterface*>(made.get());
    if (!runner) {
        logLine("GameLayer: class Player is not a runner; the run has none");
        return;
    }
    // Ten points behind the screen's left edge, whatever the screen's density.
    CGPoint start = CGPointMake(-10 * Manager::sharedManager()->dpiFactor(), 0.5f * winSize_.height);
    // With a dpiFactor of 2 the start is at x = -20, half the window's height up. If the runner
    // refuses, player_ and runner_ stay null and the run goes on without one.
    if (!runner->initWithWorld(world(), start, this)) return;
    setPlayer(made.get());
}

// player_ and runner_ are two views of one object, the first for its place in the scene and the
// second for its behaviour, so they must change together. A runner already present is deleted
// first.
void GameLayer::setPlayer(PhysicsObject* player) {
    if (player_) deletePlayer();
    player_ = player;
    runner_ = dynamic_cast<RunnerInterface*>(player);
    registerPhysicsObject(player);
}

void GameLayer::deletePlayer() {
    if (!player_) return;
    Ref<PhysicsObject> player = player_;
    unregisterPhysicsObject(player.get());
    // Called once the runner has left the list and the scene, but while player_ and runner_ still
    // point to it.
    player->prepareDeletion();
    player_ = nullptr;
    runner_ = nullptr;
}

void GameLayer::clearTowers() {
    // Uses unregisterPhysicsObject() because it leaves platforms_ alone; unregisterPlatform()
    // would erase from the list being walked and break the loop.
    for (const Ref<PhysicsObject>& lift : platforms_)
        unregisterPhysicsObject(lift.get());
    for (const Ref<PhysicsObject>& tower : towers_)
        unregisterPhysicsObject(tower.get());
    platforms_.clear();
    towers_.clear();
    lastTower_ = nullptr;
}

void GameLayer::clearCoins() {
    for (const Ref<PhysicsObject>& coin : coins_)
        unregisterPhysicsObject(coin.get());
    coins_.clear();
}

void GameLayer::notifyPlayerJump() {
    if (runner_) runner_->jump();
}

// Flips at most one lift per call: the first whose answer for the player's left edge is 0 or 1 and
// which will collide with the player. It is remembered for changeGravityOfMovingPlatform(); when
// none fits, the earlier choice stays.
void GameLayer::notifyPlatformsGravityChanged() {
    if (!player_) return;
    float x = player_->getLeftBound();
    for (const Ref<PhysicsObject>& lift : platforms_) {
        auto* platform = dynamic_cast<LiftInterface*>(lift.get());
        int where = platform->whereIsXValueLocated(x);
        if ((where == 0 || where == 1) && platform->willCollideWithPlayer(player_.get())) {
            movingPlatform_ = lift.get();
            platform->changeGravity();
            return;
        }
    }
}

void GameLayer::changeGravityOfMovingPlatform() {
    auto* platform = dynamic_cast<LiftInterface*>(movingPlatform_);
    // Acts only on a lift whose gravity is 1. With no moving lift the cast gives null and nothing
    // happens.
    if (platform && platform->gravity() == 1) platform->changeGravity();
}

void GameLayer::setInputPause(bool paused) {
    setIsTouchEnabled(!paused);
}

void GameLayer::setEnableInput(bool) {
    setIsTouchEnabled(true);
    // The layer's own touch flag is set in any case; multiple touch needs a view, which may not
    // exist yet.
    if (CCDirector::hasSharedDirector() && CCDirector::sharedDirector()->openGLView())
        CCDirector::sharedDirector()->openGLView()->setMultipleTouchEnabled(true);
}

// Without a runner, or while it refuses input, the touch is dropped. Otherwise the controls see it
// first and the tap areas get the same touches after them, whatever the controls did with them.
void GameLayer::ccTouchesBegan(const TouchSet& touches, UIEvent* event) {
    if (!runner_ || !runner_->canAcceptInput()) return;
    if (auto* controls = dynamic_cast<CCStandardTouchDelegate*>(controls_.get()))
        controls->ccTouchesBegan(touches, event);
    tapAreasTouchesBegan(touches, event);
}

// Moves go to the controls alone; tap areas are told only of beginnings and ends.
void GameLayer::ccTouchesMoved(const TouchSet& touches, UIEvent* event) {
    if (!runner_ || !runner_->canAcceptInput()) return;
    if (auto* controls = dynamic_cast<CCStandardTouchDelegate*>(controls_.get()))
        controls->ccTouchesMoved(touches, event);
}

void GameLayer::ccTouchesEnded(const TouchSet& touches, UIEvent* event) {
    // The runner is asked again at each phase, so what counts is whether it accepts input now, not
    // when the touch began.
    if (!runner_ || !runner_->canAcceptInput()) return;
    if (auto* controls = dynamic_cast<CCStandardTouchDelegate*>(controls_.get()))
        controls->ccTouchesEnded(touches, event);
    tapAreasTouchesEnded(touches, event);
}

} // namespace pello
