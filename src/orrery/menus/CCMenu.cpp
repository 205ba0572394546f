/*
 * Turns touches into item selection and activation, and lays the items out around the centre of
 * the window. A touch that lands on an item moves the menu from waiting to tracking; selectedItem_
 * then follows the finger until the touch ends, is cancelled or the menu leaves the stage.
 * Multiple-touch input is switched off while an item is held, so each change of selectedItem_ is
 * followed by updateMultiTouch. The align methods measure the children in a first pass and
 * position them in a second.
 */
#include "orrery/menus/CCMenu.h"

#include "foundation/Assert.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/EAGLView.h"
#include "orrery/support/CCArray.h"
#include "orrery/touch/CCTouchDispatcher.h"

#include <algorithm>

namespace {
// Zero without a director, so a menu can be built before one exists; its size and position are
// then zero as well.
CGSize menuWindowSize() {
    return CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSizeZero;
}

// The thickness of the platform's status bar. The desktop window has none (the game hides it
// on the phone as well), so menus centre on the whole window.
float statusBarThickness() {
    return 0;
}
} // namespace

Ref<CCMenu> CCMenu::node() {
    PELLO_ASSERT(false, kCCMenuSource, "CCMenu: Init not supported.");
    return nullptr;
}

// Null entries are allowed and skipped.
Ref<CCMenu> CCMenu::menuWithItems(std::initializer_list<CCMenuItem*> items) {
    return makeAutoreleased<CCMenu>(items);
}

Ref<CCMenu> CCMenu::menuWithNothing() {
    return makeAutoreleased<CCMenu>(Nothing{});
}

CCMenu::CCMenu(std::initializer_list<CCMenuItem*> items) {
    initWithItems(items);
}

// The Nothing tag picks the constructor for a menu without items, which can be filled later
// through addChild.
CCMenu::CCMenu(Nothing) {
    initWithItems({});
}

void CCMenu::initWithItems(std::initializer_list<CCMenuItem*> items) {
    setIsTouchEnabled(true);
    // Makes the position refer to the menu's origin instead of its anchor point. With the position
    // set to half the window, (512, 384) at 1024 x 768, an item at (0, 0) sits in the centre,
    // which the align methods count on.
    setIsRelativeAnchorPoint(false);
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    CGSize size = menuWindowSize();
    setContentSize(size);
    setPosition(CGPointMake(size.width / 2, (size.height - statusBarThickness()) / 2));
    int z = 0;
    for (CCMenuItem* item : items) {
        // A null entry still uses up its z: {a, null, b} gives a the order 0 and b the order 2.
        if (item) addChild(item, z);
        ++z;
    }
    selectedItem_ = nullptr;
    state_ = kCCMenuStateWaiting;
}

// itemForTouch casts the children to CCMenuItem without a check, so nothing else may get in. A
// null child fails the assertion too.
void CCMenu::addChild(CCNode* child, int z, int tag) {
    PELLO_ASSERT(dynamic_cast<CCMenuItem*>(child) != nullptr, kCCMenuSource,
                 "Menu only supports MenuItem objects as children");
    CCLayer::addChild(child, z, tag);
}

void CCMenu::registerWithTouchDispatcher() {
    // The last argument asks the dispatcher to swallow touches, so one that ccTouchBegan claims
    // does not go on to delegates behind the menu.
    CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kCCMenuTouchPriority, true);
}

void CCMenu::onExit() {
    if (state_ == kCCMenuStateTrackingTouch) {
        // The held item is released without being activated.
        if (selectedItem_) selectedItem_->unselected();
        state_ = kCCMenuStateWaiting;
        selectedItem_ = nullptr;
        // The held item switched multiple-touch input off; with the menu gone nothing would
        // switch it on again until some menu is touched, so the second finger stayed dead.
        updateMultiTouch();
    }
    CCLayer::onExit();
}

CCMenuItem* CCMenu::itemForTouch(UITouch* touch) {
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    CCArray* items = children();
    if (!items) return nullptr;
    // The first match in child order wins, so where items overlap, the earlier child takes the
    // touch. Hidden and disabled items are passed over.
    for (Object* object : *items) {
        auto* item = static_cast<CCMenuItem*>(object);
        if (!item->visible() || !item->isEnabled()) continue;
        CGPoint local = item->convertToNodeSpace(location);
        CGRect area = item->rect();
        // The touch is already in the item's own space, so the rectangle must start at zero as
        // well; keeping its origin would count the item's position twice.
        area.origin = CGPointZero;
        if (CGRectContainsPoint(area, local)) return item;
    }
    return nullptr;
}

// Reads selectedItem_, so callers must set that first.
void CCMenu::updateMultiTouch() {
    if (!CCDirector::hasSharedDirector()) return;
    if (UIView* view = CCDirector::sharedDirector()->openGLView())
        view->setMultipleTouchEnabled(selectedItem_ == nullptr);
}

