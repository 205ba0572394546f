#pragma once
// Checks a property list's bytes before they reach the parser. The parser trusts lengths and
// references in binary lists and recurses without limit, so a damaged or hostile file could make it
// read past the end, loop, explode a shared graph into a huge tree, or exhaust the stack. This scan
// is linear in the file size and answers why a list is refused.
#include <cstddef>
#include <cstdint>
#include <string>

class PropertyListValidator {
  public:
    // Containers nested deeper than this are refused (our readers and writers recurse too).
    static constexpr int kMaxDepth = 256;
    // A binary list's shared objects are parsed once per reference. A list written without
    // sharing containers expands to at most one value per byte and to the bytes it holds; these
    // bounds leave room for shared strings while no list expands beyond a small multiple of itself.
    static constexpr uint64_t kMaxValuesPerByte = 8;
    static constexpr uint64_t kMaxValuesSlack = 1024;
    static constexpr uint64_t kMaxOutputPerByte = 64;
    static constexpr uint64_t kMaxOutputSlack = 64 * 1024;

    // A binary list ("bplist00"): trailer, offset table, every object's extent, every reference in
    // range, dictionary keys that are strings, no cycle, bounded depth and bounded expansion of
    // shared objects. Answers an empty string when the list is sound, else the reason.
    static std::string checkBinary(const uint8_t* bytes, std::size_t size);
    // An XML list: bounded nesting of arrays and dictionaries.
    static std::string checkXml(const uint8_t* bytes, std::size_t size);
};
