#pragma once
// A grid of equal tiles laid out by a small 24-bit TGA picture, the map: the red byte of pixel
// (x, y) names the tile of cell (x, y) (0: empty), row 0 being the picture's bottom row; green and
// blue are kept with the cell. The tiles are cut from a second picture in rows from its top left
// and drawn as quads of one texture atlas in one call.
#include "orrery/extras/tilemaps/TGAlib.h"
#include "orrery/nodes/CCAtlasNode.h"

#include <cstdint>
#include <string>
#include <unordered_map>

inline constexpr const char* kCCTileMapAtlasSource = "libs/Orrery/CCTileMapAtlas";

class CCTileMapAtlas : public CCAtlasNode {
  public:
    // Released when the current event ends; none (logged) when the map cannot be read or is not
    // 24 bits a pixel, when the tile size is not positive, or when the tiles image is narrower
    // than one tile.
    static Ref<CCTileMapAtlas> tileMapAtlasWithTileFile(const std::string& tile, const std::string& mapFile,
                                                        int tileWidth, int tileHeight);
    CCTileMapAtlas() = default;
    ~CCTileMapAtlas() override;
    bool initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);

    bool loadTGAfile(const std::string& file);
    void calculateItemsToRender();
    void updateAtlasValues() override;
    void updateAtlasValueAt(ccGridSize position, ccColor3B value, uint32_t index);
    // Changes a non-empty cell (an empty one stays empty); the program stops for a cell outside
    // the map, a value with red 0 or a released map.
    void setTile(ccColor3B tile, ccGridSize position);
    ccColor3B tileAt(ccGridSize position) const;
    // Ends reads and edits of cells; the tiles already built keep being drawn.
    void releaseMap();

    const sImageTGA* tgaInfo() const { return tgaInfo_; }
    int32_t itemsToRender() const { return itemsToRender_; }
    // The quad index of a non-empty cell, -1 for none.
    int64_t atlasIndexAt(ccGridSize position) const;

  private:
    static uint64_t cellKey(ccGridSize p) { return (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y); }
    void checkCell(ccGridSize position) const;

    sImageTGA* tgaInfo_ = nullptr; // owned
    std::unordered_map<uint64_t, uint32_t> posToAtlasIndex_;
    bool mapReleased_ = false;
    int32_t itemsToRender_ = 0;
};
