#pragma once
// The platform view: a rectangle in points that receives touches. The GL view derives from it.
#include "foundation/Geometry.h"
#include "foundation/Object.h"

class TouchSet;
class UIEvent;

class UIView : public Object {
  public:
    explicit UIView(CGRect frame = CGRectZero) : frame_(frame) {}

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

    // Touches that land on the view; the default drops them.
    virtual void touchesBegan(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesMoved(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesEnded(const TouchSet& touches, UIEvent* event) {}
    virtual void touchesCancelled(const TouchSet& touches, UIEvent* event) {}

  private:
    CGRect frame_;
    float contentScaleFactor_ = 1.0f;
    bool multipleTouchEnabled_ = false;
};
