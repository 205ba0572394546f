#pragma once
// A view whose picture the program draws itself (the news board's dimming, frame, buttons and
// message images). The engine's overlay host shows every tree of them that hangs in a view
// controller's view, over the game, and takes the touches that land on it: a control (a view with
// a touch-up-inside action) acts when a touch that began on it ends on it, showing its pressed
// picture meanwhile; a tree whose root swallows touches keeps every touch from the game.
#include "platform/views/UIView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class UIDrawnView : public UIView {
  public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba; // straight RGBA rows, top first; empty: nothing drawn
    };

    using UIView::UIView;

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    // A flat colour over the whole frame (red, green, blue, alpha from 0 to 1); alpha 0: none.
    const std::array<float, 4>& backgroundColor() const { return background_; }
    void setBackgroundColor(float red, float green, float blue, float alpha);

    // The picture at `pixelScale` pixels per point, normal or pressed. Asked again only after
    // setNeedsDisplay or a change of size.
    virtual Picture drawPicture(float pixelScale, bool pressed) { return {}; }
    virtual bool hasPressedPicture() const { return false; }
    void setNeedsDisplay() { ++revision_; }
    unsigned pictureRevision() const { return revision_; }

    // Touch-up inside; none: not a control.
    const std::function<void()>& touchUpInside() const { return touchUpInside_; }
    void setTouchUpInside(std::function<void()> action) { touchUpInside_ = std::move(action); }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    // Changes with every picture, frame, hiding, colour and subview of the tree under `root`; not
    // with alpha, the root's place or a spinner's turn, which the host applies every frame.
    static uint64_t treeSignature(UIView* root);

  private:
    std::array<float, 4> background_{0, 0, 0, 0};
    std::function<void()> touchUpInside_;
    unsigned revision_ = 0;
    bool hidden_ = false;
    bool swallowsTouches_ = false;
};
