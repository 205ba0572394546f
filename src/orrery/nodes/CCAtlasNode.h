#pragma once
// A node that draws equally sized tiles cut from one texture through a texture atlas of its own,
// with one colour and one opacity for all of them. Subclasses decide which quads to write
// (updateAtlasValues).
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <atomic>
#include <cstdint>
#include <string>

class CCAtlasNode : public CCNode, public CCRGBAProtocol, public CCTextureProtocol {
  public:
    // Released when the current event ends; none when the tile file gives no texture.
    static Ref<CCAtlasNode> atlasWithTileFile(const std::string& tile, uint32_t tileWidth,
                                              uint32_t tileHeight, uint32_t itemsToRender);

    CCAtlasNode() = default;
    ~CCAtlasNode() override;
    bool initWithTileFile(const std::string& tile, uint32_t tileWidth, uint32_t tileHeight,
                          uint32_t itemsToRender);

    void calculateMaxItems();
    // Abstract: stops the program unless a subclass replaces it.
    virtual void updateAtlasValues();
    void draw() override;

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool doesOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void updateOpacityModifyRGB();
    void updateBlendFunc();

    CCTexture2D* texture() const override { return textureAtlas_ ? textureAtlas_->texture() : nullptr; }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) override { blendFunc_ = blendFunc; }
    CCTextureAtlas* textureAtlas() const { return textureAtlas_.get(); }
    void setTextureAtlas(CCTextureAtlas* atlas) { textureAtlas_ = atlas; }
    uint32_t quadsToDraw() const { return quadsToDraw_.load(); }
    void setQuadsToDraw(uint32_t quads) { quadsToDraw_.store(quads); }
    uint32_t itemsPerRow() const { return itemsPerRow_; }
    uint32_t itemsPerColumn() const { return itemsPerColumn_; }
    uint32_t itemWidth() const { return itemWidth_; }
    uint32_t itemHeight() const { return itemHeight_; }

  protected:
    Ref<CCTextureAtlas> textureAtlas_;
    uint32_t itemsPerRow_ = 0;
    uint32_t itemsPerColumn_ = 0;
    uint32_t itemWidth_ = 0;
    uint32_t itemHeight_ = 0;
    std::atomic<uint32_t> quadsToDraw_{0};
    ccBlendFunc blendFunc_;
    GLubyte opacity_ = 255;
    ccColor3B color_ = ccWHITE;
    ccColor3B colorUnmodified_ = ccWHITE;
    bool opacityModifyRGB_ = true;
};
