// The table's timed movements: snap, spring-back and fall-off after a flick.
#include "foundation/Assert.h"
#include "game/ui/table/CCTable.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr const char* kCCTableMotionSource = "CCTable";
}

// Exponential ease-out: fast at first, then slower and slower, so p = 0.1 already gives 0.5. The
// formula only reaches about 0.999 at p = 1, hence the exact 1 returned there.
float CCTable::defaultProgress(float p) {
    return p == 1 ? 1 : 1 - std::pow(2.0f, -10 * p);
}

// Cubic ease-out that starts at 0, passes 1 and comes back to it: p = 0.5 gives about 1.025. A
// movement on this curve briefly runs beyond its end distance.
float CCTable::bouncyProgress(float p) {
    float u = p - 1;
    return u * u * (2.20158f * u + 1.20158f) + 1;
}

// Rounds to the nearest whole cell, with exact halves going to the lower one on both sides of
// zero: 2.5 gives 2, and -2.5 gives -3.
int CCTable::nearestCell(float x) {
    int whole = static_cast<int>(x);
    float fraction = x - static_cast<float>(whole);
    if (fraction == 0) return whole;
    if (x > 0) return fraction > 0.5f ? whole + 1 : whole;
    return std::fabs(fraction) >= 0.5f ? whole - 1 : whole;
}

// Gives the first cell of the last page: 10 cells in pages of 4 give 8, and 8 cells give 4. An
// empty table must return early, because N - G would wrap around in unsigned arithmetic.
float CCTable::lastPageStart() const {
    unsigned N = getNumElementsExcludingHidden(), G = snapGranularity_;
    if (N == 0) return 0;
    return static_cast<float>(N % G == 0 ? N - G : N - N % G);
}

// Rounds a cell to the nearest multiple of the granularity, ties going away from zero. With pages
// of 4, cell 5 gives 4, 6 gives 8 and -6 gives -8.
int CCTable::pageAligned(int cell) const {
    int G = static_cast<int>(snapGranularity_);
    if (G == 1) return cell;
    int a = std::abs(cell), m = a % G;
    if (m != 0) a = m < G - m ? a - m : a - m + G;
    return cell < 0 ? -a : a;
}

// Leaves the view where it is and does not touch springNeeded_. The start methods assert that no
// movement is running, so callers use this first.
void CCTable::stopMovement() {
    movementType_ = CELLS_MOVEMENT_TYPE_NONE;
    movementTotalTime_ = movementCurrentTime_ = 0;
    movementStartDistance_ = movementEndDistance_ = 0;
}

// Starts a snap only if the view rests between cells, beyond either end or off a page boundary;
// otherwise it returns false and changes nothing. With cells 100 apart, granularity 1 and an
// offset of 230, the position is 2.3 and the snap runs to 200, provided that cell 2 is not past
// the last page start.
bool CCTable::snapStart() {
    PELLO_ASSERT(movementType_ == CELLS_MOVEMENT_TYPE_NONE, kCCTableMotionSource,
                 "mMovementType == CELLS_MOVEMENT_TYPE_NONE");
    if (!snapEnabled_) return false;
    const float d = cellOffsetDistance_;
    const float g = currentViewOffsetDistance_ / d;
    int target = nearestCell(g);
    bool needed = std::floor(g) != g;
    const float lastStart = lastPageStart();
    // A position on a whole cell can still need a snap when it lies outside the range. Fractional
    // positions need one anyway, and the clamp below keeps their end in range.
    if (!needed) {
        if (static_cast<float>(target) > lastStart) {
            target = static_cast<int>(lastStart);
            needed = true;
        } else if (target < 0) {
            target = 0;
            needed = true;
        }
    }
    int aligned = pageAligned(target);
    if (aligned != target) needed = true;
    if (!needed) return false;
    // Page rounding can overshoot the end: with 9 cells in pages of 4, position 9.6 rounds to cell
    // 10, aligns to 12 and is brought back to 8.
    float clamped = std::clamp(static_cast<float>(aligned), 0.0f, lastStart);
    movementStartDistance_ = currentViewOffsetDistance_;
    movementEndDistance_ = clamped * d;
    movementTotalTime_ = snapTime_;
    movementCurrentTime_ = 0;
    movementType_ = CELLS_MOVEMENT_TYPE_SNAP;
    return true;
}

