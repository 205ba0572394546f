/*
 * Keeps the view tree's links consistent in both directions: a parent's list holds its children,
 * and each child points back without holding.
 */
#include "platform/views/UIView.h"

void UIView::setFrame(CGRect frame) {
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    if (resized) layoutSubviews();
}

UIView::~UIView() {
    for (const Ref<UIView>& view : subviews_)
        view->superview_ = nullptr;
}

// Adding a view again to the same parent moves it to the end of the list. The reference is taken
// first, since the old parent may hold the last one.
void UIView::addSubview(UIView* view) {
    if (!view || view == this) return;
    Ref<UIView> keep(view);
    view->removeFromSuperview();
    subviews_.push_back(keep);
    view->superview_ = this;
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (!parent) return;
    superview_ = nullptr;
    Ref<UIView> keep(this);
    for (auto it = parent->subviews_.begin(); it != parent->subviews_.end(); ++it) {
        if (it->get() == this) {
            parent->subviews_.erase(it);
            break;
        }
    }
}
