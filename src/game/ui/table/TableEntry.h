#pragma once
// One cell of a table with what it answers, looked up once.
#include "game/ui/table/TableCellProtocol.h"
#include "orrery/menus/CCMenuItem.h"

namespace pello {

class TableEntry : public Object {
  public:
    // The cell is required; the tag (any object) is kept and never read.
    static Ref<TableEntry> getTableEntry(CCMenuItem* cell, Object* tag = nullptr);
    TableEntry(CCMenuItem* cell, Object* tag);

    CCMenuItem* cell() const { return cell_.get(); }
    TableCellProtocol* tableCell() const { return tableCell_; }
    bool isTableCell() const { return tableCell_ != nullptr; }
    bool respondsToLoadMethods() const { return respondsToLoadMethods_; }
    bool respondsToUpdateDistanceRatio() const { return respondsToUpdateDistanceRatio_; }
    bool respondsToInput() const { return respondsToInput_; }

  private:
    Ref<CCMenuItem> cell_;
    Ref<Object> tag_;
    TableCellProtocol* tableCell_ = nullptr; // the cell itself
    bool respondsToLoadMethods_ = false;
    bool respondsToUpdateDistanceRatio_ = false;
    bool respondsToInput_ = false;
};

} // namespace pello
