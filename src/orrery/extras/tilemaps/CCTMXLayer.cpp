/*
 * Draws one layer of a tile map as a sprite batch, with one atlas quad for each non-empty cell and
 * no sprite object per tile. tiles_ holds the gid of each cell, 0 meaning empty, and
 * atlasIndexArray_ lists the filled cells in ascending order, so that a cell's place in the list
 * is the index of its quad. Edits must keep those two, the atlas and the atlas indices of child
 * sprites in step, and the binary searches depend on the ordering. A layer is initialised first
 * and then filled by setupTiles; after that setTileGID and removeTileAt change cells, and tileAt
 * makes a real sprite for a cell on request. After releaseMap the cell lookups stop the program,
 * while the quads already built can still be drawn.
 */
#include "orrery/extras/tilemaps/CCTMXLayer.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Returns null when initialisation fails, with the reason in error if the caller passed one. The
// result is autoreleased, so a caller that wants to keep it must hold its own reference.
Ref<CCTMXLayer> CCTMXLayer::layerWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layer,
                                                 CCTMXMapInfo* map, std::string* error) {
    auto made = makeRef<CCTMXLayer>();
    if (!made->initWithTilesetInfo(tileset, layer, map, error)) return nullptr;
    return ccAutoreleased(std::move(made));
}

CCTMXLayer::~CCTMXLayer() = default;

bool CCTMXLayer::initWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layer, CCTMXMapInfo* map,
                                     std::string* error) {
    const CGSize size = layer ? layer->layerSize : CGSize{};
    const float cells = size.width * size.height;
    CCTexture2D* texture = nullptr;
    if (tileset) {
        texture = CCTextureCache::sharedTextureCache()->addImage(tileset->sourceImage);
        if (!texture) {
            if (error) *error = "the tileset image \"" + tileset->sourceImage + "\" cannot be loaded";
            return false;
        }
    }
    // The atlas starts with room for about a third of the cells, since layers are often sparse: 10
    // by 10 cells start with 36 quads. The added 1 keeps the capacity above zero for an empty
    // layer, and addQuadFromSprite grows it when needed.
    if (!initWithTexture(texture, uint32_t(cells * 0.35f + 1))) return false;
    if (layer) {
        layerName_ = layer->name;
        layerSize_ = size;
        tiles_ = std::move(layer->tiles); // the layer owns the gids from here on
        // Guarantees one entry per cell whatever the layer data held: missing cells become 0,
        // which is empty, and surplus ones are cut. Lookups by cell number rely on this.
        tiles_.resize(std::size_t(size.width) * std::size_t(size.height));
        minGID_ = layer->minGID;
        maxGID_ = layer->maxGID;
        opacity_ = layer->opacity;
        properties_ = Ref<Dictionary>(static_cast<Dictionary*>(layer->properties->copy().get()));
    }
    // From here on properties_ is not null, which parseInternalProperties and propertyNamed depend
    // on.
    if (!properties_) properties_ = Dictionary::create();
    tileset_ = tileset;
    mapTileSize_ = map ? map->tileSize : CGSize{};
    layerOrientation_ = map ? map->orientation : CCTMXOrientationOrtho;
    // Must follow the two assignments above, because the offset is computed from the tile size and
    // the orientation.
    setPositionInPixels(calculateLayerOffset(layer ? layer->offset : CGPoint{}));
    atlasIndexArray_.reserve(std::max<std::size_t>(1, std::size_t(cells)));
    setContentSizeInPixels(
        CGSize{layerSize_.width * mapTileSize_.width, layerSize_.height * mapTileSize_.height});
    useAutomaticVertexZ_ = false;
    vertexZvalue_ = 0;
    alphaFuncValue_ = 0;
    return true;
}

