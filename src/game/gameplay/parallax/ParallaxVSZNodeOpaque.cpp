/*
 * Turns blending off for the inherited draw, then leaves it on.
 */
#include "game/gameplay/parallax/ParallaxVSZNodeOpaque.h"

#include "orrery/director/CCGL.h"

namespace pello {

void ParallaxVSZNodeOpaque::draw() {
    glDisable(GL_BLEND);
    ParallaxVSZNode::draw();
    glEnable(GL_BLEND);
}

} // namespace pello
