/*
 * Feeds hand-built level dictionaries to a run's readFromDictionary and checks the picking objects
 * that appear in its logic layer. Free helpers build one entity, wrap several under Layers and
 * Logic, and collect a layer's children by type, so a test goes from dictionary through the reader
 * to typed objects. Tests with tower entities first replace the course's levelTower factory, which
 * records the size asked for in madeTowers. Scales have to be set before the read, since positions
 * and sizes are scaled during it. The later tests follow an object after the read, through a
 * reset, a change of id and its removal.
 */
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/level/Entity.h"
#include "game/gameplay/world/picking/AnimationTrackPickingObject.h"
#include "game/gameplay/world/picking/CoinPickingObject.h"
#include "game/gameplay/world/picking/TowerPickingObject.h"
#include "orrery/support/CCArray.h"

#include "game/gameplay/world/WorldTestSupport.h"
#include "support/LogCapture.h"

using namespace pello;
using namespace worldtest;

namespace {
// A nil pos or params leaves the key out altogether, which differs from a key holding a wrong
// value. The refusal test relies on this by passing a text as pos or a number as params.
Ref<Dictionary> entity(const std::string& type, const std::string& name, Value pos, Value params = Value()) {
    Ref<Dictionary> made = Dictionary::create({{"type", Value(type)}, {"name", Value(name)}});
    if (!pos.isNil()) made->set("pos", pos);
    if (!params.isNil()) made->set("params", params);
    return made;
}

Value point(double x, double y) {
    return Value(Dictionary::create({{"x", Value(x)}, {"y", Value(y)}}));
}

// The list keeps the order of the arguments, which lets a test index the resulting children.
Ref<Dictionary> levelWithLogic(std::initializer_list<Ref<Dictionary>> entities) {
    Ref<Array> list = Array::create();
    for (const Ref<Dictionary>& e : entities)
        list->add(Value(e));
    return Dictionary::create({{"Layers", Value(Dictionary::create({{"Logic", Value(list)}}))}});
}

// Returns the children in layer order, subclasses of T included, and an empty vector when the node
// has no child array. The pointers are not owned and hold only while the layer keeps its children.
template <class T> std::vector<T*> childrenOf(CCNode* node) {
    std::vector<T*> out;
    if (CCArray* children = node->children())
        for (Object* child : *children)
            if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
    return out;
}
} // namespace

class LevelEntityTest : public WorldTest {
  protected:
    // A run whose tower class is a plain physics object of the asked size.
    GameLayer* runWithTowerClass() {
        GameLayer* run = build();
        // The factory has to be in place before the level is read. It captures the fixture, so it
        // may only run while the fixture is alive.
        run->course()->towerMaker().levelTower = [this](const std::string& className, b2World*,
                                                        CGPoint position, float width, float height) {
            madeTowers.push_back({className, width, height});
            Ref<PhysicsObject> tower = PhysicsObject::create();
            tower->setContentSize(CGSizeMake(width, height));
            tower->setPosition(position);
            return tower;
        };
        return run;
    }
    struct Made {
        std::string className;
        float width, height;
    };
    // One entry for each call of the factory; an empty vector proves that no tower entity got as
    // far as asking for a tower.
    std::vector<Made> madeTowers;
};

TEST_F(LevelEntityTest, PositionsFollowThePhysicsScaleAndSizesTheDeviceScale) {
    GameLayer* run = runWithTowerClass();
    deviceScale = 0.5f;
    physicsScale = 0.5f;
    Ref<Dictionary> params = Dictionary::create({{"width", Value(430)}, {"height", Value(86)}});
    run->readFromDictionary(
        levelWithLogic({entity("CoinPickingObjectEntity", "coin", point(100, 50)),
                        entity("TowerPickingObjectEntity", "tower", point(0, 0), Value(params))})
            .get());
    std::vector<CoinPickingObject*> coins = childrenOf<CoinPickingObject>(run->logicLayer());
    ASSERT_EQ(coins.size(), 1u);
    // At a scale of 0.5 the coin's 100, 50 becomes 50, 25, and the tower's 430 by 86 reaches the
    // factory as 215 by 43.
    EXPECT_FLOAT_EQ(coins[0]->position().x, 50);
    EXPECT_FLOAT_EQ(coins[0]->position().y, 25);
    EXPECT_EQ(coins[0]->poName(), "coin");
    ASSERT_EQ(madeTowers.size(), 1u);
    EXPECT_EQ(madeTowers[0].className, "Tower");
    EXPECT_FLOAT_EQ(madeTowers[0].width, 215);
    EXPECT_FLOAT_EQ(madeTowers[0].height, 43);
    EXPECT_EQ(childrenOf<TowerPickingObject>(run->logicLayer()).size(), 1u);
}