// Builds a quad for every non-empty cell. A false return for mixed tilesets comes after the quads
// have been added, so the layer should then be discarded.
bool CCTMXLayer::setupTiles(std::string* error) {
    CCTexture2D* texture = textureAtlas_->texture();
    if (tileset_) tileset_->imageSize = texture ? texture->contentSizeInPixels() : CGSize{};
    if (texture) texture->setAliasTexParameters();
    // Comes before the tiles are appended, because the depth settings it reads go into each quad.
    parseInternalProperties();
    const auto width = uint32_t(layerSize_.width), height = uint32_t(layerSize_.height);
    // The atlas draws with 16-bit indices: four vertices a tile address 16,384 tiles at most.
    const auto filled =
        std::size_t(std::count_if(tiles_.begin(), tiles_.end(), [](uint32_t gid) { return gid != 0; }));
    if (filled > kCCTMXMostTilesInLayer) {
        const std::string reason = "TMX: layer \"" + layerName_ + "\" has " + std::to_string(filled) +
                                   " tiles; one layer draws at most " +
                                   std::to_string(kCCTMXMostTilesInLayer);
        orreryLog(LogLevel::Error, "%s", reason.c_str());
        if (error) *error = reason;
        return false;
    }
    // Row by row, left to right, is ascending cell number. appendTileForGID adds at the end
    // without searching, so another order would leave atlasIndexArray_ unsorted.
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t gid = tiles_[x + y * width];
            if (gid == 0) continue;
            appendTileForGID(gid, CGPoint{float(x), float(y)});
            minGID_ = std::min(minGID_, gid);
            maxGID_ = std::max(maxGID_, gid);
        }
    }
    const uint32_t firstGid = tileset_ ? tileset_->firstGid : 0;
    // A gid below the tileset's first one belongs to a different tileset. With firstGid 65, a
    // single tile of gid 10 lowers minGID_ to 10 and the layer is refused.
    if (maxGID_ < firstGid || minGID_ < firstGid) {
        const std::string reason = "TMX: Only 1 tilset per layer is supported (layer \"" + layerName_ + "\")";
        orreryLog(LogLevel::Error, "%s", reason.c_str());
        if (error) *error = reason;
        return false;
    }
    return true;
}

// A cc_vertexz of "automatic" selects a depth per row, and other text is read as one fixed integer
// depth, where text without a leading number gives 0. If the property is absent, the defaults from
// the initialiser stand. A missing cc_alpha_func gives a threshold of 0.
void CCTMXLayer::parseInternalProperties() {
    const Value& vertexZ = properties_->valueForKey("cc_vertexz");
    if (const std::string* text = vertexZ.string()) {
        if (*text == "automatic")
            useAutomaticVertexZ_ = true;
        else
            vertexZvalue_ = int(std::strtol(text->c_str(), nullptr, 10));
    }
    const Value& alpha = properties_->valueForKey("cc_alpha_func");
    alphaFuncValue_ = alpha.string() ? std::strtof(alpha.string()->c_str(), nullptr) : 0;
}

CGRect CCTMXLayer::rectForGID(uint32_t gid) const {
    return tileset_ ? tileset_->rectForGID(gid) : CGRect{};
}

// Numbers cells row by row: (3, 2) in a layer 10 wide is 23. The same number indexes tiles_, is
// stored in atlasIndexArray_ and serves as the tag of a sprite made by tileAt.
uint32_t CCTMXLayer::cellNumber(CGPoint p) const {
    return uint32_t(p.x + p.y * layerSize_.width);
}

void CCTMXLayer::checkCell(CGPoint p) const {
    PELLO_ASSERT(p.x >= 0 && p.x < layerSize_.width && p.y >= 0 && p.y < layerSize_.height, kCCTMXLayerSource,
                 "TMXLayer: invalid position");
    // After releaseMap tiles_ is empty, so even a position inside the layer has no entry to read.
    PELLO_ASSERT(!mapReleased_, kCCTMXLayerSource, "TMXLayer: the tiles map has been released");
}

// Sets up one shared sprite that serves to compute quads, which avoids a sprite allocation per
// tile. The pointer it returns describes a cell only until the next call, so callers must not keep
// it.
CCSprite* CCTMXLayer::prepareReusedTile(uint32_t gid, CGPoint position) {
    const CGRect rect = rectForGID(gid);
    if (!reusedTile_) {
        reusedTile_ = makeRef<CCSprite>();
    }
    reusedTile_->initWithBatchNodeRectInPixels(this, rect);
    reusedTile_->setPositionInPixels(positionAt(position));
    reusedTile_->setVertexZ(float(vertexZForPos(position)));
    // positionAt gives the lower left corner of the cell, so the anchor has to be that corner too.
    reusedTile_->setAnchorPoint(CGPoint{0, 0});
    reusedTile_->setOpacity(opacity_);
    return reusedTile_.get();
}

