#pragma once
// The effects on a tiled grid (CCTiledGrid3D): tiles jitter, shatter, swap places, shrink away in
// a sweeping front, switch off, wave, jump, or split apart by rows or columns.
//
// Random draws come from the game's one random source. The shuffling effects with a seed other
// than -1 draw their order from a generator of their own seeded with it (the C library's sequence
// for that seed), so the same seed gives the same order without reseeding the process's source.
#include "orrery/extras/grids/CCActionGrid.h"

#include "foundation/Geometry.h"
#include "foundation/Random.h"

#include <vector>

// Each corner jitters by a fresh draw in [-range, range) every frame; none for a range <= 0.
class CCShakyTiles3D : public CCTiledGrid3DAction {
  public:
    static Ref<CCShakyTiles3D> actionWithRange(int range, bool shakeZ, ccGridSize grid, float duration);
    CCShakyTiles3D(int range, bool shakeZ, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;

  private:
    int randrange_;
    bool shakeZ_;
};

// The corners thrown apart once, on the first update, and left so.
class CCShatteredTiles3D : public CCTiledGrid3DAction {
  public:
    static Ref<CCShatteredTiles3D> actionWithRange(int range, bool shatterZ, ccGridSize grid, float duration);
    CCShatteredTiles3D(int range, bool shatterZ, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;

  private:
    int randrange_;
    bool once_ = false;
    bool shatterZ_;
};

struct ccShuffleTile {
    CGPoint position;
    CGPoint startPosition;
    ccGridSize delta;
};

// Every tile slides to the place of another, by a permutation drawn at start.
class CCShuffleTiles : public CCTiledGrid3DAction {
  public:
    static Ref<CCShuffleTiles> actionWithSeed(int seed, ccGridSize grid, float duration);
    static Ref<CCShuffleTiles> actionWithSize(ccGridSize grid, float duration);
    CCShuffleTiles(int seed, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

    const std::vector<int>& tilesOrder() const { return tilesOrder_; }

  protected:
    virtual void shuffle(std::vector<int>& order);
    virtual ccGridSize getDelta(ccGridSize pos) const;
    virtual void placeTile(ccGridSize pos, const ccShuffleTile& tile);

  private:
    int seed_;
    CLibraryRandom generator_;
    std::vector<int> tilesOrder_;
    std::vector<ccShuffleTile> tiles_;
};

// Tiles shrink about their centres in a front that sweeps to the top right.
class CCFadeOutTRTiles : public CCTiledGrid3DAction {
  public:
    static Ref<CCFadeOutTRTiles> actionWithSize(ccGridSize grid, float duration);
    using CCTiledGrid3DAction::CCTiledGrid3DAction;
    Ref<Object> copy() const override;
    void update(float t) override;
    virtual float testFunc(ccGridSize pos, float time) const;
    void turnOnTile(ccGridSize pos);
    void turnOffTile(ccGridSize pos);
    virtual void transformTile(ccGridSize pos, float distance);
};

// ... to the bottom left.
class CCFadeOutBLTiles : public CCFadeOutTRTiles {
  public:
    static Ref<CCFadeOutBLTiles> actionWithSize(ccGridSize grid, float duration);
    using CCFadeOutTRTiles::CCFadeOutTRTiles;
    Ref<Object> copy() const override;
    float testFunc(ccGridSize pos, float time) const override;
};

// Rows flatten from the bottom up.
class CCFadeOutUpTiles : public CCFadeOutTRTiles {
  public:
    static Ref<CCFadeOutUpTiles> actionWithSize(ccGridSize grid, float duration);
    using CCFadeOutTRTiles::CCFadeOutTRTiles;
    Ref<Object> copy() const override;
    float testFunc(ccGridSize pos, float time) const override;
    void transformTile(ccGridSize pos, float distance) override;
};

// ... from the top down.
class CCFadeOutDownTiles : public CCFadeOutUpTiles {
  public:
    static Ref<CCFadeOutDownTiles> actionWithSize(ccGridSize grid, float duration);
    using CCFadeOutUpTiles::CCFadeOutUpTiles;
    Ref<Object> copy() const override;
    float testFunc(ccGridSize pos, float time) const override;
};

// Tiles switch off one by one in an order drawn at start.
class CCTurnOffTiles : public CCTiledGrid3DAction {
  public:
    static Ref<CCTurnOffTiles> actionWithSeed(int seed, ccGridSize grid, float duration);
    static Ref<CCTurnOffTiles> actionWithSize(ccGridSize grid, float duration);
    CCTurnOffTiles(int seed, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    void turnOnTile(ccGridSize pos);
    void turnOffTile(ccGridSize pos);

    const std::vector<int>& tilesOrder() const { return tilesOrder_; }

  private:
    int seed_;
    CLibraryRandom generator_;
    std::vector<int> tilesOrder_;
};

class CCWavesTiles3D : public CCTiledGrid3DAction {
  public:
    static Ref<CCWavesTiles3D> actionWithWaves(int waves, float amplitude, ccGridSize grid, float duration);
    CCWavesTiles3D(int waves, float amplitude, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    float amplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float rate) override { amplitudeRate_ = rate; }

  private:
    int waves_;
    float amplitude_;
    float amplitudeRate_ = 1.0f;
};

class CCJumpTiles3D : public CCTiledGrid3DAction {
  public:
    static Ref<CCJumpTiles3D> actionWithJumps(int jumps, float amplitude, ccGridSize grid, float duration);
    CCJumpTiles3D(int jumps, float amplitude, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    float amplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float rate) override { amplitudeRate_ = rate; }

  private:
    int jumps_;
    float amplitude_;
    float amplitudeRate_ = 1.0f;
};

// Alternate rows leave to the left and to the right by one window width.
class CCSplitRows : public CCTiledGrid3DAction {
  public:
    static Ref<CCSplitRows> actionWithRows(int rows, float duration);
    CCSplitRows(int rows, float duration);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    int rows_;
    CGSize winSize_;
};

// Alternate columns leave downwards and upwards by one window height.
class CCSplitCols : public CCTiledGrid3DAction {
  public:
    static Ref<CCSplitCols> actionWithCols(int cols, float duration);
    CCSplitCols(int cols, float duration);
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    int cols_;
    CGSize winSize_;
};
