// Feeds arbitrary bytes to the ".fnt" reader: it must refuse or accept them without crashing,
// and an accepted font must answer every glyph and kerning question within its table.
#include "orrery/text/CCBMFontConfiguration.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto configuration = makeRef<CCBMFontConfiguration>();
    if (!configuration->parseConfigText(text, "fonts/fuzz.fnt", 2048)) return 0;
    for (uint32_t code = 0; code < kCCBMFontMaxChars + 2; ++code) {
        const _BMFontDef& definition = configuration->fontDef(code);
        if (configuration->hasGlyph(code) &&
            (definition.rect.origin.x + definition.rect.size.width > configuration->pageWidth() ||
             definition.rect.origin.y + definition.rect.size.height > configuration->pageHeight()))
            __builtin_trap();
        (void)configuration->kerningAmount(static_cast<uint16_t>(code), static_cast<uint16_t>(code + 1));
    }
    (void)configuration->kerningAmount(0xFFFF, 65);
    (void)configuration->description();
    return 0;
}
