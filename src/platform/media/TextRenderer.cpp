#include "platform/media/TextRenderer.h"

#include "foundation/Log.h"
#include "foundation/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace {
// Searched after the registered folders, so that tests and tools find a font on any machine.
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
std::mutex registryMutex;
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) logLine(LogLevel::Error, "TextRenderer: FreeType cannot start");
        return l;
    }();
    return lib;
}

struct Registry {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> aliases;
    std::vector<std::string> folders;
    std::map<std::pair<std::string, int>, std::weak_ptr<Font>> open;
    // The faces opened last stay open after their labels are gone: a screen makes and drops many
    // labels in a few faces, and opening a face again reads and maps its file again.
    std::deque<std::shared_ptr<Font>> kept;
};
constexpr std::size_t kKeptFaces = 32;
Registry& registry() {
    static Registry r;
    return r;
}

bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string resolveFile(const std::string& name) {
    Registry& r = registry();
    if (auto it = r.files.find(name); it != r.files.end()) return it->second;
    if (name.find('/') != std::string::npos && isFile(name)) return name;
    for (const std::string& folder : r.folders) {
        for (const char* suffix : {"", ".ttf", ".otf"}) {
            std::string candidate = folder + "/" + name + suffix;
            if (isFile(candidate)) return candidate;
        }
    }
    for (const char* suffix : {".ttf", ".otf", ""}) {
        std::string candidate = std::string(kSystemFontFolder) + "/" + name + suffix;
        if (isFile(candidate)) return candidate;
    }
    return {};
}

// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + std::size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        Text::appendUtf8(out, c);
    return out;
}

FT_Face faceOf(const Font& font) {
    return static_cast<FT_Face>(font.nativeFace());
}

// The kerning between two glyphs in 26.6 pixels; 0 where either is missing or the face has none.
long kerningOf(FT_Face face, FT_UInt previous, FT_UInt glyph) {
    if (!previous || !glyph || !FT_HAS_KERNING(face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning);
    return kerning.x;
}

std::atomic<unsigned long long> measuredCharacters{0};

// Measures runs of characters in 26.6 pixels, with kerning. Each glyph's advance is loaded once
// per measurer; every character added to a run is counted (TextRenderer::charactersMeasured).
class Measurer {
  public:
    explicit Measurer(FT_Face face) : face_(face) {}

    FT_Face face() const { return face_; }
    FT_UInt glyphOf(char32_t c) { return FT_Get_Char_Index(face_, c); }
    long advanceOfGlyph(FT_UInt glyph) {
        measuredCharacters.fetch_add(1, std::memory_order_relaxed);
        auto [it, added] = advances_.try_emplace(glyph, 0);
        if (added && FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) == 0) it->second = face_->glyph->advance.x;
        return it->second;
    }

    // A run's width and the glyphs at its ends (0 for none), so that runs join without being
    // measured again.
    struct Run {
        long pen = 0;
        FT_UInt first = 0;
        FT_UInt last = 0;
        bool empty = true;
    };
    void append(Run& run, char32_t c) {
        FT_UInt glyph = glyphOf(c);
        run.pen += widthAfter(run, glyph);
        if (run.empty) run.first = glyph;
        run.last = glyph;
        run.empty = false;
    }
    // How much `glyph` adds at the end of `run`.
    long widthAfter(const Run& run, FT_UInt glyph) {
        return (run.empty ? 0 : kerningOf(face_, run.last, glyph)) + advanceOfGlyph(glyph);
    }
    Run runOf(const std::u32string& text, std::size_t from = 0, std::size_t to = std::u32string::npos) {
        Run run;
        to = std::min(to, text.size());
        for (std::size_t i = from; i < to; ++i)
            append(run, text[i]);
        return run;
    }
    // The width of `a` followed by `b`.
    long joined(const Run& a, const Run& b) const {
        if (a.empty) return b.pen;
        if (b.empty) return a.pen;
        return a.pen + kerningOf(face_, a.last, b.first) + b.pen;
    }
    static Run join(const Run& a, const Run& b, long pen) {
        if (a.empty) return b;
        if (b.empty) return a;
        return {pen, a.first, b.last, false};
    }

  private:
    FT_Face face_;
    std::unordered_map<FT_UInt, long> advances_;
};

// Advance of a run of characters in 26.6 pixels, with kerning.
long advanceOf(Measurer& measurer, const std::u32string& text) {
    return measurer.runOf(text).pen;
}

float pixels(long value26_6) {
    return float(value26_6) / 64.0f;
}

