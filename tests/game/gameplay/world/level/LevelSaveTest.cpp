// The level editor's writing: a level read by the run and written back by its picking objects
// reads back the same objects, for the bundle's own levels and for the other entity kinds.
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/picking/AnimationTrackPickingObject.h"
#include "game/gameplay/world/picking/CoinPickingObject.h"
#include "game/gameplay/world/picking/PickingObjectEntity.h"
#include "game/gameplay/world/picking/TowerPickingObject.h"
#include "game/shell/Manager.h"
#include "orrery/support/CCArray.h"

#include "game/gameplay/world/WorldTestSupport.h"
#include "support/LogCapture.h"

#include <cmath>
#include <map>
#include <typeinfo>

using namespace pello;
using namespace worldtest;

namespace {
// Walks the layers in a fixed order, back, logic, front, debug, and skips a layer that is absent
// or has no children. Children that are not picking objects are left out.
std::vector<PickingObject*> pickingObjects(GameLayer* run) {
    std::vector<PickingObject*> out;
    for (ChildLayer* layer : {run->backLayer(), run->logicLayer(), run->frontLayer(), run->debugLayer()})
        if (layer && layer->children())
            for (Object* child : *layer->children())
                if (auto* object = dynamic_cast<PickingObject*>(child)) out.push_back(object);
    return out;
}

// All objects write into one shared dictionary, and each puts itself under its own layer. The
// result is the value of a level's Layers key, not a whole level.
Ref<Dictionary> saveLayers(GameLayer* run) {
    Ref<Dictionary> layers = Dictionary::create();
    for (PickingObject* object : pickingObjects(run))
        object->saveToLayersDictionary(layers.get());
    return layers;
}

// Reads from the source tree. A file that can't be read, or whose root is not a dictionary, gives
// null, so callers assert on the result before using it.
Ref<Dictionary> bundleLevel(const std::string& name) {
    std::optional<Value> level =
        PropertyList::readFile(std::string(PELLO_SOURCE_DIR) + "/assets/tables/" + name);
    return level && level->dictionary() ? Ref<Dictionary>(level->dictionary()) : nullptr;
}

// Every entity of the level, by id, as the file describes it.
std::map<std::string, Ref<Dictionary>> entitiesById(const Dictionary* level,
                                                    std::map<std::string, std::string>* layerOf) {
    std::map<std::string, Ref<Dictionary>> out;
    Dictionary* layers = level ? level->dictionaryForKey("Layers") : nullptr;
    if (!layers) return out;
    for (const auto& [name, value] : *layers)
        if (Array* list = value.array())
            for (const Value& item : *list)
                if (Dictionary* entity = item.dictionary()) {
                    // Entities with the same id replace one another here, so the sizes compared
                    // later count distinct ids.
                    out[entity->stringForKey("id")] = entity;
                    (*layerOf)[entity->stringForKey("id")] = name;
                }
    return out;
}
} // namespace

