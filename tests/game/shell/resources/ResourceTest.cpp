/*
 * Takes resources by hand through the cycle that the manager otherwise runs: declare, raise the
 * count, call processStateChange until it returns true, lower the count and step again. Counts
 * decide what is pending, and steps do the loading and unloading. The kinds differ in how many
 * steps they take, in how a name becomes a file for the current device, and in what stands in for
 * a missing file. A failed load still ends as a finished step with hasFailed set, so one bad file
 * cannot hold up a whole state.
 */
#include "game/shell/ResourceTestSupport.h"

#include "game/shell/Manager.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/resources/CompositeSoundResource.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/HybridResource.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceFactory.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/resources/SoundResource.h"
#include "game/shell/resources/SoundSequenceResource.h"
#include "support/LogCapture.h"
#include "support/ScopedGameServices.h"

using namespace pello;

TEST_F(ResourceTest, CountingMovesTheStateOnlyAtOneAndZero) {
    declare({{"r", plain()}});
    Resource* r = resource("r");
    ASSERT_TRUE(r);
    // Increment, decrement, increment without steps: still wanted, still to load.
    r->incRefCount();
    EXPECT_EQ(r->loadState(), Resource::LoadPending);
    // Nothing was loaded yet, so giving up the request leads straight back to Unloaded and no
    // unload step is needed.
    r->decRefCount();
    EXPECT_EQ(r->loadState(), Resource::Unloaded);
    r->incRefCount();
    // The second request raises the count but starts no second load, so a single step below is
    // enough for both.
    r->incRefCount();
    EXPECT_EQ(r->refCount(), 2);
    EXPECT_EQ(r->loadState(), Resource::LoadPending);
    EXPECT_TRUE(r->processStateChange());
    EXPECT_EQ(r->loadState(), Resource::Loaded);
    r->decRefCount();
    EXPECT_EQ(r->loadState(), Resource::Loaded);
    r->decRefCount();
    EXPECT_EQ(r->loadState(), Resource::UnloadPending);
    // Still loaded while the unload is pending, because the content goes away in the step and not
    // in the release.
    EXPECT_TRUE(r->isLoaded());
    // Wanted again before the unload step: the pending unload is cancelled, nothing reloads.
    r->incRefCount();
    EXPECT_EQ(r->loadState(), Resource::Loaded);
    r->decRefCount();
    EXPECT_TRUE(r->processStateChange());
    EXPECT_EQ(r->loadState(), Resource::Unloaded);
}

TEST_F(ResourceTest, AnUnmatchedReleaseNeverTakesACountBelowZero) {
    declare({{"r", plain()}, {"g", group({"r"})}});
    Resource* g = resource("g");
    Resource* r = resource("r");
    LogCapture capture;
    g->decRefCount();
    EXPECT_EQ(g->refCount(), 0);
    EXPECT_EQ(r->refCount(), 0) << "the refused release does not reach the members";
    EXPECT_TRUE(capture.contains("release without a matching request"));
    // The resource still loads on the next request.
    g->incRefCount();
    // This shows why the count must stop at 0. Had the refused release left it at -1, the request
    // would bring the group to 0 instead of 1, and its member would not start to load.
    EXPECT_EQ(r->loadState(), Resource::LoadPending);
}