std::vector<std::u32string> splitParagraphs(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back() += c;
    }
    return lines;
}

// Fits `line` into `width`, cutting characters out at the head, the middle or the tail and
// putting an ellipsis there. Characters go one at a time from the end the mode names (from the
// middle: alternately either side of it) until the rest and the ellipsis fit; each try joins
// widths measured once, so a line costs in proportion to its length.
std::u32string truncate(Measurer& measurer, const std::u32string& line, float width, LineBreakMode mode) {
    const std::size_t n = line.size();
    // head[i]: the first i characters; tail[j]: the characters from j on.
    std::vector<Measurer::Run> head(n + 1), tail(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        head[i + 1] = head[i];
        measurer.append(head[i + 1], line[i]);
    }
    if (pixels(head[n].pen) <= width) return line;
    const std::u32string ellipsis = FT_Get_Char_Index(measurer.face(), U'\u2026') ? U"\u2026" : U"...";
    if (n == 0) return ellipsis;
    std::vector<FT_UInt> glyphs(n);
    for (std::size_t i = 0; i < n; ++i)
        glyphs[i] = measurer.glyphOf(line[i]);
    for (std::size_t j = n; j-- > 0;) {
        Measurer::Run single{measurer.advanceOfGlyph(glyphs[j]), glyphs[j], glyphs[j], false};
        tail[j] = Measurer::join(single, tail[j + 1], measurer.joined(single, tail[j + 1]));
    }
    const Measurer::Run dots = measurer.runOf(ellipsis);
    auto fits = [&](const Measurer::Run& left, const Measurer::Run& right) {
        Measurer::Run withDots = Measurer::join(left, dots, measurer.joined(left, dots));
        return pixels(measurer.joined(withDots, right)) <= width;
    };
    if (mode == LineBreakMode::TailTruncation) {
        for (std::size_t kept = n; kept-- > 0;)
            if (fits(head[kept], {})) return line.substr(0, kept) + ellipsis;
        return ellipsis;
    }
    if (mode == LineBreakMode::HeadTruncation) {
        for (std::size_t from = 1; from <= n; ++from)
            if (fits({}, tail[from])) return ellipsis + line.substr(from);
        return ellipsis;
    }
    // The characters kept are the first `front` and those from `back` on; the one removed each
    // time is the middle one of what is kept, which always lies at the seam.
    std::size_t front = n / 2, back = n / 2 + 1;
    while (true) {
        const std::size_t kept = front + (n - back);
        // The ellipsis goes after the first kept / 2 of the kept characters.
        const std::size_t split = kept / 2;
        bool ok;
        if (split <= front) {
            Measurer::Run right =
                split < front
                    ? Measurer::join(measurer.runOf(line, split, front), tail[back],
                                     measurer.joined(measurer.runOf(line, split, front), tail[back]))
                    : tail[back];
            ok = fits(head[split], right);
            if (ok)
                return line.substr(0, split) + ellipsis + line.substr(split, front - split) +
                       line.substr(back);
        } else {
            const std::size_t from = back + (split - front);
            Measurer::Run left =
                Measurer::join(head[front], measurer.runOf(line, back, from),
                               measurer.joined(head[front], measurer.runOf(line, back, from)));
            ok = fits(left, tail[from]);
            if (ok)
                return line.substr(0, front) + line.substr(back, from - back) + ellipsis + line.substr(from);
        }
        if (kept == 0) break;
        // The next character removed: the middle one of what is kept.
        if (kept / 2 < front)
            --front;
        else
            ++back;
    }
    return ellipsis;
}