// Only for cells numbered above all those already listed. It leaves tiles_ alone, because
// setupTiles took the gid from there.
CCSprite* CCTMXLayer::appendTileForGID(uint32_t gid, CGPoint position) {
    CCSprite* tile = prepareReusedTile(gid, position);
    const auto index = uint32_t(atlasIndexArray_.size());
    addQuadFromSprite(tile, index);
    atlasIndexArray_.push_back(cellNumber(position));
    return tile;
}

// Fills an empty cell of a finished layer. With cells 2, 5 and 9 listed, cell 7 goes in at index
// 2, the quad of cell 9 moves to index 3, and child sprites at index 2 or above are raised by one
// to follow their quads.
CCSprite* CCTMXLayer::insertTileForGID(uint32_t gid, CGPoint position) {
    CCSprite* tile = prepareReusedTile(gid, position);
    const uint32_t z = cellNumber(position);
    const uint32_t index = atlasIndexForNewZ(z);
    addQuadFromSprite(tile, index);
    atlasIndexArray_.insert(atlasIndexArray_.begin() + long(index), z);
    if (children_)
        for (Object* child : *children_) {
            auto* sprite = static_cast<CCSprite*>(child);
            if (sprite->atlasIndex() >= index) sprite->setAtlasIndex(sprite->atlasIndex() + 1);
        }
    tiles_[z] = gid;
    return tile;
}

// Changes the picture of a filled cell that has no sprite of its own. The quad count and order
// stay as they are, so the quad is rewritten in place and no index moves.
CCSprite* CCTMXLayer::updateTileForGID(uint32_t gid, CGPoint position) {
    CCSprite* tile = prepareReusedTile(gid, position);
    const uint32_t z = cellNumber(position);
    tile->setAtlasIndex(atlasIndexForExistantZ(z));
    tile->setDirty(true);
    tile->updateTransform();
    tiles_[z] = gid;
    return tile;
}

// The cell must be filled. lower_bound stops at the first entry not below z, so for an empty cell
// it lands on a neighbour or the end, which the assertion catches.
uint32_t CCTMXLayer::atlasIndexForExistantZ(uint32_t z) const {
    auto found = std::lower_bound(atlasIndexArray_.begin(), atlasIndexArray_.end(), z);
    PELLO_ASSERT(found != atlasIndexArray_.end() && *found == z, kCCTMXLayerSource,
                 "TMX atlas index not found. Shall not happen");
    return uint32_t(found - atlasIndexArray_.begin());
}

// The place of the first larger cell number, or the end of the list if there is none. Inserting
// there keeps the list sorted.
uint32_t CCTMXLayer::atlasIndexForNewZ(uint32_t z) const {
    return uint32_t(std::upper_bound(atlasIndexArray_.begin(), atlasIndexArray_.end(), z) -
                    atlasIndexArray_.begin());
}

CCSprite* CCTMXLayer::childWithTag(int tag) const {
    // The cast relies on children being sprites: addChild refuses callers, and
    // addSpriteWithoutQuad adds nothing else.
    return static_cast<CCSprite*>(getChildByTag(tag));
}

// Returns null for an empty cell. The first request for a filled cell wraps a new sprite around
// the quad that already exists, and later requests find that sprite by its tag. The layer's child
// list keeps it alive after the local reference ends.
CCSprite* CCTMXLayer::tileAt(CGPoint position) {
    checkCell(position);
    const uint32_t gid = tileGIDAt(position);
    if (gid == 0) return nullptr;
    const int z = int(position.x + position.y * layerSize_.width);
    if (CCSprite* existing = childWithTag(z)) return existing;
    auto tile = makeRef<CCSprite>();
    tile->initWithBatchNodeRectInPixels(this, rectForGID(gid));
    tile->setPositionInPixels(positionAt(position));
    tile->setVertexZ(float(vertexZForPos(position)));
    tile->setAnchorPoint(CGPoint{0, 0});
    tile->setOpacity(opacity_);
    const uint32_t index = atlasIndexForExistantZ(uint32_t(z));
    addSpriteWithoutQuad(tile.get(), index, z);
    return tile.get();
}

uint32_t CCTMXLayer::tileGIDAt(CGPoint position) {
    checkCell(position);
    return tiles_[cellNumber(position)];
}

