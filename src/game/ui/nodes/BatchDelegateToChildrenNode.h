#pragma once
// A sprite batch node whose colour and opacity are those of its children, so that tinting or
// fading it tints or fades every sprite in it.
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

class BatchDelegateToChildrenNode : public CCSpriteBatchNode, public CCRGBAProtocol {
  public:
    static Ref<BatchDelegateToChildrenNode> batchNodeWithTexture(CCTexture2D* texture,
                                                                 uint32_t capacity = 29);

    // White when no child takes a colour.
    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    // 255 when no child takes an opacity.
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;
};

} // namespace pello