bool CCMenu::ccTouchBegan(UITouch* touch, UIEvent*) {
    // While one touch is tracked, a second is refused and cannot change the selection.
    if (state_ != kCCMenuStateWaiting || !visible()) return false;
    selectedItem_ = itemForTouch(touch);
    if (selectedItem_) selectedItem_->selected();
    updateMultiTouch();
    // Returning false leaves the touch to others and the state at waiting; the later handlers
    // assert that a touch was claimed here.
    if (!selectedItem_) return false;
    state_ = kCCMenuStateTrackingTouch;
    return true;
}

void CCMenu::ccTouchMoved(UITouch* touch, UIEvent*) {
    PELLO_ASSERT(state_ == kCCMenuStateTrackingTouch, kCCMenuSource, "[Menu ccTouchMoved] -- invalid state");
    CCMenuItem* current = itemForTouch(touch);
    // The selection follows the finger. Sliding off every item leaves selectedItem_ null while
    // tracking goes on, and sliding onto another item selects that one.
    if (current != selectedItem_) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = current;
        if (selectedItem_) selectedItem_->selected();
    }
    updateMultiTouch();
}

void CCMenu::ccTouchEnded(UITouch*, UIEvent*) {
    PELLO_ASSERT(state_ == kCCMenuStateTrackingTouch, kCCMenuSource, "[Menu ccTouchEnded] -- invalid state");
    // The callback may remove the item or the whole menu; both stay alive until it returns.
    Ref<CCMenu> self(this);
    Ref<CCMenuItem> item(selectedItem_);
    // Null when the finger was lifted away from the items; nothing is activated then.
    if (item) {
        item->unselected();
        item->activate();
    }
    // Reset only after the callback, so the state is still tracking while activate() runs. If the
    // callback takes the menu off the stage, onExit does this reset first, which is why the item
    // is held in a local.
    selectedItem_ = nullptr;
    updateMultiTouch();
    state_ = kCCMenuStateWaiting;
}

void CCMenu::ccTouchCancelled(UITouch*, UIEvent*) {
    PELLO_ASSERT(state_ == kCCMenuStateTrackingTouch, kCCMenuSource,
                 "[Menu ccTouchCancelled] -- invalid state");
    // A cancelled touch releases the item without activating it.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    updateMultiTouch();
    state_ = kCCMenuStateWaiting;
}

void CCMenu::alignItemsVerticallyWithPadding(float padding) {
    CCArray* items = children();
    if (!items) return;
    // Starts one padding short because the loop adds one for each item, though gaps lie only
    // between them. Two items 40 high with padding 10 give -10 + 50 + 50 = 90.
    float height = -padding;
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        height += item->contentSize().height * item->scaleY() + padding;
    }
    // Works down from the top edge: with that 90, y starts at 45, the first item is placed at 45 -
    // 20 = 25, and the second at -5 - 20 = -25.
    float y = height / 2.0f;
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        float itemHeight = item->contentSize().height * item->scaleY();
        item->setPosition(CGPointMake(0, y - itemHeight / 2.0f));
        y -= itemHeight + padding;
    }
}

void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
    CCArray* items = children();
    if (!items) return;
    float width = -padding;
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        width += item->contentSize().width * item->scaleX() + padding;
    }
    // Works from the left edge: widths 100 and 60 with padding 20 make 180, so x starts at -90 and
    // the items land at -40 and 60.
    float x = -width / 2.0f;
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        float itemWidth = item->contentSize().width * item->scaleX();
        item->setPosition(CGPointMake(x + itemWidth / 2.0f, 0));
        x += itemWidth + padding;
    }
}

namespace {
// The larger of a running maximum and a size, kept as an unsigned integer (fraction dropped).
unsigned maxAsUnsigned(unsigned current, float size) {
    // With 30 and 42.7 the result is 42.
    return current >= size ? current : static_cast<unsigned>(size);
}
} // namespace

