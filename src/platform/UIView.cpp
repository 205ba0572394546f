/*
 * Stores the frame before layoutSubviews runs, so the layout sees the new size; a mere move skips
 * it.
 */
#include "platform/UIView.h"

void UIView::setFrame(CGRect frame) {
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    if (resized) layoutSubviews();
}
