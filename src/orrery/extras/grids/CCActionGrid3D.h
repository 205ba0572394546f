#pragma once
// The effects on a shared-vertex grid (CCGrid3D): each update recomputes every vertex it moves
// from the original (flat) positions, so nothing accumulates between frames. Copies carry the
// construction values only (the amplitude rate starts at 1 again, the lens strength at 0.7).
#include "orrery/extras/grids/CCActionGrid.h"

#include "foundation/Geometry.h"

class CCWaves3D : public CCGrid3DAction {
  public:
    static Ref<CCWaves3D> actionWithWaves(int waves, float amplitude, ccGridSize grid, float duration);
    CCWaves3D(int waves, float amplitude, ccGridSize grid, float duration);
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

// Turns the picture over about its vertical centre line; only a 1 x 1 grid.
class CCFlipX3D : public CCGrid3DAction {
  public:
    static Ref<CCFlipX3D> actionWithDuration(float duration);
    explicit CCFlipX3D(float duration);
    // Throws "FlipX3D" / "Grid size must be (1,1)" for any other size.
    CCFlipX3D(ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;
};

// The same about the horizontal centre line.
class CCFlipY3D : public CCFlipX3D {
  public:
    static Ref<CCFlipY3D> actionWithDuration(float duration);
    using CCFlipX3D::CCFlipX3D;
    Ref<Object> copy() const override;
    void update(float t) override;
};

class CCLens3D : public CCGrid3DAction {
  public:
    static Ref<CCLens3D> actionWithPosition(CGPoint position, float radius, ccGridSize grid, float duration);
    CCLens3D(CGPoint position, float radius, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    // Recomputes only after a start or a move of the centre.
    void update(float t) override;
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);
    float lensEffect() const { return lensEffect_; }
    void setLensEffect(float lensEffect) { lensEffect_ = lensEffect; }

  private:
    CGPoint position_;
    CGPoint positionInPixels_;
    float radius_;
    float lensEffect_ = 0.7f;
    bool dirty_ = true;
};

class CCRipple3D : public CCGrid3DAction {
  public:
    static Ref<CCRipple3D> actionWithPosition(CGPoint position, float radius, int waves, float amplitude,
                                              ccGridSize grid, float duration);
    CCRipple3D(CGPoint position, float radius, int waves, float amplitude, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position) { position_ = positionInPixels_ = position; }
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    float amplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float rate) override { amplitudeRate_ = rate; }

  private:
    CGPoint position_;
    CGPoint positionInPixels_;
    float radius_;
    int waves_;
    float amplitude_;
    float amplitudeRate_ = 1.0f;
};

// Every vertex jitters by a draw in [-range, range) per frame; none for a range of 0 or less.
class CCShaky3D : public CCGrid3DAction {
  public:
    static Ref<CCShaky3D> actionWithRange(int range, bool shakeZ, ccGridSize grid, float duration);
    CCShaky3D(int range, bool shakeZ, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;

  private:
    int randrange_;
    bool shakeZ_;
};

class CCLiquid : public CCGrid3DAction {
  public:
    static Ref<CCLiquid> actionWithWaves(int waves, float amplitude, ccGridSize grid, float duration);
    CCLiquid(int waves, float amplitude, ccGridSize grid, float duration);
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

class CCWaves : public CCGrid3DAction {
  public:
    static Ref<CCWaves> actionWithWaves(int waves, float amplitude, bool horizontal, bool vertical,
                                        ccGridSize grid, float duration);
    CCWaves(int waves, float amplitude, bool horizontal, bool vertical, ccGridSize grid, float duration);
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
    bool vertical_;
    bool horizontal_;
};

class CCTwirl : public CCGrid3DAction {
  public:
    static Ref<CCTwirl> actionWithPosition(CGPoint position, int twirls, float amplitude, ccGridSize grid,
                                           float duration);
    CCTwirl(CGPoint position, int twirls, float amplitude, ccGridSize grid, float duration);
    Ref<Object> copy() const override;
    void update(float t) override;
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position) { position_ = positionInPixels_ = position; }
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    float amplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float rate) override { amplitudeRate_ = rate; }

  private:
    CGPoint position_;
    CGPoint positionInPixels_;
    int twirls_;
    float amplitude_;
    float amplitudeRate_ = 1.0f;
};

// The page curl, hinged at the left edge: the flat page wrapped round a closing cone.
class CCPageTurn3D : public CCGrid3DAction {
  public:
    static Ref<CCPageTurn3D> actionWithSize(ccGridSize grid, float duration);
    using CCGrid3DAction::CCGrid3DAction;
    Ref<Object> copy() const override;
    // At t = 1 the cone has closed (sin 0): every vertex lies on the turned page's fold.
    void update(float t) override;
};
