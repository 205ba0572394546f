#pragma once
// The tutorial run's tap area: the same half-screen button as the normal run's, created hidden,
// faded in by the tutorial step that teaches it, with an animated arrow pointing at its button.
// While hidden it ignores whether a jump is possible, so it stays hidden.
#include "game/gameplay/controls/AutoTapArea.h"

namespace pello {

class VSZAnimationNode;

class TutorialTapArea : public AutoTapArea {
  public:
    static constexpr int kArrowZ = 100001;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kArrowInset = 10.0f; // x deviceScale

    // A new hidden-to-be area on `side`, added to `parent` at `z` (hide it once made).
    static Ref<TutorialTapArea> tutorialAreaWithParent(CCNode* parent, int side, int z);

    void initWithParent(CCNode* parent, int side, int z) override;
    void canJump(bool can) override;

    void fadeIn();
    void fadeOut();
    void hide();
    void hideAll();
    void showArrow();
    void hideArrow();
    // Inside the area's button: 10 points in from the button's edge facing the screen's middle.
    // The area's own side decides; `type` is not used.
    CGPoint getPositionForArrowWithType(int type);

    VSZAnimationNode* arrow() const { return arrow_.get(); }

  private:
    void createArrow();

    Ref<VSZAnimationNode> arrow_;
};

} // namespace pello
