// The built bundle's files are in the formats their readers take: launch and splash images of the
// sizes the screens expect, frame lists whose frames lie inside their sheets, bitmap fonts in the
// key order the label parser needs, sounds the decoders accept, and the plain lists.
#include "BundleFiles.h"

#include "foundation/Geometry.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using BundleFiles::bundlePath;
using BundleFiles::pngSize;

namespace {
// Endings put between a base name and its extension, one for each device variant. Tests that loop
// over them require the file in all four forms.
const char* kSuffixes[] = {"", "@2x", "-ipad", "@2x~ipad"};

std::string file(const std::string& name) {
    return bundlePath() + "/" + name;
}

// A ".fnt" line's values read by position, as the label's parser reads them: split at "=", the
// leading integer of each piece after the first.
std::vector<long> positionalValues(const std::string& line) {
    // Keys are ignored, so order is everything: "common lineHeight=27 base=20 scaleW=256
    // scaleH=128 pages=1" gives 27, 20, 256, 128, 1. A quoted text after "=" gives 0, and a line
    // without "=" gives an empty list.
    std::vector<long> values;
    size_t start = line.find('=');
    while (start != std::string::npos) {
        values.push_back(std::strtol(line.c_str() + start + 1, nullptr, 10));
        start = line.find('=', start + 1);
    }
    return values;
}
} // namespace

TEST(BundleImagesTest, LaunchImagesHaveTheirScreenSizes) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"Default-Landscape~ipad.png", 1024, 768},
        {"Default-Landscape@2x~ipad.png", 2048, 1536},
        {"Default.png", 320, 480},
        {"Default@2x.png", 640, 960},
        {"Default-568h@2x.png", 640, 1136},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        // Asserted rather than expected: without a readable header the sizes would stay 0 and the
        // comparisons below would only add noise.
        ASSERT_TRUE(pngSize(file(c.name), w, h)) << c.name;
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
}

TEST(BundleImagesTest, TheLoadingBarFitsInsideItsFrameOnEveryDevice) {
    for (const char* suffix : kSuffixes) {
        int frameW = 0, frameH = 0, barW = 0, barH = 0;
        ASSERT_TRUE(pngSize(file(std::string("loadingframe") + suffix + ".png"), frameW, frameH)) << suffix;
        ASSERT_TRUE(pngSize(file(std::string("loadingbar") + suffix + ".png"), barW, barH)) << suffix;
        // Strictly smaller in both directions, so a bar of the frame's own size fails too.
        EXPECT_LT(barW, frameW) << suffix;
        EXPECT_LT(barH, frameH) << suffix;
    }
    int tabletW = 0, tabletH = 0, doubleW = 0, doubleH = 0;
    // The results are not checked again because the loop above has already asserted that both
    // files can be read.
    pngSize(file("loadingframe-ipad.png"), tabletW, tabletH);
    pngSize(file("loadingframe@2x~ipad.png"), doubleW, doubleH);
    EXPECT_EQ(doubleW, 2 * tabletW);
}

TEST(BundleImagesTest, TheFrameRateMapHoldsTwelveCellsInOneRow) {
    // Cells of 16 x 24 from "." (46): ".", "/" and the ten digits; 16 cells fit a 256-pixel row.
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(file("fps_images.png"), w, h));
    // Twelve cells of 16 pixels take 192, which leaves part of the 256-pixel row unused.
    EXPECT_EQ(w, 256);
    EXPECT_GE(h, 24);
}