// Picks the cheapest change for the cell: nothing if the gid is the same, removal for 0, insertion
// into an empty cell, and otherwise a new picture on the existing quad.
void CCTMXLayer::setTileGID(uint32_t gid, CGPoint position) {
    checkCell(position);
    PELLO_ASSERT(gid == 0 || gid >= (tileset_ ? tileset_->firstGid : 0), kCCTMXLayerSource,
                 "TMXLayer: invalid gid");
    const uint32_t current = tileGIDAt(position);
    if (current == gid) return;
    if (gid == 0) {
        removeTileAt(position);
    } else if (current == 0) {
        insertTileForGID(gid, position);
    } else {
        const uint32_t z = cellNumber(position);
        // A cell with its own sprite is changed through that sprite. updateTileForGID would write
        // the quad from the shared sprite at the cell's default position and leave this one with
        // its old rectangle.
        if (CCSprite* sprite = childWithTag(int(z))) {
            const CGRect rect = rectForGID(gid);
            sprite->setTextureRectInPixels(rect, false, rect.size);
            tiles_[z] = gid;
        } else {
            updateTileForGID(gid, position);
        }
    }
}

void CCTMXLayer::removeTileAt(CGPoint position) {
    checkCell(position);
    if (tileGIDAt(position) == 0) return;
    const uint32_t z = cellNumber(position);
    // Looked up before the entry is erased, since the index is still needed to remove the quad.
    const uint32_t index = atlasIndexForExistantZ(z);
    tiles_[z] = 0;
    atlasIndexArray_.erase(atlasIndexArray_.begin() + long(index));
    if (CCSprite* sprite = childWithTag(int(z))) {
        // The base version is called on purpose, because the bookkeeping is already done. With
        // cells 2, 5 and 9 listed, removing 5 leaves 9 at index 1; this class's removeChild would
        // then take index 1 again and clear cell 9 as well.
        CCSpriteBatchNode::removeChild(sprite, true);
    } else {
        // Later quads move down by one to close the gap, so sprites placed after it must have
        // their index lowered too.
        textureAtlas_->removeQuadAtIndex(index);
        if (children_)
            for (Object* child : *children_) {
                auto* tile = static_cast<CCSprite*>(child);
                if (tile->atlasIndex() >= index) tile->setAtlasIndex(tile->atlasIndex() - 1);
            }
    }
}

// Removing a tile's sprite also empties its cell, which is found through the sprite's atlas index.
// Null is ignored, and a node that is not a child stops the program. After releaseMap there are no
// cell records to update, so only the sprite is removed.
void CCTMXLayer::removeChild(CCNode* child, bool cleanup) {
    if (!child) return;
    PELLO_ASSERT(children_ && children_->containsObject(child), kCCTMXLayerSource,
                 "Tile does not belong to TMXLayer");
    auto* sprite = static_cast<CCSprite*>(child);
    const uint32_t index = sprite->atlasIndex();
    if (!mapReleased_ && index < atlasIndexArray_.size()) {
        tiles_[atlasIndexArray_[index]] = 0;
        atlasIndexArray_.erase(atlasIndexArray_.begin() + long(index));
    }
    CCSpriteBatchNode::removeChild(child, cleanup);
}

void CCTMXLayer::addChild(CCNode* child, int z, int tag) {
    assertionFailure(kCCTMXLayerSource,
                     "addChild: is not supported on CCTMXLayer. Instead use setTileGID:at:/tileAt:");
}

// Grows the atlas until the index fits and a slot is free. The sprite needs its batch and index
// before updateTransform, which then writes its final vertices over the quad just inserted.
void CCTMXLayer::addQuadFromSprite(CCSprite* sprite, uint32_t index) {
    while (index >= textureAtlas_->capacity() || textureAtlas_->capacity() == textureAtlas_->totalQuads())
        increaseAtlasCapacity();
    sprite->useBatchNode(this);
    sprite->setAtlasIndex(index);
    textureAtlas_->insertQuad(sprite->quad(), index);
    sprite->setDirty(true);
    sprite->updateTransform();
}

// The z here is an atlas index, not a cell number; the cell number arrives as the tag.
// descendants_ is kept ordered by atlas index. CCNode::addChild is called directly because this
// class's own addChild stops the program, and the quad for this sprite already exists.
void CCTMXLayer::addSpriteWithoutQuad(CCSprite* sprite, uint32_t z, int tag) {
    sprite->setAtlasIndex(z);
    ccArray* data = descendants_->data;
    uint32_t i = 0;
    while (i < data->count && static_cast<CCSprite*>(data->objects[i])->atlasIndex() < z)
        ++i;
    descendants_->insertObject(sprite, i);
    CCNode::addChild(sprite, int(z), tag);
}

