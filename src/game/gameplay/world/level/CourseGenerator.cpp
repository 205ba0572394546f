/*
 * Lays the course ahead of the screen: towers, a line for coins to follow over them, coin
 * formations and hazard clusters. spawnStep drives it, first moving coinMark_ forward through
 * createCoins and then adding towers until the last one starts at the spawn horizon. The corners
 * of new towers extend coinLine_, from which coinYForX takes the height of coins, so coins lean on
 * towers built in earlier steps. resetCoinVariables empties that line, so initialCoinLineSetup has
 * to come after it. Towers are built through the callbacks in maker_, and the run keeps what is
 * made.
 */
#include "game/gameplay/world/level/CourseGenerator.h"

#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/objects/Array.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/coins/CoinPattern.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/RandomUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pello {

namespace {
// Differs from 0, which fillWithCoinPattern returns for a formation without coins.
constexpr int kNoRoom = -1;
// One below the largest 32-bit int, so tutorial formations have in effect no right limit.
constexpr int kTutorialMaxX = 2147483646;
// Rule slots asked for every few ticks whose names are longer than a short string's inline room:
// made once rather than at every question.
const std::string kCoinChanceToSpawn = "coinChanceToSpawn";
const std::string kHazardMinGapSpace = "hazardMinGapSpace";
const std::string kClusterMotherOffsetY = "clusterMotherOffsetY";
} // namespace

Ref<CourseGenerator> CourseGenerator::generatorForRun(RunWorld* run) {
    Ref<CourseGenerator> generator = makeRef<CourseGenerator>();
    generator->run_ = run;
    return generator;
}

float CourseGenerator::unit() {
    return RunWorld::kUnitPixels * deviceScale;
}

// Steps down by `diff` while that stays above hMin, otherwise up, at most to hMax. With limits 100
// and 600 and a diff of 200, a height of 500 is followed by 300; from 300 the next step down would
// reach 100, which is not above the limit, so the height goes back to 500.
float CourseGenerator::nextTowerHeight(float previous, float diff, float hMin, float hMax) {
    float h = previous - diff;
    if (!(h > hMin)) h = std::min(previous + diff, hMax);
    return h;
}

// Whole units left before the boost target once a gap and a tower are added. Target 1000, last
// edge 700, spacing 60, width 120 and a unit of 40 give 120 / 40 = 3. Cutting goes towards 0, so
// an overshoot of less than a unit still gives 0.
int CourseGenerator::boostUnitsLeft(float boostTargetX, float lastRight, float spacing, float width) {
    return int(std::trunc((boostTargetX - (lastRight + spacing + width)) / unit()));
}

// Tuning depends on how far the run's difficulty has come; without a run the value at time 0 is
// used.
float CourseGenerator::valueAt(const char* slot) const {
    float t = run_ ? run_->difficultyTime() : 0.0f;
    return GlobalVariables::sharedGlobalVariables()->getGameValue(slot, t);
}

float CourseGenerator::minAt(const char* slot) const {
    float t = run_ ? run_->difficultyTime() : 0.0f;
    return GlobalVariables::sharedGlobalVariables()->getGameValueMin(slot, t);
}

float CourseGenerator::maxAt(const char* slot) const {
    float t = run_ ? run_->difficultyTime() : 0.0f;
    return GlobalVariables::sharedGlobalVariables()->getGameValueMax(slot, t);
}

float CourseGenerator::chanceAt(const std::string& slot) const {
    float t = run_ ? run_->difficultyTime() : 0.0f;
    return GlobalVariables::sharedGlobalVariables()->getGameValue(slot, t, true, false);
}

void CourseGenerator::loadCoinPatterns() {
    // Emptied before reading, so a table that cannot be read leaves no formations from an earlier
    // load. createCoins then finds no candidates and just moves its mark on.
    patterns_.clear();
    std::string path = Utils::bundlePathForResource("coinPatterns", "plist");
    Ref<Array> table = path.empty() ? nullptr : Decrypt::arrayByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table) {
        logLine("CourseGenerator: the table coinPatterns cannot be read; runs place no coin formations");
        return;
    }
    patterns_ = CoinPattern::patternsFromTable(table.get());
}

