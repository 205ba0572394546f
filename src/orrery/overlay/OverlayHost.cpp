#include "orrery/overlay/OverlayHost.h"

#include "orrery/director/CCDirector.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/views/ModalButtonsView.h"
#include "platform/views/UIDrawnView.h"
#include "platform/views/UIViewAnimation.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWebView.h"
#include "platform/views/UIWindow.h"
#include "platform/window/UITouch.h"

#include <algorithm>
#include <cmath>

namespace {
Ref<OverlayHost>& sharedHost() {
    static Ref<OverlayHost> host;
    return host;
}

// What a controller's view shows, in drawing order (later over earlier): each web view that
// shows something and each drawn tree, in the order of the view tree.
void collectShownViews(UIView* view, std::vector<UIView*>& found) {
    for (const Ref<UIView>& child : view->subviews()) {
        if (auto* drawn = dynamic_cast<UIDrawnView*>(child.get())) {
            if (!drawn->isHidden() && drawn->alpha() > 0.001f) found.push_back(drawn);
            continue;
        }
        if (auto* web = dynamic_cast<UIWebView*>(child.get()); web && web->alpha() > 0.01f)
            found.push_back(web);
        collectShownViews(child.get(), found);
    }
}

// Top-left corner of `view` in window points: the frames of its chain, and its own translation.
CGPoint overlayWindowOrigin(UIView* view) {
    CGPoint origin = CGPointMake(view->transform().tx, view->transform().ty);
    for (UIView* v = view; v; v = v->superview()) {
        origin.x += v->frame().origin.x;
        origin.y += v->frame().origin.y;
    }
    return origin;
}

// The window as the scene's units measure it and the pixels per point. Scenes are drawn in the
// surface's pixels, while the director's window sizes (winSize, winSizeInPixels alike) are in
// points: the pixels come from the surface's size, which is never turned with the orientation.
struct OverlayWindow {
    CGSize pixels;
    float scale;
};
OverlayWindow overlayWindow() {
    CCDirector* director = CCDirector::sharedDirector();
    const CGSize points = director->winSize();
    const CGSize display = director->displaySizeInPixels();
    const float longest = std::max(points.width, points.height);
    const float scale = longest > 0 ? std::max(display.width, display.height) / longest : 1;
    return {CGSizeMake(points.width * scale, points.height * scale), scale > 0 ? scale : 1};
}
} // namespace

OverlayHost* OverlayHost::shared() {
    if (!sharedHost()) sharedHost() = makeRef<OverlayHost>();
    return sharedHost().get();
}

bool OverlayHost::hasShared() {
    return static_cast<bool>(sharedHost());
}

void OverlayHost::purgeShared() {
    if (!sharedHost()) return;
    sharedHost()->setTouchHandler(false);
    sharedHost()->removeAllChildrenWithCleanup(true);
    sharedHost() = nullptr;
}

OverlayHost::OverlayHost() = default;
OverlayHost::~OverlayHost() = default;

std::vector<OverlayPanel*> OverlayHost::panels() const {
    std::vector<OverlayPanel*> list;
    for (const Entry& entry : entries_)
        list.push_back(entry.panel.get());
    return list;
}

