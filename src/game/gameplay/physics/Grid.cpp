/*
 * Builds grid lines for the visible area and draws them while the switch is on. draw divides the
 * window size by the zoom, so a zoomed-out view gets more lines, and lines places them from the
 * parent's x and the grid's own y.
 */
#include "game/gameplay/physics/Grid.h"

#include "game/gameplay/RunWorld.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/DebugDrawUtils.h"
#include "game/shell/utils/WindowUtils.h"

#include <cmath>

namespace pello {

namespace {
constexpr ccColor4B kMajor = {255, 255, 255, 255};
constexpr ccColor4B kMinor = {125, 125, 125, 75};

ccColor4B colorFor(int pixel) {
    // With a unit of 32 pixels, 0 and 160 are white and the four lines between them grey.
    return pixel % 5 == 0 ? kMajor : kMinor;
}
} // namespace

std::vector<Grid::Line> Grid::lines(CGSize viewSize, float parentX, float ownY) {
    std::vector<Line> out;
    float unit = RunWorld::kUnitPixels * deviceScale;
    // A unit of 0 would never advance the loops; the negated tests also reject values that are not
    // numbers.
    if (!(unit > 0) || !(viewSize.width > 0) || !(viewSize.height > 0)) return out;
    // Starts on a whole unit so lines stay fixed while the parent scrolls: unit 32 and parentX
    // -100 give 96, and width 320 then gives xEnd 480.
    float x0 = unit * std::trunc(-parentX / unit);
    float xEnd = x0 + viewSize.width + 2 * unit;
    for (float x = x0; x < xEnd; x += unit) {
        int pixel = int(std::trunc(x));
        out.push_back(
            {CGPointMake(float(pixel), 0), CGPointMake(float(pixel), viewSize.height), colorFor(pixel)});
    }
    for (float y = ownY; y < ownY + viewSize.height; y += unit) {
        int pixel = int(std::trunc(y));
        out.push_back({CGPointMake(x0, y), CGPointMake(xEnd, y), colorFor(pixel)});
    }
    return out;
}

void Grid::draw() {
    if (!Manager::sharedManager()->gridEnabled()) return;
    RunWorld* run = RunWorld::current();
    float zoom = run ? run->zoomFactor() : 1.0f;
    CGSize win = Utils::winSize();
    CGSize view = CGSizeMake(win.width / zoom, win.height / zoom);
    for (const Line& line : lines(view, parent() ? parent()->position().x : 0.0f, position().y))
        Utils::drawArrowAt(line.from, line.to, line.color);
}

} // namespace pello
