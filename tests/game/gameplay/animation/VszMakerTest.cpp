// The animation compiler, run as the build runs it, and the animations it made for the bundle.
#include "AnimationTestSupport.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/animation/VSZLayout.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

using namespace pello;
using namespace animation_test;

namespace {

const std::string kMaker = RunCommand::builtProgram("vsz-maker");
// The bundle tests below make nothing themselves; they read what the build has already put here.
const std::string kBundle = std::string(PELLO_BINARY_DIR) + "/bundle";

struct LayoutDeleter {
    void operator()(vsz_layout* layout) const { freeVSZLayout(layout); }
};
using LayoutPtr = std::unique_ptr<vsz_layout, LayoutDeleter>;

// A file that is missing or refused comes back as an empty layout, not as null. Callers can
// therefore dereference the result at once, but must check its object or frame count before
// indexing.
LayoutPtr read(const std::string& path) {
    return LayoutPtr(readVSZFile(path.c_str(), 1.0f));
}

// Returns the program's exit status, 0 for success. Error output is merged into ordinary output,
// so the reason for a refusal ends up in *output. Passing null means the caller doesn't want the
// text.
int make(const std::string& source, const std::string& out, std::string* output = nullptr) {
    return RunCommand::Command(kMaker, {source, out}).errorsToOutput().run(output);
}

// A rig of two pictures on a 100 x 100 atlas: an arm that turns about its shoulder under a body
// that moves, a lamp that switches picture, hides, and changes place with the body.
const char* kSource = R"({
  "atlas": [100, 100], "frames": 5, "fps": 20, "list": true,
  "pictures": {
    "bar": {"rect": [0, 0, 40, 10], "pivot": [0, 5]},
    "dot": {"rect": [50, 50, 10, 10]},
    "dotLit": {"rect": [60, 50, 10, 10]}
  },
  "parts": [
    {"name": "body", "picture": "bar", "at": [100, 0]},
    {"name": "arm", "picture": "bar", "parent": "body", "at": [40, 0]},
    {"name": "lamp", "picture": "dot", "order": -1}
  ],
  "animate": {
    "body": [{"f": 0, "x": 100}, {"f": 4, "x": 140}],
    "arm": [{"f": 0, "r": 0, "ease": "linear"}, {"f": 2, "r": 90}],
    "lamp": [{"f": 1, "picture": "dotLit"}, {"f": 2, "visible": false}, {"f": 3, "visible": true, "order": 5}]
  }
})";

std::string writeText(const TemporaryFolder& folder, const std::string& name, const std::string& text) {
    return folder.write(name, text);
}

// The key's position number `v`.
std::pair<float, float> point(const vsz_layout& layout, const VSZFrameKey& key, int v) {
    // first_vertex is an offset in floats and x and y alternate, so point 1 is read from floats 2
    // and 3 of the key's window.
    return {layout.vertices[key.first_vertex + 2 * v], layout.vertices[key.first_vertex + 2 * v + 1]};
}

} // namespace

