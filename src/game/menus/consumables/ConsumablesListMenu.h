#pragma once
// The consumables tab of the consumables screen: a scrolling list with one row per consumable in
// the consumables manager's order. Equipping and unequipping go from a row through this list to
// the screen, which hands them to the slots.
#include "foundation/objects/WeakRef.h"
#include "game/menus/consumables/ConsumableListButton.h"
#include "game/menus/consumables/TabControllerProtocol.h"
#include "game/ui/lists/ScrollListMenu.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"

#include <vector>

namespace pello {

// What the list asks of the screen: the rows' four requests, passed on unchanged.
class ConsumableListMenuDelegate {
  public:
    virtual ~ConsumableListMenuDelegate() = default;
    virtual bool canSelectConsumable() = 0;
    virtual void selectConsumable(ConsumableListButton* row) = 0;
    virtual void unselectConsumable(ConsumableListButton* row) = 0;
    virtual void unlockedConsumableWithCost(int cost) = 0;
};

class ConsumablesListMenu : public CCNode, public ConsumableListButtonDelegate, public TabControllerProtocol {
  public:
    // The owner is not held (the screen owns the list).
    static Ref<ConsumablesListMenu> listWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                                     Object* delegate);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size, Object* delegate);

    // TabControllerProtocol
    void tabControllerAppearWithSound(bool sound) override;
    void tabControllerHideWithSound(bool sound) override;
    std::string getTextForTab() const override;
    void setIsTouchEnabled(bool enabled) override;
    void prepareDeletion() override;
    bool answersScrollBar() const override { return true; }
    void setScrollBarDelegate(VoidSelector changed) override;
    void removeScrollBarDelegate() override;
    float getScrollPercentage() const override;

    void refreshContentWithAnimation(bool animated);
    void snapToType(const std::string& name);
    int findButtonIndexForConsumableType(const std::string& name) const;

    // ConsumableListButtonDelegate
    bool canSelectConsumable() override;
    void selectConsumable(ConsumableListButton* row) override;
    void unselectConsumable(ConsumableListButton* row) override;
    void unlockedConsumableWithCost(int cost) override;

    ScrollListMenu* consumablesList() const { return consumablesList_.get(); }
    const std::vector<ConsumableListButton*>& rows() const { return rows_; }
    ConsumableListButton* rowFor(const std::string& name) const;
    CCSprite* scrollBar() const { return scrollBar_; }

  private:
    void createScrollListWithSize(CGSize size);
    void setupScrollBar();
    void listScrolledWithDrag();
    void enterAnimationWithSound(bool sound);
    void exitAnimationWithSound(bool sound);
    ConsumableListMenuDelegate* owner() const;

    WeakRef<Object> delegate_;
    Ref<ScrollListMenu> consumablesList_;
    CCSprite* scrollBar_ = nullptr;           // a child until the tab controller takes the bar over
    CCSprite* scroller_ = nullptr;            // a child until the tab controller takes the bar over
    std::vector<ConsumableListButton*> rows_; // cells of the list
    // The callback's target: the list's view callback holds it, so it must not be this list.
    Ref<Object> scrollTarget_;
};

} // namespace pello
