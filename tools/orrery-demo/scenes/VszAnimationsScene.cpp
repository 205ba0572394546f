// The game's vector animations from the built bundle: "vsz-animations" plays every ".vsz" of the
// bundle in a grid with its name, each with the texture the game draws it with (the runner's set
// with the eight suits in turn, the suit overlays over the first suit); "vsz-suits" shows the
// runner's set (ORRERY_DEMO_VSZ_RUNNER, a comma-separated list, or a few by default) with each of
// the eight suit textures, one column a suit.
#include "foundation/storage/Paths.h"
#include "game/gameplay/animation/VSZAnimationData.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using pello::VSZAnimationData;
using pello::VSZAnimationNode;

namespace {
const ccColor4B kVszBackground = ccc4(112, 112, 120, 255);
// Strip kept free at the bottom of each cell for the name; Grid::centre and the room given to an
// animation both leave it out.
constexpr float kVszLabelHeight = 16;
// Texture names, also used as column headings. The loops below count to a literal 8, so the number
// of entries must match it.
const char* const kSuits[] = {"Guy", "Girl", "Neon", "Prototype_0", "Cat", "Beast", "Chubby", "ChasingGuy"};
const char* const kRunnerSet[] = {"run",         "jumpLow",  "doublejump",  "ledgeFall",   "fall",
                                  "land",        "roll",     "revive",      "reviveBoost", "boostStart",
                                  "boostFlight", "boostEnd", "deathHitWall"};

// Takes the configured bundle if it holds run.vsz, otherwise a "bundle" folder next to the
// executable's folder: a program in /x/bin looks in /x/bundle. If that is missing too, the
// configured path is returned anyway, so callers must expect a folder that may not exist.
std::string vszBundle() {
    const std::string bundle = Paths::bundle();
    if (Paths::isDirectory(bundle) && Paths::fileExists(Paths::join(bundle, "run.vsz"))) return bundle;
    const std::string besideBin =
        Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
    return Paths::isDirectory(besideBin) ? besideBin : bundle;
}

std::string vszSuffix() {
    const DeviceProfile& device = Device::current();
    // A scale of 2 counts as retina and 1 does not; the limit just below 2 avoids comparing floats
    // for equality.
    const bool retina = device.scale > 1.9f;
    if (device.model == "iPad") return retina ? "@2x~ipad" : "-ipad";
    return retina ? "@2x" : "";
}

CCTexture2D* vszTexture(const std::string& name) {
    // The device's own variant comes first, then the plain name: "Guy" on a retina iPad tries
    // Guy@2x~ipad.png, then Guy.png. The result is null if neither file exists.
    for (const std::string& suffix : {vszSuffix(), std::string()}) {
        const std::string path = Paths::join(vszBundle(), name + suffix + ".png");
        if (Paths::fileExists(path)) return CCTextureCache::sharedTextureCache()->addImage(path);
    }
    return nullptr;
}

bool isRunnerAnimation(const std::string& name) {
    return std::find(std::begin(kRunnerSet), std::end(kRunnerSet), name) != std::end(kRunnerSet);
}

// The texture the game draws an effect with.
std::string effectTexture(const std::string& name) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("suit_")) return "GravitySuit";
    if (starts("portal")) return "Portal";
    if (starts("idlePerfectLanding") || starts("perfectLanding")) return "perfectLanding";
    if (starts("APEconnect")) return "APEconnect";
    if (starts("slashLight")) return "slashLight";
    if (name == "comboAnimation") return "Comet";
    if (name == "SFXdeathZap" || name == "groundZap" || name == "targetParticles" || name == "liftHazard")
        return "SFX";
    return name; // flyingHazard, circleLight, tutorialArrows, levelUpCoinShine
}

// Cells are numbered from the top left, row by row, while y grows upwards.
struct Grid {
    int columns = 1, rows = 1;
    CGSize cell;
    // The middle of the space above the label, not of the whole cell. With 4 columns, cells of 100
    // x 80 and a height of 400, index 5 is column 1, row 1: the cell spans y 240 to 320, the label
    // takes the lowest 16, and the centre is (150, 288).
    CGPoint centre(int index, CGSize win) const {
        const int column = index % columns, row = index / columns;
        return CGPointMake(cell.width * (float(column) + 0.5f),
                           win.height - cell.height * float(row) - (cell.height - kVszLabelHeight) / 2);
    }
};

// With columns at 0, picks a number that keeps cells roughly square: 20 items in 1000 x 500 give
// sqrt(40), rounded up to 7 columns, and so 3 rows. A count of 0 is treated as 1.
Grid gridFor(CGSize win, int count, int columns = 0) {
    Grid grid;
    const float n = float(std::max(count, 1));
    grid.columns = columns > 0 ? columns : std::max(1, int(std::ceil(std::sqrt(n * win.width / win.height))));
    grid.rows = std::max(1, int(std::ceil(n / float(grid.columns))));
    grid.cell = CGSizeMake(win.width / float(grid.columns), win.height / float(grid.rows));
    return grid;
}

// The extent of every frame's positions, to fit the animation into its cell.
CGRect animationBounds(const VSZAnimationData& data) {
    const auto& v = data.layout()->vertices;
    // Vertices are a flat list of x, y pairs; without one full pair there is nothing to measure.
    if (v.size() < 2) return CGRectMake(0, 0, 1, 1);
    float minX = v[0], maxX = v[0], minY = v[1], maxY = v[1];
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        minX = std::min(minX, v[i]);
        maxX = std::max(maxX, v[i]);
        minY = std::min(minY, v[i + 1]);
        maxY = std::max(maxY, v[i + 1]);
    }
    // Sizes are at least 1 because addAnimation divides by them.
    return CGRectMake(minX, minY, std::max(1.0f, maxX - minX), std::max(1.0f, maxY - minY));
}

