/*
 * Sorts new touches by screen half into two lists and turns their start and end into requests. The
 * lists, not the position at release, decide which side's end action runs, so a finger that slides
 * across the middle still ends the side it started on. The option for the jumping half is read
 * anew for each action and swaps the roles of the two sides.
 */
#include "game/gameplay/controls/SplitScreenGameControls.h"

#include "game/shell/data/Savegame.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCDirector.h"
#include "platform/window/UITouch.h"

#include <algorithm>

namespace pello {

namespace {
constexpr std::size_t kFingers = 5;

bool jumpsOnRight() {
    return Savegame::sharedSavegame()->jumpType() == 1;
}

// Compares by identity, and returns false when the touch is not in the list.
bool removeTouch(std::vector<Ref<UITouch>>& list, const UITouch* touch) {
    auto found =
        std::find_if(list.begin(), list.end(), [touch](const Ref<UITouch>& t) { return t.get() == touch; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
} // namespace

SplitScreenGameControls::SplitScreenGameControls() {
    leftTouches_.reserve(kFingers);
    rightTouches_.reserve(kFingers);
}

void SplitScreenGameControls::ccTouchesBegan(const TouchSet& touches, UIEvent*) {
    float half = 0.5f * Utils::winSize().width;
    for (const Ref<UITouch>& touch : touches) {
        CGPoint at = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
        // The middle itself belongs to the right: in a 480-point window x = 239 is left and x =
        // 240 is right.
        if (at.x < half) {
            leftTouches_.push_back(touch);
            performStartLeftSideAction();
        } else {
            rightTouches_.push_back(touch);
            performStartRightSideAction();
        }
    }
}

void SplitScreenGameControls::ccTouchesEnded(const TouchSet& touches, UIEvent*) {
    for (const Ref<UITouch>& touch : touches) {
        // A touch that is not in the right list is treated as a left one. The side is looked up
        // before removeTouch, which erases the entry the lookup needs.
        if (touchIsOnRightSide(touch.get())) {
            performEndRightSideAction();
            removeTouch(rightTouches_, touch.get());
        } else {
            performEndLeftSideAction();
            removeTouch(leftTouches_, touch.get());
        }
    }
}

void SplitScreenGameControls::performStartLeftSideAction() {
    if (jumpsOnRight())
        requestRaise();
    else
        requestJump();
}

void SplitScreenGameControls::performStartRightSideAction() {
    if (jumpsOnRight())
        requestJump();
    else
        requestRaise();
}

void SplitScreenGameControls::performEndLeftSideAction() {
    // Letting go matters just on the lift's half; the end of a jump touch requests nothing.
    if (jumpsOnRight()) requestLower();
}

void SplitScreenGameControls::performEndRightSideAction() {
    if (!jumpsOnRight()) requestLower();
}

void SplitScreenGameControls::stopRightMovement() {
    // Goes straight to the delegate, past the check in requestLower, and does nothing once the run
    // is gone.
    if (GameControlsDelegate* target = delegate()) target->changeGravityOfMovingPlatform();
}

bool SplitScreenGameControls::touchIsOnRightSide(const UITouch* touch) const {
    return std::any_of(rightTouches_.begin(), rightTouches_.end(),
                       [touch](const Ref<UITouch>& t) { return t.get() == touch; });
}

} // namespace pello
