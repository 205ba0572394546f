/*
 * Lays out cells along a line from one scroll distance s and a view offset vector that moves with
 * it. Jumps to a distance or a cell, and plain refreshes, go through applyViewOffset(), which
 * limits s, finds the overscroll zone, shows, places and loads cells, and works out the scroll
 * indicators before running the callback. Disabled cells count as hidden and take up no room in
 * the line. One of the init() calls must come first, as it sets the step length used as a divisor.
 * The pick and clip areas are stored relative to the table's position.
 */
#include "game/ui/table/CCTable.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "game/ui/table/StateUpdatable.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/support/CCArray.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr const char* kCCTableSource = "CCTable";
}

Ref<CCTable> CCTable::tableWithGrid(float visibleGridLength, CGPoint startPoint, CGPoint gridCellOffset,
                                    float baseGridOffset, float springGridOffset) {
    auto table = makeAutoreleased<CCTable>(Nothing{});
    table->init(visibleGridLength, startPoint, gridCellOffset, baseGridOffset, springGridOffset);
    return table;
}

Ref<CCTable> CCTable::tableWithCells(CGPoint position, float numVisibleItems, CGSize cellSize, int direction,
                                     float itemOffset, float springOffset) {
    auto table = makeAutoreleased<CCTable>(Nothing{});
    table->init(position, numVisibleItems, cellSize, direction, itemOffset, springOffset);
    return table;
}

// Leaves the geometry at its defaults; the table is ready only after an init(), which the
// factories call straight away.
CCTable::CCTable(Nothing nothing) : CCMenu(nothing) {}

CCTable::~CCTable() = default;

void CCTable::init(float visibleGridLength, CGPoint startPoint, CGPoint gridCellOffset, float baseGridOffset,
                   float springGridOffset) {
    PELLO_ASSERT(visibleGridLength >= 1.0f, kCCTableSource, "visibleGridLength >= 1.0f");
    PELLO_ASSERT(gridCellOffset.x != 0.0f || gridCellOffset.y != 0.0f, kCCTableSource,
                 "gridCellOffset.x != 0.0f || gridCellOffset.y != 0.0f");
    PELLO_ASSERT(baseGridOffset >= 0.0f, kCCTableSource, "baseGridOffset >= 0.0f");
    PELLO_ASSERT(springGridOffset >= 0.0f, kCCTableSource, "springGridOffset >= 0.0f");
    setIsTouchEnabled(true);
    visibleGridLength_ = visibleGridLength;
    // Kept relative to the table, because the cells are its children and are positioned in its
    // space.
    startPoint_ = CGPointMake(startPoint.x - position().x, startPoint.y - position().y);
    cellOffset_ = gridCellOffset;
    cellOffsetDistance_ = std::sqrt(cellOffset_.x * cellOffset_.x + cellOffset_.y * cellOffset_.y);
    // Half a step in from the start: the centre of the first cell when there is no margin.
    startPivotPoint_ = CGPointMake(startPoint_.x + cellOffset_.x / 2, startPoint_.y + cellOffset_.y / 2);
    visibleGridDistance_ = visibleGridLength_ * cellOffsetDistance_;
    // Whole cells only, so that the scroll range ends on a cell boundary: 3.5 visible cells of 100
    // points give 350 above but 300 here.
    visibleGridCappedDistance_ = std::floor(visibleGridLength_) * cellOffsetDistance_;
    baseGridOffset_ = baseGridOffset;
    baseGridOffsetDistance_ = baseGridOffset * cellOffsetDistance_;
    springGridOffset_ = springGridOffset;
    springGridOffsetDistance_ = springGridOffset * cellOffsetDistance_;
    currentViewOffset_ = CGPointZero;
    currentViewOffsetDistance_ = 0;
    extraCellsToKeepLoadedOffset_ = 0;
    springTime_ = 0.5f;
    snapTime_ = 0.3f;
    snapGranularity_ = 1;
    maxGridFallOff_ = 5;
    fallOffMultiplier_ = 1;
    fallOffTimeFactor_ = 4;
    pickRect_ = CGRectZero;
    dragFallOff_ = 0.15f;
    springDragFactor_ = 0.5f;
    scrollHandleMaxCompression_ = 0.1f;
    snapCurve_ = springCurve_ = fallOffCurve_ = defaultProgress;
    enabled_ = true;
    viewOffsetCallback_ = makeRef<Callback>();
    cellActivatedCallback_ = makeRef<Callback>();
}