TEST(BundleSheetsTest, EveryFrameListPointsIntoItsSheet) {
    // Counts the lists really examined. Every skip below is silent, so without the check at the
    // end the test could pass having looked at nothing.
    int lists = 0;
    for (const std::string& name : BundleFiles::filesWithExtension(".plist")) {
        // Lists that also lie in the source's table folder are recognised by name and left out,
        // since the plain reader is not meant for them.
        if (std::filesystem::exists(std::string(PELLO_SOURCE_DIR) + "/assets/tables/" + name))
            continue; // enciphered
        auto value = PropertyList::readFile(file(name));
        ASSERT_TRUE(value) << name;
        if (!value->dictionary()) continue; // an array list such as "animations.plist"
        const Dictionary* frames = value->dictionary()->dictionaryForKey("frames");
        if (!frames) continue; // not a frame list
        ++lists;
        SCOPED_TRACE(name);
        const Dictionary* metadata = value->dictionary()->dictionaryForKey("metadata");
        ASSERT_NE(metadata, nullptr);
        EXPECT_EQ(metadata->intForKey("format"), 2);
        const std::string image = metadata->stringForKey("textureFileName");
        // Takes off the six characters of ".plist", so "menu.plist" must name "menu.png". A sheet
        // renamed without its list is caught here.
        EXPECT_EQ(image, name.substr(0, name.size() - 6) + ".png");
        int pageW = 0, pageH = 0;
        ASSERT_TRUE(pngSize(file(image), pageW, pageH));
        // Clearing the lowest set bit of a power of two leaves nothing: 512 & 511 is 0, while 768
        // & 767 is 512.
        EXPECT_EQ(pageW & (pageW - 1), 0) << "page width is a power of two";
        EXPECT_EQ(pageH & (pageH - 1), 0) << "page height is a power of two";
        EXPECT_GT(frames->count(), 0u);
        for (const auto& [frameName, entry] : *frames) {
            SCOPED_TRACE(frameName);
            ASSERT_NE(entry.dictionary(), nullptr);
            // The frame is the trimmed rectangle in the sheet, the source size is that of the
            // untrimmed image, and the offset is how far the trimmed centre lies from the
            // untrimmed one.
            const CGRect rect = CGRectFromString(entry.dictionary()->stringForKey("frame"));
            const CGSize source = CGSizeFromString(entry.dictionary()->stringForKey("sourceSize"));
            const CGPoint offset = CGPointFromString(entry.dictionary()->stringForKey("offset"));
            // The bounds below use width and height as written; a rotated frame would occupy the
            // sheet with the two exchanged.
            EXPECT_FALSE(entry.dictionary()->boolForKey("rotated"));
            EXPECT_GE(rect.origin.x, 0);
            EXPECT_GE(rect.origin.y, 0);
            EXPECT_LE(rect.origin.x + rect.size.width, pageW);
            EXPECT_LE(rect.origin.y + rect.size.height, pageH);
            EXPECT_GE(source.width, rect.size.width);
            EXPECT_GE(source.height, rect.size.height);
            // The trimmed image stays inside the untrimmed one.
            EXPECT_LE(std::abs(offset.x), (source.width - rect.size.width) / 2 + 0.01f);
            // Half of what was trimmed is the furthest the centre can move: a source 50 high with
            // a frame 30 high allows 10 up or down. The 0.01 absorbs float rounding.
            EXPECT_LE(std::abs(offset.y), (source.height - rect.size.height) / 2 + 0.01f);
        }
    }
    EXPECT_GE(lists, 4) << "the menu sheet for every device suffix";
}

TEST(BundleFontsTest, FontFilesBehindTheAliasesExist) {
    for (const char* font : {"cooperblackstd.ttf", "prometheanbe.ttf", "BlairITC-Bold.otf"}) {
        // The size limit catches an empty or badly cut file; whether the font can be parsed is not
        // tested here.
        EXPECT_GT(BundleFiles::readAll(file(font)).size(), 10000u) << font;
    }
    EXPECT_FALSE(BundleFiles::readAll(file("FontLicences.txt")).empty());
}

TEST(BundleFontsTest, BitmapFontsParseAsTheLabelReadsThem) {
    for (const char* suffix : kSuffixes) {
        // Checked by name because the loop below sees only the files it finds and would not notice
        // an absent variant.
        EXPECT_FALSE(BundleFiles::readAll(file(std::string("BlairITC-Bold_22") + suffix + ".fnt")).empty())
            << "the HUD's font for suffix " << suffix;
    }
    for (const std::string& name : BundleFiles::filesWithExtension(".fnt")) {
        SCOPED_TRACE(name);
        std::ifstream in(file(name));
        std::string line;
        long lineHeight = 0, pageW = 0, pageH = 0;
        int chars = 0, kernings = 0;
        std::string image;
        std::vector<std::vector<long>> glyphs;
        while (std::getline(in, line)) {
            const auto values = positionalValues(line);
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            if (line.rfind("common lineHeight", 0) == 0) {
                ASSERT_GE(values.size(), 5u);
                // Positions follow the order of keys in the line: 0 is the line height, 2 and 3
                // the page's width and height, 4 the number of pages. A tool that writes the keys
                // in another order breaks the reader.
                lineHeight = values[0];
                pageW = values[2];
                pageH = values[3];
                EXPECT_EQ(values[4], 1) << "one page";
            } else if (line.rfind("page id", 0) == 0) {
                EXPECT_EQ(values.at(0), 0);
                const auto open = line.find('"');
                ASSERT_NE(open, std::string::npos);
                // Takes the text between the quotes. In page id=0 file="a.png" they stand at 15
                // and 21, so the length is 21 - 15 - 1 = 5.
                image = line.substr(open + 1, line.find('"', open + 1) - open - 1);
            } else if (line.rfind("kerning first", 0) == 0) {
                // The longer prefix keeps the "kernings count" line out of this branch, as "chars
                // c" does for the glyph count below.
                ASSERT_EQ(values.size(), 3u);
                ++kernings;
            } else if (line.rfind("char", 0) == 0 && line.rfind("chars c", 0) != 0) {
                ASSERT_GE(values.size(), 8u);
                EXPECT_LE(values[0], 2047);
                // Glyphs are kept until the whole file is read, because their bounds are checked
                // against the image's real size, known only after the loop.
                glyphs.push_back(values);
                ++chars;
            }
        }
        // Still 0 if no "common" line was found, so this also catches a missing header.
        EXPECT_GT(lineHeight, 0);
        EXPECT_EQ(image, name.substr(0, name.size() - 4) + ".png");
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(file(image), w, h));
        // The font's stated page size must equal the image's, or texture coordinates worked out
        // from it would point to the wrong pixels.
        EXPECT_EQ(w, pageW);
        EXPECT_EQ(h, pageH);
        EXPECT_GE(chars, 95) << "printable ASCII";
        EXPECT_GT(kernings, 0) << "the font's kerning pairs";
        for (const auto& g : glyphs) {
            // Position plus width may reach the edge but not pass it: x 240 with width 16 ends at
            // 256 and fits a 256-pixel page.
            EXPECT_LE(g[1] + g[3], w) << "char " << g[0];
            EXPECT_LE(g[2] + g[4], h) << "char " << g[0];
        }
    }
}

