/*
 * Reads the text form of a bitmap font description into a glyph table, a kerning map and the path
 * of the page image. Loading goes from file to text to one pass over the lines, where the start of
 * a line picks its parser, and ends with checks that need the whole file. Line parsers leave a
 * specific reason in lastError_, which the main loop logs with the line number.
 * ccLoadFntConfiguration keeps successfully parsed fonts in a process-wide cache by file name,
 * while configurationWithFNTFile parses afresh on each call.
 */
#include "orrery/text/CCBMFontConfiguration.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/storage/FileUtils.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/support/CCFileUtils.h"
#include "platform/window/GLContext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>
#include <map>
#include <vector>

namespace {

// The values of a line are read by position: the line is cut at every "=", and a value is the
// leading integer of its piece (the rest of the piece is the next key's name).
std::vector<std::string_view> splitAtEquals(std::string_view line) {
    // Piece 0 is the text before the first "=", so values start at index 1: "char id=65 x=2" gives
    // "char id", "65 x" and "2". The pieces are views into the line, valid as long as its text,
    // and parseImageFileName relies on their position in it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t found = line.find('=', start);
        if (found == std::string_view::npos) {
            pieces.push_back(line.substr(start));
            return pieces;
        }
        pieces.push_back(line.substr(start, found - start));
        start = found + 1;
    }
}

// The leading integer of a piece (blanks before it allowed); nothing when the piece does not
// start with a number or the number does not fit 32 bits.
bool leadingInteger(std::string_view piece, int32_t& value) {
    std::size_t i = 0;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t'))
        ++i;
    piece.remove_prefix(i);
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed beforehand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int64_t wide = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), wide);
    if (error != std::errc() || end == piece.data()) return false;
    // Parsing into 64 bits lets a value just outside the 32-bit range be recognised and refused;
    // the caller's variable is untouched on failure.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool integersAt(const std::vector<std::string_view>& pieces, std::initializer_list<std::size_t> indices,
                std::initializer_list<int32_t*> values) {
    // The two lists run in step, so there must be a target for each index. A failure stops at once
    // but leaves earlier targets written, so callers must not use them after a false answer.
    auto value = values.begin();
    for (std::size_t index : indices) {
        if (index >= pieces.size() || !leadingInteger(pieces[index], **value)) return false;
        ++value;
    }
    return true;
}

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// The largest page the engine can hold.
uint32_t bmFontMaxPageSize() {
    // The GL implementation's limit. Without a context to ask (a font read before any view
    // exists) no page is refused here: its image meets the texture's own check when it loads.
    if (!CCConfiguration::hasInstance() && !GLContext::currentContext()) return UINT32_MAX;
    // A negative limit becomes 0 instead of a huge unsigned number.
    return static_cast<uint32_t>(std::max(CCConfiguration::sharedConfiguration()->maxTextureSize(), 0));
}

std::map<std::string, Ref<CCBMFontConfiguration>>& configurationCache() {
    // The map is allocated once and never deleted, so no fonts are released by static destruction
    // at exit; ccPurgeFntConfigurationCache is what empties it.
    static auto* cache = new std::map<std::string, Ref<CCBMFontConfiguration>>();
    return *cache;
}

} // namespace

Ref<CCBMFontConfiguration> CCBMFontConfiguration::configurationWithFNTFile(const std::string& fntFile) {
    auto configuration = makeAutoreleased<CCBMFontConfiguration>();
    if (!configuration->initWithFNTfile(fntFile)) return nullptr;
    return configuration;
}

bool CCBMFontConfiguration::initWithFNTfile(const std::string& fntFile) {
    kerningDictionary_.clear();
    return parseConfigFile(fntFile);
}

bool CCBMFontConfiguration::parseConfigFile(const std::string& fntFile) {
    std::string path = CCFileUtils::fullPathFromRelativePath(fntFile);
    auto text = FileUtils::readTextFile(path, kMaximumFileSize);
    if (!text) {
        orreryLog(LogLevel::Warning, "Error parsing FNTfile: %s: the file cannot be read", fntFile.c_str());
        return false;
    }
    // The name as given, not the resolved path, is passed on: messages show it, and the image name
    // is built from its directory.
    return parseConfigText(*text, fntFile, bmFontMaxPageSize());
}