// Turns a centre and a cell size into a start point and a step. For a column of 3 cells 50 high
// centred on y 100, the line starts at 175 and steps by -50, so the first cell's centre is at 150
// and the rect runs from 25 to 175.
void CCTable::init(CGPoint p, float n, CGSize cell, int direction, float itemOffset, float springOffset) {
    CGRect rect;
    if (direction == 1) {
        init(n, CGPointMake(p.x, p.y + n * cell.height / 2), CGPointMake(0, -cell.height), itemOffset,
             springOffset);
        rect = CGRectMake(p.x - cell.width / 2, p.y - n * cell.height / 2, cell.width, n * cell.height);
    } else if (direction == 0) {
        init(n, CGPointMake(p.x - n * cell.width / 2, p.y), CGPointMake(cell.width, 0), itemOffset,
             springOffset);
        rect = CGRectMake(p.x - n * cell.width / 2, p.y - cell.height / 2, n * cell.width, cell.height);
    } else {
        PELLO_ASSERT(false, kCCTableSource, "false");
    }
    setPickRect(rect);
    setCellPickRect(rect);
    setClipRect(rect);
    snapEnabled_ = true;
}

// The list owns the entry; the map holds a plain pointer to it, so both must be cleared together.
// Pass false for refreshView while adding many cells and call refresh() once at the end.
void CCTable::addCellItem(CCMenuItem* cell, Object* tag, bool refreshView) {
    PELLO_ASSERT(cell != nullptr, kCCTableSource, "cell != nil");
    Ref<TableEntry> entry = TableEntry::getTableEntry(cell, tag);
    entries_.push_back(entry);
    entryByCell_[cell] = entry.get();
    addChild(cell);
    if (refreshView) refresh();
}

void CCTable::removeAllCellItems() {
    // Points at one of the entries, so it has to go before they are released. The scroll position
    // stays as it was, and the indicators are not recomputed until the next view update.
    selectedTableEntry_ = nullptr;
    for (const auto& entry : entries_)
        removeChild(entry->cell(), true);
    entries_.clear();
    entryByCell_.clear();
}

// Hidden means disabled here. Visibility can't serve as the test, because applyViewOffset() also
// turns it off for cells that are merely scrolled out of view.
unsigned CCTable::getNumElementsExcludingHidden() const {
    unsigned count = 0;
    for (const auto& entry : entries_)
        if (entry->cell()->isEnabled()) ++count;
    return count;
}

bool CCTable::setViewPositionByDistance(float distance) {
    // Negative because applyViewOffset() subtracts the offset it is given: going from 100 to 300
    // with a step of 100 asks for -2 cells, which adds 200.
    float cells = -((distance - currentViewOffsetDistance_) / cellOffsetDistance_);
    return applyViewOffset(CGPointMake(cells * cellOffset_.x, cells * cellOffset_.y));
}

// Jumps without animation to the cell's place among the enabled ones. A null or unknown cell
// counts them all, and the view update then limits the distance to the scroll range.
bool CCTable::snapToCellItem(CCMenuItem* cell) {
    unsigned before = 0;
    for (const auto& entry : entries_) {
        if (entry->cell() == cell) break;
        if (entry->cell()->isEnabled()) ++before;
    }
    // Must precede the view update, which counts and places only enabled cells.
    if (cell && !cell->isEnabled()) cell->setIsEnabled(true);
    return setViewPositionByDistance(before * cellOffsetDistance_);
}

