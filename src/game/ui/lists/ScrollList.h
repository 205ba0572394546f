/*
 * Declares a menu that follows a finger drag over its items, with the touch handlers and the
 * per-frame update overridden and the drag state kept in members. An instance is made in two
 * steps: the constructor hands its base only a tag, then initWithPosition takes the geometry,
 * items and delegate and can refuse by returning false.
 */
#pragma once
// An older list: a menu whose item column is dragged with the finger and springs back into range
// when released, reporting its scroll fraction to a delegate (not held).
#include "foundation/objects/WeakRef.h"
#include "orrery/menus/CCMenu.h"

#include <vector>

namespace pello {

// The interface is not an Object, while the list takes and stores its delegate as one, so an
// implementer inherits both and a report needs a cross-cast.
class ScrollListDelegate {
  public:
    virtual ~ScrollListDelegate() = default;
    virtual void listScrolledWithDrag(float fraction) = 0;
};

class ScrollList : public CCMenu {
  public:
    static Ref<ScrollList> scrollListWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                                  const std::vector<CCMenuItem*>& items, Object* delegate);
    ScrollList() : CCMenu(Nothing{}) {}
    bool initWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                          const std::vector<CCMenuItem*>& items, Object* delegate);

    void prepareList();
    float calcMaxDragValue() const;
    bool isItemInViewingArea(CCMenuItem* item) const;
    void updateItemVisibility();
    void update(float dt) override;
    void updateButtonState();
    CCNode* getButtonAtIndex(int index) const;
    void dragButtons(float dy);
    void returnItemsToAcceptablePositionUp();
    void returnItemsToAcceptablePositionDown();
    void endDrag();
    void stopDragging();
    void handleScrollerDrag();

    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;

    CGRect totalRect() const { return totalRect_; }
    float drag() const { return drag_; }
    bool isDragging() const { return isDragging_; }

  private:
    CGRect totalRect_;
    bool isDragging_ = false;
    CGPoint firstTouch_;
    float drag_ = 0;
    // Weak, so the list does not keep its delegate alive and the reference has to be checked
    // before a report.
    WeakRef<Object> delegate_;
};

} // namespace pello