Ref<VSZAnimationData> loadAnimation(const std::string& name) {
    return VSZAnimationData::create(Paths::join(vszBundle(), name + ".vsz"), 30);
}

// Adds the animation's node(s) centred in the cell, scaled to fit it; the suit overlays play over
// their base animation on the first suit.
void addAnimation(CCNode* parent, const std::string& name, const std::string& texture, CGPoint centre,
                  CGSize room) {
    Ref<VSZAnimationData> data = loadAnimation(name);
    // An animation that is missing or has no frames leaves its cell empty; the caller still adds
    // the name.
    if (!data || data->totalFrames() == 0) return;
    const CGRect bounds = animationBounds(*data);
    // Shrinks but never enlarges: bounds of 200 x 100 in a room of 92 x 56 give 0.46, the tighter
    // of 0.46 and 0.56.
    const float scale = std::min({1.0f, room.width / bounds.size.width, room.height / bounds.size.height});
    // Bounds need not start at zero, so their scaled middle is subtracted: x from -50 to 150 at
    // scale 0.5 puts the node 25 left of the centre.
    const CGPoint origin = CGPointMake(centre.x - (bounds.origin.x + bounds.size.width / 2) * scale,
                                       centre.y - (bounds.origin.y + bounds.size.height / 2) * scale);
    // The base goes in first so that the overlay is drawn above it. Both use the overlay's scale
    // and origin, which keeps them aligned.
    std::vector<std::pair<Ref<VSZAnimationData>, std::string>> layers;
    if (name.rfind("suit_", 0) == 0)
        if (Ref<VSZAnimationData> base = loadAnimation(name.substr(5))) layers.push_back({base, kSuits[0]});
    layers.push_back({data, texture});
    for (auto& [layerData, textureName] : layers) {
        Ref<VSZAnimationNode> node = VSZAnimationNode::nodeWithAnimationData(layerData, true);
        node->setTexture(vszTexture(textureName));
        node->setScale(scale);
        node->setPosition(origin);
        parent->addChild(node);
    }
}

void addLabel(CCNode* parent, const std::string& text, CGPoint at, float size = 13) {
    const std::string font = Paths::join(vszBundle(), "cooperblackstd.ttf");
    if (auto label = CCLabelTTF::labelWithString(
            text, Paths::fileExists(font) ? font : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size)) {
        label->setPosition(at);
        parent->addChild(label);
    }
}

std::vector<std::string> bundleAnimations() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that can't be opened yields an empty list instead of an
    // exception, and the scene then shows its message.
    for (const auto& entry : std::filesystem::directory_iterator(vszBundle(), error))
        if (entry.path().extension() == ".vsz") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps each animation in the same cell from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

Ref<CCScene> emptyScene() {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerColor::layerWithColor(kVszBackground));
    return scene;
}
} // namespace

Ref<CCScene> makeVszAnimationsScene() {
    Ref<CCScene> scene = emptyScene();
    const CGSize win = CCDirector::sharedDirector()->winSize();
    const std::vector<std::string> names = bundleAnimations();
    if (names.empty()) {
        addLabel(scene, "No animations in the bundle (" + vszBundle() + ")",
                 CGPointMake(win.width / 2, win.height / 2), 22);
        return scene;
    }
    const Grid grid = gridFor(win, int(names.size()));
    const CGSize room = CGSizeMake(grid.cell.width - 8, grid.cell.height - kVszLabelHeight - 8);
    int suit = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const CGPoint centre = grid.centre(int(i), win);
        // The suit advances only on runner animations, so effects in between don't use up a turn;
        // the ninth runner animation starts again at the first suit.
        const std::string texture = isRunnerAnimation(name) ? kSuits[suit++ % 8] : effectTexture(name);
        addAnimation(scene, name, texture, centre, room);
        addLabel(scene, name, CGPointMake(centre.x, centre.y - grid.cell.height / 2 + 2));
    }
    return scene;
}

Ref<CCScene> makeVszSuitsScene() {
    Ref<CCScene> scene = emptyScene();
    const CGSize win = CCDirector::sharedDirector()->winSize();
    std::vector<std::string> rows;
    // An empty variable counts as unset. In a list, empty names are dropped but spaces are kept,
    // so "run, roll" looks for " roll".
    if (const char* chosen = std::getenv("ORRERY_DEMO_VSZ_RUNNER"); chosen && *chosen) {
        std::stringstream list(chosen);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) rows.push_back(name);
    } else {
        rows = {"run", "jumpLow", "boostFlight", "deathHitWall"};
    }
    const float header = 24;
    // The grid is laid out in a shorter area; as y starts at the bottom, the height taken off
    // leaves the heading strip free at the top.
    const CGSize area = CGSizeMake(win.width, win.height - header);
    const Grid grid = gridFor(area, int(rows.size() * 8), 8);
    const CGSize room = CGSizeMake(grid.cell.width - 8, grid.cell.height - kVszLabelHeight - 8);
    for (int s = 0; s < 8; ++s)
        addLabel(scene, kSuits[s], CGPointMake(grid.cell.width * (float(s) + 0.5f), win.height - header / 2),
                 15);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int s = 0; s < 8; ++s) {
            // One row for each animation, one column for each suit: r = 1, s = 2 gives index 10,
            // which is column 2 of row 1.
            const CGPoint centre = grid.centre(int(r) * 8 + s, area);
            addAnimation(scene, rows[r], kSuits[s], centre, room);
            if (s == 0) addLabel(scene, rows[r], CGPointMake(centre.x, centre.y - grid.cell.height / 2 + 2));
        }
    return scene;
}
