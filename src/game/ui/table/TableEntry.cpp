/*
 * Wraps a menu item as a table entry and asks it once, at construction, which optional cell
 * operations it answers. The answers are stored as flags, so later changes in the cell go
 * unnoticed.
 */
#include "game/ui/table/TableEntry.h"

#include "foundation/Assert.h"

namespace pello {

namespace {
constexpr const char* kTableEntrySource = "CCTable";
}

Ref<TableEntry> TableEntry::getTableEntry(CCMenuItem* cell, Object* tag) {
    return makeAutoreleased<TableEntry>(cell, tag);
}

TableEntry::TableEntry(CCMenuItem* cell, Object* tag) : cell_(cell), tag_(tag) {
    PELLO_ASSERT(cell != nullptr, kTableEntrySource, "theCell != nil");
    tableCell_ = dynamic_cast<TableCellProtocol*>(cell);
    // A plain menu item is a valid cell too: its flags stay false and tableCell() returns null, so
    // callers check a flag before using it.
    if (!tableCell_) return;
    bool respondsToLoad = tableCell_->answersLoadData(), respondsToUnload = tableCell_->answersUnloadData();
    PELLO_ASSERT(respondsToLoad == respondsToUnload, kTableEntrySource, "respondsToLoad == respondsToUnload");
    bool began = tableCell_->answersTouchBegan(), moved = tableCell_->answersTouchMoved();
    bool ended = tableCell_->answersTouchEnded(), cancelled = tableCell_->answersTouchCancelled();
    PELLO_ASSERT(
        began == moved && began == ended && began == cancelled, kTableEntrySource,
        "respondsToTouchBegan == respondsToTouchMoved && respondsToTouchBegan == respondsToTouchEnded && "
        "respondsToTouchBegan == respondsToTouchCancelled");
    respondsToLoadMethods_ = respondsToLoad;
    respondsToUpdateDistanceRatio_ = tableCell_->answersUpdateDistanceRatio();
    // One flag can stand for all four touch operations because the assertion above requires them
    // to agree.
    respondsToInput_ = began;
}

} // namespace pello
