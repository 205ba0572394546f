#pragma once
// The short animated text that the combo system shows on the run's HUD for the first award of a
// streak: a green text, a glowing copy behind it, a horizontal flare and a light burst. The label
// object itself stays out of the scene graph: its pieces are children of the parent it is given
// (not held), and the combo system holds the label.
#include "foundation/Geometry.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace pello {

class FeedbackLabel : public CCNode {
  public:
    static constexpr const char* kFontName = "prometheanbe.ttf";
    static constexpr float kFontSize = 40.0f;
    static constexpr int kTextTag = 100;
    static constexpr ccColor3B kTextColour = {5, 232, 39};
    static constexpr const char* kFlareImage = "FlareEffect.png";
    static constexpr const char* kLightImage = "LightEffect.png";

    // A new label whose pieces play at once (released at the end of the event unless held).
    static Ref<FeedbackLabel> labelWithText(const std::string& text, CGPoint position, CCNode* parent);
    FeedbackLabel(std::string text, CGPoint position, CCNode* parent);

    void displayLabel(CCLabelTTF* label, CGPoint position);
    // Fades every piece out and removes it; once only.
    void removeFeedback();
    void removeSelf() { removeFeedback(); }
    bool isRemoving() const { return isRemoving_; }

    const std::string& stringFormat() const { return stringFormat_; }
    CCLabelTTF* textLabel() const { return textLabel_.get(); }
    CCLabelTTF* secondLabel() const { return secondLabel_.get(); }
    CCSprite* flare() const { return flare_.get(); }
    CCSprite* light() const { return light_.get(); }

  private:
    void createLabel();

    bool isRemoving_ = false;
    CCNode* hudParent_ = nullptr; // the HUD, which outlives the label's pieces
    CGPoint position_ = CGPointZero;
    std::string stringFormat_;
    Ref<CCLabelTTF> textLabel_;
    Ref<CCLabelTTF> secondLabel_;
    Ref<CCSprite> flare_;
    Ref<CCSprite> light_;
};

} // namespace pello
