#pragma once
// The invisible touch target of the game's buttons: a menu item with a click operation and an
// optional select operation on a target it does not hold, an optional click sound, and a hit
// rectangle kept in its parent's coordinates.
#include "foundation/objects/Callable.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/menus/CCMenuItem.h"
#include "orrery/nodes/CCRGBAProtocol.h"

#include <string>

namespace pello {

class CallbackButtonMenuItem : public CCMenuItem, public CCRGBAProtocol {
  public:
    // The target is not held: it must outlive the item (a button owns its item).
    static Ref<CallbackButtonMenuItem>
    callbackButtonMenuItemWithTarget(Object* target, const ObjectSelector& clickSelector,
                                     const ObjectSelector& selectSelector = {});
    CallbackButtonMenuItem();
    void initWithTarget(Object* target, const ObjectSelector& clickSelector,
                        const ObjectSelector& selectSelector);

    void activate() override;
    void selected() override;
    void unselected() override;
    virtual void clickCalbackMenuItem(Object* sender);

    CGRect rect() override { return rect_; }
    void setBottomLeft(CGPoint point, CGSize size);
    void setTopLeft(CGPoint point, CGSize size);
    void setPosition(CGPoint position, CGSize size, CGPoint anchorPoint);
    void setPosition(CGPoint position) override;
    void setAnchorPoint(CGPoint anchor) override;
    void setContentSize(CGSize size) override;
    void setPositionFromSprite(CCNode* sprite);

    ccColor3B color() const override { return ccc3(0, 0, 0); }
    void setColor(ccColor3B) override {}
    GLubyte opacity() const override { return 255; }
    void setOpacity(GLubyte) override {}

    Object* itemUserData() const { return userData_.get(); }
    void setItemUserData(Object* data) { userData_ = data; }
    bool customEnable() const { return customEnable_; }
    void setCustomEnable(bool enable) { customEnable_ = enable; }
    bool drawArea() const { return drawArea_; }
    void setDrawArea(bool draw) { drawArea_ = draw; }
    const std::string& clickSound() const { return clickSound_; }
    void setClickSound(const std::string& sound) { clickSound_ = sound; }

  protected:
    void updateRect();

    CGRect rect_;
    ObjectSelector selectSelector_;
    Ref<Object> userData_;
    bool customEnable_ = true;
    bool drawArea_ = false;
    WeakRef<Object> cbTarget_; // not held: a gone target is skipped
    ObjectSelector cbSelector_;
    std::string clickSound_;
};

} // namespace pello
