/*
 * Turns a parsed map into a node with one child per drawn layer. initWithTMXFile has the file read
 * into a CCTMXMapInfo and passes it to initWithMapInfo, which keeps the map-wide data and builds
 * the layers, asking tilesetForLayer for the tileset each one draws from. The lookups afterwards
 * search those children and the kept groups and dictionaries, so they find nothing before a
 * successful init.
 */
#include "orrery/extras/tilemaps/CCTMXTiledMap.h"

#include "foundation/Log.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"

#include <algorithm>

Ref<CCTMXTiledMap> CCTMXTiledMap::tiledMapWithTMXFile(const std::string& path, std::string* error) {
    auto map = makeRef<CCTMXTiledMap>();
    if (!map->initWithTMXFile(path, error)) return nullptr;
    return ccAutoreleased(std::move(map));
}

bool CCTMXTiledMap::initWithTMXFile(const std::string& path, std::string* error) {
    std::string reason;
    Ref<CCTMXMapInfo> info = CCTMXMapInfo::formatWithTMXFile(path, &reason);
    if (!info) {
        if (error) *error = reason;
        return false;
    }
    // initWithMapInfo only hands its reason back, so it is logged here; a parse failure above was
    // already logged by formatWithTMXFile.
    if (!initWithMapInfo(info.get(), &reason)) {
        orreryLog(LogLevel::Error, "TMX: %s: %s", path.c_str(), reason.c_str());
        if (error) *error = reason;
        return false;
    }
    return true;
}

bool CCTMXTiledMap::initWithMapInfo(CCTMXMapInfo* info, std::string* error) {
    setContentSize(CGSize{});
    if (info->tilesets.empty()) {
        if (error) *error = "TMXTiledMap: Map not found. Please check the filename.";
        return false;
    }
    mapSize_ = info->mapSize;
    tileSize_ = info->tileSize;
    mapOrientation_ = info->orientation;
    objectGroups_ = info->objectGroups;
    properties_ = info->properties;
    tileProperties_ = info->tileProperties;
    int index = 0;
    for (const Ref<CCTMXLayerInfo>& layerInfo : info->layers) {
        // A hidden layer gets no node and does not advance index: with A, hidden B and C, layer C
        // has z order and tag 1, and layerNamed cannot find B.
        if (!layerInfo->visible) continue;
        if (layerInfo->tiles.empty()) {
            if (error) *error = "layer \"" + layerInfo->name + "\" has no tile data";
            return false;
        }
        CCTMXTilesetInfo* tileset = tilesetForLayer(layerInfo.get(), info);
        Ref<CCTMXLayer> layer = CCTMXLayer::layerWithTilesetInfo(tileset, layerInfo.get(), info, error);
        if (!layer || !layer->setupTiles(error)) return false;
        CCNode::addChild(layer.get(), index, index);
        const CGSize own = contentSize(), child = layer->contentSize();
        setContentSize(CGSize{std::max(own.width, child.width), std::max(own.height, child.height)});
        ++index;
    }
    return true;
}

CCTMXTilesetInfo* CCTMXTiledMap::tilesetForLayer(CCTMXLayerInfo* layer, CCTMXMapInfo* map) {
    if (!layer) return nullptr;
    const auto width = std::size_t(layer->layerSize.width), height = std::size_t(layer->layerSize.height);
    // The scan below reads width * height cells, so a shorter list must be turned away first.
    if (layer->tiles.size() < width * height) return nullptr;
    // Going backwards tries the later tilesets first. With first gids 1 and 101, a layer holding
    // gids 5 and 120 gets the second tileset, because 120 reaches 101.
    for (auto tileset = map->tilesets.rbegin(); tileset != map->tilesets.rend(); ++tileset) {
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                const uint32_t gid = layer->tiles[x + y * width] & kCCTMXFlippedMask;
                if (gid != 0 && gid >= (*tileset)->firstGid) return tileset->get();
            }
        }
    }
    return nullptr;
}

CCTMXLayer* CCTMXTiledMap::layerNamed(const std::string& name) const {
    if (!children_) return nullptr;
    for (Object* child : *children_) {
        auto* layer = dynamic_cast<CCTMXLayer*>(child);
        if (layer && layer->layerName() == name) return layer;
    }
    return nullptr;
}

CCTMXObjectGroup* CCTMXTiledMap::objectGroupNamed(const std::string& name) const {
    for (const Ref<CCTMXObjectGroup>& group : objectGroups_)
        if (group->groupName == name) return group.get();
    return nullptr;
}

Value CCTMXTiledMap::propertyNamed(const std::string& name) const {
    return properties_ ? properties_->valueForKey(name) : Value();
}

Dictionary* CCTMXTiledMap::propertiesForGID(uint32_t gid) const {
    // The key is the decimal gid, as the parser writes it; the gid is not masked here.
    return tileProperties_ ? tileProperties_->dictionaryForKey(std::to_string(gid)) : nullptr;
}
