#pragma once
// The tiles of one parallax layer (a plain node: its tiles draw themselves). It is drawn shifted by
// a whole number of tiles, so that its few tiles always start at the tile under the screen's left
// edge and the layer repeats without end.
#include "game/gameplay/parallax/ParallaxItem.h"
#include "orrery/nodes/CCNode.h"

namespace pello {

class ParallaxLayer;

class ParallaxBatchNode : public CCNode {
  public:
    static Ref<ParallaxBatchNode> node() { return makeAutoreleased<ParallaxBatchNode>(); }

    // Takes the last tile whose left edge is below 1e11 as the one whose width is the layer's tile
    // width; none when the layer has no tiles.
    void findLeftMost();
    void visit() override;

    // Not held: a child of this node.
    ParallaxItem* leftMostSprite() const { return leftMostSprite_; }
    void setLeftMostSprite(ParallaxItem* tile) { leftMostSprite_ = tile; }
    // Not held: the layer holds this node.
    ParallaxLayer* parallaxLayer() const { return parallaxLayer_; }
    void setParallaxLayer(ParallaxLayer* layer) { parallaxLayer_ = layer; }
    float offset() const { return offset_; }
    void setOffset(float offset) { offset_ = offset; }

  private:
    ParallaxItem* leftMostSprite_ = nullptr;
    ParallaxLayer* parallaxLayer_ = nullptr;
    float offset_ = 0;
};

} // namespace pello