TEST(BundleSoundsTest, EffectsAreWavesTheReaderTakesAndMusicIsMp3) {
    for (const std::string& name : BundleFiles::filesWithExtension(".wav")) {
        SCOPED_TRACE(name);
        const auto bytes = BundleFiles::readAll(file(name));
        // 44 bytes is the length of a plain PCM header, and it makes the fixed offsets read below
        // valid.
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
        // The format chunk must come first, since the offsets 20, 22 and 34 are counted from that
        // layout.
        EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "fmt ");
        // Joins two bytes, low one first, as RIFF files store them: 0x10 0x00 gives 16. The shift
        // binds tighter than the "or", so no brackets are needed.
        auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
        EXPECT_EQ(u16(20), 1) << "linear PCM";
        EXPECT_LE(u16(22), 2) << "channels";
        EXPECT_EQ(u16(34), 16) << "bits per sample";
    }
    for (const char* name : {"musicMenu.mp3", "musicGame.mp3", "fail.mp3"}) {
        const auto bytes = BundleFiles::readAll(file(name));
        ASSERT_GE(bytes.size(), 1000u) << name;
        const bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
        // An MP3 without an ID3 tag opens with a frame header, whose first eleven bits are set:
        // 0xFF, then a byte such as 0xFB, where 0xFB & 0xE0 is 0xE0.
        const bool frameSync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frameSync) << name;
    }
    for (const char* effect : {"popupIn.wav", "popupOut.wav", "clickIn.wav"}) {
        // The loop over waves checks only files that are present; these three are asked for by
        // name so that a missing one fails.
        EXPECT_FALSE(BundleFiles::readAll(file(effect)).empty()) << effect;
    }
}

TEST(BundlePlainListsTest, LocalisationAndInformationListsHaveTheirKeys) {
    auto localisation = PropertyList::readFile(file("LocalizationsConfig.plist"));
    ASSERT_TRUE(localisation && localisation->dictionary());
    const Array* english = localisation->dictionary()->arrayForKey("en");
    ASSERT_NE(english, nullptr);
    // Serves twice: an insertion that finds the key already there reveals a duplicate, and the
    // finished set answers the check for required keys.
    std::set<std::string> keys;
    for (const Value& entry : english->items()) {
        ASSERT_NE(entry.dictionary(), nullptr);
        const std::string key = entry.dictionary()->stringForKey("k");
        // The credits' blank lines space their sections; every other text says something.
        if (key.rfind("cred_", 0) != 0) {
            EXPECT_FALSE(entry.dictionary()->stringForKey("v").empty()) << key;
        }
        EXPECT_TRUE(keys.insert(key).second) << "listed twice: " << key;
    }
    for (const char* key :
         {"rate_title", "rate_message", "rate_cancel", "rate_confirm", "suit_genericName"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }

    auto info = PropertyList::readFile(file("Info.plist"));
    ASSERT_TRUE(info && info->dictionary());
    for (const char* key : {"CFBundleIdentifier", "CFBundleShortVersionString"}) {
        // Presence alone is not enough; a key with an empty text fails as well.
        EXPECT_FALSE(info->dictionary()->stringForKey(key).empty()) << key;
    }
    // The maker's developer key is a setting of the services file, never shipped in the bundle.
    EXPECT_FALSE(info->dictionary()->contains("CVDeveloperKey"));
}