std::vector<std::u32string> layout(Measurer& measurer, const std::u32string& text, float width,
                                   LineBreakMode mode) {
    std::vector<std::u32string> out;
    for (const std::u32string& paragraph : splitParagraphs(text)) {
        if (mode == LineBreakMode::Clip) {
            out.push_back(paragraph);
            continue;
        }
        if (mode == LineBreakMode::HeadTruncation || mode == LineBreakMode::TailTruncation ||
            mode == LineBreakMode::MiddleTruncation) {
            out.push_back(truncate(measurer, paragraph, width, mode));
            continue;
        }
        // The line so far and its width: a word is measured on its own and joined to it.
        std::u32string line;
        Measurer::Run lineRun;
        auto breakLine = [&] {
            out.push_back(line);
            line.clear();
            lineRun = {};
        };
        // Adds one character, breaking the line first when it would not fit.
        auto addCharacter = [&](char32_t c) {
            FT_UInt glyph = measurer.glyphOf(c);
            if (!line.empty() && pixels(lineRun.pen + measurer.widthAfter(lineRun, glyph)) > width)
                breakLine();
            line += c;
            measurer.append(lineRun, c);
        };
        std::size_t i = 0;
        while (i < paragraph.size()) {
            if (mode == LineBreakMode::WordWrap) {
                // The next word with the blanks before it.
                std::size_t end = i;
                while (end < paragraph.size() && paragraph[end] == U' ')
                    ++end;
                while (end < paragraph.size() && paragraph[end] != U' ')
                    ++end;
                const Measurer::Run wordRun = measurer.runOf(paragraph, i, end);
                const long together = measurer.joined(lineRun, wordRun);
                if (line.empty() || pixels(together) <= width) {
                    if (line.empty() && pixels(wordRun.pen) > width) {
                        // A word wider than the box is broken between characters.
                        std::size_t start = i;
                        while (start < end && paragraph[start] == U' ')
                            ++start;
                        for (std::size_t k = start; k < end; ++k)
                            addCharacter(paragraph[k]);
                    } else {
                        line.append(paragraph, i, end - i);
                        lineRun = Measurer::join(lineRun, wordRun, together);
                    }
                    i = end;
                } else {
                    breakLine();
                    while (i < paragraph.size() && paragraph[i] == U' ')
                        ++i;
                }
            } else {
                addCharacter(paragraph[i++]);
            }
        }
        out.push_back(line);
    }
    return out;
}

// FreeType opens a font from its table directory alone and meets a missing table only when a
// glyph needs it (drawing nothing, saying nothing): a font whose tables run past its end is cut.
// Answers what is wrong, or nothing for a whole font (or a collection, which has no one directory).
std::string fontFileCutShort(const std::string& path, long long fileSize) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "";
    unsigned char header[12];
    std::string problem;
    if (std::fread(header, 1, sizeof header, file) != sizeof header) {
        problem = "shorter than a font's header";
    } else if (std::memcmp(header, "ttcf", 4) != 0) {
        const unsigned tables = (unsigned(header[4]) << 8) | header[5];
        for (unsigned i = 0; i < tables && problem.empty(); ++i) {
            unsigned char record[16];
            if (std::fread(record, 1, sizeof record, file) != sizeof record) {
                problem = "its table directory is cut";
                break;
            }
            auto word = [&](int at) {
                return (uint32_t(record[at]) << 24) | (uint32_t(record[at + 1]) << 16) |
                       (uint32_t(record[at + 2]) << 8) | record[at + 3];
            };
            const long long end = (long long)word(8) + word(12);
            if (end > fileSize)
                problem = "table \"" + std::string(reinterpret_cast<const char*>(record), 4) +
                          "\" ends at byte " + std::to_string(end) + " of " + std::to_string(fileSize);
        }
    }
    std::fclose(file);
    return problem;
}

} // namespace

Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}
float Font::lineHeight() const {
    auto face = static_cast<FT_Face>(face_);
    return std::ceil(pixels(face->size->metrics.height));
}
float Font::ascender() const {
    auto face = static_cast<FT_Face>(face_);
    return std::ceil(pixels(face->size->metrics.ascender));
}

std::shared_ptr<Font> TextRenderer::findFont(const std::string& name, float pointSize) {
    if (name.empty() || !(pointSize > 0) || !library()) return nullptr;
    std::lock_guard<std::mutex> lock(registryMutex);
    Registry& r = registry();
    std::string path = resolveFile(name);
    if (path.empty()) {
        if (auto alias = r.aliases.find(name); alias != r.aliases.end()) path = resolveFile(alias->second);
    }
    if (path.empty()) return nullptr;
    int size64 = int(std::lround(pointSize * 64.0f));
    auto key = std::make_pair(path, size64);
    if (auto it = r.open.find(key); it != r.open.end()) {
        if (auto font = it->second.lock()) return font;
    }
    // FreeType takes a font with any amount of bytes after its tables; no font is near this size.
    constexpr long long kLargestFontFile = 32ll << 20;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && static_cast<long long>(info.st_size) > kLargestFontFile) {
        logLine(LogLevel::Warning,
                "TextRenderer: the font file %s is %lld bytes, more than a font may hold; not read",
                path.c_str(), static_cast<long long>(info.st_size));
        return nullptr;
    }
    if (std::string cut = fontFileCutShort(path, static_cast<long long>(info.st_size)); !cut.empty()) {
        // Said once: every label of that font asks again.
        if (Log::firstTime("TextRenderer damaged font " + path))
            logLine(LogLevel::Warning, "TextRenderer: the font file %s is damaged (%s); not used",
                    path.c_str(), cut.c_str());
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) {
        logLine(LogLevel::Warning, "TextRenderer: cannot read the font file %s", path.c_str());
        return nullptr;
    }
    // One point is one pixel: the engine draws in device pixels.
    if (FT_Set_Char_Size(face, 0, size64, 72, 72) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->name_ = name;
    font->path_ = path;
    font->pointSize_ = pointSize;
    font->face_ = face;
    r.open[key] = font;
    r.kept.push_back(font);
    if (r.kept.size() > kKeptFaces) r.kept.pop_front();
    return font;
}

