/*
 * Checks that LocalizationManager answers a key with its text from LocalizationsConfig.plist, and
 * with the key itself when no text can be found. The tests write the table to the bundle,
 * Documents or caches folder before making a manager, because a manager that has read its table
 * does not look at the file again.
 */
#include "game/shell/ShellTestSupport.h"

#include "game/shell/data/LocalizationManager.h"

using namespace pello;

namespace {
// A null argument leaves its half out of the pair, which imitates a damaged entry.
Ref<Dictionary> entry(const char* key, const char* text) {
    Ref<Dictionary> pair = Dictionary::create();
    if (key) pair->set("k", key);
    if (text) pair->set("v", text);
    return pair;
}
} // namespace

using LocalizationManagerTest = ShellTest;

TEST_F(LocalizationManagerTest, FirstEntryOfAKeyWinsAndUnknownKeysAnswerThemselves) {
    Ref<Array> english =
        Array::create({entry("PLAY", "Play"), entry("PLAY", "Play again"), entry(nullptr, "lost"),
                       entry("NO_TEXT", nullptr), entry("OK", "Ok")});
    // The German list comes with a different text for PLAY, so the checks also show that the "en"
    // list is the one consulted.
    writePlain(
        bundlePath("LocalizationsConfig.plist"),
        Value(Dictionary::create({{"de", Array::create({entry("PLAY", "Spielen")})}, {"en", english}})));
    Ref<LocalizationManager> texts = LocalizationManager::create();
    EXPECT_EQ(texts->textForKey("PLAY"), "Play");
    EXPECT_EQ(texts->textForKey("OK"), "Ok");
    // An entry without a text counts as no entry, so the key comes back and not an empty string.
    EXPECT_EQ(texts->textForKey("NO_TEXT"), "NO_TEXT");
    EXPECT_EQ(texts->textForKey("MISSING_KEY"), "MISSING_KEY");

    // Read once: a later change of the file does not reach this manager.
    writePlain(bundlePath("LocalizationsConfig.plist"),
               Value(Dictionary::create({{"en", Array::create({entry("PLAY", "Go")})}})));
    EXPECT_EQ(texts->textForKey("PLAY"), "Play");
    // A copy in Documents overrides the bundle's.
    writePlain(documentsPath("LocalizationsConfig.plist"),
               Value(Dictionary::create({{"en", Array::create({entry("PLAY", "Start")})}})));
    EXPECT_EQ(LocalizationManager::create()->textForKey("PLAY"), "Start");
}

TEST_F(LocalizationManagerTest, MissingOrForeignTablesLeaveEveryKeyAsItIs) {
    EXPECT_EQ(LocalizationManager::create()->textForKey("PLAY"), "PLAY");
    // The table is readable but has no list for the language in use, which ends the same way as
    // having no file.
    writePlain(bundlePath("LocalizationsConfig.plist"), Value(Dictionary::create({{"fr", Array::create()}})));
    EXPECT_EQ(LocalizationManager::create()->textForKey("PLAY"), "PLAY");
    // An enciphered copy found by the search is read as a plain list, which fails.
    writeEnciphered(cachesPath("LocalizationsConfig.plist_b"),
                    Value(Dictionary::create({{"en", Array::create({entry("PLAY", "Play")})}})), "x");
    EXPECT_EQ(LocalizationManager::create()->textForKey("PLAY"), "PLAY");
}
