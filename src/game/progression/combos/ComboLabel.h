#pragma once
// The combo text that the combo system shows from a streak's second award on: the same pieces as
// the feedback label, plus a comet the first time. Each further award of the streak replays it
// with a new text; when the streak's window runs out it reports the streak's end and fades away.
// The pieces are children of the parent it is given (not held); the combo system holds the label.
#include "foundation/Geometry.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace pello {

class ComboLabel : public CCNode, public VSZAnimationProtocol {
  public:
    static constexpr int kTextTag = 101;
    static constexpr int kCometZ = 2000;
    static constexpr const char* kCometAnimation = "comboAnimation.vsz";
    static constexpr const char* kCometImage = "Comet";
    static constexpr const char* kFirstSound = "comboFirst";
    static constexpr const char* kNextSound = "comboX";

    static Ref<ComboLabel> labelWithText(const std::string& text, CGPoint position, CCNode* parent);
    ComboLabel(std::string text, CGPoint position, CCNode* parent);
    ~ComboLabel() override;

    void displayAtPos(CGPoint position);
    // The streak's next award: the new text, played again.
    void changeFeedbackTo(const std::string& text);
    // The streak's window ran out: posts "END_STREAK" and "COMBO_STREAK" with `streakInfo` (the
    // streak's level under "value"; the combo system fills one table again for every streak).
    void comboEnded(Dictionary* streakInfo);
    void removeFeedback();
    void removeSelf() { removeFeedback(); }
    bool isRemoving() const { return isRemoving_; }

    void vszAnimationEnded(VSZAnimationNode* node) override;

    const std::string& stringFormat() const { return stringFormat_; }
    CCLabelTTF* textLabel() const { return textLabel_.get(); }
    CCLabelTTF* secondLabel() const { return secondLabel_.get(); }
    VSZAnimationNode* comboAnimation() const { return comboAnimation_.get(); }
    bool playAnim() const { return playAnim_; }

  private:
    void createLabel();
    void createComet();

    bool isRemoving_ = false;
    CCNode* hudParent_ = nullptr; // the HUD, which outlives the label's pieces
    CGPoint position_ = CGPointZero;
    std::string stringFormat_;
    bool playAnim_ = true;
    Ref<CCLabelTTF> textLabel_;
    Ref<CCLabelTTF> secondLabel_;
    Ref<CCSprite> flare_;
    Ref<CCSprite> light_;
    Ref<VSZAnimationNode> comboAnimation_;
};

} // namespace pello