void CourseGenerator::resetCoinVariables() {
    // With fewer than two points spawnStep lays no coins, so nothing is placed until towers have
    // been added to the new line.
    coinLine_.clear();
    coinMark_ = kCoinMarkStartUnits * unit();
    hazardMark_ = kHazardMarkStartUnits * unit();
    lastCoinPointFixed_ = false;
    cantCreateMoreTowers_ = false;
    lastTowerType_ = TowerTypeNormal;
    hazardsToWarn_.clear();
    overrideCoinValue_ = false;
    setDefaultJewelRule();
}

// Needs the first tower to exist already; its upper left corner becomes the start of the coin
// line.
void CourseGenerator::initialCoinLineSetup() {
    if (!run_ || run_->towers().empty()) return;
    PhysicsObject* first = run_->towers().front().get();
    addCoinPointToSequence(CGPointMake(first->getLeftBound(), first->getUpBound()));
}

void CourseGenerator::setDefaultJewelRule() {
    // Until the tutorial has been shown, the jewel chance is left as it is.
    if (!Savegame::sharedSavegame()->showedTutorial()) return;
    jewelChance_ = GlobalVariables::sharedGlobalVariables()->jewelSpawnRate();
    openTheBankSafe();
}

void CourseGenerator::notifyJewelBoxActivation(float chance) {
    // Kept within 0 to 1, as it is compared with a random draw for each coin.
    jewelChance_ = std::clamp(chance, 0.0f, 1.0f);
    openTheBankSafe();
}

bool CourseGenerator::jewelsOn() const {
    return overrideCoinValue_;
}

float CourseGenerator::jewelChance() const {
    return jewelChance_;
}

// The right edge of the view in the logic layer's coordinates, plus a margin of kHorizonUnits. A
// width of 960 at zoom 2 with the layer at -1000 gives 480 + 1000 = 1480 before the margin;
// zooming out raises it.
float CourseGenerator::spawnHorizon() const {
    if (!run_) return 0;
    float s = run_->zoomFactor();
    float lx = run_->logicLayer() ? run_->logicLayer()->position().x : 0.0f;
    return std::trunc(std::trunc(run_->winSize().width / s - lx) + kHorizonUnits * unit());
}

PhysicsObject* CourseGenerator::lastTower() const {
    if (!run_ || run_->towers().empty()) return nullptr;
    return run_->towers().back().get();
}

void CourseGenerator::spawnStep() {
    if (!run_) return;
    if (!Savegame::sharedSavegame()->showedTutorial()) {
        // The tutorial builds no random course, only a tower on request. The gap is set to -1
        // after one attempt, so one request cannot build a tower on every step.
        if (dynamicTowerGap_ > 0) {
            createDynamicTowerAfterXUnits();
            dynamicTowerGap_ = -1;
        }
        return;
    }
    float u = unit();
    float h = spawnHorizon();
    while (h > coinMark_ - u) {
        // A single point makes no segment, so coinYForX would have no height to give.
        if (coinLine_.size() < 2) break;
        float before = coinMark_;
        if (Random::unit() <= chanceAt(kCoinChanceToSpawn))
            createCoins();
        else
            coinMark_ += u;
        if (!(coinMark_ > before)) coinMark_ = before + u; // the mark never stands still
    }
    RunnerInterface* runner = run_->runner();
    // Each pass builds a tower at least a unit further on, or sets the landing-dock flag, so a few
    // passes always suffice; a pass that builds nothing ends the step, and the bound only guards
    // against a tower class that answers nothing.
    for (int pass = 0; pass < 64; ++pass) {
        PhysicsObject* last = lastTower();
        float lastLeft = last ? last->getLeftBound() : 0.0f;
        if (!(lastLeft < h)) break;
        float lastRight = last ? last->getRightBound() : 0.0f;
        bool boosting = runner && runner->state() == kPlayerStateBoostFlight;
        // Time to land: either the last tower plus the margin passes the boost target, or
        // createTower has found no room for another tower before it.
        if (boosting &&
            (lastRight + kBoostTowerMarginUnits * u > run_->boostTargetX() || cantCreateMoreTowers_)) {
            // A target already behind the last tower's right edge is moved past it first, because
            // createLandingTower takes its position from the target.
            if (lastRight > run_->boostTargetX()) {
                run_->setBoostTargetX(lastRight + kBoostTowerMarginUnits * u);
                if (maker_.updateBoostEndingX) maker_.updateBoostEndingX(run_->boostTargetX());
            }
            PhysicsObject* landing = createLandingTower();
            if (landing && maker_.notifyLandingTowerCreated) maker_.notifyLandingTowerCreated(landing);
            cantCreateMoreTowers_ = false;
            if (!landing) break;
        } else {
            PhysicsObject* made = createTower();
            // A null result with cantCreateMoreTowers_ set is no failure: the next pass sees the
            // flag and builds the landing tower.
            if (!made && !cantCreateMoreTowers_) break; // no tower class: nothing to build
        }
    }
}