CCMenuItem* CCTable::getCellForCurrentOffset() const {
    float g = getCurrentGridOffset();
    CCMenuItem* below = nullptr;
    CCMenuItem* above = nullptr;
    float belowK = 0, aboveK = 0;
    int k = 0;
    for (const auto& entry : entries_) {
        if (!entry->cell()->isEnabled()) continue;
        float fk = static_cast<float>(k++);
        if (fk <= g) {
            below = entry->cell();
            belowK = fk;
        }
        if (fk >= g && !above) {
            above = entry->cell();
            aboveK = fk;
        }
    }
    if (!below) return above;
    if (!above) return below;
    return (aboveK - g) < (g - belowK) ? above : below;
}

// A zero offset moves nothing, but the limits, cells and indicators are all worked out again and
// the callback runs.
bool CCTable::refresh() {
    return applyViewOffset(CGPointZero);
}

void CCTable::setKeepAllCellsLoaded(bool keep) {
    keepAllCellsLoaded_ = keep;
    if (keep)
        for (const auto& entry : entries_)
            if (entry->respondsToLoadMethods()) entry->tableCell()->loadData();
    refresh();
}

// Includes the cells in view; those load again at the next view update.
void CCTable::unloadAllCells() {
    PELLO_ASSERT(!keepAllCellsLoaded_, kCCTableSource, "!mKeepAllCellsLoaded");
    for (const auto& entry : entries_)
        if (entry->respondsToLoadMethods()) entry->tableCell()->unloadData();
}

void CCTable::updateButtonState() {
    CCArray* all = children();
    if (!all) return;
    // Walks a copy, so that an updateState() which adds or removes children can't upset the loop.
    Ref<CCArray> snapshot = CCArray::create(all->count());
    for (Object* child : *all)
        snapshot->addObject(child);
    for (Object* child : *snapshot)
        if (auto* updatable = dynamic_cast<StateUpdatable*>(child)) updatable->updateState();
}

// Indexes the children, not the entries, so menu items added without addCellItem() count too.
CCNode* CCTable::getButtonAtIndex(int index) const {
    CCArray* all = children();
    if (!all || index < 0 || static_cast<uint32_t>(index) >= all->count()) return nullptr;
    return static_cast<CCNode*>(all->objectAtIndex(static_cast<uint32_t>(index)));
}

// Answers in cells and drops any movement across the line: with a step of (100, 0), an offset of
// (-50, 30) gives -0.5. The two shortcuts are the general formula with one component zero; init()
// asserts that they aren't both zero.
float CCTable::projectOnCell(CGPoint offset) const {
    const float cx = cellOffset_.x, cy = cellOffset_.y;
    if (cx == 0) return offset.y / cy;
    if (cy == 0) return offset.x / cx;
    return (offset.x * cx + offset.y * cy) / (cx * cx + cy * cy);
}