// Each entry is the number of items in one row, from the top. The first pass checks that the items
// fill their rows exactly and adds up the height; the second places them. Item scale is not taken
// into account.
void CCMenu::alignItemsInColumns(const std::vector<unsigned>& columnsPerRow) {
    CCArray* items = children();
    int height = -5;
    unsigned row = 0, rowHeight = 0, columnsOccupied = 0;
    if (items) {
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            PELLO_ASSERT(row < columnsPerRow.size(), kCCMenuSource,
                         "Too many menu items for the amount of rows/columns.");
            unsigned rowColumns = columnsPerRow[row];
            PELLO_ASSERT(rowColumns != 0, kCCMenuSource, "Can't have zero columns on a row");
            rowHeight = maxAsUnsigned(rowHeight, item->contentSize().height);
            if (++columnsOccupied >= rowColumns) {
                // A row is as high as its tallest item, plus a gap of 5. Rows of heights 50 and 30
                // give -5 + 55 + 35 = 85.
                height += static_cast<int>(rowHeight) + 5;
                columnsOccupied = 0;
                rowHeight = 0;
                ++row;
            }
        }
    }
    PELLO_ASSERT(columnsOccupied == 0, kCCMenuSource, "Too many rows/columns for available menu items.");
    if (!items) return;

    CGSize window = menuWindowSize();
    // columnsOccupied is not reset, as the assertion above requires it to be 0 here.
    row = 0;
    rowHeight = 0;
    unsigned rowColumns = 0;
    float w = 0, x = 0;
    float y = static_cast<float>(height / 2);
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        if (rowColumns == 0) {
            rowColumns = columnsPerRow[row];
            // Spreads the row evenly over the window: two items in a width of 480 get w = 160, so
            // x is 160 and 320, or -80 and 80 from the centre.
            w = window.width / static_cast<float>(1 + rowColumns);
            x = w;
        }
        float itemHeight = item->contentSize().height;
        rowHeight = maxAsUnsigned(rowHeight, itemHeight);
        // Items in a row are aligned by their top edges, each hanging half its own height below y.
        item->setPosition(CGPointMake(x - window.width / 2, y - itemHeight / 2));
        x += w;
        if (++columnsOccupied >= rowColumns) {
            y -= static_cast<float>(rowHeight + 5);
            columnsOccupied = 0;
            rowColumns = 0;
            rowHeight = 0;
            ++row;
        }
    }
}

void CCMenu::alignItemsInRows(const std::vector<unsigned>& rowsPerColumn) {
    CCArray* items = children();
    // The widths and heights are kept for each column because the second pass needs them before it
    // places a column's first item.
    std::vector<unsigned> columnWidths;
    std::vector<int> columnHeights;
    int width = -10, columnHeight = -5;
    unsigned column = 0, columnWidth = 0, rowsOccupied = 0;
    if (items) {
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            PELLO_ASSERT(column < rowsPerColumn.size(), kCCMenuSource,
                         "Too many menu items for the amount of rows/columns.");
            unsigned columnRows = rowsPerColumn[column];
            PELLO_ASSERT(columnRows != 0, kCCMenuSource, "Can't have zero rows on a column");
            columnWidth = maxAsUnsigned(columnWidth, item->contentSize().width);
            // The sum is cut to an integer after each item, so fractions of a height do not build
            // up.
            columnHeight =
                static_cast<int>(static_cast<float>(columnHeight) + item->contentSize().height + 5);
            if (++rowsOccupied >= columnRows) {
                columnWidths.push_back(columnWidth);
                columnHeights.push_back(columnHeight);
                width += static_cast<int>(columnWidth) + 10;
                rowsOccupied = 0;
                columnWidth = 0;
                columnHeight = -5;
                ++column;
            }
        }
    }
    PELLO_ASSERT(rowsOccupied == 0, kCCMenuSource, "Too many rows/columns for available menu items.");
    if (!items) return;

    CGSize window = menuWindowSize();
    // As with the columns, rowsOccupied is already 0 through the assertion.
    column = 0;
    columnWidth = 0;
    unsigned columnRows = 0;
    float x = static_cast<float>(-width / 2);
    float y = 0;
    for (Object* object : *items) {
        auto* item = static_cast<CCNode*>(object);
        if (columnRows == 0) {
            columnRows = rowsPerColumn[column];
            // Half the window is taken off again below, so a column of height 90 in a window 320
            // high starts at 205 - 160 = 45 above the centre.
            y = (static_cast<float>(columnHeights[column]) + window.height) / 2;
        }
        columnWidth = maxAsUnsigned(columnWidth, item->contentSize().width);
        item->setPosition(
            CGPointMake(x + static_cast<float>(columnWidths[column] / 2), y - window.height / 2));
        y -= item->contentSize().height + 10;
        if (++rowsOccupied >= columnRows) {
            x += static_cast<float>(columnWidth + 5);
            rowsOccupied = 0;
            columnRows = 0;
            columnWidth = 0;
            ++column;
        }
    }
}

// Reaches only the children present now that implement CCRGBAProtocol; addChild does not pass the
// stored colour on to later ones.
void CCMenu::setColor(ccColor3B color) {
    color_ = color;
    if (CCArray* items = children())
        for (Object* object : *items)
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(object)) rgba->setColor(color);
}

// Works like setColor: later children keep their own opacity until this is called again.
void CCMenu::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    if (CCArray* items = children())
        for (Object* object : *items)
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(object)) rgba->setOpacity(opacity);
}
