/*
 * Finds the tile that gives the layer its tile width, and draws the children shifted by offset_
 * without changing their positions.
 */
#include "game/gameplay/parallax/ParallaxBatchNode.h"

#include "orrery/director/CCGL.h"
#include "orrery/support/CCArray.h"

namespace pello {

void ParallaxBatchNode::findLeftMost() {
    leftMostSprite_ = nullptr;
    CCArray* tiles = children();
    if (!tiles) return;
    for (uint32_t i = 0; i < tiles->count(); ++i) {
        auto* node = tiles->at<CCNode>(i);
        auto* tile = dynamic_cast<ParallaxItem*>(node);
        if (!tile) continue;
        // A tile at x 100 with anchor 0.5 and width 40 has its left edge at 80.
        const float left = node->position().x - node->anchorPoint().x * tile->width();
        if (left < 1e11f) leftMostSprite_ = tile;
    }
}

void ParallaxBatchNode::visit() {
    if (!visible()) return;
    glPushMatrix();
    glTranslatef(offset_, 0, 0);
    CCNode::visit();
    glPopMatrix();
}

} // namespace pello
