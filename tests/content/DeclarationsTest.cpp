// Every resource that the three launch lists declare must load something real on every device class:
// an image or sheet for the device, a sound file that is not the "fail.mp3" stand-in, groups whose
// members all exist.
#include "BundleFiles.h"
#include "BundleResolver.h"

#include "foundation/objects/Array.h"
#include "foundation/storage/PropertyList.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// The values are name, suffix, tablet, retina and tallScreen. BundleResolverTest picks entries by
// index (0, 1, 3 and 4), so a new class belongs at the end.
const DeviceClass kDevices[] = {
    {"phone", "", false, false, false},
    {"double-density phone", "@2x", false, true, false},
    {"tall phone", "@2x", false, true, true},
    {"tablet", "-ipad", true, false, false},
    {"double-density tablet", "@2x~ipad", true, true, false},
};
// These names go without ".plist", which declare() appends.
const char* kLaunchLists[] = {"globalResources", "CommonGame-Resources", "IOS-Resources"};

// One text for all lines, so that a comparison with "" prints every problem at once when it fails.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}
} // namespace

class DeclarationsTest : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, on a new resolver. When a list cannot be read, the
    // ASSERT ends SetUp and the test body is not run.
    void SetUp() override {
        for (const char* list : kLaunchLists) {
            std::string error;
            ASSERT_TRUE(resolver.declare(list, error)) << error;
        }
    }
    BundleResolver resolver{BundleFiles::bundlePath()};
};

TEST_F(DeclarationsTest, TheStatesThatTheSplashLoadsAreGroups) {
    for (const char* state : {"GlobalState_IOS", "Main_Menu"}) {
        const Dictionary* declaration = resolver.declarations().dictionaryForKey(state);
        // ASSERT rather than EXPECT, because the following lines dereference the pointer.
        ASSERT_NE(declaration, nullptr) << state;
        EXPECT_EQ(declaration->stringForKey("type"), "ResourceGroup") << state;
        ASSERT_NE(declaration->arrayForKey("resources"), nullptr) << state;
        EXPECT_GT(declaration->arrayForKey("resources")->count(), 0u) << state;
    }
    for (const char* sound : {"musicMenu", "musicGame", "popupIn", "popupOut", "clickIn"}) {
        EXPECT_TRUE(resolver.declarations().contains(sound)) << sound;
    }
    EXPECT_EQ(resolver.declarations().dictionaryForKey("musicMenu")->stringForKey("type"), "MusicResource");
}

TEST_F(DeclarationsTest, EveryDeclaredResourceResolvesOnEveryDeviceClass) {
    for (const DeviceClass& device : kDevices) {
        EXPECT_EQ(joined(resolver.problems(device)), "") << device.name;
    }
    EXPECT_TRUE(resolver.exists("fail.mp3"));
}

// The checker itself must see the faults it is there for, or the test above proves nothing.
TEST(BundleResolverTest, ReportsMissingFilesUndeclaredMembersAndUnknownKinds) {
    TemporaryFolder folder("content");
    auto touch = [&](const std::string& name) { folder.write(name, "x"); };
    touch("only@2x.png"); // a phone double-density image and no other
    touch("tune.mp3");
    // No entry has a realName, so the keys serve as file names. "state" mixes a declared and an
    // undeclared member to show that only "ghost" is reported, and "tune" is the entry that must
    // pass.
    auto declarations = Dictionary::create({
        {"state",
         Dictionary::create({{"type", "ResourceGroup"}, {"resources", Array::create({"only", "ghost"})}})},
        {"only", Dictionary::create({{"type", "ImageResource"}})},
        {"tune", Dictionary::create({{"type", "MusicResource"}})},
        {"quiet", Dictionary::create({{"type", "SoundResource"}})},
        {"odd", Dictionary::create({{"type", "SpriteResource"}})},
        {"code", Dictionary::create({{"type", "HybridResource"}, {"loadFunc", "eraseDisk"}})},
    });
    // The list goes through a real file, so declare() reads it the same way as the bundle's own
    // lists.
    ASSERT_TRUE(
        PropertyList::writeFile(Value(declarations), folder.file("list.plist"), PropertyList::Format::XML));
    BundleResolver resolver(folder.path());
    std::string error;
    ASSERT_TRUE(resolver.declare("list", error)) << error;

    const std::string phone = joined(resolver.problems(kDevices[0]));
    EXPECT_NE(phone.find("state (ResourceGroup) on phone: member ghost is not declared"), std::string::npos)
        << phone;
    EXPECT_NE(phone.find("only (ImageResource) on phone: no image file"), std::string::npos) << phone;
    EXPECT_NE(phone.find("quiet (SoundResource)"), std::string::npos) << phone;
    EXPECT_NE(phone.find("odd (SpriteResource) on phone: unknown type"), std::string::npos) << phone;
    EXPECT_NE(phone.find("code (HybridResource) on phone: loadFunc names no known operation"),
              std::string::npos);
    EXPECT_EQ(phone.find("tune"), std::string::npos) << "an .mp3 alone is a sound file";

    // A single-density tablet falls back to the "@2x" image; a double-density phone has its own.
    EXPECT_EQ(joined(resolver.problems(kDevices[3])).find("only (ImageResource)"), std::string::npos);
    EXPECT_EQ(joined(resolver.problems(kDevices[1])).find("only (ImageResource)"), std::string::npos);
    // Here the suffix and the fallback are both "@2x~ipad", so the "@2x" image is not tried and
    // the resource is reported.
    EXPECT_NE(joined(resolver.problems(kDevices[4])).find("only (ImageResource)"), std::string::npos);
}