PhysicsObject* CourseGenerator::createTower() {
    if (!maker_.tower || !run_) return nullptr;
    float u = unit();
    float width = valueAt("towerWidth");
    float hMin = minAt("towerHeight");
    float hMax = maxAt("towerHeight");
    float dMin = minAt("towerDiff");
    float dMax = maxAt("towerDiff");
    PhysicsObject* last = lastTower();
    float prev = last ? last->contentSize().height : 0.0f;
    float diff = Utils::randomBetweenMin(dMin, dMax);
    // Heights are cut to whole units: with a unit of 40, 330 becomes 8 units and the tower 320
    // high.
    float units = std::trunc(nextTowerHeight(prev, diff, hMin, hMax) / u);
    float spacing = valueAt("towerSpacing");
    int type = TowerTypeNormal;
    // Two draws decide the type. With chances of 0.3 and 0.5, about 15 in 100 towers are
    // electrified, 15 are for perfect landings and 70 are normal.
    if (chanceAt("chanceToSpecial") > float(Random::unit())) {
        if (chanceAt("chanceToSpawnET") > float(Random::unit())) {
            type = TowerTypeElectrified;
            width = valueAt("ETtowerWidth");
        } else {
            type = TowerTypePerfectLanding;
        }
    }
    float lastRight = last ? last->getRightBound() : 0.0f;
    RunnerInterface* runner = run_->runner();
    if (runner && runner->state() == kPlayerStateBoostFlight) {
        int k = boostUnitsLeft(run_->boostTargetX(), lastRight, spacing, width);
        // Close to the boost target no further tower is started. The flag tells spawnStep to build
        // the landing tower next, and a target that this tower would have overshot is first moved
        // to where its right edge would have been.
        if (k <= 5) {
            cantCreateMoreTowers_ = true;
            if (k < 0) {
                run_->setBoostTargetX(lastRight + spacing + width);
                if (maker_.updateBoostEndingX) maker_.updateBoostEndingX(run_->boostTargetX());
            }
            return nullptr;
        }
        // The type drawn above is dropped during a boost flight.
        type = TowerTypeNormal;
    }
    // Each tower must move the course on by at least a unit: with tuning that gives towers no
    // width and no gap (a damaged or missing rule table answers 0), the next tower would stand on
    // the last one's spot, the pass would never reach the horizon, and every tick would pile up
    // towers and lifts that all overlap, until the physics step takes seconds. The course ends
    // there instead.
    if (last && lastRight + spacing < last->getLeftBound() + u) {
        // Later steps meet the same tuning again, so the warning is given once and not at every
        // step.
        if (!loggedStandingCourse_)
            logLine(LogLevel::Warning,
                    "CourseGenerator: the tuning gives towers %.1f points of width and %.1f of gap; the "
                    "course cannot move on and builds no more towers",
                    double(last->getRightBound() - last->getLeftBound()), double(spacing));
        loggedStandingCourse_ = true;
        return nullptr;
    }
    float height = units * u;
    PhysicsObject* tower = maker_.tower(CGPointMake(lastRight + spacing, 0), width, height, type);
    if (!tower) return nullptr;
    float L = tower->getLeftBound(), R = tower->getRightBound(), U = tower->getUpBound();
    // On the way down only the right corner is added, so coins slope from the previous tower
    // across the lower one; an electrified tower gets a point further in from its left edge first.
    // On the way up the left corner is needed too, or the line would cut through the higher tower.
    if (prev > height) {
        if (type == TowerTypeElectrified)
            addCoinPointToSequence(CGPointMake(L + valueAt("distanceToEdges"), U));
        addCoinPointToSequence(CGPointMake(R, U));
        lastCoinPointFixed_ = false;
    } else {
        if (last && lastTowerType_ == TowerTypeElectrified)
            fixLastPointOfCoinLineForETTowerWithPoint(CGPointMake(L, U));
        else
            fixLastPointOfCoinLineWithPoint(CGPointMake(L, U));
        addCoinPointToSequence(CGPointMake(R, U));
    }
    // Set after the coin line is done, which still needs the type of the previous tower above.
    lastTowerType_ = type;
    finishTower(tower);
    return tower;
}

