// Tile maps: a TGA-driven tile map atlas whose cells change while it runs, and TMX maps
// (orthogonal with an external tileset, isometric, hexagonal) scaled whole into the window, with
// tiles edited as the scene runs and each object of their object groups marked and named.
// "tmx-map" shows any map given with --map FILE.
#include "DemoAssets.h"
#include "DemoScenes.h"

#include "orrery/director/CCDirector.h"
#include "orrery/extras/tilemaps/CCTMXTiledMap.h"
#include "orrery/extras/tilemaps/CCTileMapAtlas.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"

#include <algorithm>
#include <string>

namespace {
void addLabel(CCNode* parent, const std::string& text, CGPoint at, float size, int z = 20) {
    if (auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, size)) {
        label->setPosition(at);
        parent->addChild(label, z);
    }
}

// The map's size on screen: isometric maps are a diamond twice as wide as their cells.
CGSize mapExtent(CCTMXTiledMap* map) {
    return map->contentSize();
}

// Turns tiles of the first layer over time: each step swaps one cell's gid for the next one of
// its tileset, and every fifth step empties a cell and fills it again, so edits show in motion.
class TileEditor : public CCNode {
  public:
    explicit TileEditor(CCTMXLayer* layer) : layer_(layer) {}
    void onEnter() override {
        CCNode::onEnter();
        schedule(CC_SCHEDULE_SELECTOR(this, TileEditor::step), 0.1f);
    }
    void step(float) {
        if (!layer_ || !layer_->tileset()) return;
        const CGSize size = layer_->layerSize();
        const uint32_t cells = uint32_t(size.width * size.height);
        if (cells == 0) return;
        cursor_ = (cursor_ * 1103515245u + 12345u) % cells;
        const CGPoint cell{float(cursor_ % uint32_t(size.width)), float(cursor_ / uint32_t(size.width))};
        const uint32_t first = layer_->tileset()->firstGid;
        const uint32_t gid = layer_->tileGIDAt(cell);
        ++steps_;
        if (steps_ % 5 == 0 && gid != 0)
            layer_->removeTileAt(cell);
        else
            layer_->setTileGID(first + ((gid ? gid - first : 0) + 1) % 4, cell);
    }

  private:
    CCTMXLayer* layer_; // the map holds the layer for the scene's life
    uint32_t cursor_ = 7;
    uint32_t steps_ = 0;
};

// The scene of one map: the map scaled to fit, its objects marked, its name and size below.
Ref<CCScene> tmxScene(const std::string& path, bool editTiles, std::string* error) {
    Ref<CCTMXTiledMap> map = CCTMXTiledMap::tiledMapWithTMXFile(path, error);
    if (!map) return nullptr;
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(ccc4(24, 28, 40, 255)));
    const CGSize window = CCDirector::sharedDirector()->winSize();
    const CGSize extent = mapExtent(map.get());
    const float room = 60;
    const float scale = std::min((window.width - 20) / std::max(1.0f, extent.width),
                                 (window.height - room) / std::max(1.0f, extent.height));
    map->setScale(scale);
    map->setPosition(CGPoint{(window.width - extent.width * scale) / 2,
                             room / 2 + (window.height - room - extent.height * scale) / 2});
    scene->addChild(map);
    for (const Ref<CCTMXObjectGroup>& group : map->objectGroups()) {
        for (const Ref<Dictionary>& object : group->objects) {
            const CGPoint at{object->floatForKey("x"), object->floatForKey("y")};
            auto marker = CCLayerColor::layerWithColor(ccc4(255, 220, 60, 230), 12, 12);
            marker->setPosition(CGPoint{at.x - 6, at.y - 6});
            map->addChild(marker, 100);
            addLabel(map.get(), object->stringForKey("name"), CGPoint{at.x, at.y + 18}, 16 / scale, 101);
        }
    }
    if (editTiles && map->children() && map->children()->count() > 0) {
        if (auto* layer = dynamic_cast<CCTMXLayer*>(map->children()->at<CCNode>(0))) {
            auto editor = makeRef<TileEditor>(layer);
            scene->addChild(editor);
        }
    }
    const char* kinds[] = {"orthogonal", "hexagonal", "isometric"};
    const int32_t orientation = map->mapOrientation();
    const std::string title = map->propertyNamed("title").stringValue(path);
    addLabel(scene.get(),
             title + " - " + (orientation >= 0 && orientation <= 2 ? kinds[orientation] : "unknown") + ", " +
                 std::to_string(int(map->mapSize().width)) + " x " +
                 std::to_string(int(map->mapSize().height)) + " tiles",
             CGPoint{window.width / 2, 18}, 18);
    return scene;
}

