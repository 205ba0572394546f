// Font files on arbitrary bytes, loaded as the labels do: the bundle's font registered by name,
// opened at a point size, a string measured, laid out and drawn into a buffer. A font that cannot
// be opened gives nothing; one that can must never draw outside the buffer.
#include "platform/media/TextRenderer.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryFolder scratch{"fuzz-font"}; // removed, fonts and all, when the process ends
    const std::string& folder = scratch.path();
    static unsigned serial = 0;
    // A new file name each time: opened faces are kept by file.
    const std::string path = folder + "/font" + std::to_string(serial++) + ".ttf";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size > 0) std::fwrite(data, 1, size, out); // an empty input comes with no buffer
    std::fclose(out);

    TextRenderer::clearRegistrations();
    TextRenderer::registerFont("fuzzed", path);
    for (float points : {12.0f, 48.0f}) {
        std::shared_ptr<Font> font = TextRenderer::findFont("fuzzed", points);
        if (!font) continue;
        const std::string text = "Coins 1,250\nPellodrome \xC3\xA9\xE2\x82\xAC";
        TextSize measured = TextRenderer::measure(*font, text);
        if (!(measured.width >= 0 && measured.height >= 0)) std::abort();
        (void)TextRenderer::layoutLines(*font, text, 80, LineBreakMode::WordWrap);
        constexpr int kWidth = 96, kHeight = 64;
        // Guard bytes after the buffer: the renderer must stay inside it.
        std::vector<uint8_t> buffer(kWidth * kHeight + 64, 0);
        TextRenderer::render(*font, text, kWidth, kHeight, TextAlignment::Center,
                             LineBreakMode::TailTruncation, buffer.data(), kWidth, kHeight);
        for (std::size_t i = kWidth * kHeight; i < buffer.size(); ++i)
            if (buffer[i] != 0) std::abort();
    }
    TextRenderer::clearRegistrations();
    std::remove(path.c_str());
    return 0;
}