PhysicsObject* CourseGenerator::createLandingTower() {
    if (!maker_.tower || !run_) return nullptr;
    float u = unit();
    PhysicsObject* last = lastTower();
    // Snapped down to the unit grid: a target of 1030 with a unit of 40 puts the tower at 1000.
    float x = std::trunc(run_->boostTargetX() / u) * u;
    PhysicsObject* tower = maker_.tower(CGPointMake(x, 0), kLandingTowerWidthUnits * u,
                                        kLandingTowerHeightUnits * u, TowerTypeNormal);
    if (!tower) return nullptr;
    float L = tower->getLeftBound(), R = tower->getRightBound(), U = tower->getUpBound();
    // The same rule as in createTower: the left corner joins the line only when the landing tower
    // is at least as high as the last one.
    if (last && last->contentSize().height > kLandingTowerHeightUnits * u) {
        addCoinPointToSequence(CGPointMake(R, U));
        lastCoinPointFixed_ = false;
    } else {
        fixLastPointOfCoinLineWithPoint(CGPointMake(L, U));
        addCoinPointToSequence(CGPointMake(R, U));
    }
    lastTowerType_ = TowerTypeNormal;
    finishTower(tower);
    return tower;
}

PhysicsObject* CourseGenerator::createDynamicTowerAfterXUnits() {
    if (!maker_.dynamicTower || !run_) return nullptr;
    float u = unit();
    PhysicsObject* last = lastTower();
    float lastRight = last ? last->getRightBound() : 0.0f;
    float x = std::trunc((lastRight + dynamicTowerGap_) / u) * u;
    PhysicsObject* tower =
        maker_.dynamicTower(CGPointMake(x, 0), kDynamicTowerWidthUnits * u, kDynamicTowerHeightUnits * u);
    if (!tower) return nullptr;
    // Both corners are added whatever the height of the tower before it, unlike in createTower.
    fixLastPointOfCoinLineWithPoint(CGPointMake(tower->getLeftBound(), tower->getUpBound()));
    addCoinPointToSequence(CGPointMake(tower->getRightBound(), tower->getUpBound()));
    lastTowerType_ = TowerTypeNormal;
    finishTower(tower);
    return tower;
}

void CourseGenerator::finishTower(PhysicsObject* tower) {
    // The maker registered the tower and its lift with the run; nothing else keeps it.
    (void)tower;
}

