#pragma once
// One parsed ".fnt" bitmap-font description (the text format of the bitmap-font tools): glyph
// rectangles, line height, the page image and kerning pairs.
//
// ".fnt" files are outside input: every way a file can be damaged (an unreadable file, a
// malformed or truncated line, a glyph outside its page, an unsupported page count, a character
// code beyond the table, a page without an image name) makes the parse fail with one log line
// naming the file and the line; the configuration is then not made. Nothing in a file can stop
// the program.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// Character codes up to this (exclusive) can have a glyph.
inline constexpr uint32_t kCCBMFontMaxChars = 2048;

struct _BMFontDef {
    uint32_t charID = 0;
    CGRect rect = CGRectZero; // glyph in the page image, pixels
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    int32_t xAdvance = 0;
};

struct _BMFontPadding {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class CCBMFontConfiguration : public Object {
  public:
    // Nothing when the file cannot be read or understood (logged).
    static Ref<CCBMFontConfiguration> configurationWithFNTFile(const std::string& fntFile);

    CCBMFontConfiguration() = default;
    bool initWithFNTfile(const std::string& fntFile);

    // A font description is a few thousand lines of text: a file beyond this is refused unread.
    static constexpr std::size_t kMaximumFileSize = 4u << 20;
    // Reads the file (resolved through the engine's file search) and parses it.
    bool parseConfigFile(const std::string& fntFile);
    // Parses the text of a ".fnt" file; `fntFile` names it in log lines and gives the folder
    // of the page image. Pages larger than `maxTextureSize` are refused.
    bool parseConfigText(std::string_view text, const std::string& fntFile, uint32_t maxTextureSize);

    // One line kind each; false for a line that cannot be understood (the caller logs it).
    bool parseCommonArguments(std::string_view line, uint32_t maxTextureSize);
    bool parseImageFileName(std::string_view line, const std::string& fntFile);
    bool parseCharacterDefinition(std::string_view line, _BMFontDef& charDef);
    bool parseKerningEntry(std::string_view line);
    void parseKerningCapacity(std::string_view) {}
    // Padding from an "info face" line; the parse does not call it.
    bool parseInfoArguments(std::string_view line);
    void purgeKerningDictionary() { kerningDictionary_.clear(); }

    uint32_t commonHeight() const { return commonHeight_; }
    const _BMFontPadding& padding() const { return padding_; }
    const std::string& atlasName() const { return atlasName_; }
    // The page size the file declares (its "scaleW" and "scaleH").
    uint32_t pageWidth() const { return pageWidth_; }
    uint32_t pageHeight() const { return pageHeight_; }

    bool hasGlyph(uint32_t character) const { return character < kCCBMFontMaxChars && defined_[character]; }
    // The glyph of a character, all zero for a character without one.
    const _BMFontDef& fontDef(uint32_t character) const;
    std::size_t glyphCount() const { return defined_.count(); }

    // The amount of the pair (first << 16) | second; 0 when the font has no such pair.
    int32_t kerningAmount(uint16_t first, uint16_t second) const;
    std::size_t kerningCount() const { return kerningDictionary_.size(); }

    // Answers true the first time a missing character is reported for this font, so that a
    // label changing every frame logs each missing character once.
    bool noteMissingCharacter(uint32_t character) { return reportedMissing_.insert(character).second; }

    std::string description() const override;

  private:
    bool fail(const std::string& fntFile, std::size_t lineNumber, const char* reason) const;

    std::array<_BMFontDef, kCCBMFontMaxChars> BMFontArray_{};
    std::bitset<kCCBMFontMaxChars> defined_;
    uint32_t commonHeight_ = 0;
    uint32_t pageWidth_ = 0;
    uint32_t pageHeight_ = 0;
    uint32_t pages_ = 0;
    _BMFontPadding padding_;
    std::string atlasName_;
    std::unordered_map<int32_t, int32_t> kerningDictionary_;
    std::unordered_set<uint32_t> reportedMissing_;
    const char* lastError_ = nullptr;
};

// The process-wide configuration cache, keyed by the ".fnt" name exactly as given: answers the
// cached configuration or parses the file and caches it; nothing when the file is refused.
CCBMFontConfiguration* ccLoadFntConfiguration(const std::string& fntFile);
// Empties the cache (the labels keep the configurations they hold).
void ccPurgeFntConfigurationCache();
