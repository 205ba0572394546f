#pragma once
// A layer of menu items that takes touches as a targeted, swallowing handler at priority -128,
// ahead of every layer: a touch that lands on one of its items reaches nothing below it. While
// a finger holds an item the GL view's multiple-touch input is off, so no second finger can
// press another button at the same time.
#include "orrery/menus/CCMenuItem.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/nodes/CCRGBAProtocol.h"

#include <initializer_list>
#include <vector>

inline constexpr const char* kCCMenuSource = "libs/Orrery/CCMenu";
inline constexpr int kCCMenuTouchPriority = -128;

enum tCCMenuState { kCCMenuStateWaiting = 0, kCCMenuStateTrackingTouch = 1 };

class CCMenu : public CCLayer, public CCRGBAProtocol {
  public:
    // Not supported: a menu is made with its items (or none); stops the program.
    static Ref<CCMenu> node();
    // Items added in order with z orders 0, 1, 2...; released when the current event ends.
    static Ref<CCMenu> menuWithItems(std::initializer_list<CCMenuItem*> items);

    explicit CCMenu(std::initializer_list<CCMenuItem*> items);
    // The set-up without items, for menus that add theirs later.
    struct Nothing {};
    explicit CCMenu(Nothing);
    static Ref<CCMenu> menuWithNothing();

    using CCNode::addChild;
    // Only menu items.
    void addChild(CCNode* child, int z, int tag) override;

    void registerWithTouchDispatcher() override;
    void onExit() override;

    // The topmost visible, enabled item under the touch, or none. An item's area includes its
    // left and bottom edges and excludes its right and top edges.
    virtual CCMenuItem* itemForTouch(UITouch* touch);

    // Switches the GL view's multiple-touch input on when no item is held, off when one is.
    virtual void updateMultiTouch();
    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    virtual void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    virtual void alignItemsHorizontallyWithPadding(float padding);
    // Rows of the given numbers of items, each row spread over the window's width.
    virtual void alignItemsInColumns(const std::vector<unsigned>& columnsPerRow);
    // Columns of the given numbers of items.
    virtual void alignItemsInRows(const std::vector<unsigned>& rowsPerColumn);

    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;

    int state() const { return state_; }
    CCMenuItem* selectedItem() const { return selectedItem_; }

  protected:
    void initWithItems(std::initializer_list<CCMenuItem*> items);

    int state_ = kCCMenuStateWaiting;
    CCMenuItem* selectedItem_ = nullptr; // not held: it is a child
    GLubyte opacity_ = 255;
    ccColor3B color_ = ccWHITE;
};
