#pragma once
// One thing the overlay host shows for a platform stand-in: an alert, an action sheet, a presented
// controller or a web view, built as engine nodes, with the places a tap acts on.
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

#include <functional>
#include <string>
#include <vector>

class ModalButtonsView;
class UIActivityIndicatorView;
class UIDrawnView;
class UIViewController;
class UIWebView;

class OverlayPanel : public CCNode {
  public:
    struct Hit {
        CGRect area; // in the panel's space
        std::function<void()> action;
        CCNode* face = nullptr; // what lights up while pressed (a child of the panel)
    };

    // Panels are built in the scene's units, the surface's pixels: `size` is the window (a web
    // view's frame) in pixels and `scale` the pixels per point, so that a panel covers the same
    // points, laid out alike, on a single- and a double-density screen.
    static Ref<OverlayPanel> forButtons(ModalButtonsView* view, CGSize size, float scale);
    static Ref<OverlayPanel> forController(UIViewController* controller, CGSize size, float scale);
    static Ref<OverlayPanel> forWebView(UIWebView* webView, CGSize frameSize, float scale);
    // A tree of drawn views over the window: one texture per picture, a pressed picture as the
    // face of its control.
    static Ref<OverlayPanel> forDrawnTree(UIDrawnView* root, CGSize size, float scale);
    // The pixels that stand for one of the tablet's points in a window of `size` pixels: lengths
    // follow the window's height in points (a tablet's 768 being 1), times `scale`.
    static float unitFor(CGSize size, float scale);

    // The place under `point` (panel space), or -1.
    int hitAt(CGPoint point) const;
    const std::vector<Hit>& hits() const { return hits_; }
    void setPressed(int hit, bool pressed);
    // Takes every touch (alerts, sheets, controllers, web views, swallowing drawn trees) rather
    // than those inside its size only.
    bool isModal() const { return modal_; }
    // What a tap on no place does (a sheet's tap beside it cancels it).
    const std::function<void()>& outsideAction() const { return outside_; }
    // Sets every part's opacity (a web view's alpha).
    void setOpacityOfParts(unsigned char opacity);
    // A drawn tree's alpha: each part at its own opacity times `alpha`.
    void setAlphaOfDrawnParts(float alpha);
    // Turns the pictures of the tree's spinners to where their views stand.
    void turnSpinners();
    // A place to tap (panel space); `face` lights up while pressed.
    void addHit(CGRect area, std::function<void()> action, CCNode* face);
    void addDrawnView(UIDrawnView* view, CGPoint origin, float scale);

    // A place that scrolls under a dragging finger (a list): a touch that begins in it and moves
    // farther than a tap wobbles becomes a drag, and no place under it acts. `action` gets the
    // phase and how far the finger has moved up since the drag began (panel space).
    enum class DragPhase { Began, Moved, Ended };
    using DragAction = std::function<void(DragPhase phase, float distanceUp)>;
    void setDragArea(CGRect area, DragAction action);
    // The drag action for a touch beginning at `point` (panel space); empty outside the area.
    DragAction dragActionAt(CGPoint point) const;

  private:
    std::vector<Hit> hits_;
    bool modal_ = true;
    std::function<void()> outside_;
    CGRect dragArea_{};
    DragAction drag_;
    std::vector<std::pair<CCNode*, float>> drawnParts_; // children, with their own opacity
    std::vector<std::pair<WeakRef<UIActivityIndicatorView>, CCNode*>> spinners_;
};
