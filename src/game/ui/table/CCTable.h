#pragma once
// The game's scrolling list: a menu that lays out cells along a line (any direction), scrolls them
// with the finger, springs back at the ends, falls off after a flick and snaps to whole cells (or
// pages of cells). Cells are menu items; a cell may take part by adopting TableCellProtocol. Other
// menu items added as children behave as items of a menu.
//
// Lengths are points; "cells" are units of one cell step d. The scroll position s is 0 at the
// start of the range.
#include "game/ui/table/Callback.h"
#include "game/ui/table/TableEntry.h"
#include "orrery/menus/CCMenu.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace pello {

enum CellsMovementType {
    CELLS_MOVEMENT_TYPE_INVALID = -1,
    CELLS_MOVEMENT_TYPE_NONE = 0,
    CELLS_MOVEMENT_TYPE_SNAP = 1,
    CELLS_MOVEMENT_TYPE_SPRING = 2,
    CELLS_MOVEMENT_TYPE_DRAG_FALL_OFF = 3,
};

class CCTable : public CCMenu {
  public:
    using ProgressCurve = std::function<float(float)>;

    // The designated set-up: visible length n (cells, at least 1), start of the line (in the
    // parent's space), vector from one cell to the next, margin and overscroll in cells.
    static Ref<CCTable> tableWithGrid(float visibleGridLength, CGPoint startPoint, CGPoint gridCellOffset,
                                      float baseGridOffset, float springGridOffset);
    // A row (direction 0, left to right) or column (1, top to bottom) of n cells of the size
    // centred on the position; its rect is the pick, cell-pick and clip rect; snapping on.
    static Ref<CCTable> tableWithCells(CGPoint position, float numVisibleItems, CGSize cellSize,
                                       int direction = 0, float itemOffset = 0, float springOffset = 1);

    explicit CCTable(Nothing);
    ~CCTable() override;
    void init(float visibleGridLength, CGPoint startPoint, CGPoint gridCellOffset, float baseGridOffset,
              float springGridOffset);
    void init(CGPoint position, float numVisibleItems, CGSize cellSize, int direction, float itemOffset,
              float springOffset);

    // Cells.
    void addCellItem(CCMenuItem* cell, Object* tag = nullptr, bool refresh = true);
    void removeAllCellItems();
    unsigned getNumElements() const { return static_cast<unsigned>(entries_.size()); }
    unsigned getNumElementsExcludingHidden() const;
    float getCurrentGridOffset() const { return currentViewOffsetDistance_ / cellOffsetDistance_; }
    bool setViewPositionByDistance(float distance);
    bool snapToCellItem(CCMenuItem* cell);
    CCMenuItem* getCellForCurrentOffset() const;
    bool refresh();
    void setKeepAllCellsLoaded(bool keep);
    void unloadAllCells();
    void updateButtonState();
    CCNode* getButtonAtIndex(int index) const;
    const std::vector<Ref<TableEntry>>& entries() const { return entries_; }

    // The view update: moves the content by the offset (projected on the line), clamps, finds the
    // spring zone, shows and places the visible cells, loads and unloads, computes the scroll
    // indicators and runs the view-changed callback. Answers whether the position was clamped.
    bool applyViewOffset(CGPoint offset);

    // Areas.
    void setPickRect(CGRect rect);
    CGRect pickRect() const;
    void removePickRect() { pickRect_ = CGRectZero; }
    void setCellPickRect(CGRect rect);
    CGRect cellPickRect() const;
    void removeCellPickRect() { cellPickRect_ = CGRectZero; }
    void setClipRect(CGRect rect);
    void removeClipRect() { clip_ = false; }
    bool clips() const { return clip_; }
    void visit() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void setIsTouchEnabled(bool enabled) override;
    // 1 waiting for a touch, 0 tracking one.
    int tableState() const;

