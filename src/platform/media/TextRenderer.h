#pragma once
// The platform's text drawing: FreeType renders UTF-8 strings into 8-bit coverage buffers, laid
// out the way the platform's string drawing does (lines from the top of the box, each line
// aligned left, centred or right, wrapped or cut by the line-break mode). Textures made from text
// and the labels use it.
//
// Fonts are found by name: a name registered with registerFont, a font file path, a file of that
// name (with or without ".ttf"/".otf") in one of the font folders (the bundle first, by default),
// or a family alias registered with registerFontAlias. A name that matches nothing is no font.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The platform's text alignment values.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
// The platform's line-break modes.
enum class LineBreakMode {
    WordWrap = 0,
    CharacterWrap = 1,
    Clip = 2,
    HeadTruncation = 3,
    TailTruncation = 4,
    MiddleTruncation = 5,
};

struct TextSize {
    float width = 0;
    float height = 0;
};

// One face at one size. Shared: the renderer keeps faces open for reuse.
class Font {
  public:
    ~Font();
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    float pointSize() const { return pointSize_; }
    // Distance between baselines, in pixels.
    float lineHeight() const;
    float ascender() const;
    // The FreeType face (FT_Face), for the renderer's own use.
    void* nativeFace() const { return face_; }

  private:
    friend class TextRenderer;
    Font() = default;
    std::string name_;
    std::string path_;
    float pointSize_ = 0;
    void* face_ = nullptr; // FT_Face
};

class TextRenderer {
  public:
    static std::shared_ptr<Font> findFont(const std::string& name, float pointSize);
    // Makes `name` stand for the font file at `path`.
    static void registerFont(const std::string& name, const std::string& path);
    // Makes a family name (such as the platform's "Helvetica") stand for another font name.
    static void registerFontAlias(const std::string& alias, const std::string& fontName);
    // Folders searched for font files by name, in order.
    static void addFontFolder(const std::string& folder);
    static void clearRegistrations();

    // The size the string needs: its widest line by the number of lines (lines split only at
    // line feeds). Zero for an empty string.
    static TextSize measure(const Font& font, const std::string& text);

    // Draws the string into `box` (width x height pixels, top-left origin) of a zeroed 8-bit
    // buffer of `bufferWidth` x `bufferHeight` bytes. Coverage is added (saturating); nothing is
    // drawn outside the box or the buffer.
    static void render(const Font& font, const std::string& text, float boxWidth, float boxHeight,
                       TextAlignment alignment, LineBreakMode lineBreak, uint8_t* buffer, int bufferWidth,
                       int bufferHeight);

    // How many characters have been measured so far, all layouts and measures together: laying
    // out a text measures each of its characters a few times at most, however long its lines.
    static unsigned long long charactersMeasured();

    // Lines the layout gives (for tests and the labels): text of each line after wrapping.
    static std::vector<std::string> layoutLines(const Font& font, const std::string& text, float boxWidth,
                                                LineBreakMode lineBreak);
};
