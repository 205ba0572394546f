#pragma once
// A menu that hands a touch to a layer once the touch leaves its items, so that a button bar can
// sit over the run without keeping touches that only start on a button (the in-run HUD). Once
// handed over, a touch stays with the layer until it ends. Multiple touches stay on: the run
// needs several fingers even while a button is held.
#include "foundation/objects/WeakRef.h"
#include "orrery/menus/CCMenu.h"

namespace pello {

class DelegateToLayerMenu : public CCMenu {
  public:
    static Ref<DelegateToLayerMenu> menuWithNothing() { return makeAutoreleased<DelegateToLayerMenu>(); }
    DelegateToLayerMenu() : CCMenu(CCMenu::Nothing{}) {}

    // Not held: the run's game layer while the HUD is bound to it.
    CCLayer* layer() const { return layer_.get(); }
    void setLayer(CCLayer* layer) { layer_ = layer; }
    bool delegating() const { return delegating_; }

    void updateMultiTouch() override;
    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;

  private:
    // A touch that ends while the menu is hidden: the held item lets go without firing, so that
    // the menu takes touches again once it is shown.
    void dropTouch();

    WeakRef<CCLayer> layer_;
    bool delegating_ = false;
};

} // namespace pello
