// A frame sheet of the built bundle, to look at the game's art: every frame of the sheet named by
// ORRERY_DEMO_SHEET (default "MainMenu"), for the running device's file suffix, laid out in a grid
// with its name under it, over a neutral grey that no frame is mistaken for.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {
const ccColor4B kBundleSheetBackground = ccc4(112, 112, 120, 255);
constexpr float kBundleSheetLabelHeight = 18;

std::string bundleSheetName() {
    const char* name = std::getenv("ORRERY_DEMO_SHEET");
    return name && *name ? name : "MainMenu";
}

// The bundle: --bundle, beside the program, or where the build writes it, beside bin/.
std::string bundleSheetFolder() {
    const std::string bundle = Paths::bundle();
    if (Paths::isDirectory(bundle)) return bundle;
    const std::string besideBin =
        Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
    return Paths::isDirectory(besideBin) ? besideBin : bundle;
}

// The bundle's file suffix of the running device: the sheets are built once per suffix.
std::string bundleSheetSuffix(const DeviceProfile& device) {
    const bool retina = device.scale > 1.9f;
    if (device.model == "iPad") return retina ? "@2x~ipad" : "-ipad";
    return retina ? "@2x" : "";
}

struct BundleSheet {
    std::string plist, png;
    std::vector<std::string> frameNames; // in the frame list's order
};

// The sheet's frame list and page for the device's suffix, or unsuffixed when that is all there is.
// Nothing (with a log line naming what was tried) when either file is missing or unreadable.
std::optional<BundleSheet> loadBundleSheet(const std::string& name) {
    const std::string bundle = bundleSheetFolder();
    std::vector<std::string> tried;
    for (const std::string& suffix : {bundleSheetSuffix(Device::current()), std::string()}) {
        BundleSheet sheet{
            Paths::join(bundle, name + suffix + ".plist"), Paths::join(bundle, name + suffix + ".png"), {}};
        if (!tried.empty() && tried.back() == sheet.plist) continue; // the device has no suffix
        tried.push_back(sheet.plist);
        if (!std::filesystem::exists(sheet.plist) || !std::filesystem::exists(sheet.png)) continue;
        std::optional<Value> list = PropertyList::readFile(sheet.plist);
        const Dictionary* frames =
            list && list->dictionary() ? list->dictionary()->dictionaryForKey("frames") : nullptr;
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(sheet.png);
        if (!frames || !texture) {
            logLine("orrery-demo: the sheet %s cannot be read (%s, %s)", name.c_str(), sheet.plist.c_str(),
                    sheet.png.c_str());
            return std::nullopt;
        }
        for (const auto& [frameName, value] : *frames)
            sheet.frameNames.push_back(frameName);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(list->dictionary(),
                                                                                    texture);
        return sheet;
    }
    std::string paths;
    for (const std::string& path : tried)
        paths += (paths.empty() ? "" : ", ") + path;
    logLine("orrery-demo: no sheet named %s in the bundle (tried %s)", name.c_str(), paths.c_str());
    return std::nullopt;
}

// The grid: as many columns as keep the cells roughly square.
struct BundleSheetGrid {
    int columns = 1, rows = 1;
    CGSize cell;
};

BundleSheetGrid bundleSheetGrid(CGSize win, std::size_t count) {
    BundleSheetGrid grid;
    const float n = float(std::max<std::size_t>(count, 1));
    grid.columns = std::max(1, int(std::ceil(std::sqrt(n * win.width / win.height))));
    grid.rows = std::max(1, int(std::ceil(n / float(grid.columns))));
    grid.cell = CGSizeMake(win.width / float(grid.columns), win.height / float(grid.rows));
    return grid;
}

// Where frame `index` is drawn: the centre of its cell above the name's line.
CGPoint bundleSheetFrameCentre(const BundleSheetGrid& grid, CGSize win, std::size_t index) {
    const int column = int(index) % grid.columns, row = int(index) / grid.columns;
    return CGPointMake(grid.cell.width * (float(column) + 0.5f),
                       win.height - grid.cell.height * float(row) -
                           (grid.cell.height - kBundleSheetLabelHeight) / 2);
}

std::string bundleSheetFont() {
    const std::string font = Paths::join(bundleSheetFolder(), "cooperblackstd.ttf");
    return std::filesystem::exists(font) ? font : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}
} // namespace

Ref<CCScene> makeBundleSheetScene() {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(kBundleSheetBackground));
    const CGSize win = CCDirector::sharedDirector()->winSize();
    const std::string name = bundleSheetName();
    std::optional<BundleSheet> sheet = loadBundleSheet(name);
    if (!sheet) {
        if (auto message = CCLabelTTF::labelWithString("No sheet \"" + name + "\" in the bundle",
                                                       bundleSheetFont(), 24)) {
            message->setPosition(CGPointMake(win.width / 2, win.height / 2));
            scene->addChild(message);
        }
        return scene;
    }
    const BundleSheetGrid grid = bundleSheetGrid(win, sheet->frameNames.size());
    const float margin = 6;
    for (std::size_t i = 0; i < sheet->frameNames.size(); ++i) {
        const std::string& frameName = sheet->frameNames[i];
        const CGPoint centre = bundleSheetFrameCentre(grid, win, i);
        if (Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrameName(frameName)) {
            // Shrunk to fit its cell, never enlarged: the art is seen at the size the game draws it.
            const CGSize size = sprite->contentSize();
            const float room_w = grid.cell.width - 2 * margin,
                        room_h = grid.cell.height - kBundleSheetLabelHeight - 2 * margin;
            if (size.width > 0 && size.height > 0)
                sprite->setScale(std::min({1.0f, room_w / size.width, room_h / size.height}));
            sprite->setPosition(centre);
            scene->addChild(sprite);
        }
        if (auto label = CCLabelTTF::labelWithString(frameName, bundleSheetFont(), 14)) {
            label->setPosition(CGPointMake(centre.x, centre.y - grid.cell.height / 2));
            scene->addChild(label);
        }
    }
    return scene;
}
