/*
 * Switches blending off for its own draw and on again for later nodes.
 */
#include "game/gameplay/parallax/ParallaxBGSprite.h"

#include "orrery/director/CCGL.h"

namespace pello {

void ParallaxBGSprite::draw() {
    glDisable(GL_BLEND);
    ParallaxSprite::draw();
    glEnable(GL_BLEND);
}

} // namespace pello