// Finds the last tower that starts at or before x. Stopping at the first one beyond x relies on
// the towers being in order from left to right.
PhysicsObject* CourseGenerator::getClosestTowerToX(float x) const {
    if (!run_ || run_->towers().empty()) return nullptr;
    PhysicsObject* found = nullptr;
    for (const Ref<PhysicsObject>& tower : run_->towers()) {
        if (tower->getLeftBound() > x) break;
        found = tower.get();
    }
    return found ? found : run_->towers().back().get();
}

PhysicsObject* CourseGenerator::getClosestTowerToTheRightOfX(float x) const {
    if (!run_ || run_->towers().empty()) return nullptr;
    for (const Ref<PhysicsObject>& tower : run_->towers())
        if (tower->getLeftBound() > x) return tower.get();
    // Nothing starts beyond x, so the last tower stands in.
    return run_->towers().back().get();
}

PhysicsObject* CourseGenerator::getTutorialTowerToTheLeftOfX(float x) const {
    if (!run_ || run_->towers().empty()) return nullptr;
    PhysicsObject* found = getClosestTowerToTheLeftOfX(x);
    // When no tower lies wholly to the left, the first one stands in, so the tutorial gets null
    // only if there are no towers.
    return found ? found : run_->towers().front().get();
}

// A tower counts only when its right edge is at or before x; one that x stands on does not. Null
// when there is none, which callers have to handle.
PhysicsObject* CourseGenerator::getClosestTowerToTheLeftOfX(float x) const {
    if (!run_) return nullptr;
    PhysicsObject* found = nullptr;
    for (const Ref<PhysicsObject>& tower : run_->towers()) {
        if (tower->getRightBound() > x) break;
        found = tower.get();
    }
    return found;
}

float CourseGenerator::getWidthOfNearestTowerToTheLeftOfX(float x) const {
    PhysicsObject* tower = getClosestTowerToTheLeftOfX(x);
    if (!tower) return 0;
    float u = unit();
    // Rounded to whole units, so a measured 130 with a unit of 40 counts as 3 units, or 120.
    float units = std::round((tower->getRightBound() - tower->getLeftBound()) / u);
    return units * u;
}

CGPoint CourseGenerator::calcCoinPointOffset() const {
    return CGPointMake(0, valueAt("coinLineHeight"));
}

CGPoint CourseGenerator::applyCoinPointOffset(CGPoint point) const {
    CGPoint offset = calcCoinPointOffset();
    return CGPointMake(point.x + offset.x, point.y + offset.y);
}

// Takes a bare tower corner and lifts it by the tuned height. Points in coinLine_ are therefore
// already lifted and must not be passed through here again.
void CourseGenerator::addCoinPointToSequence(CGPoint point) {
    coinLine_.push_back(applyCoinPointOffset(point));
}

void CourseGenerator::fixLastPointOfCoinLineWithPoint(CGPoint point) {
    if (coinLine_.size() <= 1) {
        addCoinPointToSequence(point);
        return;
    }
    // The previous tower was a climb as well, so its right corner is dropped and the line runs
    // straight from that tower's left corner to the new one, leaving no step between them.
    if (lastCoinPointFixed_) {
        coinLine_.pop_back();
    } else if (PhysicsObject* last = lastTower()) {
        CGPoint a0 = coinLine_[coinLine_.size() - 2];
        CGPoint a1 = coinLine_.back();
        CGPoint b0 = applyCoinPointOffset(CGPointMake(last->getLeftBound(), last->getUpBound()));
        CGPoint b1 = applyCoinPointOffset(point);
        CGPoint crossing = CGPointZero;
        if (intersects(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, &crossing)) {
            coinLine_.pop_back();
            // Worked out from points that are already lifted, so it does not go through
            // addCoinPointToSequence, which would lift it a second time.
            addOffsetedCoinPointToSequence(crossing);
        }
    }
    addCoinPointToSequence(point);
    lastCoinPointFixed_ = true;
}

