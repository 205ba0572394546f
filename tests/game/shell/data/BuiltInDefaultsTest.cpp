/*
 * Checks the copies of shipped tables that are built into the program, and when they stand in for
 * a bundle file. dictionary() looks a copy up by file name, while bundleTable() reads the bundle
 * first. A file that is there but unreadable falls back to its copy with a warning; a missing
 * file, or an unreadable one without a copy, gives nothing.
 */
#include "game/shell/ShellTestSupport.h"

#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/data/CipherKeys.h"
#include "support/LogCapture.h"

using namespace pello;

class BuiltInDefaultsTest : public ShellTest {};

TEST_F(BuiltInDefaultsTest, EachCopyIsTheShippedAssetAndOtherNamesHaveNone) {
    const std::string assets = std::string(PELLO_SOURCE_DIR) + "/assets/";
    for (const char* asset :
         {"tables/standard.plist", "tables/standard_w.plist", "tables/tutorial.plist",
          "tables/tutorial_w.plist", "tables/MissionsList.plist", "plain/themeVisuals.plist"}) {
        SCOPED_TRACE(asset);
        std::optional<Value> shipped = PropertyList::readFile(assets + asset);
        ASSERT_TRUE(shipped);
        // Copies are found by bare file name: tables/standard.plist is asked for as
        // standard.plist.
        Ref<Dictionary> copy = BuiltInDefaults::dictionary(Paths::lastPathComponent(asset));
        ASSERT_TRUE(copy) << "a build that did not take the asset";
        EXPECT_TRUE(Value(copy) == *shipped) << "the copy is the asset as the build found it";
        EXPECT_TRUE(
            BuiltInDefaults::dictionary(Paths::deletingPathExtension(Paths::lastPathComponent(asset))))
            << "named without the extension too";
    }
    EXPECT_FALSE(BuiltInDefaults::dictionary("consumables"));
}

TEST_F(BuiltInDefaultsTest, AnUnreadableTableGivesTheCopyWithALineAndAMissingOneNothing) {
    writeEnciphered(bundlePath("standard.plist"),
                    Value(Dictionary::create({{"Layers", Dictionary::create()}})), CipherKeys::kTableKey);
    Ref<Dictionary> read = BuiltInDefaults::bundleTable("standard");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count(), 1u) << "a readable table is taken as it is";

    // Eight digits fill the header and no block follows, so there is nothing to decipher.
    ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath("standard.plist"), std::string("00000016")));
    LogCapture log;
    read = BuiltInDefaults::bundleTable("standard");
    ASSERT_TRUE(read);
    EXPECT_TRUE(Value(read) == Value(BuiltInDefaults::dictionary("standard")));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Table standard.plist cannot be read; its built-in copy"));

    // The first test shows that tutorial has a copy, so it is the missing file alone that gives
    // nothing.
    EXPECT_FALSE(BuiltInDefaults::bundleTable("tutorial")) << "not in the bundle: its readers decide";
    ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath("coinPatterns.plist"), std::string("junk")));
    EXPECT_FALSE(BuiltInDefaults::bundleTable("coinPatterns")) << "no copy kept";
}