TEST_F(ResourceTest, GroupsTakeOneMemberStepPerCall) {
    declare({{"a", plain()},
             {"b", plain()},
             {"c", plain()},
             {"three", group({"a", "b", "c", "undeclared"})},
             {"empty", group({})}});
    auto* three = dynamic_cast<ResourceGroup*>(resource("three"));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->resources().size(), 3u) << "undeclared names are skipped";
    // One for the group itself and one for each of the three members that exist. The undeclared
    // name adds nothing, otherwise progress would never reach the estimate.
    EXPECT_EQ(three->estimateResourceCount(), 4);
    three->incRefCount();
    std::vector<int> progress;
    int steps = 0;
    bool done = false;
    // The bound of 10 ends the loop if the group never reports done; the step count below then
    // fails.
    while (!done && steps < 10) {
        done = three->processStateChange();
        ++steps;
        progress.push_back(three->loadedPortion());
    }
    // The first call starts the group and loads no member, then each member takes one call, and
    // the call that handles the last member also reports done: 1 + 3 = 4. loadedPortion grows by
    // one per call and ends at the estimate of 4.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(three->loadState(), Resource::Loaded);

    Resource* empty = resource("empty");
    empty->incRefCount();
    // With no members there is still the starting call, which returns false, and a second call
    // that finds nothing left to do.
    EXPECT_FALSE(empty->processStateChange());
    EXPECT_TRUE(empty->processStateChange());

    // A member already loaded by another state costs one call that does nothing.
    declare({{"other", group({"a"})}});
    Resource* other = resource("other");
    other->incRefCount();
    EXPECT_FALSE(other->processStateChange());
    EXPECT_TRUE(other->processStateChange());

    // Unloading happens at once, and a member still wanted elsewhere stays.
    three->decRefCount();
    // "a" is also wanted by "other", so its count goes from 2 to 1 and it stays loaded, while "b"
    // goes from 1 to 0. Unlike loading, releasing the members is not spread over several calls.
    EXPECT_TRUE(three->processStateChange());
    EXPECT_EQ(resource("a")->loadState(), Resource::Loaded);
    EXPECT_EQ(resource("b")->loadState(), Resource::Unloaded);
}

TEST_F(ResourceTest, AGroupThatReachesItselfIsCutNotRecursed) {
    LogCapture capture;
    // Two kinds of cycle: "loop" names itself directly, while "x" and "y" name each other. Either
    // would make counting recurse without end if the link were kept.
    declare({{"loop", group({"loop", "x"})}, {"x", group({"y"})}, {"y", group({"x"})}});
    Resource* loop = resource("loop");
    loop->incRefCount();
    // The bound keeps a group that never finishes from hanging the test; the state check after the
    // loop reports it.
    for (int i = 0; i < 20 && !loop->processStateChange(); ++i) {
    }
    EXPECT_EQ(loop->loadState(), Resource::Loaded);
    loop->decRefCount();
    EXPECT_TRUE(loop->processStateChange());
    EXPECT_TRUE(capture.contains("group lists itself"));
    // Cutting one link is enough to break the cycle of "x" and "y". Which one goes depends on
    // which group is resolved first, so either message is accepted.
    EXPECT_TRUE(capture.contains("member x would contain the group itself; skipped") ||
                capture.contains("member y would contain the group itself; skipped"))
        << capture.text();
}

TEST_F(ResourceTest, FactoryMembersLoadInIndexOrder) {
    // "first" gives no index and is expected ahead of the member with index 1. The members are
    // nested inside the factory's declaration, not listed beside it.
    Ref<Dictionary> members = Dictionary::create({
        {"second", Dictionary::create({{"type", "HybridResource"}, {"index", 2}})},
        {"first", Dictionary::create({{"type", "HybridResource"}})},
        {"middle", Dictionary::create({{"type", "HybridResource"}, {"index", 1}})},
    });
    declare({{"factory", Value(Dictionary::create({{"type", "ResourceFactory"}, {"resources", members}}))}});
    auto* factory = dynamic_cast<ResourceFactory*>(resource("factory"));
    ASSERT_TRUE(factory);
    // A nested member can be found by name like any other resource, so other groups can refer to
    // it.
    ASSERT_TRUE(resource("middle")) << "members are declared with the registry";
    std::vector<std::string> order;
    for (const Ref<Resource>& member : factory->resources())
        order.push_back(member->name());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "middle", "second"}));
    EXPECT_NE(resource("second")->description().find("n=second i= 2"), std::string::npos);
}

TEST_F(ResourceTest, UnknownTypesAreLoggedAndLeaveTheNameEmpty) {
    LogCapture capture;
    // Two ways to have no usable type: a class name that is not a resource kind, and no type at
    // all, which is reported as an empty class name. Neither leaves a half-made entry in the
    // registry.
    declare({{"odd", Value(Dictionary::create({{"type", "CCSprite"}}))},
             {"none", Value(Dictionary::create({{"realName", "x"}}))}});
    EXPECT_FALSE(resource("odd"));
    EXPECT_FALSE(resource("none"));
    EXPECT_TRUE(capture.contains("Resource +factoryAlloc : class 'CCSprite' does not exist"));
    EXPECT_TRUE(capture.contains("Resource +factoryAlloc : class '' does not exist"));
}

