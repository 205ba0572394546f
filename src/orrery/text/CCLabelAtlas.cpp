/*
 * Shows a byte string as one row of equal quads, each sampling a cell of a character-map texture.
 * The init loads the map through the base node, refuses a map without a full column, stores the
 * first character and then hands over to setString. That method makes room in the texture atlas
 * before updateAtlasValues writes one quad per byte, and sets the number of quads to draw last.
 */
#include "orrery/text/CCLabelAtlas.h"

#include "foundation/Log.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureAtlas.h"

Ref<CCLabelAtlas> CCLabelAtlas::labelWithString(const std::string& text, const std::string& charMapFile,
                                                uint32_t itemWidth, uint32_t itemHeight,
                                                uint8_t startCharMap) {
    auto label = makeAutoreleased<CCLabelAtlas>();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) return nullptr;
    return label;
}

bool CCLabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, uint32_t itemWidth,
                                  uint32_t itemHeight, uint8_t startCharMap) {
    if (!initWithTileFile(charMapFile, itemWidth, itemHeight, static_cast<uint32_t>(text.size())))
        return false;
    // updateAtlasValues divides by itemsPerRow_, so this check has to come before the first
    // setString.
    if (itemsPerRow_ == 0) {
        // A map narrower than one cell has no cell to show.
        orreryLog(LogLevel::Warning,
                  "LabelAtlas: the character map \"%s\" is narrower than one %u-pixel cell",
                  charMapFile.c_str(), itemWidth);
        return false;
    }
    // Set before setString, because the cell of each byte is counted from this character.
    mapStartChar_ = startCharMap;
    setString(text);
    return true;
}

void CCLabelAtlas::setString(const std::string& text) {
    const auto length = static_cast<uint32_t>(text.size());
    // The atlas grows but does not shrink here; updateQuad below needs a slot for each index up to
    // length - 1.
    if (textureAtlas_->capacity() < length) textureAtlas_->resizeCapacity(length);
    string_ = text;
    updateAtlasValues();
    setContentSizeInPixels(
        CGSizeMake(static_cast<float>(length * itemWidth_), static_cast<float>(itemHeight_)));
    setQuadsToDraw(length);
}

void CCLabelAtlas::updateAtlasValues() {
    CCTexture2D* texture = textureAtlas_->texture();
    const float textureWide = static_cast<float>(texture->pixelsWide());
    const float textureHigh = static_cast<float>(texture->pixelsHigh());
    const float width = static_cast<float>(itemWidth_);
    const float height = static_cast<float>(itemHeight_);
    const auto length = static_cast<uint32_t>(string_.size());
    ccV3F_C4B_T2F_Quad quad{};
    const ccColor4B white = ccc4(255, 255, 255, 255);
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = white;
    for (uint32_t i = 0; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(string_[i]);
        // The difference wraps modulo 256. With a start of 46, byte 48 gives cell 2, while byte 32
        // gives cell 242, which in a map of 16 cells per row is row 15, column 2.
        const uint32_t cell = static_cast<uint8_t>(byte - mapStartChar_);
        const uint32_t row = cell / itemsPerRow_;
        const uint32_t column = cell % itemsPerRow_;

        const float left = static_cast<float>(column * itemWidth_) / textureWide;
        const float right = left + width / textureWide;
        const float top = static_cast<float>(row * itemHeight_) / textureHigh;
        const float bottom = top + height / textureHigh;

        quad.tl.texCoords = tex2(left, top);
        quad.bl.texCoords = tex2(left, bottom);
        quad.tr.texCoords = tex2(right, top);
        quad.br.texCoords = tex2(right, bottom);
        // Vertex y grows upwards while the texture's rows run downwards, so the top corners take
        // the full height and the smaller texture coordinate.
        quad.tl.vertices = vertex3(static_cast<float>(i) * width, height, 0);
        quad.bl.vertices = vertex3(static_cast<float>(i) * width, 0, 0);
        quad.tr.vertices = vertex3(static_cast<float>(i + 1) * width, height, 0);
        quad.br.vertices = vertex3(static_cast<float>(i + 1) * width, 0, 0);
        textureAtlas_->updateQuad(quad, i);
    }
}
