/*
 * Keeps the outline of the filled area as segments ordered from left to right that together span
 * the whole bin, y being the depth filled so far. insert() tests each segment's left edge with
 * fitAt(), and place() then updates the outline.
 */
#include "SkylinePacker.h"

#include <climits>
#include <cstddef>

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height) {
    skyline_.push_back({0, 0, width});
}

// The rectangle rests on the deepest segment it spans: over depths 12 and 20 it gets y = 20, and
// the space above the shallower one is lost.
bool SkylinePacker::fitAt(std::size_t index, int w, int h, int& outY) const {
    int x = skyline_[index].x;
    if (x + w > width_) return false;
    int remaining = w;
    int y = 0;
    for (std::size_t i = index; remaining > 0; ++i) {
        if (i >= skyline_.size()) return false;
        if (skyline_[i].y > y) y = skyline_[i].y;
        if (y + h > height_) return false;
        remaining -= skyline_[i].width;
    }
    outY = y;
    return true;
}

bool SkylinePacker::insert(int w, int h, int& outX, int& outY) {
    int bestTop = INT_MAX;
    int bestX = INT_MAX;
    std::size_t bestIndex = 0;
    int bestY = 0;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        int y = 0;
        if (!fitAt(i, w, h, y)) continue;
        int top = y + h;
        // The smallest resulting bottom edge wins, and the leftmost place breaks a tie.
        if (top < bestTop || (top == bestTop && skyline_[i].x < bestX)) {
            bestTop = top;
            bestX = skyline_[i].x;
            bestIndex = i;
            bestY = y;
        }
    }
    if (bestTop == INT_MAX) return false;
    place(bestIndex, bestX, bestY, w, h);
    outX = bestX;
    outY = bestY;
    return true;
}

void SkylinePacker::place(std::size_t index, int x, int y, int w, int h) {
    // In an empty bin 64 wide, a 12x12 rectangle leaves segments {0, 12, 12} and {12, 0, 52}.
    skyline_.insert(skyline_.begin() + static_cast<long>(index), Segment{x, y + h, w});
    // Segments now covered by the new one shrink or disappear.
    for (std::size_t i = index + 1; i < skyline_.size();) {
        Segment& previous = skyline_[i - 1];
        Segment& current = skyline_[i];
        int previousEnd = previous.x + previous.width;
        if (current.x >= previousEnd) break;
        int shrink = previousEnd - current.x;
        current.x += shrink;
        current.width -= shrink;
        if (current.width <= 0) {
            skyline_.erase(skyline_.begin() + static_cast<long>(i));
        } else {
            break;
        }
    }
    // Joins neighbours of equal depth; i stays put after a join because the next segment may match
    // too.
    for (std::size_t i = 0; i + 1 < skyline_.size();) {
        if (skyline_[i].y == skyline_[i + 1].y) {
            skyline_[i].width += skyline_[i + 1].width;
            skyline_.erase(skyline_.begin() + static_cast<long>(i) + 1);
        } else {
            ++i;
        }
    }
}
