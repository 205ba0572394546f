#pragma once
// One layer of a parallax scene: a row of identical tiles (sprite frames or static meshes) that
// follows the camera's motion and zoom by its factor (0: fixed, 1: moves with the world). Ten
// times a second its tiles are recycled (shifted by whole tiles to start under the screen's left
// edge) and cut at the seam between two scenes.
#include "foundation/objects/Dictionary.h"
#include "game/gameplay/parallax/ParallaxBatchNode.h"
#include "game/gameplay/parallax/ParallaxItem.h"
#include "orrery/nodes/CCNode.h"

namespace pello {

class ParallaxLayer : public CCNode, public ParallaxItem {
  public:
    // Released when the current event ends. The description: "spriteFrame" or "vsz", "count",
    // "renderOpaque", "factor".
    static Ref<ParallaxLayer> layerWithDictionary(const Dictionary* description);
    // Factor 0.5 around the given tiles.
    static Ref<ParallaxLayer> layerWithBatchNode(ParallaxBatchNode* batchNode);
    bool initWithDictionary(const Dictionary* description);
    bool initWithBatchNode(ParallaxBatchNode* batchNode);

    float parallaxFactor() const { return parallaxFactor_; }
    void setParallaxFactor(float factor);
    float simulatedScale() const { return simulatedScale_; }
    void setSimulatedScale(float scale) { simulatedScale_ = scale; }
    const CGPoint& simulatedPosition() const { return simulatedPosition_; }
    // The camera position; the tiles follow it by the factor.
    void setSimulatedPosition(CGPoint position);
    // A screen x in the tiles' own coordinates.
    float convertPos(float x) const;
    void cutToTheLeftOf(float x) override;
    void cutToTheRightOf(float x) override;
    float leftBound() const override { return 0; }
    float width() const override { return 0; }
    // Recomputes the whole-tile shift; a layer without tiles (no tile width) keeps none.
    void update(float dt) override;

    ParallaxBatchNode* batchNode() const { return batchNode_; }
    // The layer's tile width, 0 without tiles.
    float tileWidth() const;

  private:
    void addTile(CCNode* tile, int index, float tileWidth);

    float parallaxFactor_ = 0;
    float simulatedScale_ = 1;
    CGPoint simulatedPosition_;
    ParallaxBatchNode* batchNode_ = nullptr; // a child
};

} // namespace pello