bool CCBMFontConfiguration::fail(const std::string& fntFile, std::size_t lineNumber,
                                 const char* reason) const {
    // Line number 0 stands for a problem of the whole file. The answer is always false, so a
    // parser can log and leave in one statement.
    if (lineNumber)
        orreryLog(LogLevel::Warning, "Error parsing FNTfile: %s: line %zu: %s", fntFile.c_str(), lineNumber,
                  reason);
    else
        orreryLog(LogLevel::Warning, "Error parsing FNTfile: %s: %s", fntFile.c_str(), reason);
    return false;
}

bool CCBMFontConfiguration::parseConfigText(std::string_view text, const std::string& fntFile,
                                            uint32_t maxTextureSize) {
    bool sawCommon = false;
    bool sawPage = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // The comparison includes the end, so text ending in a newline yields one last empty line,
    // which matches nothing. The next start is then past the size and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Cleared for each line so that a failure without its own reason gets the general text and
        // not one left from earlier.
        lastError_ = nullptr;

        // The order of these tests matters: "chars count=95" also begins with "char", and would
        // fail as a glyph line with missing values if "chars c" were not tested first. Lines that
        // match no test are ignored.
        if (startsWith(line, "info face")) {
            // The padding is not used by the labels.
        } else if (startsWith(line, "common lineHeight")) {
            if (!parseCommonArguments(line, maxTextureSize))
                return fail(fntFile, lineNumber, lastError_ ? lastError_ : "malformed common line");
            sawCommon = true;
        } else if (startsWith(line, "page id")) {
            if (!parseImageFileName(line, fntFile))
                return fail(fntFile, lineNumber, lastError_ ? lastError_ : "malformed page line");
            sawPage = true;
        } else if (startsWith(line, "chars c")) {
            // The count is not needed: the table has a slot for every supported code.
        } else if (startsWith(line, "char")) {
            _BMFontDef definition;
            if (!parseCharacterDefinition(line, definition))
                return fail(fntFile, lineNumber, lastError_ ? lastError_ : "malformed char line");
            if (definition.charID >= kCCBMFontMaxChars) {
                // A font made for a wider range than the table holds stays usable: only the
                // glyphs beyond it are left out, and labels skip those characters.
                orreryLog(LogLevel::Warning,
                          "LabelBMFont: %s: line %zu: character %u is beyond the supported range (0-%u); "
                          "glyph ignored",
                          fntFile.c_str(), lineNumber, definition.charID, kCCBMFontMaxChars - 1);
                continue;
            }
            // The range check above keeps this index inside the table. A code listed twice keeps
            // its last definition, and the bit in defined_ tells a parsed slot from an untouched
            // one.
            BMFontArray_[definition.charID] = definition;
            defined_.set(definition.charID);
        } else if (startsWith(line, "kernings count")) {
            parseKerningCapacity(line);
        } else if (startsWith(line, "kerning first")) {
            if (!parseKerningEntry(line)) return fail(fntFile, lineNumber, "malformed kerning line");
        }
    }

    // Checked after the loop because the lines may come in any order.
    if (!sawCommon) return fail(fntFile, 0, "no \"common\" line");
    if (!sawPage) return fail(fntFile, 0, "no \"page\" line: the font has no image");
    // Glyph rectangles wait until here because a char line may precede the common line that sets
    // the page size. Touching the edge is allowed: on a page 256 wide, x 250 with width 6 passes
    // and width 7 fails.
    for (uint32_t code = 0; code < kCCBMFontMaxChars; ++code) {
        if (!defined_[code]) continue;
        const CGRect& r = BMFontArray_[code].rect;
        // Whole-pixel integers, so these comparisons are exact.
        if (r.origin.x + r.size.width > static_cast<float>(pageWidth_) ||
            r.origin.y + r.size.height > static_cast<float>(pageHeight_)) {
            orreryLog(LogLevel::Warning,
                      "Error parsing FNTfile: %s: the glyph of character %u (%g, %g, %g x %g) lies outside "
                      "its %u x %u page",
                      fntFile.c_str(), code, r.origin.x, r.origin.y, r.size.width, r.size.height, pageWidth_,
                      pageHeight_);
            // The fields keep what was parsed so far, so a configuration that answered false must
            // be dropped, as both loading functions here do.
            return false;
        }
    }
    return true;
}

