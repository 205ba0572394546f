/*
 * Clips a sprite tile at a vertical line by rewriting the x and u of its quad's corners. Setting
 * the texture rectangle stores the uncut quad, and the cuts compute from that copy rather than
 * from the last result, so rounding does not build up over repeated cuts.
 */
#include "game/gameplay/parallax/ParallaxSprite.h"

namespace pello {

Ref<ParallaxSprite> ParallaxSprite::spriteWithSpriteFrame(CCSpriteFrame* frame) {
    return withFrame<ParallaxSprite>(frame);
}

Ref<ParallaxSprite> ParallaxSprite::spriteWithFile(const std::string& path) {
    return withFile<ParallaxSprite>(path);
}

void ParallaxSprite::setTextureRectInPixels(CGRect rect, bool rotated, CGSize untrimmedSize) {
    CCSprite::setTextureRectInPixels(rect, rotated, untrimmedSize);
    // Copied after the base class has set up the quad; a new rectangle thus replaces the reference
    // for later cuts.
    quadBackup_ = quad_;
    backedup_ = true;
}

void ParallaxSprite::cutToTheLeftOf(float x) {
    // A quad inside a batch atlas is not the sprite's own; parallax tiles draw themselves.
    if (!spriteUsesBatchNode_) internalCutToTheLeftOf(x);
}

void ParallaxSprite::cutToTheRightOf(float x) {
    if (!spriteUsesBatchNode_) internalCutToTheRightOf(x);
}

void ParallaxSprite::internalCutToTheLeftOf(float x) {
    const float left = leftEdge(), w = width();
    // The line lies past the right edge, so nothing of the tile remains.
    if (x > left + w) {
        if (visible()) setVisible(false);
        return;
    }
    if (!visible()) setVisible(true);
    const ccV3F_C4B_T2F_Quad& backup = quadBackup_;
    if (x < left) {
        quad_.tl.vertices.x = backup.tl.vertices.x;
        quad_.bl.vertices.x = backup.bl.vertices.x;
        quad_.tl.texCoords.u = backup.tl.texCoords.u;
        quad_.bl.texCoords.u = backup.bl.texCoords.u;
        return;
    }
    // Undoes an earlier cut from the other side before the left corners move.
    quad_.tr.vertices.x = backup.tr.vertices.x;
    quad_.br.vertices.x = backup.br.vertices.x;
    quad_.tr.texCoords.u = backup.tr.texCoords.u;
    quad_.br.texCoords.u = backup.br.texCoords.u;
    // For a tile at x 100, anchored at 0 and 200 wide, a cut at 150 gives f 0.25: the left corners
    // move to 50, and a u range of 0.2 to 0.6 now starts at 0.3. A zero width gives 0 instead of a
    // division by zero.
    const float f = w > 0 ? (x - left) / w : 0;
    quad_.tl.vertices.x = quad_.bl.vertices.x = x - position().x;
    quad_.tl.texCoords.u = backup.tl.texCoords.u + f * (backup.tr.texCoords.u - backup.tl.texCoords.u);
    quad_.bl.texCoords.u = backup.bl.texCoords.u + f * (backup.br.texCoords.u - backup.bl.texCoords.u);
}

void ParallaxSprite::internalCutToTheRightOf(float x) {
    const float left = leftEdge(), w = width();
    if (x < left) {
        if (visible()) setVisible(false);
        return;
    }
    if (!visible()) setVisible(true);
    const ccV3F_C4B_T2F_Quad& backup = quadBackup_;
    if (x > left + w) {
        quad_.tr.vertices.x = backup.tr.vertices.x;
        quad_.br.vertices.x = backup.br.vertices.x;
        quad_.tr.texCoords.u = backup.tr.texCoords.u;
        quad_.br.texCoords.u = backup.br.texCoords.u;
        return;
    }
    quad_.tl.vertices.x = backup.tl.vertices.x;
    quad_.bl.vertices.x = backup.bl.vertices.x;
    quad_.tl.texCoords.u = backup.tl.texCoords.u;
    quad_.bl.texCoords.u = backup.bl.texCoords.u;
    // The same tile cut at 250 gives f 0.75: the right corners move to 150 and u ends at 0.5.
    const float f = w > 0 ? (x - left) / w : 0;
    quad_.tr.vertices.x = quad_.br.vertices.x = x - left;
    quad_.tr.texCoords.u = backup.tl.texCoords.u + f * (backup.tr.texCoords.u - backup.tl.texCoords.u);
    quad_.br.texCoords.u = backup.bl.texCoords.u + f * (backup.br.texCoords.u - backup.bl.texCoords.u);
}

} // namespace pello