// Checks one small rig against positions worked out by hand. The objects of the result are drawing
// slots, not parts: the same slot can hold different parts at different frames, as slot 2 does
// here with the arm and later the lamp.
TEST(VszMaker, SamplesTheRigAtEveryFrame) {
    TemporaryFolder folder("vsz");
    const std::string source = writeText(folder, "rig.json", kSource);
    std::string output;
    ASSERT_EQ(make(source, folder.file("rig.vsz"), &output), 0) << output;
    LayoutPtr layout = read(folder.file("rig.vsz"));
    // Stops the test on an empty layout before the lines below index objects and keys.
    ASSERT_EQ(layout->object_count(), 3u);
    EXPECT_EQ(layout->totalFrames(), 5u);
    // Slots in drawing order: the lamp (order -1) first while its order is lowest.
    EXPECT_EQ(layout->objects[0].name, "lamp");
    // Body and arm state no order and keep the sequence of the source, which leaves slot 2 to the
    // arm at the start.
    EXPECT_EQ(layout->objects[1].name, "body");

    // Frame 2: body at x 120; the arm's shoulder at the body's end (x 160), turned 90 degrees, so
    // its far end points up. Corners are top-left, top-right, bottom-left, bottom-right.
    const VSZFrameKey& arm = layout->objects[2].keys[2];
    // The bar is 40 by 10 with its pivot at (0, 5), so its top-right corner lies at (40, 5) from
    // the shoulder with y upward. A quarter turn maps (x, y) to (-y, x), giving (-5, 40), and the
    // shoulder at (160, 0) moves that to (155, 40).
    auto [farX, farY] = point(*layout, arm, 1);
    EXPECT_NEAR(farX, 120 + 40 - 5, 1e-3);
    EXPECT_NEAR(farY, 40, 1e-3);
    // Frame 1: halfway, 45 degrees.
    auto [halfX, halfY] = point(*layout, layout->objects[2].keys[1], 1);
    // The 40-long bar at 45 degrees reaches 40 / sqrt(2), about 28.28, along both axes.
    const float diagonal = 40 / std::sqrt(2.0f);
    // The body is at 100 + 40 * 1/4 = 110, so the shoulder is at 150. The half height of 5 takes 5
    // / sqrt(2) off x and adds the same to y, which puts the corner near (174.75, 31.82).
    EXPECT_NEAR(halfX, 110 + 40 + diagonal - 5 / std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(halfY, diagonal + 5 / std::sqrt(2.0f), 1e-3);

    // The lamp changes picture at frame 1 and hides at frame 2.
    const VSZFrameKey& lamp0 = layout->objects[0].keys[0];
    const VSZFrameKey& lamp1 = layout->objects[0].keys[1];
    // Texture coordinates are fractions of the atlas: "dot" starts at pixel 50 of 100, "dotLit" at
    // 60.
    EXPECT_NEAR(layout->texcoords[lamp0.first_texcoord], 0.5f, 1e-6);
    EXPECT_NEAR(layout->texcoords[lamp1.first_texcoord], 0.6f, 1e-6);
    // A hidden part keeps its key with zero triangles, because the reader refuses an object with
    // fewer keys than there are frames.
    EXPECT_EQ(layout->objects[0].keys[2].triangle_count, 0u);
    // From frame 3 its order puts it last.
    EXPECT_EQ(layout->objects[2].keys[3].triangle_count, 2u);
    // The lamp has no pivot and no place of its own, so its 10-wide picture is centred on the
    // origin and its left edge is at -5. The arm's matching corner would be at 165 in this frame,
    // so the value also proves which part fills the slot.
    EXPECT_NEAR(point(*layout, layout->objects[2].keys[3], 0).first, -5, 1e-3);
}

// Two separate runs write to two different names, so neither the output path nor anything that
// varies between runs may find its way into the file.
TEST(VszMaker, TheSameSourceGivesTheSameBytes) {
    TemporaryFolder folder("vsz");
    const std::string source = writeText(folder, "rig.json", kSource);
    ASSERT_EQ(make(source, folder.file("a.vsz")), 0);
    ASSERT_EQ(make(source, folder.file("b.vsz")), 0);
    EXPECT_EQ(FileUtils::readFile(folder.file("a.vsz")), FileUtils::readFile(folder.file("b.vsz")));
}

TEST(VszMaker, RefusesFaultySourcesWithAReason) {
    // The key is the text expected in the program's output and the value is the faulty source.
    // Keys must differ, since a map keeps one entry per key. In the mesh case the points are
    // numbered 0 to 2, so the triangle's 3 is one too many; in the ancestor case a and b name each
    // other as parent.
    const std::map<std::string, std::string> cases = {
        {"no known picture", R"({"parts": [{"name": "a", "picture": "none"}]})"},
        {"at most 60",
         R"({"fps": 61, "pictures": {"p": {"rect": [0,0,1,1]}}, "parts": [{"name": "a", "picture": "p"}]})"},
        {"above 0",
         R"({"fps": 0, "pictures": {"p": {"rect": [0,0,1,1]}}, "parts": [{"name": "a", "picture": "p"}]})"},
        {"own ancestor",
         R"({"pictures": {"p": {"rect": [0,0,1,1]}}, "parts": [{"name": "a", "picture": "p", "parent": "b"},
                            {"name": "b", "picture": "p", "parent": "a"}]})"},
        {"unknown ease", R"({"pictures": {"p": {"rect": [0,0,1,1]}}, "parts": [{"name": "a", "picture": "p"}],
                            "animate": {"a": [{"f": 0, "ease": "wobble"}]}})"},
        {"point that does not exist",
         R"({"pictures": {"m": {"mesh": {"points": [[0,0],[1,0],[0,1]], "atlas": [[0,0],[1,0],[0,1]],
                            "triangles": [[0,1,3]]}}}, "parts": [{"name": "a", "picture": "m"}]})"},
        {"not JSON", "{"},
    };
    TemporaryFolder folder("vsz");
    for (const auto& [reason, text] : cases) {
        std::string output;
        // The cases share one source name and one output name. A file wrongly left by one case
        // would therefore make the existence check fail for the cases after it too.
        EXPECT_NE(make(writeText(folder, "bad.json", text), folder.file("bad.vsz"), &output), 0) << reason;
        EXPECT_NE(output.find(reason), std::string::npos) << output;
        // A refused source must leave no output behind, so a later step can't pick up a partial
        // animation.
        EXPECT_FALSE(Paths::fileExists(folder.file("bad.vsz"))) << reason;
    }
}