// Interpolates on the segment that holds x and snaps the result to a row one unit higher. Between
// (0, 320) and (80, 340) with a unit of 40, x 40 gives 330, then 9.25 rows, then 9.75 with the
// added half, which is cut to 9 and returned as 360. An x outside the line gives 0.
float CourseGenerator::coinYForX(float x) const {
    float u = unit();
    for (std::size_t i = 0; i + 1 < coinLine_.size(); ++i) {
        CGPoint p0 = coinLine_[i], p1 = coinLine_[i + 1];
        if (!(p0.x <= x && x <= p1.x)) continue;
        // An upright segment has no slope to divide by, so its first point gives the height.
        float yLine = p1.x == p0.x ? p0.y : p0.y + (x - p0.x) * (p1.y - p0.y) / (p1.x - p0.x);
        float y = (yLine + u) / u;
        if (std::fmod(y, u) > 1.0f) y += 0.5f;
        return std::trunc(y) * u;
    }
    return 0;
}

Coin* CourseGenerator::createCoinAt(CGPoint point, int value, const std::string& className) {
    if (!run_ || !run_->world()) return nullptr;
    // A value other than jewel or hazard becomes platinum, whatever number the tuning table holds.
    if (value != Coin::Jewel && value != Coin::Hazard) value = Coin::Platinum;
    Ref<Coin> coin =
        className == "HazardMother" ? Ref<Coin>(makeAutoreleased<HazardMother>()) : makeAutoreleased<Coin>();
    coin->initWithWorld(run_->world(), point, value, run_->runObject());
    // Registered before the plain pointer is returned; callers get no reference of their own.
    run_->registerCoin(coin.get());
    return coin.get();
}

float CourseGenerator::freeWidthAt(float x, float y) const {
    float u = unit();
    float maxW = std::trunc(float(GlobalVariables::sharedGlobalVariables()->maxPatternWidth()) * u);
    float e = x, p = x;
    while (isCoinPosValid(CGPointMake(p, y))) {
        e += u;
        // The search ends just past the widest pattern, as more room would change nothing. The
        // step that passes the limit stays counted, so the result can exceed it by up to a unit; a
        // start that is itself not valid gives 0.
        if (e - x > maxW) break;
        p = e - u;
    }
    return e - x;
}

std::vector<CoinPattern*> CourseGenerator::getCompatibleCoinPatternsForWidth(float width) const {
    std::vector<CoinPattern*> found;
    compatibleCoinPatternsForWidth(width, found);
    return found;
}

// Refills the caller's vector, so createCoins can reuse its storage. A pattern fits when its
// smallest number of columns does: 3 units wide, repeated at least twice, with a unit of 40 needs
// 240.
void CourseGenerator::compatibleCoinPatternsForWidth(float width, std::vector<CoinPattern*>& found) const {
    found.clear();
    float u = unit();
    for (const Ref<CoinPattern>& pattern : patterns_)
        if (!(pattern->size().width * u * pattern->minRepeat().x > width)) found.push_back(pattern.get());
}

int CourseGenerator::fillWithCoinPattern(const CoinPattern* pattern, int value, CGPoint start, int maxX) {
    float u = unit();
    // Checked against the pattern's full width before the first coin, so a copy is laid whole or
    // not at all.
    if (!pattern || start.x + pattern->size().width * u > float(maxX)) return kNoRoom;
    if (pattern->coins().empty()) return 0;
    float sx = std::trunc(start.x), sy = std::trunc(start.y);
    int last = 0;
    for (const CGPoint& coin : pattern->coins()) {
        int px = int(std::trunc(sx + coin.x * u));
        int kind = value;
        // Drawn anew for each coin, so one formation can mix jewels with the chosen value.
        if (jewelsOn() && float(Random::unit()) < jewelChance()) kind = Coin::Jewel;
        createCoinAt(CGPointMake(float(px), sy + coin.y * u), kind);
        // The position of the coin that comes last in the list, which need not be the one furthest
        // right.
        last = px;
    }
    return last;
}

