/*
 * Builds a single-column table whose clipping, picking and cell picking share one rectangle
 * hanging below the given top centre. The cell size comes from the first item, so that one must
 * exist and have a height; later null items are skipped.
 */
#include "game/ui/lists/ScrollListMenu.h"

#include "foundation/Log.h"

namespace pello {

Ref<ScrollListMenu> ScrollListMenu::scrollListWithPosition(CGPoint position, CGSize size,
                                                           const std::vector<CCMenuItem*>& items,
                                                           GLubyte opacity) {
    auto list = makeAutoreleased<ScrollListMenu>();
    if (!list->initWithPosition(position, size, items, opacity)) return nullptr;
    return list;
}

bool ScrollListMenu::initWithPosition(CGPoint position, CGSize size, const std::vector<CCMenuItem*>& items,
                                      GLubyte opacity) {
    if (items.empty() || !items.front()) {
        logLine("ScrollListMenu: a list needs at least one item");
        return false;
    }
    CGSize cell = items.front()->contentSize();
    if (cell.height <= 0) {
        logLine("ScrollListMenu: the first item has no height");
        return false;
    }
    // The row count may be fractional: a height of 300 with cells of 80 gives 3.75. The table is
    // placed at the middle of that height, here 150 below the position, and a list shorter than
    // one cell still asks for one row.
    float n = size.height / cell.height;
    CCTable::init(CGPointMake(position.x, position.y - n * cell.height / 2), n < 1 ? 1 : n, cell, 1, 0, 1);
    CGRect rect = CGRectMake(position.x - cell.width / 2, position.y - size.height, cell.width, size.height);
    setPickRect(rect);
    setCellPickRect(rect);
    setClipRect(rect);
    setSnapEnabled(true);
    setSnapGranularity(1);
    for (CCMenuItem* item : items)
        if (item) addCellItem(item);
    setOpacity(opacity);
    return true;
}

} // namespace pello