Ref<CCScene> ownMap(const char* name) {
    std::string error;
    Ref<CCScene> scene = tmxScene(DemoAssets::path(std::string("maps/") + name), true, &error);
    if (!scene) DemoOptions::sceneError = error;
    return scene;
}
} // namespace

Ref<CCScene> makeTmxMapScene() {
    if (DemoOptions::mapFile.empty()) {
        DemoOptions::sceneError = "the tmx-map scene needs --map FILE";
        return nullptr;
    }
    std::string error;
    Ref<CCScene> scene = tmxScene(DemoOptions::mapFile, false, &error);
    if (!scene) DemoOptions::sceneError = error;
    return scene;
}

Ref<CCScene> makeTmxOrthogonalScene() {
    return ownMap("orthogonal.tmx");
}

Ref<CCScene> makeTmxIsometricScene() {
    return ownMap("isometric.tmx");
}

Ref<CCScene> makeTmxHexagonalScene() {
    return ownMap("hexagonal.tmx");
}

namespace {
// Walks a bright tile along the map's bottom rows, one cell a tenth of a second.
class AtlasWalker : public CCNode {
  public:
    explicit AtlasWalker(CCTileMapAtlas* atlas) : atlas_(atlas) {}
    void onEnter() override {
        CCNode::onEnter();
        schedule(CC_SCHEDULE_SELECTOR(this, AtlasWalker::step), 0.1f);
    }
    void step(float) {
        const sImageTGA* map = atlas_->tgaInfo();
        if (!map) return;
        const ccGridSize cell = ccg(int32_t(x_++ % map->width), 1);
        const ccColor3B current = atlas_->tileAt(cell);
        if (current.r == 0) return;
        ccColor3B next = current;
        next.r = uint8_t(current.r % 8 + 1);
        atlas_->setTile(next, cell);
    }

  private:
    CCTileMapAtlas* atlas_; // held by the scene
    uint32_t x_ = 0;
};
} // namespace

Ref<CCScene> makeTileMapAtlasScene() {
    Ref<CCTileMapAtlas> atlas = CCTileMapAtlas::tileMapAtlasWithTileFile(
        DemoAssets::path("maps/atlas-tiles.png"), DemoAssets::path("maps/atlas-map.tga"), 16, 16);
    if (!atlas) {
        DemoOptions::sceneError = "maps/atlas-map.tga could not be shown";
        return nullptr;
    }
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(ccc4(20, 24, 36, 255)));
    const CGSize window = CCDirector::sharedDirector()->winSize();
    const CGSize size = atlas->contentSize();
    const float scale = std::min((window.width - 40) / size.width, (window.height - 80) / size.height);
    atlas->setScale(scale);
    atlas->setPosition(CGPoint{(window.width - size.width * scale) / 2, 50});
    scene->addChild(atlas);
    scene->addChild(makeRef<AtlasWalker>(atlas.get()));
    addLabel(scene.get(), "tile map atlas from a 32 x 24 TGA map (row 1 changes as it runs)",
             CGPoint{window.width / 2, 22}, 18);
    return scene;
}
