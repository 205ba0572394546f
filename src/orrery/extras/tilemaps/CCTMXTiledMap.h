#pragma once
// The node that shows a TMX map: one tile layer per visible layer of the file (z order and tag
// its index among them), sized to cover them, with the map's object groups and properties kept
// for lookup by name.
#include "orrery/extras/tilemaps/CCTMXLayer.h"
#include "orrery/extras/tilemaps/CCTMXXMLParser.h"
#include "orrery/nodes/CCNode.h"

#include <string>
#include <vector>

class CCTMXTiledMap : public CCNode {
  public:
    // Released when the current event ends; none when the map cannot be read or built (the
    // reason is logged and, when asked for, kept in `error`).
    static Ref<CCTMXTiledMap> tiledMapWithTMXFile(const std::string& path, std::string* error = nullptr);
    CCTMXTiledMap() = default;
    bool initWithTMXFile(const std::string& path, std::string* error = nullptr);
    bool initWithMapInfo(CCTMXMapInfo* map, std::string* error = nullptr);

    CCTMXLayer* layerNamed(const std::string& name) const;
    CCTMXObjectGroup* objectGroupNamed(const std::string& name) const;
    CCTMXObjectGroup* groupNamed(const std::string& name) const { return objectGroupNamed(name); }
    Value propertyNamed(const std::string& name) const;
    // That tile's properties; none when the file gave the tile no "tile" element.
    Dictionary* propertiesForGID(uint32_t gid) const;

    CGSize mapSize() const { return mapSize_; }
    CGSize tileSize() const { return tileSize_; }
    int32_t mapOrientation() const { return mapOrientation_; }
    const std::vector<Ref<CCTMXObjectGroup>>& objectGroups() const { return objectGroups_; }
    void setObjectGroups(std::vector<Ref<CCTMXObjectGroup>> groups) { objectGroups_ = std::move(groups); }
    Dictionary* properties() const { return properties_.get(); }
    void setProperties(Dictionary* properties) { properties_ = properties; }

    // The tileset a layer's tiles come from: the last whose first gid is not above one of its
    // gids; none for a layer of empty cells.
    static CCTMXTilesetInfo* tilesetForLayer(CCTMXLayerInfo* layer, CCTMXMapInfo* map);

  private:
    CGSize mapSize_;
    CGSize tileSize_;
    int32_t mapOrientation_ = CCTMXOrientationOrtho;
    std::vector<Ref<CCTMXObjectGroup>> objectGroups_;
    Ref<Dictionary> properties_;
    Ref<Dictionary> tileProperties_;
};
