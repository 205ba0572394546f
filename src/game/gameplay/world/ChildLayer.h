#pragma once
// A named layer of a run ("Back", "Logic", "Front", "Debug"); its z order is its layer index.
#include "orrery/nodes/CCNode.h"

#include <string>

class CCSpriteBatchNode;

namespace pello {

class ChildLayer : public CCNode {
  public:
    static Ref<ChildLayer> childLayerWithName(const std::string& name);
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int layerIndex() const { return zOrder(); }
    // Orders two layers by their index: -1, 0 or 1.
    int compareChildLayer(const ChildLayer* other) const;

  private:
    std::string name_;
};

// A layer that draws sprites from the "coins" sheet in two batches (the front one additive).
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

// The layer of the physics objects: it draws the debug view of the run's world.
class ChildLayerForColliders : public ChildLayerForTextures {
  public:
    static Ref<ChildLayerForColliders> childLayerForCollidersWithName(const std::string& name);
    void draw() override;
    void setVisible(bool visible) override;
};

} // namespace pello