namespace {
// The animation cache and the frame splitter at once, writing down what the operations asked.
class RecordingServices : public Object, public AnimationCacheInterface, public FrameSplitterInterface {
  public:
    void loadAnimationsFromFile(const std::string& listName) override { calls.push_back("load " + listName); }
    void unloadAnimations() override { calls.push_back("unload"); }
    // Reports success, so an operation that splits frames is not marked as failed. The two numbers
    // are ignored because the checks compare names only.
    bool splitFrame(const std::string& frameName, float, float) override {
        calls.push_back("split " + frameName);
        return true;
    }
    // Both interfaces write into one list, which also keeps the order of calls between them.
    std::vector<std::string> calls;
};

Value hybrid(const char* loadFunc, const char* unloadFunc = "") {
    Ref<Dictionary> declaration = Dictionary::create({{"type", "HybridResource"}, {"loadFunc", loadFunc}});
    // Without an unload operation the key is left out of the declaration altogether, as in data
    // that does not mention one.
    if (*unloadFunc) declaration->set("unloadFunc", unloadFunc);
    return Value(declaration);
}
} // namespace

// Each name data may use reaches the Manager's operation of that name, which does its work
// through the service table.
TEST_F(ResourceTest, HybridOperationsReachTheServicesThroughTheManager) {
    Ref<RecordingServices> recorder = makeRef<RecordingServices>();
    ScopedGameServices table;
    // Both providers hand out the same recorder, whichever interface is asked for, so the test can
    // read all calls from one object.
    table.services.animationCache.provide<RecordingServices>([recorder] { return recorder; });
    table.services.frameSplitter.provide<RecordingServices>([recorder] { return recorder; });
    table.install();
    // The Manager has to exist before the first step, because a load step refuses to run without
    // it and does not create it. The recording services are installed before that.
    Manager::sharedManager();
    struct Case {
        const char* loadFunc;
        const char* unloadFunc;
        // The first calls the services get, loading then unloading.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"loadPlayerAnimations", "unloadPlayerAnimations", {"load animations.plist", "unload"}},
        {"loadAmplifierAnimations", "unloadAmplifierAnimations", {"load animations.plist", "unload"}},
        {"splitFrames", "", {"split LiftHazardOFF.png", "split LiftHazardON.png"}},
    };
    for (const Case& c : cases) {
        recorder->calls.clear();
        // Each row declares "code" again, so the resource of the previous row has to go first,
        // together with its count and state.
        manager()->removeAllResources();
        declare({{"code", hybrid(c.loadFunc, c.unloadFunc)}});
        Resource* code = resource("code");
        ASSERT_TRUE(code) << c.loadFunc;
        code->incRefCount();
        EXPECT_TRUE(code->processStateChange()) << c.loadFunc << ": done in one step";
        EXPECT_FALSE(code->hasFailed()) << c.loadFunc;
        code->decRefCount();
        EXPECT_TRUE(code->processStateChange()) << c.loadFunc;
        // Rows list only the first calls, since an operation may make more, and just that many are
        // compared. The size check has to stop the test here, because the range below would
        // otherwise run past the end of the list.
        ASSERT_GE(recorder->calls.size(), c.calls.size()) << c.loadFunc;
        EXPECT_EQ(std::vector<std::string>(recorder->calls.begin(), recorder->calls.begin() + c.calls.size()),
                  c.calls)
            << c.loadFunc;
    }
}

// Data names only operations of the fixed table, and none runs before the Manager exists: each
// refused load is logged, marks the resource failed and does not stall the loading.
TEST_F(ResourceTest, HybridOperationsComeOnlyFromTheFixedTableAndNeedTheManager) {
    for (const std::string& name : HybridResource::operationNames())
        EXPECT_TRUE(HybridResource::operationNamed(name)) << name;
    EXPECT_FALSE(HybridResource::operationNamed("terminateManager"));
    // The "early" case means something only while there is no Manager, so one left over from
    // another test stops this test here.
    ASSERT_FALSE(Manager::isInitialized());
    declare({{"evil", hybrid("terminateManager")}, {"early", hybrid("splitFrames")}});
    LogCapture capture;
    for (const char* name : {"evil", "early"}) {
        Resource* r = resource(name);
        // "evil" fails because of its name and "early" because of the absent Manager. The step
        // returns true for both, so a caller that waits for it can go on; hasFailed is what tells
        // this apart from a real load.
        r->incRefCount();
        EXPECT_TRUE(r->processStateChange()) << name << ": a failed load does not stall the loading";
        EXPECT_TRUE(r->hasFailed()) << name;
    }
    EXPECT_TRUE(capture.contains("'terminateManager' is not an operation resources may call"));
    EXPECT_TRUE(capture.contains("'splitFrames' needs the Manager, which is not made yet"));
    EXPECT_FALSE(Manager::isInitialized()) << "a load step does not make the Manager";
}

