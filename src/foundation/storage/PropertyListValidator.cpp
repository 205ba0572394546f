#include "foundation/storage/PropertyListValidator.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
uint64_t readBigEndian(const uint8_t* p, unsigned size) {
    uint64_t value = 0;
    for (unsigned i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

// Writers use the fewest bytes that hold the largest offset or reference: any size from 1 to 8.
bool isUsableIntegerSize(unsigned size) {
    return size >= 1 && size <= 8;
}

enum class Kind : uint8_t { Scalar, String, Array, Dictionary };

// What one value costs once read, whatever its content: a node in memory, a tag in XML.
constexpr uint64_t kValueWeight = 16;

enum : uint8_t { Unvisited, OnPath, Done };

// Compact (the scan allocates one per object): lists are below 4 GB, so 32 bits hold any position.
struct ObjectInfo {
    uint64_t weight = kValueWeight; // bytes of the values once expanded, as the writers emit them
    uint32_t refsPosition = 0;      // where the container's references start in the file
    uint32_t refCount = 0;          // a dictionary's keys first, then its values
    uint32_t expanded = 1;          // nodes once shared references are parsed once each
    Kind kind = Kind::Scalar;
    uint8_t state = Unvisited;
};

// Unpaired surrogates make the parser's UTF-16 conversion misbehave.
bool isWellFormedUtf16(const uint8_t* p, uint64_t units) {
    for (uint64_t i = 0; i < units; ++i) {
        unsigned unit = (p[2 * i] << 8) | p[2 * i + 1];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= units) return false;
            unsigned next = (p[2 * (i + 1)] << 8) | p[2 * (i + 1) + 1];
            if (next < 0xDC00 || next > 0xDFFF) return false;
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}
bool hasNulCharacter(const uint8_t* p, uint64_t count, unsigned unitSize) {
    for (uint64_t i = 0; i < count; ++i) {
        bool zero = true;
        for (unsigned k = 0; k < unitSize; ++k)
            zero = zero && p[i * unitSize + k] == 0;
        if (zero) return true;
    }
    return false;
}
} // namespace

std::string PropertyListValidator::checkBinary(const uint8_t* bytes, std::size_t size) {
    constexpr std::size_t kHeader = 8, kTrailer = 32;
    if (size < kHeader + kTrailer) return "too short for a binary property list";
    if (size > UINT32_MAX) return "too large";
    if (std::memcmp(bytes, "bplist00", kHeader) != 0) return "not a binary property list (bad magic)";
    const uint8_t* trailer = bytes + size - kTrailer;
    unsigned offsetSize = trailer[6];
    unsigned refSize = trailer[7];
    uint64_t objectCount = readBigEndian(trailer + 8, 8);
    uint64_t topObject = readBigEndian(trailer + 16, 8);
    uint64_t tableOffset = readBigEndian(trailer + 24, 8);
    const uint64_t tableEnd = size - kTrailer;
    if (!isUsableIntegerSize(offsetSize) || !isUsableIntegerSize(refSize))
        return "bad offset or reference size";
    if (objectCount == 0 || topObject >= objectCount) return "bad object count or top object";
    if (tableOffset < kHeader || tableOffset > tableEnd) return "offset table outside the file";
    if (objectCount > (tableEnd - tableOffset) / offsetSize) return "offset table runs past its end";

    std::vector<ObjectInfo> objects(objectCount);
    auto refAt = [&](const ObjectInfo& object, uint64_t r) {
        return readBigEndian(bytes + object.refsPosition + r * refSize, refSize);
    };
    const uint64_t dataEnd = tableOffset; // objects live between the header and the offset table
    for (uint64_t i = 0; i < objectCount; ++i) {
        uint64_t offset = readBigEndian(bytes + tableOffset + i * offsetSize, offsetSize);
        if (offset < kHeader || offset >= dataEnd) return "object offset outside the object area";
        uint8_t marker = bytes[offset];
        unsigned type = marker >> 4, info = marker & 0x0F;
        uint64_t available = dataEnd - offset - 1;
        ObjectInfo& object = objects[i];
        switch (type) {
        case 0x0:
            if (info != 0x8 && info != 0x9) return "unsupported null or fill object";
            continue;
        case 0x1:
            if (info > 4 || (1u << info) > available) return "integer runs past the object area";
            continue;
        case 0x2:
            if ((info != 2 && info != 3) || (1u << info) > available) return "bad real";
            continue;
        case 0x3:
            if (info != 3 || 8 > available) return "bad date";
            continue;
        case 0x4:
        case 0x5:
        case 0x6:
        case 0xA:
        case 0xD:
            break;
        default:
            return "unsupported object type";
        }
        uint64_t position = offset + 1;
        uint64_t length = info;
        if (info == 0x0F) {
            if (available < 1) return "length runs past the object area";
            uint8_t lengthMarker = bytes[position];
            unsigned lengthSize = 1u << (lengthMarker & 0x0F);
            if ((lengthMarker >> 4) != 0x1 || lengthSize > 8) return "bad length marker";
            if (lengthSize > available - 1) return "length runs past the object area";
            length = readBigEndian(bytes + position + 1, lengthSize);
            position += 1 + lengthSize;
        }
        uint64_t remaining = dataEnd - position;
        uint64_t unit = type == 0x6 ? 2 : type == 0xA ? refSize : type == 0xD ? 2ull * refSize : 1;
        if (length > remaining / unit) return "object length runs past the object area";
        // A UTF-16 unit becomes up to three bytes of UTF-8.
        object.weight = kValueWeight + length * (type == 0x6 ? 3 : 1);
        if (type == 0x4) continue;
        if (type == 0x5 || type == 0x6) {
            object.kind = Kind::String;
            if (type == 0x6 && !isWellFormedUtf16(bytes + position, length)) return "malformed UTF-16 string";
            // The parser stops at a NUL in keys with an assertion; strings cannot hold one anyway.
            if (hasNulCharacter(bytes + position, length, type == 0x6 ? 2 : 1))
                return "string holds a NUL character";
            continue;
        }
        object.kind = type == 0xA ? Kind::Array : Kind::Dictionary;
        object.refsPosition = static_cast<uint32_t>(position);
        object.refCount = static_cast<uint32_t>(type == 0xA ? length : 2 * length);
        for (uint64_t r = 0; r < object.refCount; ++r)
            if (refAt(object, r) >= objectCount) return "object reference out of range";
    }
    for (const ObjectInfo& object : objects) {
        if (object.kind != Kind::Dictionary) continue;
        for (uint64_t k = 0; k < object.refCount / 2; ++k)
            if (objects[refAt(object, k)].kind != Kind::String) return "dictionary key is not a string";
    }

    // Depth-first walk from the top: a reference back into the current path is a cycle. Shared
    // objects are parsed once per reference, so the expanded tree (its values, and the bytes they
    // become) is bounded by a small multiple of the file: no small file costs much to read.
    const uint64_t expansionLimit =
        std::min<uint64_t>(kMaxValuesPerByte * size + kMaxValuesSlack, UINT32_MAX - 1);
    const uint64_t weightLimit = kMaxOutputPerByte * size + kMaxOutputSlack;
    struct Frame {
        uint64_t object;
        uint64_t next; // next reference to follow
    };
    std::vector<Frame> path{{topObject, 0}};
    objects[topObject].state = OnPath;
    while (!path.empty()) {
        Frame& frame = path.back();
        ObjectInfo& object = objects[frame.object];
        if (frame.next < object.refCount) {
            uint64_t child = refAt(object, frame.next++);
            if (objects[child].state == OnPath) return "cycle in object references";
            if (objects[child].state == Unvisited) {
                if (path.size() >= static_cast<std::size_t>(kMaxDepth)) return "nested too deeply";
                objects[child].state = OnPath;
                path.push_back({child, 0});
            }
            continue;
        }
        uint64_t total = 1;
        // A string or data object keeps the weight of its bytes; a container weighs its values.
        bool container = object.kind == Kind::Array || object.kind == Kind::Dictionary;
        uint64_t weight = container ? kValueWeight : object.weight;
        for (uint64_t r = 0; r < object.refCount; ++r) {
            const ObjectInfo& child = objects[refAt(object, r)];
            total += child.expanded;
            weight += child.weight;
            if (total > expansionLimit) return "shared objects expand too far";
            if (weight > weightLimit) return "shared objects expand too far (output size)";
        }
        object.expanded = static_cast<uint32_t>(total);
        object.weight = weight;
        object.state = Done;
        path.pop_back();
    }
    return {};
}

std::string PropertyListValidator::checkXml(const uint8_t* bytes, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(bytes);
    const char* end = text + size;
    auto find = [&](const char* from, const char* needle) -> const char* {
        std::size_t n = std::strlen(needle);
        for (const char* p = from; p + n <= end; ++p)
            if (std::memcmp(p, needle, n) == 0) return p;
        return nullptr;
    };
    auto startsWith = [&](const char* p, const char* word) {
        std::size_t n = std::strlen(word);
        return static_cast<std::size_t>(end - p) >= n && std::memcmp(p, word, n) == 0;
    };
    int depth = 0;
    const char* p = text;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', end - p));
        if (!p) break;
        if (startsWith(p, "<!--")) {
            const char* close = find(p + 4, "-->");
            if (!close) return "unterminated comment";
            p = close + 3;
            continue;
        }
        if (startsWith(p, "<![CDATA[")) {
            const char* close = find(p + 9, "]]>");
            if (!close) return "unterminated CDATA section";
            p = close + 3;
            continue;
        }
        const char* close = static_cast<const char*>(std::memchr(p, '>', end - p));
        if (!close) return "unterminated tag";
        bool selfClosing = close[-1] == '/';
        if (p[1] == '/') {
            if ((startsWith(p + 2, "array") || startsWith(p + 2, "dict")) && depth > 0) --depth;
        } else if (!selfClosing && (startsWith(p + 1, "array") || startsWith(p + 1, "dict"))) {
            // Counted whatever follows the name: over-counting only refuses, never lets through.
            if (++depth > kMaxDepth) return "nested too deeply";
        }
        p = close + 1;
    }
    return {};
}
