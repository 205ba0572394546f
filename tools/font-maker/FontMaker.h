#pragma once
// Renders a TrueType or OpenType font with FreeType into a bitmap font: one PNG page holding the
// glyphs (white, optionally with a coloured outline, so labels can tint them) and a ".fnt" text
// file in the standard key order, with the font's kerning pairs.
#include "PngImage.h"

#include <cstdint>
#include <string>
#include <vector>

class FontMaker {
  public:
    struct Options {
        std::string fontPath;
        std::string outputFolder;
        std::string name; // writes name.fnt and name.png
        int pixelSize = 22;
        int outline = 0; // outline width in pixels
        uint8_t outlineColour[3] = {43, 29, 58};
        int padding = 2;
        std::u32string characters; // empty: printable ASCII
    };

    struct Glyph {
        char32_t code = 0;
        PngImage image;
        int x = 0;
        int y = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
    };

    struct Kerning {
        char32_t first;
        char32_t second;
        int amount;
    };

    explicit FontMaker(Options options) : options_(std::move(options)) {}

    bool run(std::string& error);

    // The steps of run(), exposed for tests.
    bool render(std::string& error);
    void layout();
    std::string fntText() const;
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Kerning>& kernings() const { return kernings_; }
    int lineHeight() const { return lineHeight_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

    static std::u32string decodeUtf8(const std::string& text);

  private:
    Options options_;
    std::vector<Glyph> glyphs_;
    std::vector<Kerning> kernings_;
    std::string faceName_;
    int lineHeight_ = 0;
    int base_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};