void CourseGenerator::createCoins() {
    // A due hazard takes the place of coins at this mark; createHazard moves both marks on by
    // itself.
    if (canCreateHazard()) {
        createHazard();
        return;
    }
    float u = unit();
    float x = coinMark_;
    float y = coinYForX(x);
    float w = freeWidthAt(x, y);
    float e = x + w;
    std::vector<CoinPattern*>& candidates = candidateScratch_;
    compatibleCoinPatternsForWidth(w, candidates);
    if (candidates.empty()) {
        coinMark_ = x + u;
        return;
    }
    CoinPattern* pattern = candidates[Random::arc4random() % candidates.size()];
    int value = int(std::trunc(chanceAt("coinValue")));
    CGPoint minRepeat = pattern->minRepeat(), maxRepeat = pattern->maxRepeat();
    // The draw is rounded to the nearest whole number, so 2.6 columns become 3 and 2.4 become 2.
    int columns = int(std::trunc(Utils::randomBetweenMin(minRepeat.x, maxRepeat.x) + 0.5f));
    int rows = int(std::trunc(Utils::randomBetweenMin(minRepeat.y, maxRepeat.y) + 0.5f));
    CGSize size = pattern->size();
    bool placed = false;
    int last = 0;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            CGPoint start = CGPointMake(x + float(i) * size.width * u, y + float(j) * size.height * u);
            int result = fillWithCoinPattern(pattern, value, start, int(std::trunc(e)));
            if (result == kNoRoom) {
                // Ends this row only; the rows above are still tried. With x 1000, a unit of 40, a
                // pattern 3 units wide and the free stretch ending at 1280, copies start at 1000
                // and 1120; the one at 1240 would reach 1360, so 1240 is where the formation ends.
                last = int(std::trunc(start.x));
                break;
            }
            if (!pattern->coins().empty()) placed = true;
            last = result;
        }
    }
    // A pattern that placed nothing (no rows, no coins) moves the mark on by one unit; a mark
    // never moves backwards.
    float next = placed ? float(last) + valueAt("noCoinsArea") : x + u;
    coinMark_ = std::max(next, x + u);
}

void CourseGenerator::createCoinsWithPatternIndex(int index, int height) {
    if (!run_ || index < 0 || std::size_t(index) >= patterns_.size()) {
        logLine("CourseGenerator: no coin pattern %d; nothing placed", index);
        return;
    }
    // Nothing is laid while the mark is at or beyond the run's right bound, so repeated calls wait
    // until the run has moved on.
    if (!(coinMark_ < run_->getRightBound())) return;
    float u = unit();
    const CoinPattern* pattern = patterns_[std::size_t(index)].get();
    int value =
        int(std::trunc(GlobalVariables::sharedGlobalVariables()->getGameValue("coinValue", 0, true, false)));
    // Starts one pattern width beyond the mark and one pattern height above the height asked for,
    // both in units.
    CGPoint start =
        CGPointMake(coinMark_ + pattern->size().width * u, (float(height) + pattern->size().height) * u);
    int last = fillWithCoinPattern(pattern, value, start, kTutorialMaxX);
    // Leaves 8 units after the last coin, and moves on by at least one unit even if nothing was
    // placed.
    coinMark_ = std::max(float(last) + 8.0f * u, coinMark_ + u);
}

void CourseGenerator::forceDistanceToSpawnNewCoinsTutorial() {
    // Brings the mark up to the right bound, which makes createCoinsWithPatternIndex hold back
    // until the bound passes it.
    if (run_) coinMark_ = std::max(coinMark_, run_->getRightBound());
}

bool CourseGenerator::canCreateHazard() const {
    if (!run_) return false;
    float s = run_->zoomFactor();
    float lx = run_->logicLayer() ? run_->logicLayer()->position().x : 0.0f;
    // The view's right edge as in spawnHorizon but without its margin, so hazards wait until their
    // mark is about to come into view.
    if (!(std::trunc(run_->winSize().width / s - lx) > hazardMark_ - unit())) return false;
    // Measured on the nearest tower that ends at or before the mark. If there is none the width is
    // 0, which fails any positive minimum.
    if (!(getWidthOfNearestTowerToTheLeftOfX(coinMark_) >= valueAt("minWidthForHazard"))) return false;
    if (!isXPositionElectrifiedTileSafe(coinMark_)) return false;
    RunnerInterface* runner = run_->runner();
    return runner && runner->canAcceptInput();
}

