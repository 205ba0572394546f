#pragma once
// What a table cell may take part in: loading and unloading its data as it enters and leaves the
// view, its distance from the view's centre, and the touches that land on it. Every operation is
// optional; a cell says which it answers. Load operations come both or neither, touch operations
// all four or none.
class UITouch;
class UIEvent;

namespace pello {

class TableCellProtocol {
  public:
    virtual ~TableCellProtocol() = default;

    virtual bool answersLoadData() const { return false; }
    virtual bool answersUnloadData() const { return false; }
    virtual bool answersUpdateDistanceRatio() const { return false; }
    virtual bool answersTouchBegan() const { return false; }
    virtual bool answersTouchMoved() const { return false; }
    virtual bool answersTouchEnded() const { return false; }
    virtual bool answersTouchCancelled() const { return false; }

    virtual void loadData() {}
    virtual void unloadData() {}
    // 0 when the cell is centred in the view, -1 / +1 half a cell beyond the start / end edge.
    virtual void updateDistanceRatio(float ratio) {}
    virtual bool cellTouchBegan(UITouch* touch, UIEvent* event) { return false; }
    virtual void cellTouchMoved(UITouch* touch, UIEvent* event) {}
    virtual void cellTouchEnded(UITouch* touch, UIEvent* event) {}
    virtual void cellTouchCancelled(UITouch* touch, UIEvent* event) {}
};

} // namespace pello