class LevelSaveTest : public WorldTest {
  protected:
    // The runs are released before the base fixture is torn down, while what it set up is still
    // there for their destruction.
    void TearDown() override {
        runs.clear();
        WorldTest::TearDown();
    }
    // A run whose towers are plain physics objects of the asked size (the tower art is not needed
    // to write a level).
    GameLayer* runWithTowerClass() {
        Ref<GameLayer> run = GameLayer::sceneFromFile("standard.plist");
        // The caller gets a plain pointer, so this entry is what keeps the run alive until
        // TearDown.
        runs.push_back(run);
        run->course()->towerMaker().levelTower = [](const std::string&, b2World*, CGPoint position,
                                                    float width, float height) {
            Ref<PhysicsObject> tower = PhysicsObject::create();
            tower->setContentSize(CGSizeMake(width, height));
            tower->setPosition(position);
            return tower;
        };
        return run.get();
    }
    // Reads the level into a new run, writes it back and checks the written entities against the
    // level's own, key by key.
    void expectRoundTrip(const Dictionary* level) {
        // The asserts in this helper end only the helper. A caller that loops over cases goes on
        // with the next one after a failure.
        GameLayer* first = runWithTowerClass();
        first->readFromDictionary(level);
        Ref<Dictionary> written =
            Dictionary::create({{"Layers", Value(saveLayers(first))}, {"Resources", Dictionary::create()}});

        std::map<std::string, std::string> layerOfOriginal, layerOfWritten;
        auto original = entitiesById(level, &layerOfOriginal);
        auto rewritten = entitiesById(written.get(), &layerOfWritten);
        // Without this check a level that yielded no entities would pass, as the loop below would
        // have nothing to compare.
        ASSERT_FALSE(original.empty());
        ASSERT_EQ(rewritten.size(), original.size());
        for (const auto& [id, entity] : original) {
            SCOPED_TRACE(id);
            // Must come before the indexing below, which would insert a null entry for an absent
            // id and then be dereferenced.
            ASSERT_TRUE(rewritten.count(id));
            Dictionary* again = rewritten[id].get();
            EXPECT_EQ(layerOfWritten[id], layerOfOriginal[id]);
            EXPECT_EQ(again->stringForKey("type"), entity->stringForKey("type"));
            EXPECT_EQ(again->stringForKey("name"), entity->stringForKey("name"));
            // Rounding to two decimals moves a value by at most 0.005, which 0.006 admits. Cutting
            // to two decimals can move it by almost 0.01, which fails.
            for (const char* axis : {"x", "y"})
                EXPECT_NEAR(again->dictionaryForKey("pos")->floatForKey(axis),
                            entity->dictionaryForKey("pos")->floatForKey(axis), 0.006)
                    << axis;
            Dictionary* params = entity->dictionaryForKey("params");
            Dictionary* paramsAgain = again->dictionaryForKey("params");
            // The written entity must have params even where the level's own has none. Only the
            // level's keys are compared, so extra keys in the written params are accepted.
            ASSERT_TRUE(paramsAgain);
            if (!params) continue;
            for (const auto& [key, value] : *params) {
                // Numbers went through the device scale and back, so they get a tolerance;
                // everything else has to match exactly as text.
                if (value.isNumber())
                    EXPECT_NEAR(paramsAgain->floatForKey(key), value.floatValue(), 0.01) << key;
                else
                    EXPECT_EQ(paramsAgain->stringForKey(key), value.stringValue()) << key;
            }
        }

        // And the level reader makes the same objects from what was written. What the first run
        // made is noted before the second is built: the runs share the notifications that rebuild
        // level objects.
        std::vector<Facts> before;
        for (PickingObject* object : pickingObjects(first))
            before.push_back(factsOf(object));
        GameLayer* second = runWithTowerClass();
        second->readFromDictionary(written.get());
        ASSERT_EQ(pickingObjects(second).size(), before.size());
        for (const Facts& facts : before) {
            SCOPED_TRACE(facts.uid);
            // Objects are paired by uid, not by position in the list, so the order of writing does
            // not matter. The size check above rules out extra objects in the second run.
            auto* same = dynamic_cast<PickingObject*>(second->getPickingObjectWithId(facts.uid));
            ASSERT_TRUE(same);
            Facts again = factsOf(same);
            EXPECT_EQ(again.kind, facts.kind);
            EXPECT_EQ(again.layer, facts.layer);
            EXPECT_NEAR(again.position.x, facts.position.x, 0.01);
            EXPECT_NEAR(again.position.y, facts.position.y, 0.01);
            EXPECT_NEAR(again.size.width, facts.size.width, 0.01);
            EXPECT_NEAR(again.size.height, facts.size.height, 0.01);
            EXPECT_EQ(again.detail, facts.detail);
        }
    }
    // Holds copies, not pointers into the run, so the facts of the first run stay as they were
    // when the second run is built. The size remains zero for anything but a tower, and detail is
    // the tower's type or the track's name.
    struct Facts {
        std::string uid, kind, layer, detail;
        CGPoint position;
        CGSize size = CGSizeZero;
    };
    // The object must be in a layer, and a tower object must have its tower, as both are
    // dereferenced. typeid is applied to the object itself, so kind names its most derived class.
    static Facts factsOf(PickingObject* object) {
        Facts facts{object->uid(), typeid(*object).name(), object->layer()->name(), "", object->position()};
        if (auto* tower = dynamic_cast<TowerPickingObject*>(object)) {
            facts.size = tower->tower()->contentSize();
            facts.detail = tower->gameObjectType();
        }
        if (auto* track = dynamic_cast<AnimationTrackPickingObject*>(object))
            facts.detail = track->trackName();
        return facts;
    }
    // Owns each run made by a test. The round trip makes two for each case, so six cases leave up
    // to twelve alive until TearDown.
    std::vector<Ref<GameLayer>> runs;
};

