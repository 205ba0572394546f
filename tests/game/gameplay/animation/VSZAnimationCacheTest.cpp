// The animation cache: names and paths, the animation list, and the shell's loading through it.
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "AnimationTestSupport.h"
#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/shell/Manager.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/utils/ResourceUtils.h"

#include "support/LogCapture.h"
#include <gtest/gtest.h>

using namespace pello;
using namespace animation_test;

namespace {

// Runs the shared animation cache against small files written into the test bundle. Requests go in
// by bare name or by path, the cache turns them into a key, and the tests compare the returned
// pointers, the entry count and the captured log. The cache is one object shared by the whole
// process, so it is unloaded before and after each test. That drops loaded entries and also
// remembered misses, which count() does not show and which would otherwise make a later test fail
// to find its file.
class VSZAnimationCacheTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        cache()->unloadAnimations();
    }
    void TearDown() override {
        cache()->unloadAnimations();
        ShellTest::TearDown();
    }
    static VSZAnimationCache* cache() { return VSZAnimationCache::sharedVSZAnimationCache(); }
    // Writes one object with `frames` keys, so the loaded data reports totalFrames() equal to
    // `frames`. A failed ASSERT leaves only this helper, and the calling test runs on.
    void addToBundle(const std::string& name, int frames) {
        const std::vector<uint8_t> bytes = writeVSZData(squares(1, frames));
        ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath(name), bytes.data(), bytes.size()));
    }
    // One item of the animation list, in the form loadAnimationsFromFile reads: a dictionary with
    // the file name and its rate.
    static Value entry(const std::string& name, double fps) {
        return Value(Dictionary::create({{"name", name}, {"fps", fps}}));
    }
};

} // namespace

TEST_F(VSZAnimationCacheTest, APathAndItsBareNameFindTheSameData) {
    addToBundle("perfectLanding.vsz", 15);
    // The file was written without an "effects" folder, so this succeeds only if the folder part
    // of the request does not have to match.
    VSZAnimationData* byPath = cache()->getAnimationDataForName("effects/perfectLanding.vsz");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(cache()->getAnimationDataForName("perfectLanding"), byPath);
    EXPECT_EQ(byPath->totalFrames(), 15u);
    // Loaded on first use at 30 frames per second.
    EXPECT_FLOAT_EQ(byPath->frameDuration(), 1.0f / 30);
    // Both spellings share one entry; a second one would mean the data had been loaded twice.
    EXPECT_EQ(cache()->count(), 1u);
}

// The key is looked up without making strings; it must still be the file name without extension
// that the path helpers give.
TEST(VSZAnimationCacheKeyTest, TheKeyIsThePathHelpersFileNameWithoutExtension) {
    // Each literal becomes a std::string that lives for the whole pass, so a view into it stays
    // valid during the comparison. The names cover dots in folders, leading and trailing dots,
    // trailing slashes and the empty name.
    for (const std::string name :
         {"perfectLanding.vsz", "effects/perfectLanding.vsz", "/abs/dir/slashLight_diamond.vsz",
          "noExtension", "dir/", "dir.d/", "a.b.vsz", ".hidden", "dir/.hidden", "trailingDot.", "/", "//", "",
          "x/y.z/w", "many///", "v.vsz/"}) {
        // The expected key is computed with the path helpers instead of being written out, so the
        // test checks agreement with them and follows them if their rules change.
        const std::string expected = Paths::deletingPathExtension(Paths::lastPathComponent(name));
        EXPECT_EQ(VSZAnimationCache::keyViewForName(name), expected) << '"' << name << '"';
        EXPECT_EQ(VSZAnimationCache::keyForName(name), expected) << '"' << name << '"';
    }
}

TEST_F(VSZAnimationCacheTest, AMissingAnimationIsNothingAndLeavesNoEntry) {
    EXPECT_EQ(cache()->getAnimationDataForName("nowhere.vsz"), nullptr);
    // The node factory passes the miss on as null, so callers have to check its result before
    // using it.
    EXPECT_EQ(VSZAnimationNode::vszAnimationNodeWithAnimationName("nowhere"), nullptr);
    EXPECT_EQ(cache()->count(), 0u);
}

TEST_F(VSZAnimationCacheTest, AMissIsLoggedOnceAndNotSearchedForAgainUntilTheCacheUnloads) {
    LogCapture capture;
    EXPECT_EQ(cache()->getAnimationDataForName("sweep"), nullptr);
    // The file arrives after the miss: a second request that searched would find it.
    addToBundle("sweep", 4);
    // The folder in front makes no difference: the miss is remembered under the key "sweep", so
    // this request gives null although the file now exists.
    EXPECT_EQ(cache()->getAnimationDataForName("effects/sweep"), nullptr);
    std::size_t mentions = 0;
    for (const Log::Line& line : capture.lines())
        if (line.text.find("sweep") != std::string::npos) ++mentions;
    // One line for two requests: the first logs the miss, the second is answered from memory
    // without a message.
    EXPECT_EQ(mentions, 1u) << capture.text();

    // Unloading forgets misses as well as data, so the next request searches again and finds the
    // four-frame file.
    cache()->unloadAnimations();
    VSZAnimationData* found = cache()->getAnimationDataForName("sweep");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->totalFrames(), 4u);
}

