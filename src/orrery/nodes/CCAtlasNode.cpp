/*
 * Loads a tile texture into an atlas, works out how many tiles fit in it, and draws the requested
 * number of quads with one colour and blend mode. Whether the texture has premultiplied alpha
 * decides both the blend function and whether opacity is multiplied into the colour. The
 * unmodified colour is kept beside the one sent to GL, so opacity can change repeatedly without
 * loss.
 */
#include "orrery/nodes/CCAtlasNode.h"

#include "foundation/Assert.h"
#include "orrery/support/ccUtils.h"

Ref<CCAtlasNode> CCAtlasNode::atlasWithTileFile(const std::string& tile, uint32_t tileWidth,
                                                uint32_t tileHeight, uint32_t itemsToRender) {
    auto node = makeRef<CCAtlasNode>();
    // A failed load drops the half-built node here and returns null, so callers must check.
    if (!node->initWithTileFile(tile, tileWidth, tileHeight, itemsToRender)) return nullptr;
    return ccAutoreleased(std::move(node));
}

CCAtlasNode::~CCAtlasNode() = default;

bool CCAtlasNode::initWithTileFile(const std::string& tile, uint32_t tileWidth, uint32_t tileHeight,
                                   uint32_t itemsToRender) {
    itemWidth_ = tileWidth;
    itemHeight_ = tileHeight;
    opacity_ = 255;
    color_ = colorUnmodified_ = ccWHITE;
    opacityModifyRGB_ = true;
    blendFunc_ = {CC_BLEND_SRC, CC_BLEND_DST};
    textureAtlas_ = CCTextureAtlas::createWithFile(tile, itemsToRender);
    // The steps below all read the atlas's texture, so they cannot run without it.
    if (!textureAtlas_) return false;
    updateBlendFunc();
    updateOpacityModifyRGB();
    calculateMaxItems();
    setQuadsToDraw(itemsToRender);
    return true;
}

// Counts whole tiles: the casts cut off the fraction, so a 256 by 100 texture with 32 by 32 tiles
// gives 8 per row and 3 per column.
void CCAtlasNode::calculateMaxItems() {
    CGSize size = textureAtlas_->texture()->contentSizeInPixels();
    itemsPerColumn_ = uint32_t(size.height / float(itemHeight_));
    itemsPerRow_ = uint32_t(size.width / float(itemWidth_));
}

void CCAtlasNode::updateAtlasValues() {
    assertionFailure("CCAtlasNode:Abstract", "updateAtlasValue not overriden");
}

void CCAtlasNode::draw() {
    CCNode::draw();
    // One colour serves all the quads, so the per-vertex colour array is off during the draw and
    // back on afterwards for the nodes that follow.
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(color_.r, color_.g, color_.b, opacity_);
    // The default blend function is taken to be set already; it is changed, and put back after
    // drawing, just when this node's pair differs.
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    textureAtlas_->drawNumberOfQuads(quadsToDraw(), 0);
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    glEnableClientState(GL_COLOR_ARRAY);
}

ccColor3B CCAtlasNode::color() const {
    return opacityModifyRGB_ ? colorUnmodified_ : color_;
}

void CCAtlasNode::setColor(ccColor3B color) {
    color_ = colorUnmodified_ = color;
    if (opacityModifyRGB_) color_ = ccc3Premultiplied(color, opacity_);
}

void CCAtlasNode::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    // Starts again from the unmodified colour; scaling color_ itself would darken it further with
    // each change of opacity.
    if (opacityModifyRGB_) setColor(colorUnmodified_);
}

void CCAtlasNode::setOpacityModifyRGB(bool modify) {
    // Read under the old flag, before it changes. With the order reversed, switching the flag off
    // would return the already premultiplied color_ as the plain colour.
    ccColor3B current = color();
    opacityModifyRGB_ = modify;
    setColor(current);
}

void CCAtlasNode::updateOpacityModifyRGB() {
    opacityModifyRGB_ = textureAtlas_->texture()->hasPremultipliedAlpha();
}

void CCAtlasNode::updateBlendFunc() {
    if (!textureAtlas_->texture()->hasPremultipliedAlpha())
        blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

void CCAtlasNode::setTexture(CCTexture2D* texture) {
    textureAtlas_->setTexture(texture);
    updateBlendFunc();
    updateOpacityModifyRGB();
}
