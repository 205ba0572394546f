/*
 * Animates a grid whose tiles each have four corners of their own, so neighbours can come apart:
 * tiles shake, shatter, trade places, fade out, wave, jump or slide away in strips. An update
 * takes a tile's original quad, changes it and writes it with setTile. The shuffle and the random
 * switch-off build a permutation of tile indices in startWithTarget, and the splits read the
 * window size there, so these need a start before their first update. A tile's index is x *
 * gridSize_.y + y. The fade-outs share one update loop and differ mainly in testFunc, which says
 * how much of a tile remains.
 */
#include "orrery/extras/grids/CCActionTiledGrid.h"

#include "orrery/director/CCDirector.h"
#include "orrery/extras/grids/CCTiledGrid3D.h"
#include "orrery/nodes/CCNode.h"

#include <cmath>
#include <utility>

namespace {
constexpr float kTiledPi = 3.1415927f;

float tiledShake(int range) {
    if (range <= 0) return 0;
    return float(int(Random::random() % (2 * long(range))) - range);
}

// Each corner gets its own draws, so a tile is distorted and not just moved. The comma operators
// fix the order of the draws: four for x, four for y, then four for z if asked. Without z a tile
// uses up 8 draws instead of 12.
void shakeQuad(ccQuad3& q, int range, bool z) {
    q.bl.x += tiledShake(range), q.br.x += tiledShake(range), q.tl.x += tiledShake(range),
        q.tr.x += tiledShake(range);
    q.bl.y += tiledShake(range), q.br.y += tiledShake(range), q.tl.y += tiledShake(range),
        q.tr.y += tiledShake(range);
    if (z)
        q.bl.z += tiledShake(range), q.br.z += tiledShake(range), q.tl.z += tiledShake(range),
            q.tr.z += tiledShake(range);
}

// Fisher-Yates from the top, one draw per place, the last drawing once more for itself.
template <class Draw> void shuffleOrder(std::vector<int>& order, Draw draw) {
    // Places above k are settled, and place k takes one of the entries 0 to k. With {0, 1, 2} and
    // draws 4 and 3, 4 % 3 = 1 swaps the last two to give {0, 2, 1}, then 3 % 2 = 1 leaves place 1
    // as it is. The size is cast to int before the subtraction so that an empty list gives k = -1
    // and no pass.
    for (int k = int(order.size()) - 1; k >= 0; --k) {
        // At k = 0 the remainder is 0 and the swap does nothing, but the draw still advances the
        // generator, so leaving it out would shift whatever is drawn next.
        int m = int(draw() % (k + 1));
        std::swap(order[size_t(k)], order[size_t(m)]);
    }
}

// The step turns distances counted in tiles into coordinates. Without a node or grid it is zero,
// so the offsets computed from it vanish as well.
CGPoint gridStep(const CCNode* node) {
    const CCGridBase* grid = node ? node->grid() : nullptr;
    return grid ? grid->step() : CGPoint{0, 0};
}
} // namespace

// --- CCShakyTiles3D

Ref<CCShakyTiles3D> CCShakyTiles3D::actionWithRange(int range, bool shakeZ, ccGridSize grid, float duration) {
    return makeAutoreleased<CCShakyTiles3D>(range, shakeZ, grid, duration);
}
CCShakyTiles3D::CCShakyTiles3D(int range, bool shakeZ, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), randrange_(range), shakeZ_(shakeZ) {}
Ref<Object> CCShakyTiles3D::copy() const {
    return makeRef<CCShakyTiles3D>(randrange_, shakeZ_, gridSize_, duration_);
}
void CCShakyTiles3D::update(float) {
    // The bounds are exclusive because this counts tiles, of which there are x by y, and not
    // vertices.
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            ccQuad3 coords = originalTile(ccg(i, j));
            shakeQuad(coords, randrange_, shakeZ_);
            setTile(ccg(i, j), coords);
        }
    }
}

// --- CCShatteredTiles3D

Ref<CCShatteredTiles3D> CCShatteredTiles3D::actionWithRange(int range, bool shatterZ, ccGridSize grid,
                                                            float duration) {
    return makeAutoreleased<CCShatteredTiles3D>(range, shatterZ, grid, duration);
}
CCShatteredTiles3D::CCShatteredTiles3D(int range, bool shatterZ, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), randrange_(range), shatterZ_(shatterZ) {}
Ref<Object> CCShatteredTiles3D::copy() const {
    return makeRef<CCShatteredTiles3D>(randrange_, shatterZ_, gridSize_, duration_);
}
void CCShatteredTiles3D::update(float) {
    // One pass is enough: the shattered quads stay in the grid, so later updates leave them alone.
    // Drawing again would turn the break into a shake.
    if (once_) return;
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            ccQuad3 coords = originalTile(ccg(i, j));
            shakeQuad(coords, randrange_, shatterZ_);
            setTile(ccg(i, j), coords);
        }
    }
    once_ = true;
}

