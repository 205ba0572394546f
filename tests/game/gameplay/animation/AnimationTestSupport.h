#pragma once
// Small vector-animation layouts built in memory (tests write them to files with
// support/TemporaryFolder.h and pello::writeVSZData).
#include "game/gameplay/animation/VSZLayout.h"

#include <string>

namespace animation_test {

// An axis-aligned square of `size` at (x, y) (lower-left corner), over the whole texture.
inline void addSquare(pello::vsz_layout& layout, float x, float y, float size) {
    layout.vertices.insert(layout.vertices.end(), {x, y, x + size, y, x, y + size, x + size, y + size});
}

// `objects` objects, `frames` keys each; key f of object o draws a square at (100 o + 10 f, 50).
// All keys share one index window (two triangles) and one coordinate window.
inline pello::vsz_layout squares(int objects, int frames, float size = 20) {
    pello::vsz_layout layout;
    layout.indices = {0, 1, 2, 2, 1, 3};
    layout.texcoords = {0, 1, 1, 1, 0, 0, 1, 0};
    for (int o = 0; o < objects; ++o) {
        pello::anim_layout object;
        object.name = "part" + std::to_string(o);
        for (int f = 0; f < frames; ++f) {
            pello::VSZFrameKey key;
            key.vertex_count = 4;
            key.first_vertex = uint32_t(layout.vertices.size());
            key.triangle_count = 2;
            addSquare(layout, float(100 * o + 10 * f), 50, size);
            object.keys.push_back(key);
        }
        layout.objects.push_back(object);
    }
    return layout;
}

} // namespace animation_test
