/*
 * Holds the table of demo scenes and fits a finished scene to the display. One macro list is
 * expanded twice, first into declarations of the factories and then into the table's entries, so
 * the two cannot drift apart. A lookup by name walks that table and hands back a pointer into it.
 * The caller then runs the entry's factory and passes the result to the last function, which wraps
 * it in a scaled outer scene when the surface's pixels differ from the window's points.
 */
#include "DemoScenes.h"

#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"

#include <algorithm>

// One line per scene: name, factory (defined in scenes/), what it shows.
#define PELLO_DEMO_SCENES(X)                                                                                 \
    X("primitives", makePrimitivesScene, "drawing primitives nested under rotated and scaled nodes")         \
    X("actions", makeActionsScene,                                                                           \
      "nested nodes turned and scaled by actions; a sequence, a spawn, repeats")                             \
    X("eases", makeEasesScene, "every ease curve side by side, plotted and moving")                          \
    X("sprite-sheet", makeSpriteSheetScene,                                                                  \
      "trimmed, rotated and flipped sheet frames, self-rendered and batched")                                \
    X("batched-sprites", makeBatchedSpritesScene, "1,000 sprites moving in one batch node")                  \
    X("frame-animation", makeFrameAnimationScene,                                                            \
      "a frame animation, its reverse and a single cached frame")                                            \
    X("labels", makeLabelsScene, "TrueType and bitmap-font labels, several lines, kerning, a counter")       \
    X("menu", makeMenuScene, "sprite, label and toggle items over a layer that reports the other touches")   \
    X("bundle-sheet", makeBundleSheetScene,                                                                  \
      "every frame of a bundle sheet by name (ORRERY_DEMO_SHEET, MainMenu)")                                 \
    X("vsz-animations", makeVszAnimationsScene,                                                              \
      "every vector animation of the bundle, playing, with its name")                                        \
    X("vsz-suits", makeVszSuitsScene,                                                                        \
      "the runner's animations (ORRERY_DEMO_VSZ_RUNNER) with each of the eight suits")                       \
    X("particle-presets", makeParticlePresetsScene, "the eleven preset particle emitters with fire.png")     \
    X("particle-file", makeParticleFileScene, "an emitter from a description file with its texture inside")  \
    X("ribbon", makeRibbonScene, "a ribbon along a curve and a motion streak following the mouse")           \
    X("parallax-node", makeParallaxNodeScene, "a parallax node moving rows of blocks at four rates")         \
    X("tile-map-atlas", makeTileMapAtlasScene, "a tile map laid out by a TGA picture, its cells changing")   \
    X("tmx-orthogonal", makeTmxOrthogonalScene,                                                              \
      "an orthogonal TMX map with an external tileset and objects")                                          \
    X("tmx-isometric", makeTmxIsometricScene, "an isometric TMX map (gzip data) with tile edits")            \
    X("tmx-hexagonal", makeTmxHexagonalScene, "a hexagonal TMX map with tile edits and objects")             \
    X("tmx-map", makeTmxMapScene, "any TMX map the reader accepts (--map FILE), whole in the window")        \
    X("grid-effects", makeGridEffectsScene,                                                                  \
      "the nine vertex grid effects and the page curl in turn (ORRERY_DEMO_EFFECT)")                         \
    X("tile-effects", makeTileEffectsScene, "the twelve tile grid effects in turn (ORRERY_DEMO_EFFECT)")     \
    X("transitions", makeTransitionsScene, "all 29 scene transitions in turn (ORRERY_DEMO_TRANSITION)")      \
    X("render-texture", makeRenderTextureScene, "a translucent render texture beside its read-backs")        \
    X("progress-timers", makeProgressTimersScene, "radial and bar progress timers")                          \
    X("orbit-camera", makeOrbitCameraScene, "sprites turned by orbit cameras")                               \
    X("service-gallery", makeServiceGalleryScene,                                                            \
      "an alert, the action sheet, the store sheet and a web view over a scene (ORRERY_DEMO_SERVICE)")       \
    X("news-board", makeNewsBoardScene,                                                                      \
      "the news board's drawn frame and buttons over a scene (ORRERY_DEMO_ORIENTATION, "                     \
      "ORRERY_DEMO_PRESSED)")                                                                                \
    X("invite-gallery", makeInviteGalleryScene,                                                              \
      "the friends and contacts pickers, the composer and the login dialog (ORRERY_DEMO_INVITE)")

// The "menu" line becomes "Ref<CCScene> makeMenuScene();". The declarations stand at global scope,
// so a factory must be defined there too, outside any unnamed namespace, or the link fails when
// the table takes its address.
#define PELLO_DECLARE_DEMO_SCENE(name, factory, description) Ref<CCScene> factory();
PELLO_DEMO_SCENES(PELLO_DECLARE_DEMO_SCENE)
#undef PELLO_DECLARE_DEMO_SCENE

const std::vector<DemoScene>& DemoScenes::all() {
// Only the factory's address is stored, so listing the scenes builds none of them. Each entry ends
// in a comma, which a braced list allows after its last element.
#define PELLO_LIST_DEMO_SCENE(name, factory, description) DemoScene{name, &factory, description},
    // Filled on the first call and kept until the program ends. The vector is const and never
    // grows, so pointers to its entries stay valid for callers that hold on to them.
    static const std::vector<DemoScene> scenes = {PELLO_DEMO_SCENES(PELLO_LIST_DEMO_SCENE)};
#undef PELLO_LIST_DEMO_SCENE
    return scenes;
}

// Compares the characters exactly, case included, and the first match wins if a name is listed
// twice. An empty name matches no entry and gives null, as an unknown one does.
const DemoScene* DemoScenes::named(const std::string& name) {
    for (const DemoScene& scene : all())
        if (name == scene.name) return &scene;
    return nullptr;
}

Ref<CCScene> DemoScenes::onScreen(Ref<CCScene> scene) {
    CCDirector* director = CCDirector::sharedDirector();
    const CGSize points = director->winSize(), pixels = director->displaySizeInPixels();
    // Comparing the longer sides gives the same ratio even if one size is reported upright and the
    // other sideways: 480 x 320 points on 640 x 960 pixels gives 960 / 480 = 2. The single factor
    // serves both axes, so the scene keeps its proportions.
    const float longest = std::max(points.width, points.height);
    // A window size of zero gives a scale of 1, which avoids the division and hands the scene back
    // unwrapped.
    const float scale = longest > 0 ? std::max(pixels.width, pixels.height) / longest : 1;
    // A factory may have returned nothing; that null goes back to the caller before the calls
    // below can dereference it. Equal sizes divide to exactly 1, so the float comparison is
    // reliable here.
    if (!scene || scale == 1) return scene;
    Ref<CCScene> outer = CCScene::node();
    // Scaling works about the anchor point. With it at the origin, the lower left corner stays put
    // and a 480 x 320 scene at scale 2 covers 0 to 960 by 0 to 640; a centred anchor would push
    // part of it past the left and bottom edges.
    scene->setAnchorPoint(CGPointZero);
    scene->setScale(scale);
    outer->addChild(scene.get());
    // The caller gets the unscaled outer scene, with the scaled one as its child, so code that
    // sets the outer scene's own scale does not overwrite this factor.
    return outer;
}