TEST_F(ResourceTest, ListSoundsLoadOneFilePerStep) {
    touchBundle("a.wav");
    touchBundle("b.mp3");
    // No file is made for "c", so it shows what happens to a missing entry: "fail.mp3" takes its
    // place and the list keeps its length.
    Ref<Array> sounds = Array::create({"a", "b", "c"});
    declare({{"random", Value(Dictionary::create({{"type", "CompositeSoundResource"}, {"sounds", sounds}}))},
             {"list", Value(Dictionary::create({{"type", "SoundSequenceResource"}, {"sounds", sounds}}))},
             {"solo",
              Value(Dictionary::create({{"type", "SoundResource"}, {"minTime", 0.25}, {"duration", 1.5}}))},
             {"hollow", Value(Dictionary::create({{"type", "CompositeSoundResource"}}))}});
    auto* random = dynamic_cast<CompositeSoundResource*>(resource("random"));
    ASSERT_TRUE(random);
    EXPECT_EQ(random->sounds(), (std::vector<std::string>{"a.wav", "b.mp3", "fail.mp3"}));
    // Three files give 3. A list of sounds adds nothing for itself, unlike a group, whose estimate
    // is one more than its members.
    EXPECT_EQ(random->estimateResourceCount(), 3);
    // The engine needs no device for preloading: without one it stays silent.
    random->incRefCount();
    std::vector<int> progress = {random->loadedPortion()};
    int steps = 0;
    while (steps < 10) {
        ++steps;
        bool done = random->processStateChange();
        progress.push_back(random->loadedPortion());
        if (done) break;
    }
    EXPECT_EQ(steps, 3);
    // Progress starts at 0 once the list is wanted and grows by one per file. There is no separate
    // starting call, so the third step loads the last file and reports done.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3}));

    auto* list = dynamic_cast<SoundSequenceResource*>(resource("list"));
    list->incRefCount();
    while (!list->processStateChange()) {
    }
    EXPECT_EQ(list->getSoundName(), "a.wav");
    EXPECT_EQ(list->getSoundName(), "b.mp3");
    EXPECT_EQ(list->getSoundName(), "fail.mp3");
    EXPECT_EQ(list->getSoundName(), "a.wav");

    auto* solo = dynamic_cast<SoundResource*>(resource("solo"));
    EXPECT_FLOAT_EQ(solo->minTime(), 0.25f);
    EXPECT_FLOAT_EQ(solo->duration(), 1.5f);
    // Without a list the resource looks for a file under its own name, and there is none yet. The
    // fallback is remembered by the resource, while the static lookup below searches afresh and
    // finds the file created in between.
    EXPECT_EQ(solo->getSoundName(), "fail.mp3");
    touchBundle("solo.mp3");
    EXPECT_EQ(solo->getSoundName(), "fail.mp3") << "the first answer is kept";
    EXPECT_EQ(SoundResource::soundFileFor("solo"), "solo.mp3");

    Resource* hollow = resource("hollow");
    hollow->incRefCount();
    EXPECT_TRUE(hollow->processStateChange()) << "an empty list completes at once";
    EXPECT_EQ(dynamic_cast<SoundResource*>(hollow)->getSoundName(), "");
}