// Gives up the cell records to save memory, for layers whose tiles will not be read or changed
// again.
void CCTMXLayer::releaseMap() {
    tiles_.clear();
    tiles_.shrink_to_fit();
    atlasIndexArray_.clear();
    atlasIndexArray_.shrink_to_fit();
    mapReleased_ = true;
}

Value CCTMXLayer::propertyNamed(const std::string& name) const {
    return properties_->valueForKey(name);
}

CGPoint CCTMXLayer::positionAt(CGPoint position) const {
    switch (layerOrientation_) {
    case CCTMXOrientationOrtho:
        return positionForOrthoAt(position);
    case CCTMXOrientationIso:
        return positionForIsoAt(position);
    case CCTMXOrientationHex:
        return positionForHexAt(position);
    default:
        return CGPoint{};
    }
}

// Map rows count down from the top while y grows upwards, so the row is flipped. With 10 rows of
// 32 by 32 tiles, cell (2, 0) is at (64, 288).
CGPoint CCTMXLayer::positionForOrthoAt(CGPoint p) const {
    return {p.x * mapTileSize_.width, (layerSize_.height - p.y - 1) * mapTileSize_.height};
}

// A step in x moves half a tile right and half a tile down; a step in y moves half left and half
// down. In a 10 by 10 layer of 64 by 32 tiles, (0, 0) is at (288, 288) and (1, 0) at (320, 272).
CGPoint CCTMXLayer::positionForIsoAt(CGPoint p) const {
    return {mapTileSize_.width / 2 * (layerSize_.width + p.x - p.y - 1),
            mapTileSize_.height / 2 * ((layerSize_.height * 2 - p.x - p.y) - 2)};
}

// Columns are three quarters of a tile apart, and odd columns sit half a tile lower. With 5 rows
// of 40 by 40 tiles, (0, 0) is at (0, 160) and (1, 0) at (30, 140).
CGPoint CCTMXLayer::positionForHexAt(CGPoint p) const {
    const float down = (int(p.x) % 2 == 1) ? -mapTileSize_.height / 2 : 0;
    return {((p.x * mapTileSize_.width) * 3) * 0.25f,
            (layerSize_.height - p.y - 1) * mapTileSize_.height + down};
}

CGPoint CCTMXLayer::calculateLayerOffset(CGPoint offset) const {
    switch (layerOrientation_) {
    case CCTMXOrientationOrtho:
        return {offset.x * mapTileSize_.width, -offset.y * mapTileSize_.height};
    case CCTMXOrientationIso:
        return {mapTileSize_.width / 2 * (offset.x - offset.y),
                mapTileSize_.height / 2 * (-offset.x - offset.y)};
    default:
        // A hexagonal layer offset is not placed: the layer stays at the map's origin.
        if (offset.x != 0 || offset.y != 0)
            orreryLog(LogLevel::Warning,
                      "TMX: offset for hexagonal map not implemented yet; layer left at (0, 0)");
        return {};
    }
}

// Automatic depth rises down the screen, so lower rows lie in front. In an orthogonal layer 10
// rows high, row 0 gets -10 and row 9 gets -1; in a 10 by 10 isometric layer the cells run from
// -20 to -2.
int CCTMXLayer::vertexZForPos(CGPoint p) const {
    if (!useAutomaticVertexZ_) return vertexZvalue_;
    switch (layerOrientation_) {
    case CCTMXOrientationOrtho:
        return int(-(layerSize_.height - p.y));
    case CCTMXOrientationIso: {
        const auto most = uint32_t(layerSize_.width + layerSize_.height);
        return int(-(float(most) - (p.x + p.y)));
    }
    default:
        // Automatic depth needs a row order the hexagonal layout does not give: flat instead.
        return 0;
    }
}

void CCTMXLayer::draw() {
    // With depth testing on, transparent texels would still write depth and hide tiles behind
    // them. The alpha test drops fragments whose alpha is not above the threshold, and it is
    // switched off afterwards so that other nodes are unaffected.
    if (useAutomaticVertexZ_) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, alphaFuncValue_);
    }
    CCSpriteBatchNode::draw();
    if (useAutomaticVertexZ_) glDisable(GL_ALPHA_TEST);
}