TEST_F(LevelSaveTest, TheBundleLevelsAndEveryEntityKindReadBackTheSameOnEveryDeviceScale) {
    // Coins, tracks and a tower in three layers, at places that a cut to two decimals would move.
    auto entity = [](const char* type, const char* id, double x, double y, Ref<Dictionary> params) {
        Ref<Dictionary> made =
            Dictionary::create({{"type", Value(type)},
                                {"name", Value(std::string("n-") + id)},
                                {"id", Value(id)},
                                {"pos", Value(Dictionary::create({{"x", Value(x)}, {"y", Value(y)}}))}});
        // Without params the key is left out, not stored as null.
        if (params) made->set("params", Value(params));
        return Value(made);
    };
    // Covers what the bundle levels may not: fractional and negative places, and entities spread
    // over the Logic, Front and Debug layers, so an object written under the wrong layer shows up.
    Ref<Dictionary> mixed = Dictionary::create(
        {{"Layers",
          Value(Dictionary::create(
              {{"Logic", Value(Array::create({entity("CoinPickingObjectEntity", "coin-a", 120.29, 40.57,
                                                     Dictionary::create({{"gameObjectType", Value("Coin")}})),
                                              entity("TowerPickingObjectEntity", "tower-a", -430, 0.5,
                                                     Dictionary::create({{"gameObjectType", Value("Tower")},
                                                                         {"width", Value(860.0)},
                                                                         {"height", Value(129.0)}}))}))},
               {"Front",
                Value(Array::create({entity(
                    "AnimationTrackPickingObjectEntity", "track-a", 10, 20,
                    Dictionary::create({{"trackName", Value("playerXSpeed")},
                                        {"gameObjectType", Value("AnimationTrackPickingObject")}}))}))},
               {"Debug",
                Value(Array::create({entity(
                    "AnimationTrackPickingObjectEntity", "track-b", 0.07, 300,
                    Dictionary::create({{"trackName", Value("difficulty")},
                                        {"gameObjectType", Value("AnimationTrackPickingObject")}}))}))}}))}});
    // An empty level name selects the mixed level built above; any other name is a file of the
    // bundle.
    struct Case {
        const char* level;
        float deviceScale, physicsScale;
    };
    // The two scales differ in some cases, so a writer that undid the wrong one would fail. In the
    // last case the coin at x 120.29 stands at about 104.6 by the physics scale, and the tower's
    // width of 860 becomes 806.25 by the device scale. Writing has to turn them back into 120.29
    // and 860.
    const Case cases[] = {{"standard.plist", 1, 1},
                          {"tutorial.plist", 1, 1},
                          {"standard.plist", 0.46875f, 0.4347826f},
                          {"tutorial.plist", 2, 2},
                          {"", 1, 1},
                          {"", 0.9375f, 0.8695652f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(*c.level ? c.level : "mixed") + " at deviceScale " +
                     std::to_string(c.deviceScale));
        // Set before the round trip, which builds both of its runs under the same scales.
        deviceScale = c.deviceScale;
        physicsScale = c.physicsScale;
        Ref<Dictionary> level = *c.level ? bundleLevel(c.level) : mixed;
        ASSERT_TRUE(level);
        expectRoundTrip(level.get());
    }
}