TEST_F(ResourceTest, BackgroundPartsFollowTheScreenHeight) {
    struct Case {
        const char* device;
        std::size_t parts;
        int estimate;
    };
    // The tall phone needs right-hand parts as well, four in all, where the other phone has a top
    // and a bottom. The estimate is not simply the number of parts: it is 6 for four parts and 2
    // for two.
    for (const Case& c : {Case{"phone-tall", 4, 6}, Case{"phone-retina", 2, 2}}) {
        useDevice(c.device);
        // Part names are built from the real name and not from the resource's own, so "sky" looks
        // for "cloudsTop". That part is declared here with another image, and the background must
        // not overwrite it.
        declare({{"sky", Value(Dictionary::create({{"type", "BackgroundResource"}, {"realName", "clouds"}}))},
                 {"cloudsTop", image("upper")}});
        auto* sky = dynamic_cast<BackgroundResource*>(resource("sky"));
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->estimateResourceCount(), c.estimate) << c.device;
        EXPECT_EQ(sky->topResource(), resource("cloudsTop")) << "a declared part is used";
        EXPECT_EQ(sky->topResource()->realName(), "upper");
        ASSERT_TRUE(resource("cloudsBottom")) << "a missing part is declared";
        EXPECT_EQ(resource("cloudsBottom")->realName(), "clouds");
        // In the second round this part must be absent although the first round had declared it,
        // so the check also relies on nothing surviving the change of device.
        EXPECT_EQ(resource("cloudsTopRight") != nullptr, c.parts == 4) << c.device;
        sky->incRefCount();
        // Wanting the background wants its parts at once, before any step is taken.
        EXPECT_EQ(resource("cloudsBottom")->refCount(), 1);
        if (c.parts == 4) {
            EXPECT_EQ(resource("cloudsBottomRight")->refCount(), 1);
        }
        sky->decRefCount();
    }
}

TEST_F(ResourceTest, ImageSearchFallsBackByDevice) {
    struct Case {
        const char* device;
        std::vector<const char*> files;
        const char* expected; // empty: not found
        bool sd;
    };
    // Each row lists the files present and the one that must win. The tablet tries "-ipad" and
    // then "@2x" but not the plain name; the retina tablet accepts nothing but "@2x~ipad"; the
    // plain phone does not take a "@2x" file. The flag is set in one row, where a double-density
    // phone falls back to the plain file.
    const std::vector<Case> cases = {
        {"tablet", {"bg-ipad.png", "bg@2x.png"}, "bg-ipad.png", false},
        {"tablet", {"bg@2x.png", "bg.png"}, "bg@2x.png", false},
        {"tablet", {"bg.png"}, "", false},
        {"tablet-retina", {"bg@2x~ipad.png"}, "bg@2x~ipad.png", false},
        {"tablet-retina", {"bg@2x.png"}, "", false},
        {"phone-retina", {"bg@2x.png", "bg.png"}, "bg@2x.png", false},
        {"phone-retina", {"bg.png"}, "bg.png", true},
        {"phone", {"bg.png", "bg@2x.png"}, "bg.png", false},
        {"phone", {"bg@2x.png"}, "", false},
    };
    for (const Case& c : cases) {
        // The directory is emptied for each row, as a file left by an earlier row could satisfy
        // the search.
        std::filesystem::remove_all(root_ / "bundle");
        std::filesystem::create_directories(root_ / "bundle");
        useDevice(c.device);
        for (const char* file : c.files)
            touchBundle(file);
        // A value that no search returns, so a write on the failing path would be noticed below.
        std::string path = "unchanged";
        bool sd = false;
        std::vector<std::string> tried;
        bool found = ImageResource::findResourceWithName("bg", ".png", &path, &sd, &tried);
        std::string where = std::string(c.device) + " with " + c.files[0];
        EXPECT_EQ(found, *c.expected != 0) << where;
        // The list of tried paths is filled whether or not a file is found; the log message for a
        // missing image depends on it.
        EXPECT_FALSE(tried.empty());
        if (found) {
            EXPECT_EQ(path, bundlePath(c.expected)) << where;
            EXPECT_EQ(sd, c.sd) << where;
        } else {
            EXPECT_EQ(path, "unchanged") << where << ": nothing written when not found";
        }
    }
}