bool CCTable::springStart() {
    PELLO_ASSERT(movementType_ == CELLS_MOVEMENT_TYPE_NONE, kCCTableMotionSource,
                 "mMovementType == CELLS_MOVEMENT_TYPE_NONE");
    if (!springNeeded_) return false;
    const float d = cellOffsetDistance_;
    int target = pageAligned(nearestCell(springEndDistance_ / d));
    float clamped = std::clamp(static_cast<float>(target), 0.0f, lastPageStart());
    // The request is used up here, so one request starts one spring.
    springNeeded_ = false;
    movementStartDistance_ = springStartDistance_;
    movementEndDistance_ = clamped * d;
    movementTotalTime_ = springTime_;
    movementCurrentTime_ = 0;
    movementType_ = CELLS_MOVEMENT_TYPE_SPRING;
    return true;
}

// Turns the release velocity into a coasting movement. A false result means that nothing was
// started, which leaves the caller free to try a spring or a snap.
bool CCTable::dragFallOffStart(CGPoint velocity) {
    PELLO_ASSERT(movementType_ == CELLS_MOVEMENT_TYPE_NONE, kCCTableMotionSource,
                 "mMovementType == CELLS_MOVEMENT_TYPE_NONE");
    if (std::fabs(velocity.x) <= 1 && std::fabs(velocity.y) <= 1) return false;
    float t = projectOnCell(velocity);
    if (t == 0) return false;
    const float d = cellOffsetDistance_;
    // The distance grows as dragFallOff_ shrinks, and a value of 1 gives none. For t = 0.5, cells
    // 100 apart, a multiplier of 1 and a fall-off of 0.2, it is -0.5 * 100 * 0.8 / 0.2 = -200. The
    // minus sign makes the offset run against the projected drag.
    float distance = -t * d * fallOffMultiplier_ * (1 - dragFallOff_) / dragFallOff_;
    const float longest = maxGridFallOff_ * d;
    distance = std::clamp(distance, -longest, longest);
    const float start = currentViewOffsetDistance_;
    float end = start + distance;
    if (snapEnabled_) {
        int endCell = nearestCell(end / d);
        // A flick too weak to reach another cell is refused here, so that the spring or snap can
        // settle the view instead.
        if (endCell == nearestCell(start / d)) return false;
        endCell = pageAligned(endCell);
        // Unlike a snap, a fall-off may end outside the cell range, by up to the sum of these two
        // offsets. The limits are in cells, and the result is turned back into a distance.
        const float low = -baseGridOffset_ - springGridOffset_;
        const float high = lastPageStart() + baseGridOffset_ + springGridOffset_;
        end = std::clamp(static_cast<float>(endCell), low, high) * d;
    }
    // Time is proportional to distance, so long and short flicks have the same average speed: 300
    // units with cells 100 apart and a factor of 3 take 1 second.
    const float time = std::fabs(end - start) / (d * fallOffTimeFactor_);
    if (time == 0) return false;
    movementStartDistance_ = start;
    movementEndDistance_ = end;
    movementTotalTime_ = time;
    movementCurrentTime_ = 0;
    movementType_ = CELLS_MOVEMENT_TYPE_DRAG_FALL_OFF;
    return true;
}

void CCTable::update(float dt) {
    if (movementType_ != CELLS_MOVEMENT_TYPE_NONE) {
        movementCurrentTime_ += dt;
        float p;
        if (movementCurrentTime_ >= movementTotalTime_) {
            // Capping the time makes the last step arrive with p exactly 1, which the tests below
            // rely on.
            movementCurrentTime_ = movementTotalTime_;
            p = 1;
        } else {
            p = movementCurrentTime_ / movementTotalTime_;
        }
        PELLO_ASSERT(movementType_ != CELLS_MOVEMENT_TYPE_INVALID, kCCTableMotionSource,
                     "mMovementType != CELLS_MOVEMENT_TYPE_INVALID");
        float e = 0;
        switch (movementType_) {
        case CELLS_MOVEMENT_TYPE_SNAP:
            e = snapCurve_(p);
            break;
        case CELLS_MOVEMENT_TYPE_SPRING:
            e = springCurve_(p);
            break;
        case CELLS_MOVEMENT_TYPE_DRAG_FALL_OFF:
            e = fallOffCurve_(p);
            break;
        default:
            PELLO_ASSERT(false, kCCTableMotionSource, "false");
        }
        // Taken before the view is moved, so the checks below use the movement that drove this
        // step.
        const int type = movementType_;
        // The last step takes the end distance itself, so neither rounding nor a curve that misses
        // 1 at its end can leave the view slightly off.
        float position = p == 1
                             ? movementEndDistance_
                             : movementStartDistance_ + e * (movementEndDistance_ - movementStartDistance_);
        bool clamped = setViewPositionByDistance(position);
        if (type == CELLS_MOVEMENT_TYPE_DRAG_FALL_OFF) {
            // A fall-off also ends early when setting the position reports true. The type must be
            // reset before springStart and snapStart, since both assert that nothing is moving.
            if (clamped || p == 1) {
                movementType_ = CELLS_MOVEMENT_TYPE_NONE;
                if (!springStart()) snapStart();
            }
        } else if (p == 1) {
            movementType_ = CELLS_MOVEMENT_TYPE_NONE;
        }
    }
    // Fades the release strength from 1 to 0 over 0.35 seconds, even when no movement runs. Drag
    // moves set it back to 1, so a finger held still for 0.07 seconds before lifting keeps about
    // 0.8 of its flick.
    if (dragFallOffMultiplier_ > 0)
        dragFallOffMultiplier_ =
            std::max(0.0f, dragFallOffMultiplier_ - std::min(1.0f, std::max(0.0f, dt / 0.35f)));
}

