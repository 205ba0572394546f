#pragma once
// An older scrolling menu: items stacked inside a viewing rectangle, items outside it hidden and
// disabled, with tap-versus-drag handling. Its move operation does nothing, so nothing scrolls.
#include "orrery/actions/CCAction.h"
#include "orrery/menus/CCMenu.h"

namespace pello {

class ScrollMenu : public CCMenu {
  public:
    static constexpr int kStateDragging = 2;

    static Ref<ScrollMenu> menuWithItems(std::initializer_list<CCMenuItem*> items);
    explicit ScrollMenu(std::initializer_list<CCMenuItem*> items);
    ~ScrollMenu() override;

    void setContentSize(CGSize size) override;
    CGRect totalRect() const { return totalRect_; }
    void alignItemsVerticallyWithPadding(float padding) override;
    bool isItemInViewingArea(CCMenuItem* item) const;
    void updateItemVisibility();
    // The child at the index when the index is below the child count minus one, else none.
    CCMenuItem* getItemWithIndex(unsigned index) const;
    void moveBy(CGPoint delta) { moveBy(delta, 0); }
    void moveBy(CGPoint, float) {}
    void stopMoving();
    void update(float dt) override { totalTime_ += dt; }

    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;

  private:
    CCMenuItem* itemAt(CGPoint location) const;

    CGRect totalRect_;
    Ref<CCAction> scrollAction_;
    float totalTime_ = 0;
    float lastTouchTime_ = 0;
    float lastTouchTimeDiff_ = 0;
    CGPoint lastTouchPosDiff_;
    CGPoint startLocation_;
};

} // namespace pello
