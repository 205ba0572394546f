/*
 * Builds a drawable tile grid from a picture map: the map is loaded, its non-empty cells are
 * counted, the atlas is created with exactly that capacity, and one quad is written for each
 * counted cell. The counting pass and the filling pass use the same test, red not 0, so the quads
 * fit. Filling also records which quad belongs to which cell, and later edits use that record to
 * rewrite a single quad in place. The map bytes stay in memory for reads and edits until they are
 * released or the node is destroyed.
 */
#include "orrery/extras/tilemaps/CCTileMapAtlas.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/support/ccUtils.h"

Ref<CCTileMapAtlas> CCTileMapAtlas::tileMapAtlasWithTileFile(const std::string& tile,
                                                             const std::string& mapFile, int tileWidth,
                                                             int tileHeight) {
    auto atlas = makeRef<CCTileMapAtlas>();
    if (!atlas->initWithTileFile(tile, mapFile, tileWidth, tileHeight)) return nullptr;
    return ccAutoreleased(std::move(atlas));
}

CCTileMapAtlas::~CCTileMapAtlas() {
    tgaFreeImage(tgaInfo_);
}

// The order matters: the count needs the loaded map, the base initialiser needs the count as its
// capacity, and filling needs both the atlas and itemsPerRow_. A failure part way leaves the map
// record in tgaInfo_, where the destructor frees it.
bool CCTileMapAtlas::initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth,
                                      int tileHeight) {
    if (!loadTGAfile(mapFile)) return false;
    if (tileWidth <= 0 || tileHeight <= 0) {
        orreryLog(LogLevel::Error, "TileMapAtlas: tile size %d x %d is not positive", tileWidth, tileHeight);
        return false;
    }
    calculateItemsToRender();
    // The atlas draws with 16-bit indices: four vertices a tile address 16,384 tiles at most.
    if (itemsToRender_ > 16384) {
        orreryLog(LogLevel::Error, "TileMapAtlas: %s has %d tiles; at most 16384 can be drawn",
                  mapFile.c_str(), itemsToRender_);
        return false;
    }
    if (!CCAtlasNode::initWithTileFile(tile, uint32_t(tileWidth), uint32_t(tileHeight),
                                       uint32_t(itemsToRender_))) {
        orreryLog(LogLevel::Error, "TileMapAtlas: cannot load the tiles image %s", tile.c_str());
        return false;
    }
    // Must be checked before any quad is built, because updateAtlasValueAt divides by
    // itemsPerRow_.
    if (itemsPerRow_ == 0) {
        orreryLog(LogLevel::Error, "TileMapAtlas: the tiles image %s is narrower than one tile",
                  tile.c_str());
        return false;
    }
    posToAtlasIndex_.reserve(std::size_t(itemsToRender_));
    updateAtlasValues();
    // Covers the whole grid, empty cells included: a 10 x 5 map of 32 x 32 tiles gives 320 x 160.
    setContentSize(CGSize{float(itemWidth_ * tgaInfo_->width), float(itemHeight_ * tgaInfo_->height)});
    return true;
}

// Frees the earlier record first, so loading again does not leak it. On failure the new record, if
// there is one, stays in tgaInfo_ with its status.
bool CCTileMapAtlas::loadTGAfile(const std::string& file) {
    tgaFreeImage(tgaInfo_);
    tgaInfo_ = tgaLoadFile(CCFileUtils::fullPathFromRelativePath(file).c_str());
    // The loader returns null only when the record itself could not be allocated, hence the memory
    // status in the log.
    if (!tgaInfo_ || tgaInfo_->status != TGA_OK) {
        orreryLog(LogLevel::Error, "TileMapAtas cannot load TGA file %s (status %d)", file.c_str(),
                  tgaInfo_ ? tgaInfo_->status : TGA_ERROR_MEMORY);
        return false;
    }
    // The map is read as three bytes a cell: red, green, blue.
    if (tgaInfo_->pixelDepth != 24) {
        orreryLog(LogLevel::Error, "TileMapAtas: %s has %d bits a pixel; a map needs 24", file.c_str(),
                  tgaInfo_->pixelDepth);
        return false;
    }
    return true;
}

void CCTileMapAtlas::calculateItemsToRender() {
    PELLO_ASSERT(tgaInfo_ != nullptr, kCCTileMapAtlasSource, "tgaInfo must be non-nil");
    itemsToRender_ = 0;
    for (std::size_t x = 0; x < tgaInfo_->width; ++x)
        for (std::size_t y = 0; y < tgaInfo_->height; ++y)
            if (tgaInfo_->imageData[(x + y * tgaInfo_->width) * 3] != 0) ++itemsToRender_;
}