bool CCTable::applyViewOffset(CGPoint offset) {
    const float d = cellOffsetDistance_;
    if (offset.x != 0 || offset.y != 0) {
        float t = projectOnCell(offset);
        currentViewOffsetDistance_ -= t * d;
        currentViewOffset_ =
            CGPointMake(currentViewOffset_.x - t * cellOffset_.x, currentViewOffset_.y - t * cellOffset_.y);
    }
    // N cells in pages of G give a content length L, never less than the whole visible cells, and
    // P fills up the last page. With 7 cells of 100, pages of 3, 3 visible and no margin, L is
    // 700, P is 200 and the range ends at E = 600, where cell 6 starts the last page. Two cells
    // under the same settings give E = 0, so there is nothing to scroll.
    const unsigned N = getNumElementsExcludingHidden();
    const unsigned G = snapGranularity_;
    const float n = visibleGridLength_;
    const float L = std::max(N * d, visibleGridCappedDistance_);
    const float P = (n < N && N % G != 0) ? (G - N % G) * d : 0;
    const float E = L + 2 * baseGridOffsetDistance_ + P - visibleGridCappedDistance_;
    const float S = springGridOffsetDistance_;
    if (movementType_ != CELLS_MOVEMENT_TYPE_SPRING) springStartDistance_ = springEndDistance_ = 0;

    bool clamped = false;
    const float lower = -S, upper = E + S;
    float s = currentViewOffsetDistance_;
    float limited = std::clamp(s, lower, std::max(lower, upper));
    if (limited != s) {
        clamped = true;
        // The vector has to move by the same number of cells as the distance, or the cells would
        // be drawn somewhere other than s says.
        float cells = (limited - s) / d;
        currentViewOffset_ = CGPointMake(currentViewOffset_.x + cells * cellOffset_.x,
                                         currentViewOffset_.y + cells * cellOffset_.y);
        currentViewOffsetDistance_ = s = limited;
    }

    isOnSpring_ = false;
    springPenetration_ = 0;
    springNeeded_ = false;
    // With no overscroll the clamp already keeps s between 0 and E, and the division by S must be
    // avoided. With S at 50, s at -25 gives a penetration of 0.5. A spring already running keeps
    // its own start and end.
    if (S != 0) {
        if (s < 0) {
            isOnSpring_ = true;
            springPenetration_ = std::min(1.0f, std::fabs(s) / S);
            if (movementType_ != CELLS_MOVEMENT_TYPE_SPRING) {
                springStartDistance_ = s;
                springEndDistance_ = 0;
                springNeeded_ = true;
            }
        } else if (s > E) {
            isOnSpring_ = true;
            springPenetration_ = std::min(1.0f, (s - E) / S);
            if (movementType_ != CELLS_MOVEMENT_TYPE_SPRING) {
                springStartDistance_ = s;
                springEndDistance_ = E;
                springNeeded_ = true;
            }
        }
    }

    const float B = baseGridOffsetDistance_, V = visibleGridDistance_;
    const float firstExact = (s - B) / d;
    int first = static_cast<int>(firstExact);
    const float x = (s - B + V) / d;
    int last = static_cast<int>(x);
    // When both ends fall on cell boundaries, the cell at the far edge is only touched, not seen:
    // s 200, 300 visible and a step of 100 give 2 and 5, so cells 2 to 4 are shown.
    if (std::floor(firstExact) == firstExact && std::floor(x) == x) --last;
    // The cast cuts towards zero, so -0.5 would become 0 and show the first cell while it is still
    // outside the view.
    if (x > -1 && x < 0) last = -1;

    const int count = static_cast<int>(entries_.size());
    if (first >= static_cast<int>(N) || last < 0) {
        for (const auto& entry : entries_) {
            entry->cell()->setVisible(false);
            if (!keepAllCellsLoaded_ && entry->respondsToLoadMethods()) entry->tableCell()->unloadData();
        }
    } else {
        last = std::min(last, static_cast<int>(N) - 1);
        first = std::max(first, 0);
        int i = 0;
        for (; i < first && i < count; ++i) {
            TableEntry* entry = entries_[static_cast<std::size_t>(i)].get();
            entry->cell()->setVisible(false);
            // first and last count enabled cells, while i runs over all entries, so each disabled
            // entry passed pushes both one further on.
            if (!entry->cell()->isEnabled()) {
                ++first;
                ++last;
            }
            if (entry->respondsToLoadMethods()) {
                if (first - i <= static_cast<int>(extraCellsToKeepLoadedOffset_))
                    entry->tableCell()->loadData();
                else if (!keepAllCellsLoaded_)
                    entry->tableCell()->unloadData();
            }
        }
        // Lets a cell's place k skip the disabled ones, leaving no gap. If only the second of four
        // cells is disabled, the third has i = 2 but k = 1.
        int disabledBefore = 0;
        for (int j = 0; j < first && j < count; ++j)
            if (!entries_[static_cast<std::size_t>(j)]->cell()->isEnabled()) ++disabledBefore;
        for (i = first; i <= last && i < count; ++i) {
            TableEntry* entry = entries_[static_cast<std::size_t>(i)].get();
            CCMenuItem* cell = entry->cell();
            if (!cell->isEnabled()) {
                cell->setVisible(false);
                ++last;
                ++disabledBefore;
                if (!keepAllCellsLoaded_ && entry->respondsToLoadMethods()) entry->tableCell()->unloadData();
                continue;
            }
            cell->setVisible(true);
            const float k = static_cast<float>(i - disabledBefore);
            cell->setPosition(CGPointMake(
                startPivotPoint_.x + (baseGridOffset_ + k) * cellOffset_.x - currentViewOffset_.x,
                startPivotPoint_.y + (baseGridOffset_ + k) * cellOffset_.y - currentViewOffset_.y));
            if (entry->respondsToLoadMethods()) entry->tableCell()->loadData();
            // The ratio is 0 for a cell in the middle of the view, -1 for one just out of it at
            // the start and 1 at the end. With 3 visible cells at rest it is -0.5, 0 and 0.5.
            if (entry->respondsToUpdateDistanceRatio())
                entry->tableCell()->updateDistanceRatio(((baseGridOffset_ + k) * d - s - (V - d) / 2) /
                                                        ((V + d) / 2));
        }
        // Counts only enabled cells that come after the view; disabled ones are unloaded without
        // using it up.
        unsigned budget = extraCellsToKeepLoadedOffset_;
        for (i = last + 1; i < count; ++i) {
            TableEntry* entry = entries_[static_cast<std::size_t>(i)].get();
            entry->cell()->setVisible(false);
            if (!entry->respondsToLoadMethods()) continue;
            if (!entry->cell()->isEnabled()) {
                entry->tableCell()->unloadData();
            } else if (budget > 0) {
                --budget;
                entry->tableCell()->loadData();
            } else if (!keepAllCellsLoaded_) {
                entry->tableCell()->unloadData();
            }
        }
    }

    // Everything fits on one page, so there is nothing to indicate.
    if (N <= G) {
        currentScrollProgress_ = 0.5f;
        shouldShowNextButton_ = shouldShowPreviousButton_ = false;
        currentScrollHandleRecommendedSize_ = 1;
        shouldShowScrollBar_ = false;
    } else {
        const float g = s / d;
        const float range = static_cast<float>(N) - n;
        // Overscroll is cut off here, so that the progress doesn't run past its ends. With 10
        // cells, 4 visible and s at 3 cells, the range is 6, the progress 0.5 and the handle 0.4.
        const float c = std::min(std::max(g, 0.0f), range);
        currentScrollProgress_ = range != 0 ? c / range : 0;
        shouldShowPreviousButton_ = c > 0;
        shouldShowNextButton_ = std::max(g, 0.0f) < range;
        float handle = static_cast<float>(N) > n ? n / static_cast<float>(N) : 1;
        // Shrinks the handle as the overscroll deepens: with a maximum compression of 0.1, half
        // penetration scales it by 0.55 and full penetration by 0.1.
        if (isOnSpring_) handle *= 1 + springPenetration_ * (scrollHandleMaxCompression_ - 1);
        currentScrollHandleRecommendedSize_ = handle;
        shouldShowScrollBar_ = static_cast<float>(N) >= n;
    }
    // Last, so that the callback reads finished positions and indicators.
    if (viewOffsetCallback_) viewOffsetCallback_->execute();
    return clamped;
}