void OverlayHost::synchronise() {
    const auto [window, scale] = overlayWindow();

    // What should show, bottom to top: the presented chain with the web views in each
    // controller's view, then the alerts and sheets in the order they were shown.
    std::vector<Wanted> wanted;
    UIViewController* root = UIWindow::keyWindow()->rootViewController();
    for (UIViewController* c = root; c; c = c->presentedViewController()) {
        if (c != root) wanted.push_back({c, c->revision(), window, 1});
        if (!c->isViewLoaded()) continue;
        std::vector<UIView*> shown;
        collectShownViews(c->view(), shown);
        for (UIView* view : shown) {
            if (auto* web = dynamic_cast<UIWebView*>(view)) {
                wanted.push_back(
                    {web, web->revision(),
                     CGSizeMake(web->frame().size.width * scale, web->frame().size.height * scale), 2});
                continue;
            }
            const uint64_t signature = UIDrawnView::treeSignature(view);
            wanted.push_back({view, unsigned(signature ^ (signature >> 32)), window, 3});
        }
    }
    for (const Ref<ModalButtonsView>& view : ModalButtonsView::visible())
        wanted.push_back({view.get(), view->revision(), window, 0});

    bool same = wanted.size() == entries_.size();
    for (std::size_t i = 0; same && i < wanted.size(); ++i)
        same = entries_[i].item.get() == wanted[i].item && entries_[i].revision == wanted[i].revision &&
               entries_[i].size == wanted[i].size;
    if (!same) {
        std::vector<Entry> next;
        for (const Wanted& w : wanted) {
            auto old = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
                return e.item.get() == w.item && e.revision == w.revision && e.size == w.size;
            });
            if (old != entries_.end()) {
                next.push_back(*old);
                continue;
            }
            Ref<OverlayPanel> panel;
            if (w.kind == 0)
                panel = OverlayPanel::forButtons(static_cast<ModalButtonsView*>(w.item), window, scale);
            else if (w.kind == 1)
                panel = OverlayPanel::forController(static_cast<UIViewController*>(w.item), window, scale);
            else if (w.kind == 2)
                panel = OverlayPanel::forWebView(static_cast<UIWebView*>(w.item), w.size, scale);
            else
                panel = OverlayPanel::forDrawnTree(static_cast<UIDrawnView*>(w.item), window, scale);
            next.push_back({Ref<Object>(w.item), w.revision, w.size, panel});
        }
        removeAllChildrenWithCleanup(true);
        entries_ = std::move(next);
        for (const Entry& entry : entries_)
            addChild(entry.panel.get());
    }
    for (const Entry& entry : entries_)
        place(entry);
    setTouchHandler(!entries_.empty());
}

// Moves a controller along its slide and a web view to its frame and alpha, every frame.
void OverlayHost::place(const Entry& entry) const {
    const auto [window, scale] = overlayWindow();
    if (auto* controller = dynamic_cast<UIViewController*>(entry.item.get())) {
        entry.panel->setPosition(CGPointMake(0, -(1 - controller->presentationProgress()) * window.height));
    } else if (auto* drawn = dynamic_cast<UIDrawnView*>(entry.item.get())) {
        // The tree was built with its root at the window's top left: slide it to where it is.
        const CGPoint origin = overlayWindowOrigin(drawn);
        entry.panel->setPosition(CGPointMake(origin.x * scale, -origin.y * scale));
        entry.panel->setAlphaOfDrawnParts(drawn->alpha());
        entry.panel->turnSpinners();
    } else if (auto* web = dynamic_cast<UIWebView*>(entry.item.get())) {
        // View frames have their origin at the top left; the engine's at the bottom left.
        const CGPoint origin = overlayWindowOrigin(web);
        entry.panel->setPosition(CGPointMake(origin.x * scale, window.height - origin.y * scale -
                                                                   web->frame().size.height * scale));
        entry.panel->setOpacityOfParts(
            static_cast<unsigned char>(std::clamp(web->alpha(), 0.0f, 1.0f) * 255));
    }
}

void OverlayHost::advanceFrame() {
    // The platform's view animations and spinners run on the game's clock: one frame's time per
    // drawn frame.
    UIViewAnimation::advanceAll(CCDirector::sharedDirector()->deltaTime());
    synchronise();
}

void OverlayHost::visit() {
    if (!entries_.empty()) CCNode::visit();
}

void OverlayHost::setTouchHandler(bool on) {
    if (on == handlerOn_) return;
    handlerOn_ = on;
    if (on)
        CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    else
        CCTouchDispatcher::sharedDispatcher()->removeDelegate(this);
}

CGPoint OverlayHost::touchPoint(UITouch* touch) const {
    return CCDirector::sharedDirector()->convertToGL(touch->locationInView());
}

