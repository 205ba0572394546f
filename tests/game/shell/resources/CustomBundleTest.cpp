/*
 * Follows the device suffix from its choice to a file path. The static answer for a device has to
 * match the manager's own bundle, a bundle then puts its suffix into names, and the search turns
 * the suffixed name into a path in caches, documents or bundle. A search that finds no file still
 * returns a path, so the naming rules can be checked without creating any files.
 */
#include "game/shell/ResourceTestSupport.h"

#include "game/shell/resources/CustomBundle.h"

using namespace pello;

using CustomBundleTest = ResourceTest;

TEST_F(CustomBundleTest, TheSuffixFollowsTheDeviceClass) {
    struct Case {
        DeviceProfile device;
        const char* suffix;
    };
    // Screen height does not enter the suffix: the tall phone shares "@2x" with the retina phone.
    // The two tablets do differ, "-ipad" against "@2x~ipad".
    const std::vector<Case> cases = {
        {*Device::profileNamed("tablet"), "-ipad"},   {*Device::profileNamed("tablet-retina"), "@2x~ipad"},
        {*Device::profileNamed("phone"), ""},         {*Device::profileNamed("phone-retina"), "@2x"},
        {*Device::profileNamed("phone-tall"), "@2x"}, {simulator("iPad Simulator"), "-ipad"},
        {simulator("iPhone Simulator", 2.0f), "@2x"},
    };
    for (const Case& c : cases) {
        useDevice(c.device);
        EXPECT_EQ(CustomBundle::deviceSuffix(), c.suffix) << c.device.name << " " << c.device.model;
        // The manager's bundle must agree with the static answer after each change of device; a
        // suffix kept from the previous row would fail here.
        EXPECT_EQ(manager()->customBundle()->customSufix(), c.suffix);
    }
}

TEST_F(CustomBundleTest, NamesGetTheSuffixOnce) {
    CustomBundle bundle("-ipad");
    EXPECT_EQ(bundle.processResourceName("bg"), "bg-ipad");
    EXPECT_EQ(bundle.processResourceName("bg-ipad"), "bg-ipad");
    EXPECT_EQ(bundle.processResourceName("bg", "png"), "bg-ipad.png");
    EXPECT_EQ(bundle.processResourceName("bg-ipad", "png"), "bg-ipad-ipad.png")
        << "no check in the typed form";
    CustomBundle none("");
    EXPECT_EQ(none.processResourceName("bg"), "bg");

    // The search inserts the suffix before the extension, once, and not into folders.
    EXPECT_EQ(bundle.sharedResourcePath("bg.png"), bundlePath("bg-ipad.png_b"));
    EXPECT_EQ(bundle.sharedResourcePath("bg-ipad.png"), bundlePath("bg-ipad.png_b"));
    EXPECT_EQ(bundle.sharedResourcePath("readme"), bundlePath("readme-ipad_b"));
    // The dot in the folder "v1.2" must not be taken for the start of an extension. The folder is
    // also dropped from the result, so the path ends in "menu-ipad.png_b" directly under the
    // bundle.
    EXPECT_EQ(bundle.sharedResourcePath("v1.2/menu.png"), bundlePath("menu-ipad.png_b"));
    bundle.setCustomSufix("@2x");
    EXPECT_EQ(bundle.sharedResourcePath("menu.png"), bundlePath("menu@2x.png_b"));
}

TEST_F(CustomBundleTest, SuffixedSearchGoesCachesDocumentsBundle) {
    useDevice("phone-retina");
    auto touch = [](const std::string& path) {
        Paths::createDirectories(Paths::deletingLastPathComponent(path));
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("x")));
    };
    // Files are added from the lowest priority to the highest and none is removed, so each new
    // answer shows that the newest file beats those already there. In each directory the plain
    // name wins over the one ending in "_b".
    auto search = [this] { return ResourceManager::sharedResourcePathFor("menu.png"); };
    touch(bundlePath("menu.png"));
    EXPECT_EQ(search(), bundlePath("menu@2x.png_b")) << "no fallback to the name without suffix";
    touch(bundlePath("menu@2x.png"));
    EXPECT_EQ(search(), bundlePath("menu@2x.png"));
    touch(documentsPath("menu@2x.png_b"));
    EXPECT_EQ(search(), documentsPath("menu@2x.png_b"));
    touch(documentsPath("menu@2x.png"));
    EXPECT_EQ(search(), documentsPath("menu@2x.png"));
    touch(cachesPath("menu@2x.png_b"));
    EXPECT_EQ(search(), cachesPath("menu@2x.png_b"));
    touch(cachesPath("menu@2x.png"));
    EXPECT_EQ(search(), cachesPath("menu@2x.png"));
}
