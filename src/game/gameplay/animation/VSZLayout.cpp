/*
 * Turns the bytes of a vector animation into a vsz_layout, and a layout back into bytes.
 * readVSZFile loads the file and hands it to readVSZData, where parse() takes the object table,
 * the positions, the indices and the texture coordinates in stored order through one ByteReader.
 * checkKeys() then proves that each window a key will draw lies inside the shared arrays, so
 * drawing needs no bounds tests of its own. Data that fails gives null from readVSZData, but an
 * empty layout from readVSZFile.
 */
#include "game/gameplay/animation/VSZLayout.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace pello {

namespace {

// No animation of the game comes near this; a larger file is not one of ours.
constexpr std::size_t kLargestFile = 64u << 20;

// Reads little-endian items from a byte range; every read first checks that the bytes are there.
class ByteReader {
  public:
    // The bytes are not copied and must outlive the reader.
    ByteReader(const uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    // Cannot wrap: offset_ moves only after a check that the bytes are there, so it stays within
    // size_.
    std::size_t remaining() const { return size_ - offset_; }

    bool word(uint32_t& out) {
        if (remaining() < 4) return false;
        const uint8_t* b = bytes_ + offset_;
        // Built by shifts, so the host's byte order does not matter: bytes 2C 01 00 00 give 300.
        out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        offset_ += 4;
        return true;
    }
    bool floats(std::vector<float>& out, std::size_t count) {
        // Dividing what remains avoids an overflow in count * 4, and testing before the resize
        // keeps a damaged count from claiming memory the file could never fill.
        if (count > remaining() / 4) return false;
        out.resize(count);
        for (float& value : out) {
            uint32_t bits = 0;
            word(bits);
            // Copies the bit pattern; an assignment would convert the integer's value instead.
            std::memcpy(&value, &bits, sizeof value);
        }
        return true;
    }
    bool shorts(std::vector<uint16_t>& out, std::size_t count) {
        if (count > remaining() / 2) return false;
        out.resize(count);
        for (uint16_t& value : out) {
            const uint8_t* b = bytes_ + offset_;
            value = uint16_t(b[0] | b[1] << 8);
            offset_ += 2;
        }
        return true;
    }
    bool text(std::string& out, std::size_t length) {
        if (length > remaining()) return false;
        const char* begin = reinterpret_cast<const char*>(bytes_ + offset_);
        // A name is text up to its first NUL, whether or not the stored bytes end with one.
        out.assign(begin, strnlen(begin, length));
        // Skips the full stored length even when the name ended earlier, or the next field would
        // be read from the wrong place.
        offset_ += length;
        return true;
    }

  private:
    const uint8_t* bytes_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// The largest index of any window of the index array in O(log n): a key may name any stretch of
// the shared indices, and a file of many keys over one long stretch must not cost keys x length.
class IndexMaxima {
  public:
    // A tree in one array: the indices are the leaves at n_ to 2 * n_ - 1, and node i holds the
    // larger of nodes 2i and 2i + 1.
    explicit IndexMaxima(const std::vector<uint16_t>& indices)
        : n_(indices.size()), tree_(2 * indices.size()) {
        std::copy(indices.begin(), indices.end(), tree_.begin() + std::ptrdiff_t(n_));
        // Goes downwards so that both children are final before their parent. For no indices or a
        // single one the body does not run.
        for (std::size_t i = n_; i-- > 1;)
            tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
    }
    // Largest value in [begin, end); end > begin.
    uint16_t largest(std::size_t begin, std::size_t end) const {
        uint16_t result = 0;
        // Climbs from the leaves, taking a node at either edge when its parent would reach outside
        // the window. For indices {4, 9, 2, 7} and window [1, 3), begin is 5 and end 7: node 5
        // gives 9, node 6 gives 2, the edges meet and 9 is returned.
        for (begin += n_, end += n_; begin < end; begin /= 2, end /= 2) {
            if (begin & 1) result = std::max(result, tree_[begin++]);
            if (end & 1) result = std::max(result, tree_[--end]);
        }
        return result;
    }

  private:
    std::size_t n_;
    std::vector<uint16_t> tree_;
};

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

bool checkKeys(const vsz_layout& layout, std::string* error) {
    const uint32_t frames = layout.totalFrames();
    if (!layout.objects.empty() && frames == 0) return fail(error, "the first object has no keys");
    const IndexMaxima maxima(layout.indices);
    const uint64_t vertexFloats = layout.vertices.size(), texcoordFloats = layout.texcoords.size(),
                   indexCount = layout.indices.size();
    for (std::size_t o = 0; o < layout.objects.size(); ++o) {
        const anim_layout& object = layout.objects[o];
        // Every frame draws key i of every object.
        if (object.key_count() < frames)
            return fail(error, "object " + std::to_string(o) + " has " + std::to_string(object.key_count()) +
                                   " keys for " + std::to_string(frames) + " frames");
        // Keys beyond the frame count are checked as well, though an object may have more of them
        // than there are frames.
        for (std::size_t k = 0; k < object.keys.size(); ++k) {
            const VSZFrameKey& key = object.keys[k];
            const std::string where = "object " + std::to_string(o) + " key " + std::to_string(k);
            // Summed in 64 bits, since three times a 32-bit count can exceed 32 bits and would
            // wrap to a small, passing value.
            const uint64_t indexEnd = uint64_t(key.first_index) + 3 * uint64_t(key.triangle_count);
            // Must come before largest(), which does not check its window against the tree.
            if (indexEnd > indexCount) return fail(error, where + ": its triangles lie beyond the indices");
            // Without triangles nothing is drawn from the key's other windows, and largest() needs
            // a window that is not empty.
            if (key.triangle_count == 0) continue;
            const uint64_t largest = maxima.largest(key.first_index, std::size_t(indexEnd));
            // Index i uses floats 2i and 2i + 1 of the window. With first_vertex 100 and largest
            // index 10 these are floats 120 and 121, so at least 122 must exist.
            if (uint64_t(key.first_vertex) + 2 * largest + 2 > vertexFloats)
                return fail(error, where + ": an index selects a position beyond the positions");
            if (uint64_t(key.first_texcoord) + 2 * largest + 2 > texcoordFloats)
                return fail(error, where + ": an index selects a coordinate beyond the coordinates");
        }
    }
    return true;
}

bool parse(ByteReader& in, vsz_layout& layout, float scale, std::string* error) {
    uint32_t objectCount = 0;
    if (!in.word(objectCount)) return fail(error, "no object count");
    // An object takes at least its name length and its key count.
    if (objectCount > in.remaining() / 8)
        return fail(error, "object count " + std::to_string(objectCount) + " exceeds the file");
    layout.objects.resize(objectCount);
    for (uint32_t o = 0; o < objectCount; ++o) {
        anim_layout& object = layout.objects[o];
        const std::string where = "object " + std::to_string(o);
        uint32_t nameLength = 0, keyCount = 0;
        if (!in.word(nameLength) || !in.text(object.name, nameLength))
            return fail(error, where + ": name length exceeds the file");
        // A key is six words, 24 bytes: 240 remaining bytes allow at most 10 keys. This check is
        // why the reads in the loop below can ignore their results.
        if (!in.word(keyCount) || keyCount > in.remaining() / sizeof(uint32_t) / 6)
            return fail(error, where + ": key count exceeds the file");
        object.keys.resize(keyCount);
        for (VSZFrameKey& key : object.keys) {
            in.word(key.vertex_count);
            in.word(key.first_vertex);
            in.word(key.triangle_count);
            in.word(key.first_index);
            in.word(key.extra);
            in.word(key.first_texcoord);
        }
    }
    uint32_t count = 0;
    if (!in.word(layout.layout_type)) return fail(error, "no layout type");
    // Layout type 2 stores its positions in an arrangement this reader does not take apart.
    if (layout.layout_type == 2) return fail(error, "layout type 2 is not supported");
    // The stored count is of points, each two floats; the triangle count below likewise stands for
    // three indices each.
    if (!in.word(count) || !in.floats(layout.vertices, 2 * std::size_t(count)))
        return fail(error, "vertex count " + std::to_string(count) + " exceeds the file");
    // Only positions are scaled; texture coordinates are relative to the picture and stay as
    // stored.
    if (scale != 1.0f)
        for (float& value : layout.vertices)
            value *= scale;
    if (!in.word(count) || !in.shorts(layout.indices, 3 * std::size_t(count)))
        return fail(error, "triangle count " + std::to_string(count) + " exceeds the file");
    if (!in.word(count) || !in.floats(layout.texcoords, 2 * std::size_t(count)))
        return fail(error, "texture coordinate count " + std::to_string(count) + " exceeds the file");
    if (in.remaining() != 0) return fail(error, std::to_string(in.remaining()) + " bytes follow the data");
    // Comes last because it needs all three shared arrays filled.
    return checkKeys(layout, error);
}

void putWord(std::vector<uint8_t>& out, uint32_t value) {
    // Low byte first, as ByteReader::word() expects: 300 goes out as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(value >> shift));
}

void putFloat(std::vector<uint8_t>& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putWord(out, bits);
}

} // namespace

// The caller owns the result and releases it with freeVSZLayout. Null means the data was refused,
// with the reason in error if one was passed.
vsz_layout* readVSZData(const uint8_t* bytes, std::size_t size, float scale, std::string* error) {
    ByteReader in(bytes, size);
    auto* layout = new vsz_layout;
    if (!parse(in, *layout, scale, error)) {
        delete layout;
        return nullptr;
    }
    return layout;
}

// The result is not null on any path: after a failure it is a new layout without objects, which
// the caller frees like a loaded one.
vsz_layout* readVSZFile(const char* path, float scale) {
    // Opened at its end, so that tellg() gives the size; seekg(0) goes back before the read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        logLine("Vector animation %s cannot be opened", path);
        return new vsz_layout;
    }
    const std::streamoff size = file.tellg();
    // Tested before the buffer is allocated; a negative size means the position could not be told.
    if (size < 0 || std::size_t(size) > kLargestFile) {
        logLine("Vector animation %s refused: its size (%lld bytes) is not that of an animation", path,
                static_cast<long long>(size));
        return new vsz_layout;
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    // An empty file skips the read and is then refused by the parser for its lack of an object
    // count.
    if (!bytes.empty() && !file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        logLine("Vector animation %s cannot be read", path);
        return new vsz_layout;
    }
    std::string error;
    vsz_layout* layout = readVSZData(bytes.data(), bytes.size(), scale, &error);
    if (!layout) {
        logLine("Vector animation %s refused: %s", path, error.c_str());
        return new vsz_layout;
    }
    return layout;
}

void freeVSZLayout(vsz_layout* layout) {
    delete layout;
}

// Writes the fields in the order parse() reads them. Positions go out as they are in memory, so a
// layout read with a scale other than 1 is written with its scaled positions.
std::vector<uint8_t> writeVSZData(const vsz_layout& layout) {
    std::vector<uint8_t> out;
    putWord(out, layout.object_count());
    for (const anim_layout& object : layout.objects) {
        // The length includes the NUL added after the name: a four-letter name is stored with
        // length 5.
        putWord(out, uint32_t(object.name.size() + 1));
        out.insert(out.end(), object.name.begin(), object.name.end());
        out.push_back(0);
        putWord(out, object.key_count());
        for (const VSZFrameKey& key : object.keys)
            for (uint32_t word : {key.vertex_count, key.first_vertex, key.triangle_count, key.first_index,
                                  key.extra, key.first_texcoord})
                putWord(out, word);
    }
    putWord(out, layout.layout_type);
    putWord(out, layout.vertex_count());
    for (float value : layout.vertices)
        putFloat(out, value);
    putWord(out, layout.triangle_count());
    for (uint16_t index : layout.indices) {
        out.push_back(uint8_t(index));
        out.push_back(uint8_t(index >> 8));
    }
    putWord(out, layout.texcoord_count());
    for (float value : layout.texcoords)
        putFloat(out, value);
    return out;
}

} // namespace pello