void TextRenderer::registerFont(const std::string& name, const std::string& path) {
    std::lock_guard<std::mutex> lock(registryMutex);
    registry().files[name] = path;
}

void TextRenderer::registerFontAlias(const std::string& alias, const std::string& fontName) {
    std::lock_guard<std::mutex> lock(registryMutex);
    registry().aliases[alias] = fontName;
}

void TextRenderer::addFontFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(registryMutex);
    auto& folders = registry().folders;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

void TextRenderer::clearRegistrations() {
    std::lock_guard<std::mutex> lock(registryMutex);
    registry().files.clear();
    registry().aliases.clear();
    registry().folders.clear();
    registry().kept.clear();
}

TextSize TextRenderer::measure(const Font& font, const std::string& text) {
    if (text.empty()) return {};
    Measurer measurer(faceOf(font));
    auto lines = splitParagraphs(decodeUtf8(text));
    long widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, advanceOf(measurer, line));
    return {std::ceil(pixels(widest)), font.lineHeight() * float(lines.size())};
}

std::vector<std::string> TextRenderer::layoutLines(const Font& font, const std::string& text, float boxWidth,
                                                   LineBreakMode lineBreak) {
    std::vector<std::string> out;
    Measurer measurer(faceOf(font));
    for (const auto& line : layout(measurer, decodeUtf8(text), boxWidth, lineBreak))
        out.push_back(encodeUtf8(line));
    return out;
}

unsigned long long TextRenderer::charactersMeasured() {
    return measuredCharacters.load(std::memory_order_relaxed);
}

void TextRenderer::render(const Font& font, const std::string& text, float boxWidth, float boxHeight,
                          TextAlignment alignment, LineBreakMode lineBreak, uint8_t* buffer, int bufferWidth,
                          int bufferHeight) {
    if (!buffer || text.empty() || bufferWidth <= 0 || bufferHeight <= 0) return;
    FT_Face face = faceOf(font);
    const int clipRight = std::min(bufferWidth, int(std::floor(boxWidth)));
    const int clipBottom = std::min(bufferHeight, int(std::floor(boxHeight)));
    const float lineHeight = font.lineHeight();
    const float ascender = font.ascender();
    Measurer measurer(face);
    auto lines = layout(measurer, decodeUtf8(text), boxWidth, lineBreak);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float top = float(n) * lineHeight;
        if (top >= float(clipBottom)) break;
        const std::u32string& line = lines[n];
        float lineWidth = pixels(advanceOf(measurer, line));
        float x = 0;
        if (alignment == TextAlignment::Center)
            x = std::floor((boxWidth - lineWidth) / 2);
        else if (alignment == TextAlignment::Right)
            x = std::floor(boxWidth - lineWidth);
        long pen = long(x * 64);
        const int baseline = int(top + ascender);
        FT_UInt previous = 0;
        for (char32_t c : line) {
            FT_UInt glyph = FT_Get_Char_Index(face, c);
            pen += kerningOf(face, previous, glyph);
            previous = glyph;
            if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            const int left = int(pen >> 6) + slot->bitmap_left;
            const int glyphTop = baseline - slot->bitmap_top;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                for (unsigned row = 0; row < bitmap.rows; ++row) {
                    int y = glyphTop + int(row);
                    if (y < 0 || y >= clipBottom) continue;
                    for (unsigned column = 0; column < bitmap.width; ++column) {
                        int px = left + int(column);
                        if (px < 0 || px >= clipRight) continue;
                        uint8_t& target = buffer[std::size_t(y) * std::size_t(bufferWidth) + std::size_t(px)];
                        unsigned sum =
                            unsigned(target) + bitmap.buffer[row * unsigned(bitmap.pitch) + column];
                        target = uint8_t(std::min(255u, sum));
                    }
                }
            }
            pen += slot->advance.x;
        }
    }
}