// --- CCShuffleTiles

Ref<CCShuffleTiles> CCShuffleTiles::actionWithSeed(int seed, ccGridSize grid, float duration) {
    return makeAutoreleased<CCShuffleTiles>(seed, grid, duration);
}
Ref<CCShuffleTiles> CCShuffleTiles::actionWithSize(ccGridSize grid, float duration) {
    // Seed 0 is a seed like any other and selects the action's own generator; -1 is the value that
    // selects the shared Random.
    return makeAutoreleased<CCShuffleTiles>(0, grid, duration);
}
CCShuffleTiles::CCShuffleTiles(int seed, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), seed_(seed) {}
Ref<Object> CCShuffleTiles::copy() const {
    return makeRef<CCShuffleTiles>(seed_, gridSize_, duration_);
}
void CCShuffleTiles::shuffle(std::vector<int>& order) {
    if (seed_ != -1)
        shuffleOrder(order, [this] { return generator_.next(); });
    else
        shuffleOrder(order, [] { return Random::random(); });
}
// Reads the entry for pos as the index of the tile's destination and returns the distance to it in
// tiles. On a 4 x 3 grid, pos (1, 2) has index 5; if the order holds 10 there, the destination is
// (10 / 3, 10 % 3) = (3, 1) and the delta is (2, -1).
ccGridSize CCShuffleTiles::getDelta(ccGridSize pos) const {
    int q = tilesOrder_[size_t(pos.x) * size_t(gridSize_.y) + size_t(pos.y)];
    return ccg(q / gridSize_.y - pos.x, q % gridSize_.y - pos.y);
}
void CCShuffleTiles::placeTile(ccGridSize pos, const ccShuffleTile& tile) {
    ccQuad3 coords = originalTile(pos);
    CGPoint step = gridStep(targetNode());
    // Rounds towards zero to whole units: an offset of 1.5 tiles at a step of 33.3 gives 49.95 and
    // becomes 49.
    float dx = std::trunc(tile.position.x * step.x);
    float dy = std::trunc(tile.position.y * step.y);
    for (ccVertex3F* v : {&coords.bl, &coords.br, &coords.tl, &coords.tr})
        v->x += dx, v->y += dy;
    setTile(pos, coords);
}
// The order of steps matters: the generator is seeded before the shuffle, and the shuffle is
// finished before getDelta reads the result. Seeding at every start makes a restarted action begin
// from the same seed again.
void CCShuffleTiles::startWithTarget(Object* target) {
    CCTiledGrid3DAction::startWithTarget(target);
    if (seed_ != -1) generator_ = CLibraryRandom(uint32_t(seed_));
    // Both sides are tested, because two negative sizes would multiply to a positive count.
    const int count = gridSize_.x > 0 && gridSize_.y > 0 ? gridSize_.x * gridSize_.y : 0;
    tilesOrder_.resize(size_t(count));
    for (int k = 0; k < count; ++k)
        tilesOrder_[size_t(k)] = k;
    shuffle(tilesOrder_);
    tiles_.clear();
    tiles_.reserve(size_t(count));
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            CGPoint home = {float(i), float(j)};
            // Tiles are added with y running fastest, the order in which update steps through them
            // with k.
            tiles_.push_back({home, home, getDelta(ccg(i, j))});
        }
    }
}
void CCShuffleTiles::update(float t) {
    size_t k = 0;
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j, ++k) {
            // Stops when the list runs out, which happens if the grid size was raised after the
            // start or if no start has filled the list.
            if (k >= tiles_.size()) return;
            ccShuffleTile& tile = tiles_[k];
            // Replaces the home cell stored at the start with the offset travelled so far. A delta
            // of (2, -1) at t = 0.5 gives (1, -0.5). At t = 1 each tile has its full delta, and as
            // the order is a permutation, no two tiles share a destination.
            tile.position = {float(tile.delta.x) * t, float(tile.delta.y) * t};
            placeTile(ccg(i, j), tile);
        }
    }
}

// --- The fade-out family

