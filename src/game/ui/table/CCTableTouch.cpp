// The table's touch input: one finger drags, a short touch on a cell is a tap that activates it,
// releasing starts a fall-off, spring or snap.
#include "game/shell/Manager.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/ui/table/CCTable.h"
#include "orrery/director/CCDirector.h"
#include "orrery/support/CCArray.h"
#include "platform/window/UITouch.h"

#include <algorithm>
#include <cmath>

namespace pello {

// Limit for the path a finger may travel before its touch stops counting as a tap, larger on an
// iPad and scaled with the device.
float CCTable::cancelDistance() {
    return deviceScale * (Utils::isIPad() ? 30.0f : 20.0f);
}

bool CCTable::isInsideRect(CGRect rect, CGPoint point) {
    return CGRectContainsPoint(rect, point);
}

// The test runs in the node's own space. The right and top edges are excluded, so two nodes that
// share an edge do not both claim a touch on it. Menu items are measured by their rect instead of
// their content size.
bool CCTable::hits(CCNode* node, CGPoint location) {
    CGPoint local = node->convertToNodeSpace(location);
    CGSize size = node->contentSize();
    if (auto* item = dynamic_cast<CCMenuItem*>(node)) size = item->rect().size;
    return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
}

// If cells overlap, the first match in entries_ order wins. Hidden and disabled cells are passed
// over, so a touch can reach a cell behind them.
TableEntry* CCTable::tableEntryForTouchLocation(CGPoint location) const {
    for (const auto& entry : entries_) {
        CCMenuItem* cell = entry->cell();
        if (cell->visible() && cell->isEnabled() && hits(cell, location)) return entry.get();
    }
    return nullptr;
}

// Finds buttons placed directly in the table. Children registered as cells are skipped, because
// they are handled through their entries.
CCMenuItem* CCTable::itemForTouchLocation(CGPoint location) const {
    CCArray* all = children();
    if (!all) return nullptr;
    for (Object* child : *all) {
        auto* item = dynamic_cast<CCMenuItem*>(child);
        if (!item || entryByCell_.count(item)) continue;
        if (item->visible() && item->isEnabled() && hits(item, location)) return item;
    }
    return nullptr;
}

// Forgets the whole gesture, including fingers still down. It leaves state_ and the view's
// movement alone, so callers set the waiting state themselves.
void CCTable::cleanInputData() {
    selectedItem_ = nullptr;
    selectedTableEntry_ = nullptr;
    numCurrentTouches_ = 0;
    validTap_ = false;
    inputOnTable_ = false;
    currentTouches_.clear();
}

// Returning true claims the touch. The first finger picks the target of the gesture, a cell or a
// button, and stops a moving table; later fingers merely wait in currentTouches_ until the older
// ones lift.
bool CCTable::ccTouchBegan(UITouch* touch, UIEvent* event) {
    if (!enabled_ || !visible()) return false;
    for (CCNode* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (!ancestor->visible()) return false;
    if (numCurrentTouches_ > 0) {
        currentTouches_.push_back(touch);
        numCurrentTouches_ = static_cast<unsigned>(currentTouches_.size());
        return true;
    }
    const unsigned previousCount = numCurrentTouches_;
    currentTouches_.push_back(touch);
    numCurrentTouches_ = static_cast<unsigned>(currentTouches_.size());
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    // Both points start equal, so a release without any move has zero velocity and starts no
    // fall-off.
    previousTouchPoint_ = previous2TouchPoint_ = location;

    CGPoint local = convertToNodeSpace(location);
    // A pick rectangle without a positive size means no restriction. cellPickRect_ works the same
    // way, but limits only which touches can select a cell, not which can drag.
    inputOnTable_ = hasPositiveSize(pickRect_) ? isInsideRect(pickRect_, local) : true;
    const bool cellHit =
        inputOnTable_ && (!hasPositiveSize(cellPickRect_) || isInsideRect(cellPickRect_, local));
    if (previousCount == 0 && inputOnTable_) {
        stopMovement();
        dragFallOffMultiplier_ = 1;
    }
    selectedItem_ = nullptr;
    selectedTableEntry_ = nullptr;
    validTap_ = false;
    if (inputOnTable_) {
        refresh();
        if (cellHit) selectedTableEntry_ = tableEntryForTouchLocation(location);
    }
    if (selectedTableEntry_) {
        selectedItem_ = selectedTableEntry_->cell();
        validTap_ = movementType_ != CELLS_MOVEMENT_TYPE_DRAG_FALL_OFF && numCurrentTouches_ == 1;
        if (selectedTableEntry_->respondsToInput())
            selectedTableEntry_->tableCell()->cellTouchBegan(touch, event);
    } else {
        selectedItem_ = itemForTouchLocation(location);
    }
    if (selectedItem_) {
        // A button lights up at once, while a cell does so only for a possible tap and if the
        // table is set to show it.
        if (!selectedTableEntry_ || (showStateChangeOnSelectedCell_ && validTap_)) selectedItem_->selected();
    } else if (!inputOnTable_) {
        // The touch was already stored above, so it has to be dropped again before it is refused.
        cleanInputData();
        return false;
    }
    touchMovementAccum_ = 0;
    state_ = kCCMenuStateTrackingTouch;
    return true;
}

void CCTable::ccTouchMoved(UITouch* touch, UIEvent* event) {
    ccTouchMoved(touch, event, true);
}

// Drags the view and tracks the tap or button under the finger. allowApplyViewOffset is false when
// ccTouchEnded hands the drag to another finger, which must not move the view.
void CCTable::ccTouchMoved(UITouch* touch, UIEvent* event, bool allowApplyViewOffset) {
    if (state_ != kCCMenuStateTrackingTouch || !enabled_) return;
    // Only the oldest finger still down drives the table; moves of the others are ignored.
    if (currentTouches_.empty() || currentTouches_.front().get() != touch) return;
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    const float dx = location.x - previousTouchPoint_.x, dy = location.y - previousTouchPoint_.y;
    if (inputOnTable_) {
        if (allowApplyViewOffset) {
            float factor = dragFactor();
            applyViewOffset(CGPointMake(dx * scaleX() * factor, dy * scaleY() * factor));
        }
        // Each move restores the full release strength, which update lowers again while the finger
        // rests.
        dragFallOffMultiplier_ = 1;
    }
    if (selectedItem_ && selectedTableEntry_) {
        if (validTap_) {
            // Adds up the path, not the distance from the start. With a limit of 20, going 12
            // right and 9 back makes 21 and ends the tap, though the finger is only 3 away. A lost
            // tap does not come back during the gesture.
            touchMovementAccum_ += std::fabs(dx) + std::fabs(dy);
            if (touchMovementAccum_ > cancelDistance()) {
                validTap_ = false;
                if (showStateChangeOnSelectedCell_) selectedItem_->unselected();
            }
        }
        if (selectedTableEntry_->respondsToInput())
            selectedTableEntry_->tableCell()->cellTouchMoved(touch, event);
    } else if (selectedItem_) {
        // The highlight follows the finger from button to button. Once it slides off all of them
        // the selection is null, and sliding back does not restore it.
        CCMenuItem* under = itemForTouchLocation(location);
        if (under != selectedItem_) {
            selectedItem_->unselected();
            selectedItem_ = under;
            if (under) under->selected();
        }
    }
    // The last two points are kept because their difference serves as the velocity on release.
    previous2TouchPoint_ = previousTouchPoint_;
    previousTouchPoint_ = location;
}

// The first movement that can start wins: fall-off, then spring, then snap. Callers must stop any
// running movement first, because each of the three asserts that there is none.
bool CCTable::startReleaseMovement(CGPoint velocity) {
    if (dragFallOffStart(velocity)) return true;
    if (springStart()) return true;
    return snapStart();
}

void CCTable::ccTouchEnded(UITouch* touch, UIEvent* event) {
    if (state_ != kCCMenuStateTrackingTouch) return;
    // Erasing the touch from the list may drop the last reference to it, yet it is still passed to
    // the cell further down.
    Ref<UITouch> keep(touch);
    auto found = std::find_if(currentTouches_.begin(), currentTouches_.end(),
                              [touch](const Ref<UITouch>& held) { return held.get() == touch; });
    if (found != currentTouches_.end()) currentTouches_.erase(found);
    numCurrentTouches_ = static_cast<unsigned>(currentTouches_.size());
    // A table disabled during the gesture activates nothing and starts no movement; it only
    // removes the highlight and resets once the last finger is up.
    if (!enabled_) {
        if (numCurrentTouches_ > 0) return;
        if (selectedItem_ && (!selectedTableEntry_ || (validTap_ && showStateChangeOnSelectedCell_)))
            selectedItem_->unselected();
        cleanInputData();
        state_ = kCCMenuStateWaiting;
        return;
    }
    if (numCurrentTouches_ > 0) {
        // The oldest remaining finger takes over from where it is, without a jump.
        UITouch* next = currentTouches_.front().get();
        previousTouchPoint_ = CCDirector::sharedDirector()->convertToGL(next->locationInView());
        ccTouchMoved(next, event, false);
        return;
    }
    // Activating runs outside code that may remove the cell from the table, so the item and its
    // entry are held until this method is done with them.
    Ref<CCMenuItem> item(selectedItem_);
    if (item && selectedTableEntry_) {
        Ref<TableEntry> entry(selectedTableEntry_);
        if (validTap_) {
            if (showStateChangeOnSelectedCell_) item->unselected();
            // The tap counts only if the same cell still lies under the last tracked point, as the
            // content may have shifted beneath the finger.
            if (tableEntryForTouchLocation(previousTouchPoint_) == entry.get() &&
                entry->cell() == item.get()) {
                item->activate();
                if (cellActivatedCallback_->target()) {
                    cellActivatedCallback_->setParameter(item);
                    cellActivatedCallback_->execute();
                }
            }
        }
        if (entry->respondsToInput()) entry->tableCell()->cellTouchEnded(touch, event);
    } else if (item) {
        item->unselected();
        item->activate();
        if (cellActivatedCallback_->target()) {
            cellActivatedCallback_->setParameter(item);
            cellActivatedCallback_->execute();
        }
    }
    if (inputOnTable_) {
        // The activation above may have started a movement, and the release movements assert that
        // none is running.
        stopMovement();
        float factor = dragFallOffMultiplier_ * dragFactor();
        // The velocity is the last finger step, weakened by the time since that step: a step of 10
        // with a strength of 0.8 and a drag factor of 1 gives 8.
        startReleaseMovement(CGPointMake((previousTouchPoint_.x - previous2TouchPoint_.x) * factor,
                                         (previousTouchPoint_.y - previous2TouchPoint_.y) * factor));
        dragFallOffMultiplier_ = 0;
    }
    cleanInputData();
    state_ = kCCMenuStateWaiting;
}

// Cancelling one touch ends the gesture for all fingers. Nothing is activated, but an enabled
// table still coasts, springs or snaps so that it does not stop between cells.
void CCTable::ccTouchCancelled(UITouch* touch, UIEvent* event) {
    if (state_ == kCCMenuStateWaiting) return;
    if (enabled_) {
        if (selectedItem_ && selectedTableEntry_) {
            if (validTap_ && showStateChangeOnSelectedCell_) selectedItem_->unselected();
            if (selectedTableEntry_->respondsToInput())
                selectedTableEntry_->tableCell()->cellTouchCancelled(touch, event);
        } else if (selectedItem_) {
            selectedItem_->unselected();
        }
        if (inputOnTable_) {
            stopMovement();
            startReleaseMovement(
                CGPointMake((previousTouchPoint_.x - previous2TouchPoint_.x) * dragFallOffMultiplier_,
                            (previousTouchPoint_.y - previous2TouchPoint_.y) * dragFallOffMultiplier_));
            dragFallOffMultiplier_ = 0;
        }
    }
    cleanInputData();
    state_ = kCCMenuStateWaiting;
}

} // namespace pello
