#include "ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/CipherKeys.h"
#include "game/shell/PauseSystem.h"
#include "game/shell/Utils.h"

using UtilsTest = ShellTest;

TEST_F(UtilsTest, EncipheredDocumentsFileRoundTripsUnderASecondSuffix) {
    Ref<Dictionary> state =
        Dictionary::create({{"player", "G:1234"}, {"achievements", Array::create({1, 2})}});
    std::string path = documentsPath("achievement.plist_b");
    ASSERT_TRUE(Utils::writeDictionary(state, path));
    // The writer appends "_b" to the name it is given.
    EXPECT_TRUE(Paths::fileExists(path + "_b"));
    EXPECT_FALSE(Paths::fileExists(path));
    // The reader finds it through the resource search, which tries the "_b" name.
    std::string found = Utils::sharedResourcePath("achievement.plist_b");
    EXPECT_EQ(found, path + "_b");
    Ref<Dictionary> read = Utils::dictionaryWithContentsOfFile(found, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(Value(read), Value(state));

    Ref<Array> list = Array::create({"a", 2, 3.5});
    ASSERT_TRUE(Utils::writeArray(list, documentsPath("list")));
    Ref<Array> listRead = Utils::arrayWithContentsOfFile(documentsPath("list_b"));
    ASSERT_TRUE(listRead);
    EXPECT_EQ(Value(listRead), Value(list));
}

TEST_F(UtilsTest, SuffixAloneDecidesWhetherAFileIsDeciphered) {
    Ref<Dictionary> plain = Dictionary::create({{"k", "v"}});
    writePlain(documentsPath("plain.plist"), Value(plain));
    writePlain(documentsPath("plain.plist_b"), Value(plain));
    writeEnciphered(documentsPath("secret.plist"), Value(plain), CipherKeys::kDocumentsKey);

    EXPECT_TRUE(Utils::dictionaryWithContentsOfFile(documentsPath("plain.plist")));
    Log::Capture capture;
    EXPECT_FALSE(Utils::dictionaryWithContentsOfFile(documentsPath("plain.plist_b")));
    EXPECT_FALSE(Utils::dictionaryWithContentsOfFile(documentsPath("secret.plist")));
}

TEST_F(UtilsTest, FailedWritesKeepThePreviousFileAndSaySo) {
    std::string path = documentsPath("achievement.plist_b");
    Ref<Dictionary> first = Dictionary::create({{"version", 1}});
    ASSERT_TRUE(Utils::writeDictionary(first, path));

    // A value with no property-list form: nothing is written, no plain fallback appears.
    Ref<Dictionary> unserialisable =
        Dictionary::create({{"registry", Value(Ref<Object>(PauseSystem::create()))}});
    Log::Capture capture;
    EXPECT_FALSE(Utils::writeDictionary(unserialisable, path));
    EXPECT_TRUE(capture.contains("previous file is kept"));
    EXPECT_FALSE(Paths::fileExists(path)) << "no plain list under the enciphered name";

    // A failure at the rename: the old file stays whole.
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    EXPECT_FALSE(Utils::writeDictionary(Dictionary::create({{"version", 2}}), path));
    FileUtils::setBeforeRenameHookForTesting(nullptr);

    Ref<Dictionary> kept = Utils::dictionaryWithContentsOfFile(path + "_b");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->intForKey("version"), 1);
    EXPECT_FALSE(Utils::writeDictionary(nullptr, path));
}

TEST_F(UtilsTest, ResourceSearchPrefersCachesThenDocumentsThenTheBundle) {
    auto touch = [](const std::string& path) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("x")));
    };
    EXPECT_EQ(Utils::sharedResourcePath("a/b/c.plist"), bundlePath("c.plist_b")) << "nothing anywhere";

    touch(bundlePath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), bundlePath("x.plist"));
    touch(documentsPath("x.plist_b"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), documentsPath("x.plist_b"));
    touch(documentsPath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), documentsPath("x.plist"));
    touch(cachesPath("x.plist_b"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), cachesPath("x.plist_b"));
    touch(cachesPath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("deep/folder/x.plist"), cachesPath("x.plist"));
    // Without the flag the folders of the name count.
    EXPECT_EQ(Utils::sharedResourcePath("deep/x.plist", false), bundlePath("deep/x.plist_b"));
}

TEST_F(UtilsTest, BundleVersionAndSuitTables) {
    EXPECT_EQ(Utils::getBundleVersion(), "");
    writePlain(bundlePath("Info.plist"), Value(Dictionary::create({{"CFBundleVersionString", "41"}})));
    EXPECT_EQ(Utils::getBundleVersion(), "41");
    writePlain(bundlePath("Info.plist"), Value(Dictionary::create({{"CFBundleVersionString", "41"},
                                                                   {"CFBundleShortVersionString", "1.2"}})));
    EXPECT_EQ(Utils::getBundleVersion(), "1.2");

    EXPECT_EQ(Utils::suitNotificationFromSuitId(0), "ERROR - unknown suit id given!");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(3), "BUY_MECH");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(5), "BUY_BEAUTYBEAST");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(8), "ERROR - unknown suit id given!");
    EXPECT_EQ(Utils::suitIdToIconName(3), "CharacterSelectPrototype0Icon.png");
    EXPECT_EQ(Utils::suitIdToIconName(-1), "ShopMenuCategoriesSuitsIcon.png");
}