Ref<CCFadeOutTRTiles> CCFadeOutTRTiles::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCFadeOutTRTiles>(grid, duration);
}
Ref<Object> CCFadeOutTRTiles::copy() const {
    return makeRef<CCFadeOutTRTiles>(gridSize_, duration_);
}
// Returns what is left of a tile: 0 is gone, a value between 0 and 1 is shrunk, and 1 or more is
// whole. The front moves from tile (0, 0) towards the largest x + y. On a 10 x 10 grid at t = 0.5,
// n is 10: tile (2, 3) gets 0.5 ^ 6, about 0.016, while tile (5, 5) is still whole. The sixth
// power keeps the band of half-faded tiles narrow.
float CCFadeOutTRTiles::testFunc(ccGridSize pos, float time) const {
    float n = float(gridSize_.x) * time + float(gridSize_.y) * time;
    // At t = 0 nothing has faded yet, and the division below would be by zero.
    if (n == 0) return 1.0f;
    return std::pow(float(pos.x + pos.y) / n, 6.0f);
}
void CCFadeOutTRTiles::turnOnTile(ccGridSize pos) {
    setTile(pos, originalTile(pos));
}
void CCFadeOutTRTiles::turnOffTile(ccGridSize pos) {
    // With its corners on one point the tile covers no area, so it does not show.
    setTile(pos, ccQuad3{});
}
// Pulls each side towards the tile's centre. With a step of 40 and distance 0.25, each side moves
// in by 15, which leaves 10, a quarter of the tile.
void CCFadeOutTRTiles::transformTile(ccGridSize pos, float distance) {
    ccQuad3 coords = originalTile(pos);
    CGPoint step = gridStep(targetNode());
    float hx = step.x * 0.5f * (1.0f - distance);
    float hy = step.y * 0.5f * (1.0f - distance);
    coords.bl.x += hx, coords.bl.y += hy;
    coords.br.x -= hx, coords.br.y += hy;
    coords.tl.x += hx, coords.tl.y -= hy;
    coords.tr.x -= hx, coords.tr.y -= hy;
    setTile(pos, coords);
}
// Every tile is rewritten from its original quad in one of the three states, so the fade also runs
// backwards when t falls.
void CCFadeOutTRTiles::update(float t) {
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            float distance = testFunc(ccg(i, j), t);
            // An exact zero does occur: tile (0, 0) yields it in CCFadeOutTRTiles::testFunc as
            // soon as t is above 0.
            if (distance == 0)
                turnOffTile(ccg(i, j));
            else if (distance < 1)
                transformTile(ccg(i, j), distance);
            else
                turnOnTile(ccg(i, j));
        }
    }
}

Ref<CCFadeOutBLTiles> CCFadeOutBLTiles::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCFadeOutBLTiles>(grid, duration);
}
Ref<Object> CCFadeOutBLTiles::copy() const {
    return makeRef<CCFadeOutBLTiles>(gridSize_, duration_);
}
// Runs the front the other way: n shrinks with time, so the tiles with the largest x + y drop
// below 1 first. At t = 1 n is 0 and so is the result for every tile but (0, 0), which the guard
// against dividing by zero keeps whole.
float CCFadeOutBLTiles::testFunc(ccGridSize pos, float time) const {
    int sum = pos.x + pos.y;
    if (sum == 0) return 1.0f;
    float n = float(gridSize_.x) * (1.0f - time) + float(gridSize_.y) * (1.0f - time);
    return std::pow(n / float(sum), 6.0f);
}

Ref<CCFadeOutUpTiles> CCFadeOutUpTiles::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCFadeOutUpTiles>(grid, duration);
}
Ref<Object> CCFadeOutUpTiles::copy() const {
    return makeRef<CCFadeOutUpTiles>(gridSize_, duration_);
}
// Depends on the row alone, so rows fade together from row 0 up. With 8 rows at t = 0.5, n is 4:
// row 3 gets 0.75 ^ 6, about 0.18, and rows from 4 up are whole.
float CCFadeOutUpTiles::testFunc(ccGridSize pos, float time) const {
    float n = float(gridSize_.y) * time;
    if (n == 0) return 1.0f;
    return std::pow(float(pos.y) / n, 6.0f);
}
// Closes the tile in height and leaves its width, so a fading row thins into a strip and shows no
// gaps between its tiles.
void CCFadeOutUpTiles::transformTile(ccGridSize pos, float distance) {
    ccQuad3 coords = originalTile(pos);
    CGPoint step = gridStep(targetNode());
    float hy = step.y * 0.5f * (1.0f - distance);
    coords.bl.y += hy, coords.br.y += hy;
    coords.tl.y -= hy, coords.tr.y -= hy;
    setTile(pos, coords);
}

