/*
 * Turns one font file into a glyph page and its text description. The steps run in a fixed order:
 * rendering fills the glyphs, kerning pairs and line metrics, layout then gives each glyph its
 * place and sets the page size, and only after that can the page and the text be written, since
 * both read what the earlier steps left in the members. FreeType measures in 26.6 fixed point, 64
 * units to a pixel, and rendering rounds this to whole pixels. A character the font lacks is left
 * out, while a failure that ends the run returns false with a message.
 */
#include "FontMaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "GposKerning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {
constexpr char32_t kLargestCode = 2047; // the reader's glyph table ends there

// This and the next three holders release their FreeType object at the end of their scope, so
// render() can return early or skip a glyph without cleanup code. A handle still null was never
// created and is left alone. They must not be copied, as both copies would release the same
// object.
struct Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};
struct Face {
    FT_Face handle = nullptr;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};
struct Stroker {
    FT_Stroker handle = nullptr;
    ~Stroker() {
        if (handle) FT_Stroker_Done(handle);
    }
};
struct GlyphHandle {
    FT_Glyph handle = nullptr;
    ~GlyphHandle() {
        if (handle) FT_Done_Glyph(handle);
    }
};

// Rounds a 26.6 value up to whole pixels: 64 gives 1, and 65 gives (65 + 63) >> 6 = 2.
int roundUp26(long value) {
    return static_cast<int>((value + 63) >> 6);
}

// Smallest power of two not below the value: 300 gives 512, 512 stays 512, and zero or less gives
// 1.
int nextPowerOfTwo(int value) {
    int result = 1;
    while (result < value)
        result <<= 1;
    return result;
}

// Draws a coverage bitmap in a colour over the image with "over" blending (straight alpha).
void paint(PngImage& image, const FT_Bitmap& bitmap, int left, int top, const uint8_t colour[3]) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int x = left + static_cast<int>(col);
            const int y = top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const float a = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
            // Besides saving work, this keeps out the division by zero below: with no coverage
            // over a fully transparent pixel, out would be 0.
            if (a <= 0) continue;
            uint8_t* p = image.pixel(x, y);
            const float below = p[3] / 255.0f;
            // Both colours are weighted by their share of the resulting alpha and divided by it,
            // which keeps the image in straight alpha. White at coverage 128 over an opaque 43
            // gives 149, and the pixel stays opaque.
            const float out = a + below * (1 - a);
            for (int c = 0; c < 3; ++c) {
                const float mixed = (colour[c] * a + p[c] * below * (1 - a)) / out;
                p[c] = static_cast<uint8_t>(std::lround(mixed));
            }
            p[3] = static_cast<uint8_t>(std::lround(out * 255));
        }
    }
}
} // namespace

std::u32string FontMaker::decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte tell the sequence length; 0 marks a byte that cannot
        // start one. A sequence cut off by the end of the text is skipped as well, first its lead
        // byte and then each leftover byte in turn.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i; // a stray byte is skipped rather than guessed at
            continue;
        }
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += code;
        i += length;
    }
    return out;
}

