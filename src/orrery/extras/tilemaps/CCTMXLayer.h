#pragma once
// One tile layer of a TMX map: a sprite batch on one tileset's image in which every non-empty
// cell is one quad, all drawn in one call. Quads are written through one reused sprite that is
// never a child, so a layer holds no object per cell; a real sprite exists only for a cell asked
// for with tileAt(). Tiles can be placed orthogonally, isometrically or hexagonally.
#include "orrery/extras/tilemaps/CCTMXXMLParser.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kCCTMXLayerSource = "libs/Orrery/CCTMXLayer";
inline constexpr std::size_t kCCTMXMostTilesInLayer = 16384;

class CCTMXLayer : public CCSpriteBatchNode {
  public:
    // Released when the current event ends; it takes the layer description's gids.
    static Ref<CCTMXLayer> layerWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layer,
                                                CCTMXMapInfo* map, std::string* error = nullptr);
    CCTMXLayer() = default;
    ~CCTMXLayer() override;
    // False (with the reason) when the tileset's image cannot be loaded.
    bool initWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layer, CCTMXMapInfo* map,
                             std::string* error = nullptr);

    // Places the quads of all non-empty cells; false (with the reason) when the layer holds gids
    // of more than one tileset, which one layer cannot draw.
    bool setupTiles(std::string* error = nullptr);
    // The cell's sprite, made on first request; none for an empty cell. Cells are (x right,
    // y down from the top row); one outside the layer, or a released map, stops the program.
    CCSprite* tileAt(CGPoint position);
    uint32_t tileGIDAt(CGPoint position);
    void setTileGID(uint32_t gid, CGPoint position);
    void removeTileAt(CGPoint position);
    // The cell's lower left corner in the layer, in pixels.
    CGPoint positionAt(CGPoint position) const;
    Value propertyNamed(const std::string& name) const;
    void releaseMap();

    void addChild(CCNode* child, int z, int tag) override;
    using CCNode::addChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void draw() override;

    const std::string& layerName() const { return layerName_; }
    CGSize layerSize() const { return layerSize_; }
    CGSize mapTileSize() const { return mapTileSize_; }
    const std::vector<uint32_t>& tiles() const { return tiles_; }
    CCTMXTilesetInfo* tileset() const { return tileset_.get(); }
    int32_t layerOrientation() const { return layerOrientation_; }
    Dictionary* properties() const { return properties_.get(); }
    const std::vector<uint32_t>& atlasIndexArray() const { return atlasIndexArray_; }
    bool usesAutomaticVertexZ() const { return useAutomaticVertexZ_; }
    int vertexZForPos(CGPoint position) const;

  private:
    CGPoint positionForOrthoAt(CGPoint position) const;
    CGPoint positionForIsoAt(CGPoint position) const;
    CGPoint positionForHexAt(CGPoint position) const;
    CGPoint calculateLayerOffset(CGPoint offset) const;
    void parseInternalProperties();
    CCSprite* prepareReusedTile(uint32_t gid, CGPoint position);
    CCSprite* appendTileForGID(uint32_t gid, CGPoint position);
    CCSprite* insertTileForGID(uint32_t gid, CGPoint position);
    CCSprite* updateTileForGID(uint32_t gid, CGPoint position);
    uint32_t atlasIndexForExistantZ(uint32_t z) const;
    uint32_t atlasIndexForNewZ(uint32_t z) const;
    uint32_t cellNumber(CGPoint position) const;
    void checkCell(CGPoint position) const;
    CGRect rectForGID(uint32_t gid) const;
    CCSprite* childWithTag(int tag) const;
    // Inserts the sprite's quad at `index` without making the sprite a child.
    void addQuadFromSprite(CCSprite* sprite, uint32_t index);
    // Makes a sprite whose quad is already in the atlas a child and a descendant.
    void addSpriteWithoutQuad(CCSprite* sprite, uint32_t z, int tag);

    Ref<CCTMXTilesetInfo> tileset_;
    std::string layerName_;
    CGSize layerSize_;
    CGSize mapTileSize_;
    std::vector<uint32_t> tiles_;
    bool mapReleased_ = false;
    int32_t layerOrientation_ = CCTMXOrientationOrtho;
    Ref<Dictionary> properties_;
    GLubyte opacity_ = 255;
    uint32_t minGID_ = 0;
    uint32_t maxGID_ = 0;
    int vertexZvalue_ = 0;
    bool useAutomaticVertexZ_ = false;
    float alphaFuncValue_ = 0;
    Ref<CCSprite> reusedTile_;
    std::vector<uint32_t> atlasIndexArray_;
};
