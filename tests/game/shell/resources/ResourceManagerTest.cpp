/*
 * Drives whole state switches through the resource manager, which is called repeatedly until it
 * reports that the wanted state is active. A switch counts the new state before it releases the
 * old one, so members that both share stay loaded, and then it loads one member per call. The
 * tests watch reference counts, load states and the number of calls, because those show whether
 * something was read twice, released too early or left counted. The declared groups are small
 * enough for each number to be worked out by hand.
 */
#include "game/shell/ResourceTestSupport.h"

#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/utils/ResourceUtils.h"
#include "support/LogCapture.h"

using namespace pello;

using ResourceManagerTest = ResourceTest;

namespace {
// Returns how many calls were needed, counting the one that finished, so a step that succeeds at
// once gives 1. The limit turns a switch that never ends into -1 and a failed comparison instead
// of a hang.
int stepsUntilDone(const std::function<bool()>& step, int limit = 100) {
    for (int i = 1; i <= limit; ++i)
        if (step()) return i;
    return -1;
}
} // namespace

TEST_F(ResourceManagerTest, ASharedResourceStaysLoadedAcrossASwitchAndIsNotReadAgain) {
    withGL();
    writePng("x-ipad.png");
    writePng("a-ipad.png");
    writePng("b-ipad.png");
    declare({{"X", image("x")},
             {"A", image("a")},
             {"B", image("b")},
             {"stateA", group({"X", "A"})},
             {"stateB", group({"X", "B"})}});
    // One call counts and starts the group, then X and A take one call each: 1 + 2 = 3.
    EXPECT_EQ(stepsUntilDone([&] { return manager()->changeResource("stateA"); }), 3);
    auto* x = dynamic_cast<ImageResource*>(resource("X"));
    // Holding a reference keeps this texture's address from being reused, so the pointer
    // comparison further down really shows that X kept its texture.
    Ref<CCTexture2D> texture = x->texture();
    ASSERT_TRUE(texture);
    // Were X read again, its file would be missing now and the load would fail.
    std::filesystem::remove(bundlePath("x-ipad.png"));

    EXPECT_FALSE(manager()->changeResource("stateB"));
    EXPECT_EQ(x->refCount(), 1) << "counted 2 before the old state let go";
    EXPECT_EQ(x->loadState(), Resource::Loaded);
    EXPECT_EQ(resource("A")->loadState(), Resource::Unloaded) << "only the old state wanted it";
    // The first call was made above, so two remain: one for X, which is already loaded and does
    // nothing, and one that loads B.
    EXPECT_EQ(stepsUntilDone([&] { return manager()->changeResource("stateB"); }), 2);
    EXPECT_EQ(manager()->activeResource(), resource("stateB"));
    EXPECT_EQ(x->texture(), texture.get());
    EXPECT_FALSE(x->hasFailed());

    // Switching to the active state costs nothing and changes no count.
    EXPECT_TRUE(manager()->changeResource("stateB"));
    EXPECT_EQ(x->refCount(), 1);
    EXPECT_EQ(resource("stateB")->refCount(), 1);
}

TEST_F(ResourceManagerTest, SwitchingTakesOneStepPerCallAndStartsWithNothingToUnload) {
    declare({{"I", plain()}, {"F", plain()}, {"L", group({"I", "F"})}, {"menu", group({"I"})}});
    LogCapture capture;
    // The example: the first call counts and starts the group, then one member per call.
    EXPECT_FALSE(manager()->changeResource("L"));
    // Counting the group reaches its members at once, so both are pending, yet the first call
    // loads neither of them. With two members the switch takes 1 + 2 = 3 calls.
    EXPECT_EQ(resource("I")->loadState(), Resource::LoadPending);
    EXPECT_EQ(resource("F")->loadState(), Resource::LoadPending);
    EXPECT_FALSE(manager()->changeResource("L"));
    EXPECT_EQ(resource("I")->loadState(), Resource::Loaded);
    EXPECT_TRUE(manager()->changeResource("anything")) << "a switch under way continues whatever the name";
    EXPECT_EQ(manager()->activeResource(), resource("L"));
    EXPECT_FALSE(manager()->currentResource());
    EXPECT_FALSE(capture.contains("not declared"));
}

TEST_F(ResourceManagerTest, AnUndeclaredStateIsRefusedAndNothingIsUnloaded) {
    declare({{"I", plain()}, {"menu", group({"I"})}});
    stepsUntilDone([&] { return manager()->changeResource("menu"); });
    LogCapture capture;
    // Repeated on purpose: a caller that polls will ask again after each false, and no refusal may
    // add or drop a count. The count of "menu" is still 1 after three of them.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(manager()->changeResource("Level_Nowhere"));
    EXPECT_TRUE(capture.contains("Resource state Level_Nowhere is not declared; the active state is kept"));
    EXPECT_EQ(manager()->activeResource(), resource("menu"));
    EXPECT_EQ(resource("I")->loadState(), Resource::Loaded);
    EXPECT_EQ(resource("menu")->refCount(), 1);
    EXPECT_FALSE(manager()->currentResource());
    // The next real switch still works.
    declare({{"level", group({})}});
    // An empty group still takes two calls, one to count and start it and one to find that no
    // member is left.
    EXPECT_EQ(stepsUntilDone([&] { return manager()->changeResource("level"); }), 2);
}