// Takes a rect in the parent's space and stores it relative to the table, so the area follows the
// table when it moves; the getter adds the position back. The cell pick and clip rects are stored
// in the same way.
void CCTable::setPickRect(CGRect rect) {
    pickRect_ = CGRectMake(rect.origin.x - position().x, rect.origin.y - position().y, rect.size.width,
                           rect.size.height);
}

CGRect CCTable::pickRect() const {
    return CGRectMake(pickRect_.origin.x + position().x, pickRect_.origin.y + position().y,
                      pickRect_.size.width, pickRect_.size.height);
}

void CCTable::setCellPickRect(CGRect rect) {
    cellPickRect_ = CGRectMake(rect.origin.x - position().x, rect.origin.y - position().y, rect.size.width,
                               rect.size.height);
}

CGRect CCTable::cellPickRect() const {
    return CGRectMake(cellPickRect_.origin.x + position().x, cellPickRect_.origin.y + position().y,
                      cellPickRect_.size.width, cellPickRect_.size.height);
}

void CCTable::setClipRect(CGRect rect) {
    clipRect_ = CGRectMake(rect.origin.x - position().x, rect.origin.y - position().y, rect.size.width,
                           rect.size.height);
    clip_ = true;
}

void CCTable::visit() {
    if (!visible()) return;
    if (!clip_) {
        CCMenu::visit();
        return;
    }
    CGPoint a = convertToWorldSpaceAR(clipRect_.origin);
    CGPoint b = convertToWorldSpaceAR(
        CGPointMake(clipRect_.origin.x + clipRect_.size.width, clipRect_.origin.y + clipRect_.size.height));
    float x = a.x - position().x, y = a.y - position().y;
    // Measured between the two converted corners, so that scaling of the table or its parents
    // carries over to the box.
    float w = b.x - a.x, h = b.y - a.y;
    CCDirector* director = CCDirector::sharedDirector();
    CGSize window = director->winSize();
    auto* ios = dynamic_cast<CCDirectorIOS*>(director);
    GLint box[4];
    // The scissor box is in the unturned window, so orientations 3 and 4 swap width and height,
    // and 2 measures from the opposite corner: a 100 x 50 box at (10, 20) in a 480 x 320 window
    // goes to (370, 250). A director of another type takes the default.
    switch (ios ? static_cast<int>(ios->deviceOrientation()) : 0) {
    case 2:
        box[0] = GLint(window.width - w - x), box[1] = GLint(window.height - h - y), box[2] = GLint(w),
        box[3] = GLint(h);
        break;
    case 3:
        box[0] = GLint(y), box[1] = GLint(window.width - w - x), box[2] = GLint(h), box[3] = GLint(w);
        break;
    case 4:
        box[0] = GLint(window.height - h - y), box[1] = GLint(x), box[2] = GLint(h), box[3] = GLint(w);
        break;
    default:
        box[0] = GLint(x), box[1] = GLint(y), box[2] = GLint(w), box[3] = GLint(h);
        break;
    }
    // Within the frame's redrawn box, if the frame is drawn in part.
    CCScissorScope scissor(box[0], box[1], box[2], box[3]);
    // Has to run while the scope object above is alive, so that the cells draw inside the box.
    CCMenu::visit();
}

void CCTable::onEnterTransitionDidFinish() {
    CCMenu::onEnterTransitionDidFinish();
    scheduleUpdate();
    cleanInputData();
    stopMovement();
    // Snapping is tried only when no spring starts, so the two don't compete for the scroll
    // position.
    if (!springStart()) snapStart();
}

void CCTable::onExit() {
    // Undoes the scheduling done on entering; the next entry schedules the updates again.
    unscheduleUpdate();
    cleanInputData();
    CCMenu::onExit();
}

void CCTable::setIsTouchEnabled(bool enabled) {
    CCMenu::setIsTouchEnabled(enabled);
    if (enabled) {
        // Any movement under way is stopped first, then the table settles afresh by spring or
        // snap, as on entering.
        stopMovement();
        if (!springStart()) snapStart();
    } else {
        cleanInputData();
    }
}

int CCTable::tableState() const {
    if (state_ == kCCMenuStateWaiting) return 1;
    if (state_ == kCCMenuStateTrackingTouch) return 0;
    return -1;
}

} // namespace pello
