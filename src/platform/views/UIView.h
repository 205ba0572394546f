#pragma once
// The platform view: a rectangle in points that receives touches. The GL view derives from it.
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <vector>

class TouchSet;
class UIEvent;

class UIView : public Object {
  public:
    explicit UIView(CGRect frame = CGRectZero) : frame_(frame) {}
    ~UIView() override;

    CGRect frame() const { return frame_; }
    // Changing the size lays the view out again.
    void setFrame(CGRect frame);
    CGRect bounds() const { return {{0, 0}, frame_.size}; }

    // Pixels per point of the view's drawable.
    float contentScaleFactor() const { return contentScaleFactor_; }
    virtual void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    // Whether the view takes a content scale of its own (the GL view does).
    virtual bool respondsToContentScaleFactor() const { return false; }

    bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }

    virtual void layoutSubviews() {}

    // The view tree: a view holds its subviews; its superview is not held.
    void addSubview(UIView* view);
    void removeFromSuperview();
    UIView* superview() const { return superview_; }
    const std::vector<Ref<UIView>>& subviews() const { return subviews_; }
    // Where the view is drawn relative to its frame's centre, and how opaque it is (0 to 1).
    const CGAffineTransform& transform() const { return transform_; }
    void setTransform(const CGAffineTransform& transform) { transform_ = transform; }
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }

    // Touches that land on the view; the default drops them.
    virtual void touchesBegan(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesMoved(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesEnded(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesCancelled(const TouchSet& touches, UIEvent* event) {}

  private:
    CGRect frame_;
    UIView* superview_ = nullptr;
    std::vector<Ref<UIView>> subviews_;
    CGAffineTransform transform_ = CGAffineTransformMake(1, 0, 0, 1, 0, 0);
    float alpha_ = 1;
    float contentScaleFactor_ = 1.0f;
    bool multipleTouchEnabled_ = false;
};
