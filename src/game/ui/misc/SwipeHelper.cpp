/*
 * Records a finger's trail and derives a velocity and a click flag from its recent part. Time is
 * added to the newest point only, so a point's age is how long the finger stayed before the next
 * one.
 */
#include "game/ui/misc/SwipeHelper.h"

#include <algorithm>
#include <cmath>

namespace pello {

void SwipeHelper::setTouchPos(CGPoint position) {
    points_.push_back(makeRef<SwipeHelperPos>(position));
    removeLongNodes();
}

void SwipeHelper::tick(float dt) {
    if (!points_.empty()) points_.back()->tick(dt);
}

void SwipeHelper::clear() {
    points_.clear();
    isClick_ = true;
}

void SwipeHelper::removeLongNodes() {
    float sum = 0;
    for (std::size_t i = points_.size(); i-- > 0;) {
        float age = points_[i]->time();
        sum += age;
        if (age > maxTimeInNode_ || sum > totalTime_) {
            // Point i itself stays as the new start: ages 0.1, 0.4, 0.1 with a limit of 0.3 lose
            // only the first point.
            points_.erase(points_.begin(), points_.begin() + static_cast<long>(i));
            break;
        }
    }
    if (points_.size() <= 1) {
        isClick_ = true;
        return;
    }
    CGPoint a = points_.front()->position(), b = points_.back()->position();
    isClick_ = std::hypot(b.x - a.x, b.y - a.y) < 10;
}

CGPoint SwipeHelper::swipeDirection() {
    removeLongNodes();
    if (points_.empty()) return CGPointZero;
    float ages = 0;
    // Leaves out the newest point's age, which is time since the last move. The floor below
    // prevents division by zero.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        ages += points_[i]->time();
    CGPoint a = points_.front()->position(), b = points_.back()->position();
    float time = std::max(ages, 0.01f);
    return CGPointMake((b.x - a.x) / time, (b.y - a.y) / time);
}

} // namespace pello