bool CourseGenerator::isXPositionElectrifiedTileSafe(float x) const {
    PhysicsObject* tower = getClosestTowerToX(coinMark_);
    // Without a tower or a maker callback for the red area, no position is ruled out.
    if (!tower || !maker_.isXInsideRedArea) return true;
    return !maker_.isXInsideRedArea(tower, x);
}

void CourseGenerator::createHazard() {
    if (!run_) return;
    float u = unit();
    float x = coinMark_;
    float yc = coinYForX(x);
    float base = yc + 0.5f * u;
    float hx = x + 0.5f * u;
    // Rounded to the nearest whole number and held within 0 to 3, so 2.6 gives a cluster of three.
    // The centre hazard is made even for 0.
    int n = int(std::clamp(std::trunc(chanceAt("numHazards") + 0.5f), 0.0f, 3.0f));
    int gap = int(std::trunc(chanceAt(kHazardMinGapSpace)));
    int grid = int(std::trunc(chanceAt("gridUnitsHeight") + 0.5f));
    float offset = std::trunc(chanceAt(kClusterMotherOffsetY));
    auto* mother = dynamic_cast<HazardMother*>(
        createCoinAt(CGPointMake(hx, base + offset * u), Coin::Hazard, "HazardMother"));
    // Both marks stay where they are when the centre could not be made, so spawnStep moves the
    // coin mark on by a unit.
    if (!mother) return;
    mother->setIsMother(true);
    int pieces = std::min(n, 1);
    int sum = int(std::trunc(mother->position().y));
    if (n >= 2) {
        Coin* top = createCoinAt(CGPointMake(hx, base + float(grid) * u), Coin::Hazard);
        if (top) {
            // Comes before the middle piece, because changeMidCoin reads the top position and
            // height stored by this call.
            mother->createBullseyeToYGU(float(grid), top);
            sum = int(std::trunc(float(sum) + top->position().y));
            pieces = 2;
        }
    }
    if (n == 3 && pieces == 2) {
        // The middle piece needs a free row between the others; with a grid too low for one the
        // cluster stays a pair.
        int range = grid < 3 + 2 * gap ? grid - 2 : grid - 2 - 2 * gap;
        int first = grid < 3 + 2 * gap ? 0 : gap + 1;
        if (range > 0) {
            int k = int(Random::arc4random() % uint32_t(range)) + first;
            Coin* middle = createCoinAt(CGPointMake(hx, base + float(k + int(offset) + 1) * u), Coin::Hazard);
            if (middle) {
                mother->changeMidCoin(middle);
                sum = int(std::trunc(float(sum) + middle->position().y));
                pieces = 3;
            }
        }
    }
    // The mean height of the pieces in whole points: 200 and 405 give 302. With no pieces counted
    // the centre's own height is used, which avoids dividing by 0.
    float height = pieces >= 1 ? float(sum / pieces) : mother->position().y;
    // The marker only carries the place to warn about; it does not go through createCoinAt and so
    // is not registered here as a coin of the run.
    notifyHazardCreation(Coin::coinWithPosition(CGPointMake(x, height), Coin::Hazard).get());
    // Both marks pass the cluster, each with its own tuned gap, so coins can resume at a different
    // distance from the next hazard.
    coinMark_ = x + u + valueAt("noCoinsArea");
    hazardMark_ = x + u + valueAt("noHazardsArea");
    if (maker_.createHazardTutorial) maker_.createHazardTutorial(mother);
}

void CourseGenerator::notifyHazardCreation(Coin* marker) {
    // Holds a reference, which keeps the marker alive while it waits in the list;
    // resetCoinVariables empties it.
    if (marker) hazardsToWarn_.push_back(Ref<Coin>(marker));
}

} // namespace pello
