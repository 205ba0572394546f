#pragma once
// The picture that hides the seam between two parallax scenes: a column of three centre pieces
// centred on the node's x with an end piece on each side at its foot, from the sheet "t0_cover".
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

class ParallaxCoverSprite : public CCSpriteBatchNode {
  public:
    static constexpr const char* kResourceName = "t0_cover";

    // Released when the current event ends; nothing when the sheet or its frames are missing.
    static Ref<ParallaxCoverSprite> cover();
    bool initWithTexture(CCTexture2D* texture, uint32_t capacity) override;
};

} // namespace pello