TEST_F(ResourceManagerTest, ReplacingAMemberOfAWantedGroupMovesItsCount) {
    declare({{"coin", plain()}, {"menu", group({"coin"})}, {"level", group({"coin"})}});
    stepsUntilDone([&] { return manager()->changeResource("menu"); });
    // The reference keeps the replaced resource alive after the registry has let it go, so that
    // its count and state can be read below.
    Ref<Resource> oldCoin = resource("coin");
    ASSERT_EQ(oldCoin->refCount(), 1);
    // A level redeclares the name with another kind while "menu" is active.
    Ref<Dictionary> level = Dictionary::create(
        {{"Resources", Dictionary::create({{"coin", Dictionary::create({{"type", "SoundResource"}})}})}});
    Utils::loadLevelResourcesFromDictionary(level);
    Resource* newCoin = resource("coin");
    ASSERT_NE(newCoin, oldCoin.get());
    EXPECT_EQ(newCoin->kindName(), std::string("SoundResource"));
    auto* menu = dynamic_cast<ResourceGroup*>(resource("menu"));
    ASSERT_EQ(menu->resources().size(), 1u);
    EXPECT_EQ(menu->resources()[0].get(), newCoin) << "the group follows the replacement";
    EXPECT_EQ(newCoin->refCount(), 1) << "the wanted group's request moved to the new member";
    EXPECT_EQ(oldCoin->refCount(), 0);
    EXPECT_EQ(oldCoin->loadState(), Resource::Unloaded);

    // Leaving the menu releases the new member cleanly; it loads again when wanted.
    LogCapture capture;
    stepsUntilDone([&] { return manager()->changeResource("level"); });
    // "level" was not wanted when the member was replaced, so it held no request then. The switch
    // adds its request before dropping the one from "menu", taking the count from 1 to 2 and back
    // to 1 without an unload.
    EXPECT_EQ(newCoin->refCount(), 1);
    EXPECT_EQ(newCoin->loadState(), Resource::Loaded);
    stepsUntilDone([&] { return manager()->changeResource("menu"); });
    EXPECT_EQ(newCoin->refCount(), 1);
    EXPECT_FALSE(capture.contains("without a matching request")) << capture.text();
}

TEST_F(ResourceManagerTest, GlobalStateAndEstimates) {
    EXPECT_FALSE(manager()->loadGlobalResource()) << "without a declared global state";
    declare({{"a", plain()}, {"b", plain()}, {"GlobalState_IOS", group({"a"})}, {"menu", group({"a", "b"})}});
    // A group counts one for itself and one per member, so "menu" gives 1 + 2 = 3. The flag adds
    // the global state's 1 + 1 = 2, which makes 5; "a" is counted in both groups. An undeclared
    // state gives 0 even with the flag set.
    EXPECT_EQ(manager()->estimateTotalWorkForState("menu"), 3);
    EXPECT_EQ(manager()->estimateTotalWorkForState("menu", true), 5);
    EXPECT_EQ(manager()->estimateTotalWorkForState("nothing", true), 0);
    EXPECT_EQ(stepsUntilDone([&] { return manager()->loadGlobalResource(); }), 2);
    EXPECT_EQ(resource("GlobalState_IOS")->refCount(), 1) << "counted on the first call only";
    stepsUntilDone([&] { return manager()->changeResource("menu"); });
    declare({{"empty", group({})}});
    stepsUntilDone([&] { return manager()->changeResource("empty"); });
    // "a" had two requests, from the global state and from "menu", so leaving the menu takes it to
    // 1. "b" had one and drops to 0, which unloads it.
    EXPECT_EQ(resource("a")->loadState(), Resource::Loaded) << "the global state keeps its members";
    EXPECT_EQ(resource("b")->loadState(), Resource::Unloaded);
}

TEST_F(ResourceManagerTest, UnreadableListsDeclareNothing) {
    LogCapture capture;
    EXPECT_FALSE(manager()->createResources("globalResources"));
    // The list exists this time but its XML is cut off, so this is a parse failure and not the
    // missing file of the case before. Both return false.
    ASSERT_TRUE(
        FileUtils::writeFileAtomically(bundlePath("IOS-Resources.plist"), std::string("<plist><dict><key>")));
    EXPECT_FALSE(manager()->createResources("IOS-Resources"));
    EXPECT_TRUE(capture.contains("Resource list IOS-Resources cannot be read"));
    writePlain(bundlePath("CommonGame-Resources.plist"),
               Value(Dictionary::create({{"musicMenu", Dictionary::create({{"type", "MusicResource"}})}})));
    // A full path is accepted here, while the calls above pass a bare list name.
    EXPECT_TRUE(manager()->createResources(bundlePath("CommonGame-Resources.plist")));
    EXPECT_TRUE(resource("musicMenu"));
}