bool FontMaker::render(std::string& error) {
    // Declared first so that it is destroyed last: the face, stroker and glyphs belong to this
    // library and must be released while it is still alive.
    Library library;
    if (FT_Init_FreeType(&library.handle)) {
        error = "FreeType could not start";
        return false;
    }
    Face face;
    if (FT_New_Face(library.handle, options_.fontPath.c_str(), 0, &face.handle)) {
        error = options_.fontPath + ": not a font FreeType can read";
        return false;
    }
    if (FT_Set_Pixel_Sizes(face.handle, 0, static_cast<FT_UInt>(options_.pixelSize))) {
        error = options_.fontPath + ": cannot be set to " + std::to_string(options_.pixelSize) + " pixels";
        return false;
    }
    faceName_ =
        face.handle->family_name ? face.handle->family_name : fs::path(options_.fontPath).stem().string();
    Stroker stroker;
    if (options_.outline > 0) {
        FT_Stroker_New(library.handle, &stroker.handle);
        // The radius is in 26.6 units, hence the 64. With no outline the stroker stays null, and
        // the glyph loop takes that as the sign to skip the border.
        FT_Stroker_Set(stroker.handle, options_.outline * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    const int outline = options_.outline;
    const FT_Size_Metrics& metrics = face.handle->size->metrics;
    // The outline adds to a line above and below, so it counts twice here but only once in base_,
    // which measures from the top of the line to the baseline. A height of 25.3 pixels with
    // outline 2 gives 26 + 4 = 30.
    lineHeight_ = roundUp26(metrics.height) + 2 * outline;
    base_ = roundUp26(metrics.ascender) + outline;

    std::u32string characters = options_.characters;
    if (characters.empty()) {
        for (char32_t c = 32; c < 127; ++c)
            characters += c;
    }
    // Sorting puts equal characters side by side for unique(), so a character asked for twice gets
    // one glyph and one entry. It also leaves glyphs_ in code order.
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());

    static const uint8_t white[3] = {255, 255, 255};
    glyphs_.clear();
    for (char32_t code : characters) {
        if (code > kLargestCode) {
            char text[16];
            std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
            error = std::string("character ") + text + " is above the reader's limit (U+07FF)";
            return false;
        }
        const FT_UInt index = FT_Get_Char_Index(face.handle, code);
        if (index == 0) continue; // the font lacks it; the label shows nothing for it
        // Embedded bitmaps are refused because the stroker needs an outline to work on. A glyph
        // that fails to load is passed over without ending the run.
        if (FT_Load_Glyph(face.handle, index, FT_LOAD_NO_BITMAP)) continue;
        Glyph glyph;
        glyph.code = code;
        glyph.xAdvance = static_cast<int>(std::lround(face.handle->glyph->advance.x / 64.0)) + outline;

        GlyphHandle fill, border;
        if (FT_Get_Glyph(face.handle->glyph, &fill.handle)) continue;
        if (stroker.handle) {
            FT_Glyph_Copy(fill.handle, &border.handle);
            // Takes the outer border only, which when filled is the whole letter grown outwards.
            // The final true frees the glyph passed in and puts the new one in the same handle, so
            // the holder still has just one object to release.
            FT_Glyph_StrokeBorder(&border.handle, stroker.handle, false, true);
            FT_Glyph_To_Bitmap(&border.handle, FT_RENDER_MODE_NORMAL, nullptr, true);
        }
        // From here the handle refers to a bitmap glyph, which is what makes the casts below
        // valid.
        FT_Glyph_To_Bitmap(&fill.handle, FT_RENDER_MODE_NORMAL, nullptr, true);
        auto* fillBitmap = reinterpret_cast<FT_BitmapGlyph>(fill.handle);
        auto* borderBitmap = border.handle ? reinterpret_cast<FT_BitmapGlyph>(border.handle) : nullptr;

        // The box around fill and border together. FreeType's y axis points up, so top is the
        // larger number: top 15 with 20 rows gives bottom -5 and a height of 20.
        int left = fillBitmap->left, top = fillBitmap->top;
        int right = left + static_cast<int>(fillBitmap->bitmap.width);
        int bottom = top - static_cast<int>(fillBitmap->bitmap.rows);
        if (borderBitmap) {
            left = std::min(left, borderBitmap->left);
            top = std::max(top, borderBitmap->top);
            right = std::max(right, borderBitmap->left + static_cast<int>(borderBitmap->bitmap.width));
            bottom = std::min(bottom, borderBitmap->top - static_cast<int>(borderBitmap->bitmap.rows));
        }
        const int width = right - left;
        const int height = top - bottom;
        // A space has nothing to draw; its image stays empty, but the glyph is kept for its
        // advance.
        if (width > 0 && height > 0) {
            glyph.image = PngImage(width, height);
            if (borderBitmap) {
                // The border goes first and the white fill over it, leaving colour only around the
                // letter. Subtracting left and top moves both into the shared box: with a border
                // at -1 and a fill at 1, they start at columns 0 and 2.
                paint(glyph.image, borderBitmap->bitmap, borderBitmap->left - left, top - borderBitmap->top,
                      options_.outlineColour);
            }
            paint(glyph.image, fillBitmap->bitmap, fillBitmap->left - left, top - fillBitmap->top, white);
        }
        // The outline grows the glyph to the left; the pen moves the glyph right by the same amount.
        glyph.xOffset = left + outline;
        // Distance from the top of the line down to the image: base 20 and top 15 give 5.
        glyph.yOffset = base_ - top;
        glyphs_.push_back(std::move(glyph));
    }
    if (glyphs_.empty()) {
        error = options_.fontPath + ": none of the characters asked for is in the font";
        return false;
    }

    kernings_.clear();
    // The old 'kern' table when the font has one, else the pair adjustments of GPOS.
    GposKerning gpos;
    bool useGpos = false;
    if (!FT_HAS_KERNING(face.handle)) {
        FT_ULong length = 0;
        // With no buffer and a length of 0, this call only reports the size of the table; the
        // second call fetches the bytes.
        if (FT_Load_Sfnt_Table(face.handle, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
            std::vector<uint8_t> table(length);
            if (FT_Load_Sfnt_Table(face.handle, TTAG_GPOS, 0, table.data(), &length) == 0) {
                useGpos = gpos.load(std::move(table));
            }
        }
    }
    if (FT_HAS_KERNING(face.handle) || useGpos) {
        // Tries each ordered pair, since A before V and V before A may differ. The work grows with
        // the square of the character count.
        for (const Glyph& a : glyphs_) {
            const FT_UInt left = FT_Get_Char_Index(face.handle, a.code);
            for (const Glyph& b : glyphs_) {
                const FT_UInt right = FT_Get_Char_Index(face.handle, b.code);
                double pixels = 0;
                if (useGpos) {
                    const FT_Long units =
                        gpos.amount(static_cast<uint16_t>(left), static_cast<uint16_t>(right));
                    // GPOS amounts are in font units; x_scale turns them into 26.6 pixels. At 22
                    // pixels and 2048 units to the em, -100 becomes about -1.07 and is stored as
                    // -1.
                    pixels = FT_MulFix(units, metrics.x_scale) / 64.0;
                } else {
                    FT_Vector delta{0, 0};
                    FT_Get_Kerning(face.handle, left, right, FT_KERNING_DEFAULT, &delta);
                    pixels = delta.x / 64.0;
                }
                const int amount = static_cast<int>(std::lround(pixels));
                // Pairs that round to no whole pixel are left out, which keeps the list short.
                if (amount != 0) kernings_.push_back({a.code, b.code, amount});
            }
        }
    }
    return true;
}

void FontMaker::layout() {
    const int pad = options_.padding;
    // Sorts indices rather than glyphs_, so the glyphs keep their code order. Tallest first puts
    // similar heights on one shelf and wastes little space below the shorter ones.
    std::vector<size_t> order(glyphs_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return glyphs_[a].image.height() > glyphs_[b].image.height();
    });
    long long area = 0;
    int widest = 0;
    for (const Glyph& g : glyphs_) {
        area += static_cast<long long>(g.image.width() + pad) * (g.image.height() + pad);
        widest = std::max(widest, g.image.width() + 2 * pad);
    }
    // Starts near a square of the total area, but at least as wide as the widest glyph with
    // padding on both sides. That guarantees each glyph fits at the start of a shelf, so one wrap
    // is always enough.
    int width = nextPowerOfTwo(std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)))));
    // Shelves from the top-left; the page grows in height to the next power of two.
    while (true) {
        int x = pad, y = pad, shelf = 0;
        for (size_t index : order) {
            Glyph& g = glyphs_[index];
            if (x + g.image.width() + pad > width) {
                x = pad;
                y += shelf + pad;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.image.width() + pad;
            shelf = std::max(shelf, g.image.height());
        }
        const int used = y + shelf + pad;
        // A page more than twice as tall as wide is laid out again at double width, overwriting
        // the positions: width 256 with 600 rows used goes on to 512. From 4096 on the width is
        // accepted as it is.
        if (used <= width * 2 || width >= 4096) {
            pageWidth_ = width;
            pageHeight_ = nextPowerOfTwo(used);
            return;
        }
        width *= 2;
    }
}

