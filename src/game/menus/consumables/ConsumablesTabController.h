#pragma once
// The framed panel of the consumables screen that holds its two lists as tabs: it draws the
// panel's frame and the tab row, shows one content at a time, runs the contents' appear and hide
// animations when the player switches tabs, and owns the panel's scroll bar, whose pointer
// follows a content that reports its scroll position.
#include "game/menus/consumables/TabControllerProtocol.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <vector>

namespace pello {

class ConsumablesTabController : public CCNode {
  public:
    static Ref<ConsumablesTabController> controllerWithPosition(CGPoint position, CGPoint anchor,
                                                                CGSize size);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size);

    // A content is a node that answers TabControllerProtocol.
    void addController(CCNode* content);
    void setVisibleController(CCNode* content, bool sound);
    void changeVisibleController(CCNode* content, bool sound);
    bool isVisibleController(CCNode* content) const { return content && content == visibleController_.get(); }
    void hideAll();
    void setIsTouchEnabled(bool enabled);
    void setIsTouchEnabledForControllers(bool enabled);
    void onEnter() override;
    void tabTouched(CCMenuItem* item);
    void listScrolledWithDrag();
    void showScroll();
    void hideScroll();
    void prepareDeletion();

    CCNode* visibleController() const { return visibleController_.get(); }
    const std::vector<Ref<CCNode>>& controllers() const { return controllers_; }
    CCMenu* tabMenu() const { return tabMenu_.get(); }
    CCMenuItemSprite* tabItem(int index) const;
    CCLabelTTF* tabLabel(int index) const;
    CCSprite* scrollBar() const { return scrollBar_; }
    CCSprite* scroller() const { return scroller_; }

    static ccColor3B selectedTabColor() { return ccc3(243, 109, 0); }
    static ccColor3B idleTabColor() { return ccc3(150, 64, 16); }

  private:
    void createContainer(CGSize size);
    void createTabs(CGSize size);
    void insertTab();
    void setupScrollBar();
    int indexOf(CCNode* content) const;
    void animateVisibleController();

    std::vector<Ref<CCNode>> controllers_;
    Ref<CCMenu> tabMenu_;
    CCSprite* topBar_ = nullptr;     // a child
    CCSprite* cellBottom_ = nullptr; // a child
    CCSprite* cellSideR_ = nullptr;  // a child
    CCSprite* cellSideL_ = nullptr;  // a child
    CCSprite* scrollBar_ = nullptr;  // a child once a scrolling content joined
    CCSprite* scroller_ = nullptr;   // a child once a scrolling content joined
    Ref<CCNode> visibleController_;
    std::vector<CCMenuItemSprite*> tabItems_; // children of the tab menu
    std::vector<CCLabelTTF*> tabLabels_;      // children
};

} // namespace pello
