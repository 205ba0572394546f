// TMX map files from untrusted bytes: sizes, layer data (base64, gzip, zlib), external tileset
// references and malformed XML give a map or a reason, never a crash.
#include "orrery/extras/tilemaps/CCTMXXMLParser.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    Ref<CCTMXMapInfo> map = CCTMXMapInfo::formatWithXML(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz/map.tmx", &error);
    if (!map) return 0;
    for (const Ref<CCTMXTilesetInfo>& tileset : map->tilesets) {
        tileset->imageSize = {256, 256};
        for (const Ref<CCTMXLayerInfo>& layer : map->layers)
            for (uint32_t gid : layer->tiles)
                (void)tileset->rectForGID(gid);
    }
    return 0;
}
