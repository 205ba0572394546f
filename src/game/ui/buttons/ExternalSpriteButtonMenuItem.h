#pragma once
// An item that shows and hides sprites living elsewhere in the scene (normal, highlighted,
// disabled, and one always shown) by its state, and calls its own target (not held).
#include "game/ui/buttons/CallbackButtonMenuItem.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

class ExternalSpriteButtonMenuItem : public CallbackButtonMenuItem {
  public:
    static Ref<ExternalSpriteButtonMenuItem>
    externalSpriteButtonMI(CCSprite* sprite, Object* target, const ObjectSelector& clickSelector,
                           const ObjectSelector& selectSelector = {});
    void initWithSprite(CCSprite* sprite, Object* target, const ObjectSelector& clickSelector,
                        const ObjectSelector& selectSelector);

    void click(Object* sender);
    void select(Object* sender);
    void updateSpriteVisibility();

    CCSprite* normalSprite() const { return normalSprite_.get(); }
    CCSprite* hlSprite() const { return hlSprite_.get(); }
    void setHlSprite(CCSprite* sprite);
    CCSprite* disabledSprite() const { return disabledSprite_.get(); }
    void setDisabledSprite(CCSprite* sprite);
    CCSprite* alwaysVisibleSprite() const { return alwaysVisibleSprite_.get(); }
    void setAlwaysVisibleSprite(CCSprite* sprite) { alwaysVisibleSprite_ = sprite; }

    static void positionMiddleOfSprite(CCNode* sprite, CGPoint point);
    void positionSpritesAtMiddle();
    void setPositionFromSprite() { CallbackButtonMenuItem::setPositionFromSprite(normalSprite_.get()); }
    CCSprite* createHLSpriteWithSpriteFrameName(const std::string& frameName);

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;

  private:
    Ref<CCSprite> normalSprite_;
    Ref<CCSprite> hlSprite_;
    Ref<CCSprite> disabledSprite_;
    Ref<CCSprite> alwaysVisibleSprite_;
    WeakRef<Object> extTarget_; // not held: a gone target is skipped
    ObjectSelector extClickSelector_;
    ObjectSelector extSelectSelector_;
};

} // namespace pello