// Jumps without animation, counting from the nearest cell: at position 2.3, an offset of 3 leads
// to cell 5 if pages are single cells and the table is long enough. Aligning after the clamp
// cannot pass the last page, because its start is itself a multiple of the granularity.
void CCTable::offsetCells(int cells) {
    stopMovement();
    const float g = currentViewOffsetDistance_ / cellOffsetDistance_;
    float target = std::clamp(static_cast<float>(nearestCell(g) + cells), 0.0f, lastPageStart());
    int aligned = pageAligned(static_cast<int>(target));
    if (g < 0) aligned = -std::abs(aligned);
    setViewPositionByDistance(static_cast<float>(aligned) * cellOffsetDistance_);
}

// A running snap keeps its duration, since snapStart copies this value; the change applies from
// the next snap.
void CCTable::setSnapTime(float time) {
    PELLO_ASSERT(time > 0.0f, kCCTableMotionSource, "time > 0.0f");
    snapTime_ = time;
}

// The granularity is a divisor in lastPageStart and pageAligned, so zero is ruled out.
void CCTable::setSnapGranularity(unsigned granularity) {
    PELLO_ASSERT(granularity > 0, kCCTableMotionSource, "snapGranularity > 0");
    snapGranularity_ = granularity;
}

void CCTable::setSpringTime(float time) {
    PELLO_ASSERT(time > 0.0f, kCCTableMotionSource, "springTime > 0.0f");
    springTime_ = time;
}

// dragFallOffStart divides by this value, so it must not be zero; above 1 the fall-off would
// change direction.
void CCTable::setDragFallOff(float fallOff) {
    PELLO_ASSERT(fallOff > 0.0f && fallOff <= 1.0f, kCCTableMotionSource,
                 "dragFallOff > 0.0f && dragFallOff <= 1.0f");
    dragFallOff_ = fallOff;
}

// Must be positive so that the lower bound of the clamp in dragFallOffStart stays below the upper
// one, as std::clamp requires.
void CCTable::setMaxGridFallOff(float cells) {
    PELLO_ASSERT(cells > 0.0f, kCCTableMotionSource, "maxGridFallOff > 0.0f");
    maxGridFallOff_ = cells;
}

void CCTable::setFallOffMultiplier(float multiplier) {
    PELLO_ASSERT(multiplier > 0.0f, kCCTableMotionSource, "fallOffMultiplier > 0.0f");
    fallOffMultiplier_ = multiplier;
}

// Divides the fall-off distance to give its duration, so a larger factor means a faster movement.
void CCTable::setFallOffTimeFactor(float factor) {
    PELLO_ASSERT(factor > 0.0f, kCCTableMotionSource, "fallOffTimeFactor > 0.0f");
    fallOffTimeFactor_ = factor;
}

void CCTable::setScrollHandleMaxCompression(float compression) {
    PELLO_ASSERT(compression > 0.0f, kCCTableMotionSource, "scrollHandleMaxCompression > 0.0f");
    scrollHandleMaxCompression_ = compression;
}

// Only the curve is stored; the target just has to be non-null. update passes the curve the
// elapsed share of the snap time, up to 1.
void CCTable::setSnapProgressCallback(Object* target, ProgressCurve curve) {
    PELLO_ASSERT(target != nullptr && curve != nullptr, kCCTableMotionSource,
                 "target != nil && selector != nil");
    snapCurve_ = std::move(curve);
}

void CCTable::setSpringProgressCallback(Object* target, ProgressCurve curve) {
    PELLO_ASSERT(target != nullptr && curve != nullptr, kCCTableMotionSource,
                 "target != nil && selector != nil");
    springCurve_ = std::move(curve);
}

void CCTable::setDragFallOffProgressCallback(Object* target, ProgressCurve curve) {
    PELLO_ASSERT(target != nullptr && curve != nullptr, kCCTableMotionSource,
                 "target != nil && selector != nil");
    fallOffCurve_ = std::move(curve);
}

} // namespace pello