// The topmost panel that takes a touch at `point`: a modal one takes them all.
OverlayPanel* OverlayHost::panelForTouch(CGPoint point) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        OverlayPanel* panel = it->panel.get();
        if (panel->isModal()) return panel;
        CGPoint local = panel->convertToNodeSpace(point);
        CGSize size = panel->contentSize();
        if (local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height) return panel;
    }
    return nullptr;
}

bool OverlayHost::ccTouchBegan(UITouch* touch, UIEvent*) {
    CGPoint point = touchPoint(touch);
    OverlayPanel* panel = panelForTouch(point);
    if (!panel) return false;
    touchedPanel_ = panel;
    touchedHit_ = panel->hitAt(panel->convertToNodeSpace(point));
    touchOutside_ = touchedHit_ < 0;
    touchStart_ = point;
    dragging_ = false;
    dragAction_ = panel->dragActionAt(panel->convertToNodeSpace(point));
    dragScale_ =
        panel->convertToNodeSpace(CGPointMake(point.x, point.y + 1)).y - panel->convertToNodeSpace(point).y;
    panel->setPressed(touchedHit_, true);
    return true;
}

void OverlayHost::ccTouchMoved(UITouch* touch, UIEvent*) {
    CGPoint point = touchPoint(touch);
    OverlayPanel* panel = touchedPanel_.get();
    if (dragAction_ && !dragging_ &&
        std::hypot(point.x - touchStart_.x, point.y - touchStart_.y) > kDragSlop * overlayWindow().scale) {
        // A drag now: what it began on is no longer pressed and will not act.
        dragging_ = true;
        if (panel) panel->setPressed(touchedHit_, false);
        touchedHit_ = -1;
        touchOutside_ = false;
        dragAction_(OverlayPanel::DragPhase::Began, 0);
    }
    if (dragging_) {
        // Kept alive through the call: the drag may rebuild the panel that gave it.
        OverlayPanel::DragAction action = dragAction_;
        action(OverlayPanel::DragPhase::Moved, (point.y - touchStart_.y) * dragScale_);
        return;
    }
    if (!panel || touchedHit_ < 0) return;
    bool inside = panel->hitAt(panel->convertToNodeSpace(point)) == touchedHit_;
    panel->setPressed(touchedHit_, inside);
}

// A place acts when the touch that began on it ends on it; a touch that began and ended on no
// place of a panel runs the panel's outside action.
void OverlayHost::ccTouchEnded(UITouch* touch, UIEvent*) {
    if (dragging_) {
        OverlayPanel::DragAction action = std::move(dragAction_);
        dragAction_ = nullptr;
        dragging_ = false;
        touchedPanel_ = nullptr;
        touchedHit_ = -1;
        action(OverlayPanel::DragPhase::Ended, (touchPoint(touch).y - touchStart_.y) * dragScale_);
        return;
    }
    dragAction_ = nullptr;
    Ref<OverlayPanel> panel = touchedPanel_.lock();
    int hit = touchedHit_;
    touchedPanel_ = nullptr;
    touchedHit_ = -1;
    if (!panel) return;
    panel->setPressed(hit, false);
    int endHit = panel->hitAt(panel->convertToNodeSpace(touchPoint(touch)));
    if (hit >= 0 && endHit == hit) {
        if (const auto& action = panel->hits()[std::size_t(hit)].action) action();
    } else if (touchOutside_ && endHit < 0 && panel->outsideAction()) {
        panel->outsideAction()();
    }
}

void OverlayHost::ccTouchCancelled(UITouch* touch, UIEvent*) {
    if (dragging_) {
        OverlayPanel::DragAction action = std::move(dragAction_);
        dragging_ = false;
        action(OverlayPanel::DragPhase::Ended, (touchPoint(touch).y - touchStart_.y) * dragScale_);
    }
    dragAction_ = nullptr;
    if (OverlayPanel* panel = touchedPanel_.get()) panel->setPressed(touchedHit_, false);
    touchedPanel_ = nullptr;
    touchedHit_ = -1;
}
