#pragma once
// Places a platform view over the GL view so that it follows an engine node: while the wrapper has
// a parent the view is a subview of the director's GL view, and its transform is recomputed from
// the node chain whenever the wrapper's parent or position changes. Opacity maps to the view's
// alpha; colour is not supported.
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "platform/views/UIView.h"

namespace pello {

class CCUIViewWrapper : public CCNode, public CCRGBAProtocol {
  public:
    static Ref<CCUIViewWrapper> wrapperForUIView(UIView* view);
    explicit CCUIViewWrapper(UIView* view) : uiItem_(view) {}
    ~CCUIViewWrapper() override;

    void setParent(CCNode* parent) override;
    void setPosition(CGPoint position) override;
    void doUpdateViewTransform();
    void updateUIViewTransform();
    void updateUIViewTransform_old();

    ccColor3B color() const override { return ccc3(255, 255, 255); }
    void setColor(ccColor3B) override {}
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;

    UIView* uiItem() const { return uiItem_.get(); }
    void setUiItem(UIView* view) { uiItem_ = view; }

  private:
    Ref<UIView> uiItem_;
};

} // namespace pello
