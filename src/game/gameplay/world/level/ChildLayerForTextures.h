#pragma once
// A layer that draws sprites from the "coins" sheet in two batches (the front one additive).
#include "game/gameplay/world/level/ChildLayer.h"

class CCSpriteBatchNode;

namespace pello {

class ChildLayerForTextures : public ChildLayer {
  public:
    static Ref<ChildLayerForTextures> childLayerForTexturesWithName(const std::string& name);
    CCSpriteBatchNode* backBatchNode() const { return backBatchNode_; }
    CCSpriteBatchNode* frontBatchNode() const { return frontBatchNode_; }

  protected:
    void initBatches();

  private:
    CCSpriteBatchNode* backBatchNode_ = nullptr;  // a child, which the layer holds
    CCSpriteBatchNode* frontBatchNode_ = nullptr; // a child, which the layer holds
};

} // namespace pello