TEST_F(LevelEntityTest, UnknownTypesAndRefusedEntitiesAreLoggedByNameAndTheRestIsRead) {
    GameLayer* run = runWithTowerClass();
    LogCapture log;
    // Each bad entity breaks one thing: an unknown type, a pos that is text, a missing height, a
    // width that is text, and params that is a number. The good coin comes last, so it is read
    // only if none of the refusals stops the loop.
    run->readFromDictionary(
        levelWithLogic({entity("NoSuchEntity", "ghost", point(0, 0)),
                        entity("CoinPickingObjectEntity", "badPos", Value("here")),
                        entity("TowerPickingObjectEntity", "noSize", point(0, 0),
                               Value(Dictionary::create({{"width", Value(100)}}))),
                        entity("TowerPickingObjectEntity", "textSize", point(0, 0),
                               Value(Dictionary::create({{"width", Value("wide")}, {"height", Value(10)}}))),
                        entity("CoinPickingObjectEntity", "badParams", point(0, 0), Value(5)),
                        entity("CoinPickingObjectEntity", "good", point(10, 10))})
            .get());
    EXPECT_TRUE(log.contains("NoSuchEntity"));
    // The names are searched with their quotes, and at warning level, so the message has to name
    // the refused entity itself.
    for (const char* name : {"\"badPos\"", "\"noSize\"", "\"textSize\"", "\"badParams\""})
        EXPECT_TRUE(log.contains(LogLevel::Warning, name)) << name;
    std::vector<CoinPickingObject*> coins = childrenOf<CoinPickingObject>(run->logicLayer());
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->poName(), "good");
    EXPECT_TRUE(madeTowers.empty());
}

TEST_F(LevelEntityTest, MissingOptionalKeysReadAsNothing) {
    GameLayer* run = build();
    Ref<Dictionary> bare = Dictionary::create({{"type", Value("CoinPickingObjectEntity")}});
    run->readFromDictionary(levelWithLogic({bare}).get());
    std::vector<CoinPickingObject*> coins = childrenOf<CoinPickingObject>(run->logicLayer());
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->poName(), "");
    EXPECT_FLOAT_EQ(coins[0]->position().x, 0);
    // No id was given, yet the object still has one, so it can be registered and looked up.
    EXPECT_FALSE(coins[0]->uid().empty());
}

TEST_F(LevelEntityTest, AResetRebuildsTheLevelObjectInTheNewWorldAtItsPlace) {
    GameLayer* run = build();
    Ref<Dictionary> coin = entity("CoinPickingObjectEntity", "coin", point(300, 200));
    coin->set("id", Value("level-coin"));
    run->readFromDictionary(levelWithLogic({coin}).get());
    auto* object = dynamic_cast<CoinPickingObject*>(run->getPickingObjectWithId("level-coin"));
    ASSERT_TRUE(object);
    // Holding the old object keeps its address from being reused, without which the comparison of
    // pointers after the reset would prove nothing.
    Ref<PhysicsObject> before = object->gameObject();
    ASSERT_TRUE(object->gameObjectCopy());
    EXPECT_EQ(object->gameObjectCopy()->world(), run->worldCopy());
    run->resetGame();
    PhysicsObject* after = object->gameObject();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before.get());
    // The world is asked for again after the reset, so this compares with the new world and not
    // the one the coin was first made in.
    EXPECT_EQ(after->world(), run->world());
    EXPECT_FLOAT_EQ(after->position().x, 300);
    EXPECT_FLOAT_EQ(after->position().y, 200);
    EXPECT_EQ(object->coin(), after);
}

TEST_F(LevelEntityTest, ChangingTheIdKeepsOneRegistration) {
    GameLayer* run = build();
    Ref<Dictionary> coin = entity("CoinPickingObjectEntity", "coin", point(0, 0));
    coin->set("id", Value("first"));
    run->readFromDictionary(levelWithLogic({coin}).get());
    PickingObject* object = dynamic_cast<PickingObject*>(run->getPickingObjectWithId("first"));
    ASSERT_TRUE(object);
    // The new id must replace the old entry, not add a second one. Removing the object then has to
    // clear the entry under the current id.
    object->overrideId("second");
    EXPECT_EQ(run->getPickingObjectWithId("first"), nullptr);
    EXPECT_EQ(run->getPickingObjectWithId("second"), object);
    object->removeFromParentAndCleanup(true);
    EXPECT_EQ(run->getPickingObjectWithId("second"), nullptr);
}

TEST_F(LevelEntityTest, ATrackEntityShowsTheDifficultyTrackUnlessNamed) {
    GameLayer* run = build();
    run->readFromDictionary(
        levelWithLogic({entity("AnimationTrackPickingObjectEntity", "curve", point(0, 0)),
                        entity("AnimationTrackPickingObjectEntity", "speed", point(0, 0),
                               Value(Dictionary::create({{"trackName", Value("playerXSpeed")}})))})
            .get());
    std::vector<AnimationTrackPickingObject*> tracks =
        childrenOf<AnimationTrackPickingObject>(run->logicLayer());
    ASSERT_EQ(tracks.size(), 2u);
    // The first entity has no params and falls back to the difficulty track; the second names its
    // own.
    EXPECT_EQ(tracks[0]->trackName(), "difficulty");
    EXPECT_EQ(tracks[1]->trackName(), "playerXSpeed");
}
