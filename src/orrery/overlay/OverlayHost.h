#pragma once
// Draws what the platform's stand-ins show (alerts, action sheets, the presented controllers such
// as the store sheet, web views in a controller's view) over the running scene and the
// notification node, and takes their touches first. The director visits it last in every frame;
// each visit brings the drawing up to date with the stand-ins, rebuilding only what changed.
// While anything is shown it is a targeted, swallowing touch handler at priority -1000, below
// every game handler, so a tap reaches the topmost shown thing and nothing behind it; alerts,
// sheets, presented controllers and web views take every touch. Panels are built and placed in
// the scene's units, the surface's pixels, from view frames in points, so that they cover the
// same points on a single- and a double-density screen. A touch that moves in a panel's drag
// area drags it instead of pressing what lies under it.
#include "foundation/objects/WeakRef.h"
#include "orrery/overlay/OverlayPanel.h"
#include "orrery/touch/CCTouchDelegateProtocol.h"

#include <vector>

class OverlayHost : public CCNode, public CCTargetedTouchDelegate {
  public:
    static constexpr int kTouchPriority = -1000;
    // How far (points) a finger may wobble in a drag area and still tap.
    static constexpr float kDragSlop = 10;

    static OverlayHost* shared();
    static bool hasShared();
    // Drops the host and its touch handler (tests, the director's end).
    static void purgeShared();

    // Once a frame, before the frame's visits: the view animations' step, then synchronise().
    void advanceFrame();
    void visit() override;
    // Brings the panels up to date with the stand-ins without drawing.
    void synchronise();
    bool isShowingAnything() const { return !entries_.empty(); }
    // The panels in drawing order (tests).
    std::vector<OverlayPanel*> panels() const;

    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;
    void ccTouchMoved(UITouch* touch, UIEvent* event) override;
    void ccTouchEnded(UITouch* touch, UIEvent* event) override;
    void ccTouchCancelled(UITouch* touch, UIEvent* event) override;

    OverlayHost();
    ~OverlayHost() override;

  private:
    struct Entry {
        Ref<Object> item;
        unsigned revision = 0;
        CGSize size;
        Ref<OverlayPanel> panel;
    };
    struct Wanted {
        Object* item;
        unsigned revision;
        CGSize size;
        int kind; // 0 buttons, 1 controller, 2 web view, 3 drawn tree
    };
    void place(const Entry& entry) const;
    void setTouchHandler(bool on);
    OverlayPanel* panelForTouch(CGPoint point) const;
    CGPoint touchPoint(UITouch* touch) const;

    std::vector<Entry> entries_;
    bool handlerOn_ = false;
    WeakRef<OverlayPanel> touchedPanel_;
    int touchedHit_ = -1;
    bool touchOutside_ = false;
    // A touch that began in a panel's drag area: its action outlives a rebuilt panel.
    OverlayPanel::DragAction dragAction_;
    CGPoint touchStart_{};
    float dragScale_ = 1; // the panel's units per scene unit
    bool dragging_ = false;
};