TEST_F(VSZAnimationCacheTest, AddingDataUnderAMissedNameMakesItFound) {
    LogCapture quiet;
    EXPECT_EQ(cache()->getAnimationDataForName("glint.vsz"), nullptr);
    // The layout is handed over as a raw pointer and the test does not delete it.
    Ref<VSZAnimationData> data =
        VSZAnimationData::createWithLayout(new vsz_layout(squares(1, 2)), 30, "glint.vsz");
    // Missed as "glint.vsz", added as "dir/glint.vsz" and asked for as "glint": the three reduce
    // to one key, and adding must clear the miss remembered under it.
    cache()->addAnimationData(data, "dir/glint.vsz");
    EXPECT_EQ(cache()->getAnimationDataForName("glint"), data.get());
}

TEST_F(VSZAnimationCacheTest, TheListLoadsEveryEntryAtItsRateAndSkipsWhatIsMissing) {
    addToBundle("run.vsz", 20);
    addToBundle("land.vsz", 6);
    // The two unusable items stand before "land.vsz", so finding that one later proves that the
    // loop goes on after a missing file and after an item of the wrong type.
    writePlain(bundlePath("animations.plist"),
               Value(Array::create({entry("run.vsz", 30), entry("missing.vsz", 30), Value("not a dictionary"),
                                    entry("land.vsz", 12)})));
    LogCapture capture;
    cache()->loadAnimationsFromFile("animations.plist");
    EXPECT_EQ(cache()->count(), 2u);
    VSZAnimationData* land = cache()->getAnimationDataForName("land");
    ASSERT_NE(land, nullptr);
    // The rate comes from the list. Had the entry been loaded on first use instead, the duration
    // would be 1/30.
    EXPECT_FLOAT_EQ(land->frameDuration(), 1.0f / 12);
    EXPECT_TRUE(capture.contains("missing.vsz"));
    cache()->unloadAnimations();
    EXPECT_EQ(cache()->count(), 0u);
}

TEST_F(VSZAnimationCacheTest, AddingUnderAPathReplacesTheEntryOfItsName) {
    Ref<VSZAnimationData> first =
        VSZAnimationData::createWithLayout(new vsz_layout(squares(1, 2)), 30, "a/x.vsz");
    Ref<VSZAnimationData> second =
        VSZAnimationData::createWithLayout(new vsz_layout(squares(1, 3)), 30, "b/x.vsz");
    cache()->addAnimationData(first, "a/x.vsz");
    cache()->addAnimationData(second, "b/x.vsz");
    // Adding null is ignored: it neither removes nor replaces the entry already held under "x".
    cache()->addAnimationData(nullptr, "x");
    // Compared by pointer; the test's own reference keeps `second` alive whatever the cache does.
    EXPECT_EQ(cache()->getAnimationDataForName("x"), second.get());
}

TEST_F(VSZAnimationCacheTest, TheShellLoadsAndUnloadsThroughTheCache) {
    addToBundle("run.vsz", 20);
    writePlain(bundlePath("animations.plist"), Value(Array::create({entry("run.vsz", 30)})));
    EXPECT_TRUE(Manager::sharedManager()->loadPlayerAnimations()) << "through the program's service table";
    EXPECT_EQ(cache()->count(), 1u);
    // The calls are crossed on purpose: the amplifier's unload empties what the player's load
    // brought in, and the reverse follows below. Both pairs work on the same list and the whole
    // cache.
    EXPECT_TRUE(Manager::sharedManager()->unloadAmplifierAnimations());
    EXPECT_EQ(cache()->count(), 0u);
    EXPECT_TRUE(Manager::sharedManager()->loadAmplifierAnimations());
    EXPECT_EQ(cache()->count(), 1u);
    EXPECT_TRUE(Manager::sharedManager()->unloadPlayerAnimations());
    EXPECT_EQ(cache()->count(), 0u);
}

TEST_F(VSZAnimationCacheTest, StartUpGivesTheCentralObjectTheLiftHazardAnimation) {
    addToBundle("liftHazard.vsz", 16);
    LogCapture quiet; // the test bundle declares no resources
    Utils::initResourceManager();
    // The stored value is the full path in the bundle, not the bare file name.
    EXPECT_EQ(Manager::sharedManager()->liftHazardVSZPath(), bundlePath("liftHazard.vsz"));
}
