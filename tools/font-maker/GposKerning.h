#pragma once
// Pair kerning from an OpenType font's GPOS table ('kern' feature, pair adjustment lookups).
// FreeType reads only the old 'kern' table, and most current fonts keep their kerning in GPOS.
#include <cstdint>
#include <vector>

class GposKerning {
  public:
    // Takes the raw GPOS table; false when it holds no pair adjustment for the 'kern' feature.
    bool load(std::vector<uint8_t> table);

    // The horizontal adjustment between two glyphs, in font units (summed over the lookups).
    int amount(uint16_t left, uint16_t right) const;

  private:
    bool inRange(uint32_t offset, uint32_t size) const { return offset + size <= table_.size(); }
    uint16_t u16(uint32_t offset) const;
    uint32_t u32(uint32_t offset) const;
    int coverageIndex(uint32_t coverage, uint16_t glyph) const;
    int glyphClass(uint32_t classDef, uint16_t glyph) const;
    bool pairAmount(uint32_t subtable, uint16_t left, uint16_t right, int& amount) const;

    std::vector<uint8_t> table_;
    std::vector<std::vector<uint32_t>> lookups_; // per lookup, the offsets of its pair subtables
};