Ref<CCFadeOutDownTiles> CCFadeOutDownTiles::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCFadeOutDownTiles>(grid, duration);
}
Ref<Object> CCFadeOutDownTiles::copy() const {
    return makeRef<CCFadeOutDownTiles>(gridSize_, duration_);
}
// The highest rows go first. With 8 rows at t = 0.5, row 5 gets 0.8 ^ 6, about 0.26, while rows 1
// to 4 are whole. Row 0 returns 1 before the division and so stays whole.
float CCFadeOutDownTiles::testFunc(ccGridSize pos, float time) const {
    if (pos.y == 0) return 1.0f;
    float n = float(gridSize_.y) * (1.0f - time);
    return std::pow(n / float(pos.y), 6.0f);
}

// --- CCTurnOffTiles

Ref<CCTurnOffTiles> CCTurnOffTiles::actionWithSeed(int seed, ccGridSize grid, float duration) {
    return makeAutoreleased<CCTurnOffTiles>(seed, grid, duration);
}
Ref<CCTurnOffTiles> CCTurnOffTiles::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCTurnOffTiles>(0, grid, duration);
}
CCTurnOffTiles::CCTurnOffTiles(int seed, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), seed_(seed) {}
Ref<Object> CCTurnOffTiles::copy() const {
    return makeRef<CCTurnOffTiles>(seed_, gridSize_, duration_);
}
void CCTurnOffTiles::turnOnTile(ccGridSize pos) {
    setTile(pos, originalTile(pos));
}
void CCTurnOffTiles::turnOffTile(ccGridSize pos) {
    setTile(pos, ccQuad3{});
}
// Prepares the order in which tiles go dark, with the same seeding rule as CCShuffleTiles: the
// action's own generator unless the seed is -1.
void CCTurnOffTiles::startWithTarget(Object* target) {
    CCTiledGrid3DAction::startWithTarget(target);
    if (seed_ != -1) generator_ = CLibraryRandom(uint32_t(seed_));
    const int count = gridSize_.x > 0 && gridSize_.y > 0 ? gridSize_.x * gridSize_.y : 0;
    tilesOrder_.resize(size_t(count));
    for (int k = 0; k < count; ++k)
        tilesOrder_[size_t(k)] = k;
    if (seed_ != -1)
        shuffleOrder(tilesOrder_, [this] { return generator_.next(); });
    else
        shuffleOrder(tilesOrder_, [] { return Random::random(); });
}
void CCTurnOffTiles::update(float t) {
    const size_t count = tilesOrder_.size();
    if (count == 0) return;
    // Truncated, so a tile goes dark when its full share of t has passed: 12 tiles at t = 0.3 give
    // 3.6, and 3 are off. At t = 1 all are.
    const size_t l = size_t(t * float(count));
    for (size_t k = 0; k < count; ++k) {
        int q = tilesOrder_[k];
        // Undoes the index x * gridSize_.y + y, so gridSize_ must still be what it was at the
        // start.
        ccGridSize pos = ccg(q / gridSize_.y, q % gridSize_.y);
        // Both states are written on each pass, so tiles light up again if t goes down.
        if (k < l)
            turnOffTile(pos);
        else
            turnOnTile(pos);
    }
}

// --- CCWavesTiles3D

Ref<CCWavesTiles3D> CCWavesTiles3D::actionWithWaves(int waves, float amplitude, ccGridSize grid,
                                                    float duration) {
    return makeAutoreleased<CCWavesTiles3D>(waves, amplitude, grid, duration);
}
CCWavesTiles3D::CCWavesTiles3D(int waves, float amplitude, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), waves_(waves), amplitude_(amplitude) {}
Ref<Object> CCWavesTiles3D::copy() const {
    return makeRef<CCWavesTiles3D>(waves_, amplitude_, gridSize_, duration_);
}
void CCWavesTiles3D::update(float t) {
    const float phase = t * kTiledPi * float(waves_) * 2;
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            ccQuad3 coords = originalTile(ccg(i, j));
            // One height, taken at the bottom-left corner, serves the whole tile. Tiles therefore
            // stay level and neighbours form steps instead of a continuous surface. It replaces
            // the original z and is not added to it.
            float z = std::sin(phase + (coords.bl.x + coords.bl.y) * 0.01f) * amplitude_ * amplitudeRate_;
            coords.bl.z = coords.br.z = coords.tl.z = coords.tr.z = z;
            setTile(ccg(i, j), coords);
        }
    }
}