// Indices are handed out column by column, each column from row 0 up. If only cells (0, 1) and (1,
// 0) are filled, they get quads 0 and 1.
void CCTileMapAtlas::updateAtlasValues() {
    PELLO_ASSERT(tgaInfo_ != nullptr, kCCTileMapAtlasSource, "tgaInfo must be non-nil");
    uint32_t total = 0;
    for (int32_t x = 0; x < tgaInfo_->width; ++x) {
        for (int32_t y = 0; y < tgaInfo_->height; ++y) {
            // Keeps the index below the capacity the atlas was created with.
            if (total >= uint32_t(itemsToRender_)) return;
            const uint8_t* cell =
                tgaInfo_->imageData + (std::size_t(x) + std::size_t(y) * tgaInfo_->width) * 3;
            if (cell[0] == 0) continue;
            updateAtlasValueAt(ccg(x, y), ccc3(cell[0], cell[1], cell[2]), total);
            posToAtlasIndex_[cellKey(ccg(x, y))] = total;
            ++total;
        }
    }
}

// Red is the tile's number, counted along the rows of the tiles image: with 8 tiles a row, red 10
// is column 2, row 1. As red 0 means empty, no map cell shows the image's first tile.
void CCTileMapAtlas::updateAtlasValueAt(ccGridSize pos, ccColor3B value, uint32_t index) {
    const uint32_t column = value.r % itemsPerRow_;
    const uint32_t row = value.r / itemsPerRow_;
    CCTexture2D* texture = textureAtlas_->texture();
    const float textureWide = float(texture->pixelsWide());
    const float textureHigh = float(texture->pixelsHigh());
    const float left = float(column * itemWidth_) / textureWide;
    const float right = left + float(itemWidth_) / textureWide;
    // Texture rows run down from the image's top while node y runs up, so the upper vertices (y1)
    // take the smaller coordinate, top.
    const float top = float(row * itemHeight_) / textureHigh;
    const float bottom = top + float(itemHeight_) / textureHigh;
    // Widened to 64 bits so that neither the + 1 nor the product overflows 32-bit arithmetic.
    const auto x0 = float(int64_t(pos.x) * itemWidth_), x1 = float((int64_t(pos.x) + 1) * itemWidth_);
    const auto y0 = float(int64_t(pos.y) * itemHeight_), y1 = float((int64_t(pos.y) + 1) * itemHeight_);
    ccV3F_C4B_T2F_Quad quad;
    quad.tl.vertices = {x0, y1, 0};
    quad.tl.texCoords = {left, top};
    quad.bl.vertices = {x0, y0, 0};
    quad.bl.texCoords = {left, bottom};
    quad.tr.vertices = {x1, y1, 0};
    quad.tr.texCoords = {right, top};
    quad.br.vertices = {x1, y0, 0};
    quad.br.texCoords = {right, bottom};
    textureAtlas_->updateQuad(quad, index);
}

void CCTileMapAtlas::checkCell(ccGridSize pos) const {
    PELLO_ASSERT(tgaInfo_ != nullptr && !mapReleased_, kCCTileMapAtlasSource, "tgaInfo must not be nil");
    PELLO_ASSERT(pos.x >= 0 && pos.x < tgaInfo_->width, kCCTileMapAtlasSource, "Invalid position.x");
    PELLO_ASSERT(pos.y >= 0 && pos.y < tgaInfo_->height, kCCTileMapAtlasSource, "Invalid position.y");
}

void CCTileMapAtlas::setTile(ccColor3B tile, ccGridSize pos) {
    checkCell(pos);
    PELLO_ASSERT(tile.r != 0, kCCTileMapAtlasSource, "R component must be non 0");
    uint8_t* cell = tgaInfo_->imageData + (std::size_t(pos.x) + std::size_t(pos.y) * tgaInfo_->width) * 3;
    // An empty cell has no quad reserved for it, so it cannot be filled later.
    if (cell[0] == 0) return;
    cell[0] = tile.r;
    cell[1] = tile.g;
    cell[2] = tile.b;
    // The cell keeps its quad index, so only that quad is rewritten. Green and blue do not affect
    // it.
    auto found = posToAtlasIndex_.find(cellKey(pos));
    if (found != posToAtlasIndex_.end()) updateAtlasValueAt(pos, tile, found->second);
}

ccColor3B CCTileMapAtlas::tileAt(ccGridSize pos) const {
    checkCell(pos);
    const uint8_t* cell =
        tgaInfo_->imageData + (std::size_t(pos.x) + std::size_t(pos.y) * tgaInfo_->width) * 3;
    return ccc3(cell[0], cell[1], cell[2]);
}

// Does not go through checkCell, so a cell outside the map, or any cell after releaseMap, gives -1
// instead of stopping the program.
int64_t CCTileMapAtlas::atlasIndexAt(ccGridSize pos) const {
    auto found = posToAtlasIndex_.find(cellKey(pos));
    return found == posToAtlasIndex_.end() ? -1 : int64_t(found->second);
}

void CCTileMapAtlas::releaseMap() {
    tgaFreeImage(tgaInfo_);
    // Cleared so that the destructor, or a second call, does not free the record again.
    tgaInfo_ = nullptr;
    posToAtlasIndex_.clear();
    mapReleased_ = true;
}