TEST_F(ResourceTest, SixteenBitFormatsAreReadOnlyOnDevicesThatPreferThem) {
    Ref<Dictionary> declaration =
        Dictionary::create({{"type", "ImageResource"}, {"lowResTextureFormat", "RGBA4444"}});
    useDevice("tablet"); // the first tablet, "iPad1,1", prefers 16-bit textures
    declare(
        {{"img", Value(declaration)},
         {"bad", Value(Dictionary::create({{"type", "ImageResource"}, {"lowResTextureFormat", "BGR"}}))}});
    auto* img = dynamic_cast<ImageResource*>(resource("img"));
    EXPECT_TRUE(img->load16BitImage());
    EXPECT_EQ(img->customTextureFormat(), CCTextureFormat::RGBA4444);
    // An unknown format name leaves the option off, even on a device that prefers 16-bit textures.
    EXPECT_FALSE(dynamic_cast<ImageResource*>(resource("bad"))->load16BitImage());
    useDevice("tablet-retina");
    // Declared again after the change of device. The same declaration now gives no 16-bit image,
    // so the device decides and not the data alone.
    declare({{"img", Value(declaration)}});
    EXPECT_FALSE(dynamic_cast<ImageResource*>(resource("img"))->load16BitImage());
}

TEST_F(ResourceTest, ImagesLoadAndMissingOnesGetAVisiblePlaceholder) {
    withGL();
    useDevice("phone-retina");
    // On this double-density phone "hero" has just the plain file, "crisp" has the "@2x" one and
    // "ghost" has none. Both images are 8 pixels wide, so any difference in size below comes from
    // the scaling.
    writePng("hero.png", 8, 4);
    writePng("crisp@2x.png", 8, 4);
    declare({{"hero", image()}, {"crisp", image()}, {"ghost", image()}});
    auto* hero = dynamic_cast<ImageResource*>(resource("hero"));
    auto* crisp = dynamic_cast<ImageResource*>(resource("crisp"));
    auto* ghost = dynamic_cast<ImageResource*>(resource("ghost"));
    for (Resource* r :
         {static_cast<Resource*>(hero), static_cast<Resource*>(crisp), static_cast<Resource*>(ghost)}) {
        r->incRefCount();
        LogCapture capture;
        EXPECT_TRUE(r->processStateChange()) << r->name() << ": one step";
        EXPECT_EQ(r->loadState(), Resource::Loaded);
        if (r == ghost) {
            // The message gives both the resource's name and its real name, and then every kind of
            // path the search tried, so a missing file can be traced from the log alone.
            EXPECT_TRUE(capture.contains("Resource ghost (ghost): no image file found; paths tried: "));
            EXPECT_TRUE(capture.contains(bundlePath("ghost.png"))) << capture.text();
            EXPECT_TRUE(capture.contains("ghost@2x.png")) << capture.text();
        }
    }
    // The single-resolution file covers the area the double one would.
    EXPECT_TRUE(hero->isUsingSDResource());
    ASSERT_TRUE(hero->texture());
    // The 8-pixel file is reported as 16 wide, which lets layouts made for double-density images
    // stay as they are. "crisp" keeps its 8.
    EXPECT_FLOAT_EQ(hero->texture()->contentSize().width, 16);
    EXPECT_FALSE(crisp->isUsingSDResource());
    EXPECT_FLOAT_EQ(crisp->texture()->contentSize().width, 8);
    EXPECT_EQ(crisp->pathToPng(), bundlePath("crisp@2x.png"));

    EXPECT_TRUE(ghost->hasFailed());
    ASSERT_TRUE(ghost->texture()) << "users get a placeholder, never a null texture";
    // Compared by pointer: failed images share one placeholder, which also makes a failure easy to
    // recognise.
    EXPECT_EQ(ghost->texture(), ImageResource::placeholderTexture());
    EXPECT_FALSE(hero->hasFailed());

    // Reloading a cached single-resolution texture does not scale it twice.
    hero->forceReload();
    // The width must be 16 again; applying the factor of two to the already scaled texture would
    // give 32.
    EXPECT_FLOAT_EQ(hero->texture()->contentSize().width, 16);

    // An unreadable file is a failure too.
    ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath("broken@2x.png"), std::string("not a png")));
    // Here the search succeeds and the decoding fails, which is a separate path with its own
    // message but the same placeholder.
    declare({{"broken", image()}});
    Resource* broken = resource("broken");
    broken->incRefCount();
    LogCapture capture;
    EXPECT_TRUE(broken->processStateChange());
    EXPECT_TRUE(broken->hasFailed());
    EXPECT_TRUE(capture.contains("the image cannot be read"));
    EXPECT_EQ(dynamic_cast<ImageResource*>(broken)->texture(), ImageResource::placeholderTexture());
}

