#pragma once
// The row of a list screen: a menu item of fixed size drawn as a framed panel (a stretched
// background, a highlighted background while pressed, thin dividers along the top and bottom and
// two side bars). Subclasses add the row's content in `setupButton` and its behaviour.
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/sprites/CCSprite.h"

#include <vector>

namespace pello {

class ListButton : public CCMenuItemSprite {
  public:
    ListButton() = default;
    // Builds the frame and calls setupButton once the content size is set.
    bool initWithSize(CGSize size);

    virtual void prepareDeletion() {}
    // In world space: the row's lower-left corner moved by (20, 112) x deviceScale.
    virtual CGPoint iconWorldPosition();
    virtual void setupButton() {}
    virtual void buttonPressed(Object* /*sender*/) {}
    virtual void updateState() {}

    void updateSideBarR(CGPoint position);
    CCSprite* sideBarR() const { return sideBarR_; }

  private:
    CCSprite* sideBarR_ = nullptr; // a child
    CCSprite* sideBarL_ = nullptr; // a child
    std::vector<Ref<CCSprite>> bars_;
};

} // namespace pello
