#pragma once
// The endless course of a run: ahead of the view it places towers from the tuning tracks, keeps
// the coin line over their roofs, lays coin formations from the table "coinPatterns" on it (some of
// them jewels) and from time to time a hazard cluster instead. The run's game layer owns one and
// calls spawnStep on every tick that advances the clocks.
//
// Lengths are scene pixels of the logic layer; a unit is 43 x deviceScale pixels.
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/CoinPattern.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class b2World;

namespace pello {

class Coin;
class RunWorld;
class PhysicsObject;

class CourseGenerator : public Object {
  public:
    enum TowerType { TowerTypeNormal = 0, TowerTypeElectrified = 1, TowerTypePerfectLanding = 2 };
    static constexpr float kCoinMarkStartUnits = 25.0f;
    static constexpr float kHazardMarkStartUnits = 200.0f;
    static constexpr float kHorizonUnits = 40.0f;
    static constexpr float kLandingTowerWidthUnits = 48.0f;
    static constexpr float kLandingTowerHeightUnits = 8.0f;
    static constexpr float kDynamicTowerWidthUnits = 50.0f;
    static constexpr float kDynamicTowerHeightUnits = 5.0f;
    static constexpr float kBoostTowerMarginUnits = 12.0f;
    static constexpr int kPlayerStateBoostFlight = 10;

    // What the generator asks of the tower and lift classes: a new tower (registered with the run,
    // its lift included) at (x, 0), or nothing.
    struct TowerMaker {
        std::function<PhysicsObject*(CGPoint position, float width, float height, int type)> tower;
        std::function<PhysicsObject*(CGPoint position, float width, float height)> dynamicTower;
        // YES when x lies inside the tower's red area (over its electrified tiles).
        std::function<bool(PhysicsObject* tower, float x)> isXInsideRedArea;
        // The runner's boost end moved, and the landing tower that ends it.
        std::function<void(float x)> updateBoostEndingX;
        std::function<void(PhysicsObject* tower)> notifyLandingTowerCreated;
        // A danger warning for a new cluster's centre.
        std::function<void(Coin* mother)> createHazardTutorial;
        // A danger warning for a live electrified tile.
        std::function<void(CCNode* tile)> createETTutorial;
        // Level towers: a new, unregistered tower of the named class; its size and art; its lift
        // entering (YES) or leaving the run's lists.
        std::function<Ref<PhysicsObject>(const std::string& className, b2World* world, CGPoint position,
                                         float width, float height)>
            levelTower;
        std::function<void(PhysicsObject* tower, CGSize size, bool isCopy)> setDimensions;
        std::function<void(PhysicsObject* tower)> createVisuals;
        std::function<void(PhysicsObject* tower, bool playMode)> registerPlatform;
    };

    static Ref<CourseGenerator> generatorForRun(RunWorld* run);
    CourseGenerator() = default;

    static float unit();
    // The height walk: down by `diff` first; on the way up capped by hMax. Pixels.
    static float nextTowerHeight(float previous, float diff, float hMin, float hMax);
    // Whole units between the end of the next tower and the boost's end.
    static int boostUnitsLeft(float boostTargetX, float lastRight, float spacing, float width);

    void setTowerMaker(TowerMaker maker) { maker_ = std::move(maker); }
    TowerMaker& towerMaker() { return maker_; }

    // Table and marks.
    void loadCoinPatterns();
    void setCoinPatterns(std::vector<Ref<CoinPattern>> patterns) { patterns_ = std::move(patterns); }
    const std::vector<Ref<CoinPattern>>& coinPatterns() const { return patterns_; }
    void resetCoinVariables();
    void initialCoinLineSetup();
    float distanceToSpawnNewCoins() const { return coinMark_; }
    void setDistanceToSpawnNewCoins(float x) { coinMark_ = x; }
    float distanceToSpawnNewHazards() const { return hazardMark_; }
    void setDistanceToSpawnNewHazards(float x) { hazardMark_ = x; }