TEST_F(ResourceTest, ASheetOfAnotherDeviceIsUsedAndLoggedOnce) {
    withGL();
    useDevice("tablet");
    // No "-ipad" pair: the tablet takes the double-density phone sheet.
    writePng("borrowed@2x.png", 4, 4);
    // A sheet is a pair, so the list has to exist under the same borrowed suffix as the image.
    writeFrameList("borrowed@2x.plist", "borrowed-button.png");
    Ref<Dictionary> sheet = Dictionary::create({{"type", "FrameResource"}, {"realName", "borrowed"}});
    declare({{"borrowed", Value(sheet)}});
    auto* frames = dynamic_cast<FrameResource*>(resource("borrowed"));
    ASSERT_TRUE(frames);
    LogCapture capture;
    // The same resource is loaded, unloaded and loaded again. The second round must work as well
    // as the first but must not log the substitution a second time.
    for (int load = 0; load < 2; ++load) {
        frames->incRefCount();
        EXPECT_TRUE(frames->processStateChange());
        EXPECT_FALSE(frames->hasFailed());
        EXPECT_TRUE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("borrowed-button.png"));
        frames->decRefCount();
        EXPECT_TRUE(frames->processStateChange());
    }
    // The line names the sheet the device should have had and the full path of the one used
    // instead.
    const std::string line = "Resource borrowed: no sheet \"borrowed-ipad.png\" for this device; using \"" +
                             bundlePath("borrowed@2x.png") + "\"";
    std::size_t first = capture.text().find(line);
    EXPECT_NE(first, std::string::npos) << capture.text();
    // Searching again from one character past the first match finds a second copy of the line, if
    // there is one.
    EXPECT_EQ(capture.text().find(line, first + 1), std::string::npos) << "once:\n" << capture.text();
}

TEST_F(ResourceTest, FrameSheetsRegisterTheirFramesAndMissingPairsFailCleanly) {
    withGL();
    useDevice("tablet");
    writePng("sheet-ipad.png", 4, 4);
    writeFrameList("sheet-ipad.plist", "button.png");
    writePng("half-ipad.png", 4, 4); // its list is missing
    Ref<Dictionary> sheet = Dictionary::create({{"type", "FrameResource"}, {"realName", "sheet"}});
    Ref<Dictionary> half = Dictionary::create({{"type", "FrameResource"}, {"realName", "half"}});
    declare({{"sheet", Value(sheet)}, {"half", Value(half)}});
    auto* frames = dynamic_cast<FrameResource*>(resource("sheet"));
    ASSERT_TRUE(frames);
    frames->incRefCount();
    EXPECT_TRUE(frames->processStateChange());
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_TRUE(cache->spriteFrameByName("button.png"));
    // The frame and the resource must share one texture, so the sheet is not held in memory twice.
    EXPECT_EQ(cache->spriteFrameByName("button.png")->texture(), frames->texture());
    EXPECT_EQ(frames->pathToPlist(), bundlePath("sheet-ipad.plist"));

    auto* broken = dynamic_cast<FrameResource*>(resource("half"));
    broken->incRefCount();
    LogCapture capture;
    EXPECT_TRUE(broken->processStateChange());
    EXPECT_TRUE(broken->hasFailed());
    // The image of "half" exists, but a sheet is accepted only as a complete pair. The resource
    // therefore fails and shows the placeholder, not the image without frames.
    EXPECT_TRUE(capture.contains("Resource half (half): frame sheet image or list missing; paths tried: "));
    EXPECT_TRUE(capture.contains("half-ipad.plist"));
    EXPECT_EQ(broken->texture(), ImageResource::placeholderTexture());

    frames->decRefCount();
    EXPECT_TRUE(frames->processStateChange());
    // Frames left in the cache would still be found by name after the sheet is gone.
    EXPECT_FALSE(cache->spriteFrameByName("button.png")) << "unloading removes the sheet's frames";
    // After an unload the texture is null; the placeholder is for loads that failed.
    EXPECT_FALSE(frames->texture());
}
