#pragma once
// The framework of grid effects. A grid action gives its target node a grid of its kind and size
// when it starts (or keeps the node's grid after a CCReuseGrid); its update reads the original
// positions and writes the current ones through the accessors below. The amplitude wrappers fade
// an effect's strength in and out; CCStopGrid switches a node's grid off.
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/ccTypes.h"

class CCGridBase;
class CCNode;

class CCGridAction : public CCActionInterval {
  public:
    CCGridAction(ccGridSize gridSize, float duration) : CCActionInterval(duration), gridSize_(gridSize) {}

    Ref<Object> copy() const override;
    // Installs and activates a new grid, or reuses the node's; throws "GridBase" / "Cannot reuse
    // grid" when a pending reuse meets an inactive grid or one of another kind or size.
    void startWithTarget(Object* target) override;
    // A CCReverseTime around this action.
    Ref<CCFiniteTimeAction> reverse() const override;
    // A new grid for this action; throws "GridBase" here. None when it cannot be made.
    virtual Ref<CCGridBase> grid();

    ccGridSize gridSize() const { return gridSize_; }
    void setGridSize(ccGridSize gridSize) { gridSize_ = gridSize; }

  protected:
    CCNode* targetNode() const;
    // Whether `grid` is of the kind this action makes.
    virtual bool isOwnKind(const CCGridBase* grid) const;

    ccGridSize gridSize_;
};

class CCGrid3D;
class CCTiledGrid3D;

class CCGrid3DAction : public CCGridAction {
  public:
    using CCGridAction::CCGridAction;
    Ref<CCGridBase> grid() override;
    // Zero when the target has no 3D grid; writes to none are dropped.
    ccVertex3F vertex(ccGridSize pos) const;
    ccVertex3F originalVertex(ccGridSize pos) const;
    void setVertex(ccGridSize pos, ccVertex3F vertex);

  protected:
    bool isOwnKind(const CCGridBase* grid) const override;
    CCGrid3D* targetGrid() const;
};

class CCTiledGrid3DAction : public CCGridAction {
  public:
    using CCGridAction::CCGridAction;
    Ref<CCGridBase> grid() override;
    ccQuad3 tile(ccGridSize pos) const;
    ccQuad3 originalTile(ccGridSize pos) const;
    void setTile(ccGridSize pos, const ccQuad3& coords);

  protected:
    bool isOwnKind(const CCGridBase* grid) const override;
    CCTiledGrid3D* targetGrid() const;
};

// The three wrappers: each sets the wrapped effect's amplitude rate from its own t, then updates
// it. Copies and reverses carry the wrapped action and the rate.
class CCAmplitudeAction : public CCActionInterval {
  public:
    CCAmplitudeAction(CCActionInterval* action, float duration);
    ~CCAmplitudeAction() override;

    void startWithTarget(Object* target) override;
    void update(float t) override;
    float rate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    CCActionInterval* innerAction() const { return other_.get(); }

  protected:
    virtual float amplitudeAt(float t) const = 0;

    float rate_ = 1.0f;
    Ref<CCActionInterval> other_;
};

class CCAccelAmplitude : public CCAmplitudeAction {
  public:
    static Ref<CCAccelAmplitude> actionWithAction(CCActionInterval* action, float duration);
    using CCAmplitudeAction::CCAmplitudeAction;
    Ref<Object> copy() const override;
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    float amplitudeAt(float t) const override;
};

class CCDeccelAmplitude : public CCAmplitudeAction {
  public:
    static Ref<CCDeccelAmplitude> actionWithAction(CCActionInterval* action, float duration);
    using CCAmplitudeAction::CCAmplitudeAction;
    Ref<Object> copy() const override;
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    float amplitudeAt(float t) const override;
};

class CCAccelDeccelAmplitude : public CCAmplitudeAction {
  public:
    static Ref<CCAccelDeccelAmplitude> actionWithAction(CCActionInterval* action, float duration);
    using CCAmplitudeAction::CCAmplitudeAction;
    Ref<Object> copy() const override;
    Ref<CCFiniteTimeAction> reverse() const override;

  protected:
    float amplitudeAt(float t) const override;
};

// Switches the target's active grid off; the grid stays attached.
class CCStopGrid : public CCActionInstant {
  public:
    static Ref<CCStopGrid> action();
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
};

// Lets the next `times` grid actions continue from the target grid's present deformation.
class CCReuseGrid : public CCActionInstant {
  public:
    static Ref<CCReuseGrid> actionWithTimes(int times);
    explicit CCReuseGrid(int times) : times_(times) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;

  private:
    int times_;
};
