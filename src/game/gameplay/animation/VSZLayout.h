#pragma once
// The in-memory form of a ".vsz" vector-animation file: named objects whose keys (one per frame)
// select windows of three arrays shared by every frame (positions, triangle indices, texture
// coordinates). A layout that readVSZFile returns has been checked whole: every key's window lies
// inside the arrays and every index it draws selects a position and a coordinate that exist.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pello {

// Six little-endian 32-bit words in the file, in this order.
struct VSZFrameKey {
    uint32_t vertex_count = 0;   // positions of the key (informational)
    uint32_t first_vertex = 0;   // in floats, into vertices
    uint32_t triangle_count = 0; // triangles drawn for the key
    uint32_t first_index = 0;    // in indices, into indices
    uint32_t extra = 0;          // stored, never read
    uint32_t first_texcoord = 0; // in floats, into texcoords
};

struct anim_layout {
    std::string name; // up to the stored name's first NUL byte
    std::vector<VSZFrameKey> keys;

    uint32_t key_count() const { return uint32_t(keys.size()); }
};

struct vsz_layout {
    std::vector<anim_layout> objects; // drawing order
    uint32_t layout_type = 0;
    std::vector<float> vertices;   // x, y per position, already multiplied by the reader's scale
    std::vector<uint16_t> indices; // three per triangle, relative to each key's windows
    std::vector<float> texcoords;  // u, v per coordinate, as stored

    uint32_t object_count() const { return uint32_t(objects.size()); }
    uint32_t vertex_count() const { return uint32_t(vertices.size() / 2); }
    uint32_t triangle_count() const { return uint32_t(indices.size() / 3); }
    uint32_t texcoord_count() const { return uint32_t(texcoords.size() / 2); }
    // The animation's frames: the first object's keys (0 for an empty layout).
    uint32_t totalFrames() const { return objects.empty() ? 0 : objects.front().key_count(); }
};

// Reads and checks a whole file. A file that cannot be opened, or that fails any check (a count
// beyond the file's size, a key's window outside its array, an index beyond its key's positions or
// coordinates, trailing bytes, an unsupported layout type), gives an empty layout and a log line
// naming the file and the fault. The caller owns the result and releases it with freeVSZLayout.
vsz_layout* readVSZFile(const char* path, float scale);
// The same check over bytes in memory. Nothing (and the reason in `error`) when they are refused.
vsz_layout* readVSZData(const uint8_t* bytes, std::size_t size, float scale, std::string* error);
void freeVSZLayout(vsz_layout* layout);

// The bytes of a file holding the layout (positions written as they are, unscaled): what the
// animation compiler writes. The layout is not checked.
std::vector<uint8_t> writeVSZData(const vsz_layout& layout);

} // namespace pello