    // The tick's spawn step.
    void spawnStep();
    float spawnHorizon() const;
    void signalDynamicTowerCreationAfterXUnits(float gap) { dynamicTowerGap_ = gap; }

    // Towers.
    PhysicsObject* createTower();
    PhysicsObject* createLandingTower();
    PhysicsObject* createDynamicTowerAfterXUnits();
    PhysicsObject* lastTower() const;
    bool cantCreateMoreTowersBeforeLandingDock() const { return cantCreateMoreTowers_; }
    PhysicsObject* getClosestTowerToX(float x) const;
    PhysicsObject* getClosestTowerToTheRightOfX(float x) const;
    PhysicsObject* getTutorialTowerToTheLeftOfX(float x) const;
    PhysicsObject* getClosestTowerToTheLeftOfX(float x) const;
    float getWidthOfNearestTowerToTheLeftOfX(float x) const;

    // The coin line.
    const std::vector<CGPoint>& coinLine() const { return coinLine_; }
    CGPoint calcCoinPointOffset() const;
    CGPoint applyCoinPointOffset(CGPoint point) const;
    void addCoinPointToSequence(CGPoint point);
    void addOffsetedCoinPointToSequence(CGPoint point) { coinLine_.push_back(point); }
    void fixLastPointOfCoinLineWithPoint(CGPoint point);
    void fixLastPointOfCoinLineForETTowerWithPoint(CGPoint point) { addCoinPointToSequence(point); }
    float coinYForX(float x) const;
    bool isCoinPosValid(CGPoint point) const { return point.y >= coinYForX(point.x); }

    // Coins and hazards.
    Coin* createCoinAt(CGPoint point, int value, const std::string& className);
    Coin* createCoinAt(CGPoint point, int value) { return createCoinAt(point, value, "Coin"); }
    void createCoins();
    float freeWidthAt(float x, float y) const;
    std::vector<CoinPattern*> getCompatibleCoinPatternsForWidth(float width) const;
    // The same into `found` (emptied first), whose room the course reuses for every coin group.
    void compatibleCoinPatternsForWidth(float width, std::vector<CoinPattern*>& found) const;
    int fillWithCoinPattern(const CoinPattern* pattern, int value, CGPoint start, int maxX);
    void createCoinsWithPatternIndex(int index, int height);
    void forceDistanceToSpawnNewCoinsTutorial();
    bool canCreateHazard() const;
    void createHazard();
    bool isXPositionElectrifiedTileSafe(float x) const;
    void notifyHazardCreation(Coin* marker);
    std::vector<Ref<Coin>>& hazardsToWarn() { return hazardsToWarn_; }

    // Jewels.
    void setDefaultJewelRule();
    void openTheBankSafe() { overrideCoinValue_ = true; }
    void notifyJewelBoxActivation(float chance);
    // The run's jewel box, once active, gives the chance for the rest of the run.
    bool jewelsOn() const;
    float jewelChance() const;
    void setJewelChance(float chance) { jewelChance_ = chance; }

  private:
    float valueAt(const char* slot) const;
    float minAt(const char* slot) const;
    float maxAt(const char* slot) const;
    float chanceAt(const std::string& slot) const;
    void finishTower(PhysicsObject* tower);

    RunWorld* run_ = nullptr; // the run that owns this generator
    TowerMaker maker_;
    std::vector<Ref<CoinPattern>> patterns_;
    std::vector<CoinPattern*> candidateScratch_;
    std::vector<CGPoint> coinLine_;
    bool lastCoinPointFixed_ = false;
    float coinMark_ = 0;
    float hazardMark_ = 0;
    bool cantCreateMoreTowers_ = false;
    bool loggedStandingCourse_ = false; // the tuning's towers would not move the course on
    float dynamicTowerGap_ = -1;
    int lastTowerType_ = TowerTypeNormal;
    bool overrideCoinValue_ = false;
    float jewelChance_ = 0;
    std::vector<Ref<Coin>> hazardsToWarn_;
};

} // namespace pello
