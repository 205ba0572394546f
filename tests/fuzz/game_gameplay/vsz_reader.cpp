// The vector-animation reader on arbitrary file bytes: every count and key window is outside data.
// An accepted layout is walked as the node draws it, so a window the checks let through that
// reaches past an array is caught by the sanitizers.
#include "game/gameplay/animation/VSZLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    vsz_layout* layout = readVSZData(data, size, 0.46875f, &error);
    if (!layout) return 0;
    volatile float sum = 0;
    for (uint32_t frame = 0; frame < layout->totalFrames(); ++frame)
        for (const anim_layout& object : layout->objects) {
            const VSZFrameKey& key = object.keys[frame % layout->totalFrames()];
            for (uint32_t i = 0; i < 3 * key.triangle_count; ++i) {
                const uint16_t index = layout->indices[key.first_index + i];
                sum = sum + layout->vertices[key.first_vertex + 2 * index + 1] +
                      layout->texcoords[key.first_texcoord + 2 * index + 1];
            }
        }
    delete layout;
    return 0;
}
