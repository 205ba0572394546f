/*
 * One of the nine pieces of a framed sprite, which writes its repeated or stretched copies as
 * quads into the owner's atlas. The owner sets the scale flags, then position and repetitions,
 * then calls populateAtlas with the first free slot. The tile remembers that slot, so a later
 * colour or opacity change can overwrite the same quads.
 */
#include "game/ui/frames/FramedSpriteTile.h"

#include "game/ui/frames/FramedSprite.h"
#include "orrery/textures/CCTextureAtlas.h"

namespace pello {

Ref<FramedSpriteTile> FramedSpriteTile::tileWithFramedSprite(FramedSprite* owner) {
    auto tile = makeRef<FramedSpriteTile>();
    tile->framedSprite_ = owner;
    return tile;
}

FramedSpriteTile::FramedSpriteTile() {
    init();
    setRepetitionSize(CGSizeMake(1, 1));
    setAnchorPoint(CGPointZero);
}

// In a direction that may scale, the count becomes a stretch of one copy: 3.2 columns turn into
// scale 3.2 and one repetition. The flags are read here, so changing them later needs another
// call.
void FramedSpriteTile::setRepetitionSize(CGSize repetition) {
    repetition_ = realReps_ = repetition;
    scales_ = CGSizeMake(1, 1);
    if (allowVerticalScale_) {
        scales_.height = realReps_.height;
        realReps_.height = 1;
    }
    if (allowHorizontalScale_) {
        scales_.width = realReps_.width;
        realReps_.width = 1;
    }
}

// Returns the number of quads written, which the owner adds to find the next tile's slot. Only the
// vertices change between copies; the rest of the quad comes from the sprite.
int FramedSpriteTile::populateAtlas(CCTextureAtlas* atlas, int index) {
    startIndex_ = index;
    written_ = 0;
    if (!atlas) return 0;
    // Node lengths and pixels are the same numbers here (the director's projection is in pixels and
    // the tiles' sizes come from their frames' pixel rectangles): no density factor on top.
    ccV3F_C4B_T2F_Quad quad = this->quad();
    const float x = position().x, y = position().y;
    const float cw = contentSize().width, ch = contentSize().height;
    const float rw = textureRect().size.width, rh = textureRect().size.height;
    const int columns = static_cast<int>(realReps_.width), rows = static_cast<int>(realReps_.height);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            float left = x + cw * i, right = left + scales_.width * rw;
            float bottom = y + ch * j, top = bottom + scales_.height * rh;
            quad.bl.vertices = {left, bottom, 0};
            quad.br.vertices = {right, bottom, 0};
            quad.tl.vertices = {left, top, 0};
            quad.tr.vertices = {right, top, 0};
            uint32_t at = static_cast<uint32_t>(index + written_);
            if (at >= atlas->capacity()) atlas->resizeCapacity(at + 1);
            atlas->updateQuad(quad, at);
            ++written_;
        }
    }
    return written_;
}

// The sprite must take the colour first, because populateAtlas copies its quad. Before the first
// layout nothing is written, as no slots belong to the tile yet.
void FramedSpriteTile::setColor(ccColor3B color) {
    CCSprite::setColor(color);
    if (framedSprite_ && written_ > 0) populateAtlas(framedSprite_->atlas(), startIndex_);
}

void FramedSpriteTile::setOpacity(GLubyte opacity) {
    CCSprite::setOpacity(opacity);
    if (framedSprite_ && written_ > 0) populateAtlas(framedSprite_->atlas(), startIndex_);
}

} // namespace pello