TEST_F(LevelSaveTest, AnObjectOutsideTheRunsLayersWritesNothing) {
    GameLayer* run = runWithTowerClass();
    (void)run;
    // The object has no coin and is never added to a layer, so there is no layer name to write it
    // under. It has to log that and leave the dictionary empty.
    Ref<CoinPickingObject> loose = CoinPickingObject::coinPickingObjectWithCoin(nullptr, nullptr);
    Ref<Dictionary> layers = Dictionary::create();
    LogCapture log;
    loose->saveToLayersDictionary(layers.get());
    EXPECT_EQ(layers->count(), 0u);
    EXPECT_TRUE(log.contains("not written"));
}

TEST_F(LevelSaveTest, ReCreatingALevelObjectPutsANewOneInTheRunAtThePickingObjectsPlace) {
    GameLayer* run = runWithTowerClass();
    Ref<Dictionary> level = bundleLevel("standard.plist");
    ASSERT_TRUE(level);
    // Adds a coin to the level in memory, next to the start tower the test also looks up, so both
    // kinds of physics picking object are covered. It has no name or params, which the reader
    // accepts.
    level->dictionaryForKey("Layers")->arrayForKey("Logic")->add(Value(Dictionary::create(
        {{"type", Value("CoinPickingObjectEntity")},
         {"id", Value("coin-b")},
         {"pos", Value(Dictionary::create({{"x", Value(300.0)}, {"y", Value(200.0)}}))}})));
    run->readFromDictionary(level.get());
    for (const char* id : {"standard-start-tower", "coin-b"}) {
        SCOPED_TRACE(id);
        auto* object = dynamic_cast<PhysicsPickingObject*>(run->getPickingObjectWithId(id));
        ASSERT_TRUE(object);
        // Keeps the old object alive after it is replaced, both for the pointer comparison and for
        // reading its width at the end.
        Ref<PhysicsObject> old = object->gameObject();
        // Moving the picking object first tells its place apart from that of the old object and of
        // the level. At a physics scale of 1 the coin goes from 300, 200 to 350, 210, and the new
        // coin has to appear there.
        object->setPosition(CGPointMake(object->position().x + 50, object->position().y + 10));
        Ref<PhysicsObject> made = object->reCreateGameObject();
        ASSERT_TRUE(made);
        EXPECT_NE(made.get(), old.get());
        EXPECT_EQ(object->gameObject(), made.get());
        // Only the coin is checked for its world, as the tower factory of this fixture ignores the
        // world it is handed.
        if (dynamic_cast<CoinPickingObject*>(object)) {
            EXPECT_EQ(made->world(), run->world());
        }
        EXPECT_NEAR(made->position().x, object->position().x, 0.01);
        EXPECT_NEAR(made->position().y, object->position().y, 0.01);
        EXPECT_NEAR(made->contentSize().width, old->contentSize().width, 0.01);
    }
}

TEST_F(LevelSaveTest, ThePositionPairIsTwoNumbersAndAnythingElseIsRefused) {
    Ref<CoinPickingObject> object = CoinPickingObject::coinPickingObjectWithCoin(nullptr, nullptr);
    object->setPositionPair(Array::create({Value(12.5), Value(-3.0)}).get());
    Ref<Array> pair = object->positionPair();
    ASSERT_EQ(pair->count(), 2u);
    EXPECT_FLOAT_EQ(pair->at(0).floatValue(), 12.5f);
    EXPECT_FLOAT_EQ(pair->at(1).floatValue(), -3.0f);
    LogCapture log;
    // One pair is too short and the other has text in first place; null follows below. Each must
    // leave the position of the valid pair untouched.
    for (const Ref<Array>& bad : {Array::create({Value(1.0)}), Array::create({Value("x"), Value(2.0)})})
        object->setPositionPair(bad.get());
    object->setPositionPair(nullptr);
    EXPECT_FLOAT_EQ(object->position().x, 12.5f);
    EXPECT_TRUE(log.contains("two numbers"));
}