bool CCBMFontConfiguration::parseCommonArguments(std::string_view line, uint32_t maxTextureSize) {
    auto pieces = splitAtEquals(line);
    int32_t lineHeight = 0, base = 0, scaleWidth = 0, scaleHeight = 0, pages = 0;
    // Values are taken by position and not by key, so the line must hold line height, base, page
    // width, page height and page count in that order. The base has to be a number but is not
    // kept.
    if (!integersAt(pieces, {1, 2, 3, 4, 5}, {&lineHeight, &base, &scaleWidth, &scaleHeight, &pages}))
        return false;
    if (lineHeight < 0) {
        lastError_ = "negative line height";
        return false;
    }
    if (scaleWidth <= 0 || scaleHeight <= 0) {
        lastError_ = "the page has no size";
        return false;
    }
    // Both sizes are known to be positive here, so the casts to unsigned keep their values.
    if (static_cast<uint32_t>(scaleWidth) > maxTextureSize ||
        static_cast<uint32_t>(scaleHeight) > maxTextureSize) {
        lastError_ = "page can't be larger than supported";
        return false;
    }
    if (pages != 1) {
        lastError_ = "only one page is supported";
        return false;
    }
    // Stored after every check has passed, so a refused line changes none of these fields.
    commonHeight_ = static_cast<uint32_t>(lineHeight);
    pageWidth_ = static_cast<uint32_t>(scaleWidth);
    pageHeight_ = static_cast<uint32_t>(scaleHeight);
    pages_ = 1;
    return true;
}

bool CCBMFontConfiguration::parseImageFileName(std::string_view line, const std::string& fntFile) {
    auto pieces = splitAtEquals(line);
    int32_t pageId = 0;
    // The third piece must exist because its address, less that of the line, gives the offset
    // where the file value starts.
    if (!integersAt(pieces, {1}, {&pageId}) || pieces.size() < 3) return false;
    if (pageId != 0) {
        lastError_ = "only page 0 is supported";
        return false;
    }
    // Everything after "file=" (a name may itself hold "="), cut at the double quotes.
    std::string_view rest = line.substr(static_cast<std::size_t>(pieces[2].data() - line.data()));
    std::size_t open = rest.find('"');
    // A missing opening quote carries npos over to close, so the single test below covers no
    // quotes, one quote and, through open + 1, an empty name.
    std::size_t close = open == std::string_view::npos ? open : rest.find('"', open + 1);
    if (close == std::string_view::npos || close == open + 1) {
        lastError_ = "LabelBMFont file could not be found: the page has no quoted image name";
        return false;
    }
    std::string imageName(rest.substr(open + 1, close - open - 1));
    // The image is looked for beside the font file: "fonts/a.fnt" with "a.png" gives
    // "fonts/a.png", and a font name without a slash gives "a.png".
    std::size_t slash = fntFile.rfind('/');
    atlasName_ = slash == std::string::npos ? imageName : fntFile.substr(0, slash + 1) + imageName;
    return true;
}