std::string FontMaker::fntText() const {
    // A bare file name without a folder, so the page has to lie beside the .fnt file, where run()
    // puts it.
    const std::string image = options_.name + ".png";
    std::ostringstream out;
    out << "info face=\"" << faceName_ << "\" size=" << options_.pixelSize
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << options_.padding << "," << options_.padding << "\n";
    out << "common lineHeight=" << lineHeight_ << " base=" << base_ << " scaleW=" << pageWidth_
        << " scaleH=" << pageHeight_ << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << image << "\"\n";
    out << "chars count=" << glyphs_.size() << "\n";
    std::vector<const Glyph*> sorted;
    for (const Glyph& g : glyphs_)
        sorted.push_back(&g);
    std::sort(sorted.begin(), sorted.end(), [](const Glyph* a, const Glyph* b) { return a->code < b->code; });
    for (const Glyph* g : sorted) {
        out << "char id=" << static_cast<unsigned>(g->code) << " x=" << g->x << " y=" << g->y
            << " width=" << g->image.width() << " height=" << g->image.height() << " xoffset=" << g->xOffset
            << " yoffset=" << g->yOffset << " xadvance=" << g->xAdvance << " page=0 chnl=15\n";
    }
    if (!kernings_.empty()) {
        out << "kernings count=" << kernings_.size() << "\n";
        for (const Kerning& k : kernings_) {
            out << "kerning first=" << static_cast<unsigned>(k.first)
                << " second=" << static_cast<unsigned>(k.second) << " amount=" << k.amount << "\n";
        }
    }
    return out.str();
}

bool FontMaker::run(std::string& error) {
    if (!render(error)) return false;
    layout();
    // Needs the page size and positions from layout(), so it cannot be made earlier.
    PngImage page(pageWidth_, pageHeight_);
    for (const Glyph& g : glyphs_) {
        if (!g.image.empty()) page.blit(g.image, 0, 0, g.image.width(), g.image.height(), g.x, g.y);
    }
    std::error_code ec;
    fs::create_directories(options_.outputFolder, ec);
    const fs::path base = fs::path(options_.outputFolder) / options_.name;
    if (!page.write(base.string() + ".png", error)) return false;
    const std::string fnt = base.string() + ".fnt";
    const std::string temporary = fnt + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << fntText();
        if (!file) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    // The text is complete before it takes its final name, and the page is already written by
    // then, so a reader does not meet a half-written description or a new one without its page.
    fs::rename(temporary, fnt, ec);
    if (ec) {
        error = "cannot write " + fnt + ": " + ec.message();
        return false;
    }
    return true;
}
