#pragma once
// The scrolling credits inside the options screen's panel: the lines of the localisation table
// ("cred_0", "cred_1", ...) and three logos, clipped to the panel, climbing by themselves without
// end (what leaves the top comes back from the bottom), dragged and flicked with a finger.
#include "game/ui/misc/SwipeHelper.h"
#include "game/ui/nodes/ScissorTestNode.h"
#include "game/ui/nodes/TouchInputLayer.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>
#include <vector>

namespace pello {

class CreditsScreen : public TouchInputLayer, public CCRGBAProtocol {
  public:
    static constexpr float kIdleSpeed = 90;      // ds per second
    static constexpr float kSpeedFactor = 0.03f; // of the way to the idle speed per frame

    static Ref<CreditsScreen> screenWithSize(CGSize size);
    bool initWithSize(CGSize size);

    // The texts of "cred_0", "cred_1", ... up to the first key without a text; a text may be empty.
    static std::vector<std::string> fetchLineList();

    void setVisible(bool visible) override;
    void offsetNodes(float dy);
    CGPoint getOffsetOfTouch(UITouch* touch);
    void update(float dt) override;

    void ccTouchesBegan(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesMoved(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesEnded(const TouchSet& touches, UIEvent* event) override;
    void ccTouchesCancelled(const TouchSet& touches, UIEvent* event) override;

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;

    const std::vector<CCNode*>& nodesToMove() const { return nodesToMove_; }
    const std::vector<CCLabelTTF*>& lines() const { return lines_; }
    ScissorTestNode* scissorNode() const { return scissorNode_; }
    bool isDragging() const { return isDragging_; }
    float currentSpeed() const { return currentSpeed_; }
    void setCurrentSpeed(float speed) { currentSpeed_ = speed; }
    CCLabelTTF* topElement() const { return topElement_; }
    CCLabelTTF* bottomElement() const { return bottomElement_; }
    float contentHeight() const { return contentHeight_; }
    SwipeHelper* swipe() const { return swipe_.get(); }

  private:
    void wrapAround();

    std::vector<CCNode*> nodesToMove_; // children of scissorNode_: the lines, then the logos
    std::vector<CCLabelTTF*> lines_;
    ScissorTestNode* scissorNode_ = nullptr; // a child
    bool isDragging_ = false;
    float currentSpeed_ = 0;
    CCLabelTTF* topElement_ = nullptr;
    CCLabelTTF* bottomElement_ = nullptr;
    float contentHeight_ = 0;
    Ref<SwipeHelper> swipe_;
};

} // namespace pello