    // Indicators and settings.
    float currentViewOffsetDistance() const { return currentViewOffsetDistance_; }
    CGPoint currentViewOffset() const { return currentViewOffset_; }
    float cellOffsetDistance() const { return cellOffsetDistance_; }
    bool isOnSpring() const { return isOnSpring_; }
    float springPenetration() const { return springPenetration_; }
    bool springNeeded() const { return springNeeded_; }
    float currentScrollProgress() const { return currentScrollProgress_; }
    float currentScrollHandleRecommendedSize() const { return currentScrollHandleRecommendedSize_; }
    bool shouldShowNextButton() const { return shouldShowNextButton_; }
    bool shouldShowPreviousButton() const { return shouldShowPreviousButton_; }
    bool shouldShowScrollBar() const { return shouldShowScrollBar_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool snapEnabled() const { return snapEnabled_; }
    void setSnapEnabled(bool enabled) { snapEnabled_ = enabled; }
    unsigned snapGranularity() const { return snapGranularity_; }
    void setExtraCellsToKeepLoadedOffset(unsigned count) { extraCellsToKeepLoadedOffset_ = count; }
    void setShowStateChangeOnSelectedCell(bool show) { showStateChangeOnSelectedCell_ = show; }
    Callback* viewChangedCallback() const { return viewOffsetCallback_.get(); }
    Callback* cellActivatedCallback() const { return cellActivatedCallback_.get(); }

    // Motion.
    void update(float dt) override;
    void stopMovement();
    bool snapStart();
    bool springStart();
    bool dragFallOffStart(CGPoint velocity);
    void dragFallOffMultiplierStart() { dragFallOffMultiplier_ = 1; }
    void dragFallOffMultiplierReset() { dragFallOffMultiplier_ = 1; }
    void dragFallOffMultiplierEnd() { dragFallOffMultiplier_ = 0; }
    void offsetCells(int cells);
    void nextCells() { offsetCells(static_cast<int>(snapGranularity_)); }
    void previousCells() { offsetCells(-static_cast<int>(snapGranularity_)); }
    int movementType() const { return movementType_; }
    float movementEndDistance() const { return movementEndDistance_; }
    float movementTotalTime() const { return movementTotalTime_; }
    float dragFallOffMultiplier() const { return dragFallOffMultiplier_; }
    void setSnapTime(float time);
    void setSnapGranularity(unsigned granularity);
    void setSpringTime(float time);
    void setDragFallOff(float fallOff);
    void setMaxGridFallOff(float cells);
    void setFallOffMultiplier(float multiplier);
    void setFallOffTimeFactor(float factor);
    void setScrollHandleMaxCompression(float compression);
    void setSpringDragFactor(float factor) { springDragFactor_ = factor; }
    void setSnapProgressCallback(Object* target, ProgressCurve curve);
    void setSpringProgressCallback(Object* target, ProgressCurve curve);
    void setDragFallOffProgressCallback(Object* target, ProgressCurve curve);
    void setDefaultSnapProgressCallback() { snapCurve_ = defaultProgress; }
    void setDefaultSpringProgressCallback() { springCurve_ = defaultProgress; }
    void setDefaultDragFallOffProgressCallback() { fallOffCurve_ = defaultProgress; }
    void setDefaultBouncySnapProgressCallback() { snapCurve_ = bouncyProgress; }
    void setDefaultBouncySpringProgressCallback() { springCurve_ = bouncyProgress; }
    void setDefaultBouncyDragFallOffProgressCallback() { fallOffCurve_ = bouncyProgress; }
    static float defaultProgress(float p);
    static float bouncyProgress(float p);
    // Halves go down: 2.5 gives 2, -0.5 gives -1.
    static int nearestCell(float x);

    // Touches.
    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event, bool allowApplyViewOffset);
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;
    TableEntry* tableEntryForTouchLocation(CGPoint location) const;
    CCMenuItem* itemForTouchLocation(CGPoint location) const;
    void cleanInputData();
    // The largest travel (points) that still counts as a tap.
    static float cancelDistance();
    bool validTap() const { return validTap_; }
    unsigned numCurrentTouches() const { return numCurrentTouches_; }

  private:
    float lastPageStart() const;
    int pageAligned(int cell) const;
    float dragFactor() const { return isOnSpring_ ? springDragFactor_ * (1 - springPenetration_) : 1; }
    float projectOnCell(CGPoint offset) const;
    bool startReleaseMovement(CGPoint velocity);
    static bool isInsideRect(CGRect rect, CGPoint point);
    static bool hasPositiveSize(CGRect rect) { return rect.size.width > 0 && rect.size.height > 0; }
    static bool hits(CCNode* node, CGPoint location);

    std::vector<Ref<TableEntry>> entries_;
    std::unordered_map<const CCMenuItem*, TableEntry*> entryByCell_;
    float visibleGridLength_ = 1;
    CGPoint startPoint_;
    CGPoint cellOffset_;
    float cellOffsetDistance_ = 1;
    CGPoint startPivotPoint_;
    float visibleGridDistance_ = 0;
    float visibleGridCappedDistance_ = 0;
    float baseGridOffset_ = 0;
    float baseGridOffsetDistance_ = 0;
    float springGridOffset_ = 0;
    float springGridOffsetDistance_ = 0;
    CGPoint currentViewOffset_;
    float currentViewOffsetDistance_ = 0;
    bool isOnSpring_ = false;
    float springPenetration_ = 0;
    bool springNeeded_ = false;
    float springStartDistance_ = 0;
    float springEndDistance_ = 0;
    bool keepAllCellsLoaded_ = false;
    unsigned extraCellsToKeepLoadedOffset_ = 0;
    CGRect pickRect_;
    CGRect cellPickRect_;
    bool clip_ = false;
    CGRect clipRect_;
    bool enabled_ = true;
    Ref<Callback> viewOffsetCallback_;
    Ref<Callback> cellActivatedCallback_;
    float currentScrollProgress_ = 0;
    float currentScrollHandleRecommendedSize_ = 1;
    bool shouldShowNextButton_ = false;
    bool shouldShowPreviousButton_ = false;
    bool shouldShowScrollBar_ = false;
    float scrollHandleMaxCompression_ = 0.1f;
    bool snapEnabled_ = false;
    unsigned snapGranularity_ = 1;

    int movementType_ = CELLS_MOVEMENT_TYPE_NONE;
    float movementTotalTime_ = 0;
    float movementCurrentTime_ = 0;
    float movementStartDistance_ = 0;
    float movementEndDistance_ = 0;
    float snapTime_ = 0.3f;
    float springTime_ = 0.5f;
    float dragFallOff_ = 0.15f;
    float maxGridFallOff_ = 5;
    float fallOffMultiplier_ = 1;
    float fallOffTimeFactor_ = 4;
    float springDragFactor_ = 0.5f;
    float dragFallOffMultiplier_ = 0;
    ProgressCurve snapCurve_ = defaultProgress;
    ProgressCurve springCurve_ = defaultProgress;
    ProgressCurve fallOffCurve_ = defaultProgress;

    std::vector<Ref<UITouch>> currentTouches_;
    unsigned numCurrentTouches_ = 0;
    CGPoint previousTouchPoint_;
    CGPoint previous2TouchPoint_;
    float touchMovementAccum_ = 0;
    bool validTap_ = false;
    bool inputOnTable_ = false;
    bool showStateChangeOnSelectedCell_ = false;
    TableEntry* selectedTableEntry_ = nullptr; // one of the entries
};

} // namespace pello
