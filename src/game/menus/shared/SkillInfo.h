#pragma once
// The skill symbol of the equipped suit beside the suit picker: a frame with the skill's icon
// that slides in from the left edge; a touch opens the skill pop-up of the equipped suit. Hidden
// while the equipped suit's skill has no icon.
#include "foundation/objects/WeakRef.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

class SkillInfo : public CCNode {
  public:
    static Ref<SkillInfo> infoWithPos(CGPoint position, float offsetX, CGPoint anchor);
    void initWithPos(CGPoint position, float offsetX, CGPoint anchor);

    void setIsTouchEnabled(bool enabled);
    void show();
    void hide();
    void refreshSymbol();
    void resetPosition();
    void updateIcon();
    void getSkillInfo();
    void dismissPopupSkill();

    CGPoint skillInitPos() const { return skillInitPos_; }
    CGPoint skillEndPos() const { return skillEndPos_; }
    CCSprite* iconImage() const { return iconImage_; }
    CCMenu* dnaMenu() const { return dnaMenu_.get(); }
    CCNode* popupSkill() const { return popupSkill_.get(); }

    // The icon frame of the equipped suit's skill; empty when there is none.
    static std::string equippedSkillIcon();

  private:
    void createSkillIcon(const std::string& name);
    void createActions();
    void createButtonInfo();

    CCSprite* frameImage_ = nullptr; // a child
    CCSprite* iconImage_ = nullptr;  // a child
    CGPoint skillInitPos_ = CGPointZero;
    CGPoint skillEndPos_ = CGPointZero;
    Ref<CCFiniteTimeAction> showAction_;
    Ref<CCFiniteTimeAction> hideAction_;
    Ref<CCMenu> dnaMenu_;
    WeakRef<CCNode> popupSkill_; // belongs to the screen it is added to
};

} // namespace pello