// --- CCJumpTiles3D

Ref<CCJumpTiles3D> CCJumpTiles3D::actionWithJumps(int jumps, float amplitude, ccGridSize grid,
                                                  float duration) {
    return makeAutoreleased<CCJumpTiles3D>(jumps, amplitude, grid, duration);
}
CCJumpTiles3D::CCJumpTiles3D(int jumps, float amplitude, ccGridSize grid, float duration)
    : CCTiledGrid3DAction(grid, duration), jumps_(jumps), amplitude_(amplitude) {}
Ref<Object> CCJumpTiles3D::copy() const {
    return makeRef<CCJumpTiles3D>(jumps_, amplitude_, gridSize_, duration_);
}
void CCJumpTiles3D::update(float t) {
    // The extra 1 adds half a turn, which makes sinz the opposite of sinz2. With one jump,
    // amplitude 20 and t = 0.25, sinz2 is 20 and sinz is -20.
    float sinz = std::sin((t * float(jumps_) * 2 + 1) * kTiledPi) * amplitude_ * amplitudeRate_;
    float sinz2 = std::sin(t * kTiledPi * float(jumps_) * 2) * amplitude_ * amplitudeRate_;
    for (int i = 0; i < gridSize_.x; ++i) {
        for (int j = 0; j < gridSize_.y; ++j) {
            ccQuad3 coords = originalTile(ccg(i, j));
            // The parity of i + j picks a chessboard pattern, so tiles that share an edge move in
            // opposite directions.
            float dz = (i + j) % 2 == 1 ? sinz : sinz2;
            coords.bl.z += dz, coords.br.z += dz, coords.tl.z += dz, coords.tr.z += dz;
            setTile(ccg(i, j), coords);
        }
    }
}

// --- CCSplitRows, CCSplitCols

Ref<CCSplitRows> CCSplitRows::actionWithRows(int rows, float duration) {
    return makeAutoreleased<CCSplitRows>(rows, duration);
}
CCSplitRows::CCSplitRows(int rows, float duration)
    : CCTiledGrid3DAction(ccg(1, rows), duration), rows_(rows) {}
Ref<Object> CCSplitRows::copy() const {
    return makeRef<CCSplitRows>(rows_, duration_);
}
void CCSplitRows::startWithTarget(Object* target) {
    CCTiledGrid3DAction::startWithTarget(target);
    // Read at the start and then kept, so the distance stays the same for the whole run.
    winSize_ = CCDirector::sharedDirector()->winSizeInPixels();
}
// Odd rows slide towards larger x and even rows towards smaller x, by a full window width at t =
// 1. With a width of 480 and t = 0.25 the rows stand 120 units to either side.
void CCSplitRows::update(float t) {
    for (int j = 0; j < gridSize_.y; ++j) {
        ccQuad3 coords = originalTile(ccg(0, j));
        float direction = j % 2 == 1 ? 1.0f : -1.0f;
        float dx = direction * winSize_.width * t;
        coords.bl.x += dx, coords.br.x += dx, coords.tl.x += dx, coords.tr.x += dx;
        setTile(ccg(0, j), coords);
    }
}

Ref<CCSplitCols> CCSplitCols::actionWithCols(int cols, float duration) {
    return makeAutoreleased<CCSplitCols>(cols, duration);
}
CCSplitCols::CCSplitCols(int cols, float duration)
    : CCTiledGrid3DAction(ccg(cols, 1), duration), cols_(cols) {}
Ref<Object> CCSplitCols::copy() const {
    return makeRef<CCSplitCols>(cols_, duration_);
}
void CCSplitCols::startWithTarget(Object* target) {
    CCTiledGrid3DAction::startWithTarget(target);
    winSize_ = CCDirector::sharedDirector()->winSizeInPixels();
}
// The counterpart of CCSplitRows::update: odd columns move up and even ones down, reaching a full
// window height at t = 1.
void CCSplitCols::update(float t) {
    for (int i = 0; i < gridSize_.x; ++i) {
        ccQuad3 coords = originalTile(ccg(i, 0));
        float direction = i % 2 == 1 ? 1.0f : -1.0f;
        float dy = direction * winSize_.height * t;
        coords.bl.y += dy, coords.br.y += dy, coords.tl.y += dy, coords.tr.y += dy;
        setTile(ccg(i, 0), coords);
    }
}
