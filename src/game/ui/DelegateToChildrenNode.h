#pragma once
// A node that passes colour and opacity on to its children, so that fading it fades them. It
// stores nothing itself: it reads back the first child that takes colour and opacity.
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"

namespace pello {

class DelegateToChildrenNode : public CCNode, public CCRGBAProtocol {
  public:
    static Ref<DelegateToChildrenNode> node() { return makeAutoreleased<DelegateToChildrenNode>(); }

    // White when no child takes a colour.
    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    // 255 when no child takes an opacity.
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;
};

} // namespace pello