bool CCBMFontConfiguration::parseCharacterDefinition(std::string_view line, _BMFontDef& charDef) {
    auto pieces = splitAtEquals(line);
    int32_t id = 0, x = 0, y = 0, width = 0, height = 0;
    // The offsets and the advance may be negative and go straight into charDef, while the code and
    // rectangle pass through locals to be checked first. After a failure charDef may be partly
    // filled, and the caller discards it.
    if (!integersAt(pieces, {1, 2, 3, 4, 5, 6, 7, 8},
                    {&id, &x, &y, &width, &height, &charDef.xOffset, &charDef.yOffset, &charDef.xAdvance}))
        return false;
    if (id < 0) {
        lastError_ = "negative character code";
        return false;
    }
    if (x < 0 || y < 0 || width < 0 || height < 0) {
        lastError_ = "negative glyph rectangle";
        return false;
    }
    charDef.charID = static_cast<uint32_t>(id);
    charDef.rect = CGRectMake(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                              static_cast<float>(height));
    return true;
}

bool CCBMFontConfiguration::parseKerningEntry(std::string_view line) {
    auto pieces = splitAtEquals(line);
    int32_t first = 0, second = 0, amount = 0;
    if (!integersAt(pieces, {1, 2, 3}, {&first, &second, &amount})) return false;
    // The first code fills the upper 16 bits and the second the lower: 65 and 86 give 65 * 65536 +
    // 86 = 4259926. kerningAmount builds its key the same way, so the two must change together.
    // Shifting as unsigned avoids overflowing a signed value.
    int32_t key =
        static_cast<int32_t>((static_cast<uint32_t>(first) << 16) | (static_cast<uint32_t>(second) & 0xFFFF));
    // A pair listed twice keeps its last amount.
    kerningDictionary_[key] = amount;
    return true;
}

bool CCBMFontConfiguration::parseInfoArguments(std::string_view line) {
    auto pieces = splitAtEquals(line);
    if (pieces.size() < 11) return false;
    std::string_view paddings = pieces[10];
    int32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!leadingInteger(paddings, values[i])) return false;
        std::size_t comma = paddings.find(',');
        if (i < 3) {
            if (comma == std::string_view::npos) return false;
            paddings.remove_prefix(comma + 1);
        }
    }
    padding_.top = values[0];
    padding_.right = values[1];
    padding_.bottom = values[2];
    padding_.left = values[3];
    return true;
}

const _BMFontDef& CCBMFontConfiguration::fontDef(uint32_t character) const {
    // Characters without a glyph share this one default definition, so the returned reference is
    // valid in either case; one into the table lives as long as the configuration.
    static const _BMFontDef empty{};
    return hasGlyph(character) ? BMFontArray_[character] : empty;
}

int32_t CCBMFontConfiguration::kerningAmount(uint16_t first, uint16_t second) const {
    if (kerningDictionary_.empty()) return 0;
    int32_t key = static_cast<int32_t>((static_cast<uint32_t>(first) << 16) | second);
    auto found = kerningDictionary_.find(key);
    // A pair that is not listed has no adjustment, and order counts: 65 then 86 is a different key
    // from 86 then 65.
    return found == kerningDictionary_.end() ? 0 : found->second;
}

std::string CCBMFontConfiguration::description() const {
    return Text::format("<%s = %08X | Kernings:%d | Image = %s>", "CCBMFontConfiguration",
                        static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)),
                        static_cast<int>(kerningDictionary_.size()), atlasName_.c_str());
}

CCBMFontConfiguration* ccLoadFntConfiguration(const std::string& fntFile) {
    auto& cache = configurationCache();
    auto found = cache.find(fntFile);
    // The cache owns the configuration and the caller gets a plain pointer, so anyone who keeps it
    // past a purge must hold a reference. The key is the name as passed, so two spellings of one
    // path are parsed and stored separately.
    if (found != cache.end()) return found->second.get();
    auto configuration = makeRef<CCBMFontConfiguration>();
    // Failures are not cached, so the next request for this name reads the file again.
    if (!configuration->initWithFNTfile(fntFile)) return nullptr;
    // Taken before the move below, which hands the reference to the cache.
    CCBMFontConfiguration* result = configuration.get();
    cache.emplace(fntFile, std::move(configuration));
    return result;
}

void ccPurgeFntConfigurationCache() {
    // Drops just the cache's own references; a configuration held elsewhere lives on, and a later
    // load of its name creates a second one.
    configurationCache().clear();
}
