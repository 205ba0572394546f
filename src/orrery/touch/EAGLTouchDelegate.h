#pragma once
// Receives every touch of the GL view, one call per phase with the touches of that phase and the
// platform event. The engine's touch dispatcher is the view's delegate once the director has the view.
class TouchSet;
class UIEvent;

class EAGLTouchDelegate {
  public:
    virtual ~EAGLTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet& touches, UIEvent* event) = 0;
    virtual void touchesMoved(const TouchSet& touches, UIEvent* event) = 0;
    virtual void touchesEnded(const TouchSet& touches, UIEvent* event) = 0;
    virtual void touchesCancelled(const TouchSet& touches, UIEvent* event) = 0;
};
