#pragma once
// The vertical list of the list screens: a table of equally sized items stacked from the top down,
// with a visible height and an opacity given to every item. The position is the list's top centre.
#include "game/ui/table/CCTable.h"

#include <vector>

namespace pello {

class ScrollListMenu : public CCTable {
  public:
    // The items must not be empty: the cell size is the first item's. The anchor and the delegate
    // are not used.
    static Ref<ScrollListMenu> scrollListWithPosition(CGPoint position, CGSize size,
                                                      const std::vector<CCMenuItem*>& items,
                                                      GLubyte opacity = 200);
    ScrollListMenu() : CCTable(Nothing{}) {}
    bool initWithPosition(CGPoint position, CGSize size, const std::vector<CCMenuItem*>& items,
                          GLubyte opacity);
};

} // namespace pello