TEST(VszMaker, TheBundleHoldsEveryAnimationOfTheRun) {
    // The number is the exact frame count expected; 0 means that any count above zero will do.
    const std::map<std::string, uint32_t> runner = {{"run", 20},
                                                    {"jumpLow", 15},
                                                    {"doublejump", 0},
                                                    {"ledgeFall", 0},
                                                    {"fall", 0},
                                                    {"land", 6},
                                                    {"roll", 9},
                                                    {"revive", 0},
                                                    {"reviveBoost", 0},
                                                    {"boostStart", 0},
                                                    {"boostFlight", 0},
                                                    {"boostEnd", 0},
                                                    {"deathHitWall", 0},
                                                    {"SFXdeathZap", 0},
                                                    {"suit_boostStart", 0},
                                                    {"suit_boostFlight", 0},
                                                    {"suit_boostEnd", 0},
                                                    {"suit_revive", 0}};
    // These are checked for having frames but, unlike the runner's set, are not looked for in the
    // list.
    std::set<std::string> effects = {
        "perfectLanding", "targetParticles", "groundZap",        "liftHazard",
        "flyingHazard",   "APEconnect",      "APEconnectMiddle", "portalIdle",
        "portalOpen",     "portalPlayer",    "slashLight",       "slashLight_diamond",
        "circleLight",    "comboAnimation",  "tutorialArrows",   "levelUpCoinShine"};
    // Adds eight names, such as "portalIdleLv3", two for each level.
    for (int level = 1; level <= 4; ++level) {
        effects.insert("idlePerfectLandingLv" + std::to_string(level));
        effects.insert("portalIdleLv" + std::to_string(level));
    }
    for (const auto& [name, frames] : runner) {
        LayoutPtr layout = read(kBundle + "/" + name + ".vsz");
        // This catches a missing or refused file as well, since both read as a layout of zero
        // frames.
        EXPECT_GT(layout->totalFrames(), 0u) << name;
        if (frames) {
            EXPECT_EQ(layout->totalFrames(), frames) << name;
        }
    }
    for (const std::string& name : effects)
        EXPECT_GT(read(kBundle + "/" + name + ".vsz")->totalFrames(), 0u) << name;

    // The list names the runner's set, each at a rate the game can play.
    std::optional<Value> list = PropertyList::readFile(kBundle + "/animations.plist");
    // Both halves are needed: the file must have been read, and its top level must be an array,
    // before the loop dereferences it.
    ASSERT_TRUE(list && list->array());
    std::set<std::string> listed;
    for (const Value& entry : *list->array()) {
        ASSERT_TRUE(entry.dictionary());
        // The extension is dropped so that the entries can be compared with the bare names in the
        // map above.
        listed.insert(Paths::deletingPathExtension(entry.dictionary()->stringForKey("name")));
        // The same limits the maker enforces: it refuses 0 and 61.
        const float fps = entry.dictionary()->floatForKey("fps");
        EXPECT_TRUE(fps > 0 && fps <= 60) << entry.dictionary()->stringForKey("name");
    }
    // Looks for the runner's names in the list and not the other way round, so further entries are
    // allowed.
    for (const auto& [name, frames] : runner)
        EXPECT_TRUE(listed.count(name)) << name;
}

TEST(VszMaker, TheBundleHoldsTheTexturesForEveryDevice) {
    // Twenty names with four suffixes make 80 files, checked for existence and not for content.
    // The suffixes are not regular: the plain iPad one is joined with a hyphen, the double-size
    // one with a tilde after "@2x".
    for (const char* name : {"Guy",
                             "Girl",
                             "Neon",
                             "Prototype_0",
                             "Cat",
                             "Beast",
                             "Chubby",
                             "ChasingGuy",
                             "GravitySuit",
                             "SFX",
                             "Portal",
                             "perfectLanding",
                             "flyingHazard",
                             "APEconnect",
                             "slashLight",
                             "circleLight",
                             "tutorialArrows",
                             "tutorialArrowsRed",
                             "Comet",
                             "levelUpCoinShine"})
        for (const char* suffix : {"", "@2x", "-ipad", "@2x~ipad"})
            EXPECT_TRUE(Paths::fileExists(kBundle + "/" + name + suffix + ".png")) << name << suffix;
}
