/*
 * Reads pair kerning straight from the bytes of a font's GPOS table. Loading walks from the kern
 * features to their lookups and keeps only the offsets of pair adjustment subtables; each later
 * query goes back to the stored bytes through those offsets, so the table must stay unchanged
 * between the two. Amounts are in font units and concern the advance of the left glyph.
 */
#include "GposKerning.h"

#include <algorithm>
#include <bit>
#include <set>

namespace {
constexpr uint16_t kPairAdjustment = 2;
constexpr uint16_t kExtension = 9;
constexpr uint16_t kXAdvance = 0x0004;

// Each bit set in the low byte of the format stands for one 16-bit field that is present: format
// 0x0005 has two, so 4 bytes.
int valueRecordSize(uint16_t format) {
    return 2 * std::popcount(static_cast<unsigned>(format & 0xFF));
}
// Where the x advance sits inside a value record, in bytes.
int xAdvanceOffset(uint16_t format) {
    // Counts only the fields stored before the advance, the bits below it. For format 0x0005 that
    // is one field, so the advance starts at byte 2.
    return 2 * std::popcount(static_cast<unsigned>(format & (kXAdvance - 1)));
}
} // namespace

// Font data is big-endian. A read outside the table gives 0, so a bad offset mostly shows up as an
// unknown format or an empty list and ends the search there.
uint16_t GposKerning::u16(uint32_t offset) const {
    if (!inRange(offset, 2)) return 0;
    return static_cast<uint16_t>(table_[offset] << 8 | table_[offset + 1]);
}

uint32_t GposKerning::u32(uint32_t offset) const {
    return static_cast<uint32_t>(u16(offset)) << 16 | u16(offset + 2);
}

bool GposKerning::load(std::vector<uint8_t> table) {
    table_ = std::move(table);
    lookups_.clear();
    if (table_.size() < 10 || u16(0) != 1) return false;
    const uint32_t featureList = u16(6);
    const uint32_t lookupList = u16(8);
    // A set, because several scripts and languages may name the same lookup, which must count
    // once. It also yields the lookups in ascending order. Every kern feature is taken, whatever
    // script it serves.
    std::set<uint16_t> kernLookups;
    const uint16_t featureCount = u16(featureList);
    for (uint16_t i = 0; i < featureCount; ++i) {
        const uint32_t record = featureList + 2 + i * 6u;
        if (!inRange(record, 6)) break;
        if (table_[record] != 'k' || table_[record + 1] != 'e' || table_[record + 2] != 'r' ||
            table_[record + 3] != 'n')
            continue;
        const uint32_t feature = featureList + u16(record + 4);
        const uint16_t count = u16(feature + 2);
        for (uint16_t k = 0; k < count; ++k)
            kernLookups.insert(u16(feature + 4 + k * 2u));
    }
    const uint16_t lookupCount = u16(lookupList);
    for (uint16_t index : kernLookups) {
        if (index >= lookupCount) continue;
        const uint32_t lookup = lookupList + u16(lookupList + 2 + index * 2u);
        const uint16_t type = u16(lookup);
        const uint16_t subtableCount = u16(lookup + 4);
        std::vector<uint32_t> subtables;
        for (uint16_t s = 0; s < subtableCount; ++s) {
            uint32_t subtable = lookup + u16(lookup + 6 + s * 2u);
            uint16_t subtableType = type;
            // An extension subtable is a wrapper: it names the real type and holds a 32-bit offset
            // counted from its own start, for data beyond the reach of 16 bits.
            if (type == kExtension && u16(subtable) == 1) {
                subtableType = u16(subtable + 2);
                subtable += u32(subtable + 4);
            }
            if (subtableType == kPairAdjustment && inRange(subtable, 10)) subtables.push_back(subtable);
        }
        // Subtables stay grouped by lookup because amount() treats the two levels differently: the
        // first match wins inside a group, and the groups add up.
        if (!subtables.empty()) lookups_.push_back(std::move(subtables));
    }
    return !lookups_.empty();
}

// Gives the glyph's position in the coverage order, or -1 if it is not covered. In the range form,
// a range from 40 to 49 whose first index is 5 gives glyph 42 the index 7.
int GposKerning::coverageIndex(uint32_t coverage, uint16_t glyph) const {
    const uint16_t format = u16(coverage);
    const uint16_t count = u16(coverage + 2);
    if (format == 1) {
        for (uint16_t i = 0; i < count; ++i) {
            if (u16(coverage + 4 + i * 2u) == glyph) return i;
        }
    } else if (format == 2) {
        for (uint16_t i = 0; i < count; ++i) {
            const uint32_t range = coverage + 4 + i * 6u;
            const uint16_t start = u16(range);
            if (glyph >= start && glyph <= u16(range + 2)) return u16(range + 4) + (glyph - start);
        }
    }
    return -1;
}

int GposKerning::glyphClass(uint32_t classDef, uint16_t glyph) const {
    const uint16_t format = u16(classDef);
    if (format == 1) {
        const uint16_t start = u16(classDef + 2);
        const uint16_t count = u16(classDef + 4);
        if (glyph >= start && glyph < start + count) return u16(classDef + 6 + (glyph - start) * 2u);
    } else if (format == 2) {
        const uint16_t count = u16(classDef + 2);
        for (uint16_t i = 0; i < count; ++i) {
            const uint32_t range = classDef + 4 + i * 6u;
            if (glyph >= u16(range) && glyph <= u16(range + 2)) return u16(range + 4);
        }
    }
    // A glyph listed nowhere belongs to class 0, which is a valid row or column in the class table
    // and not an error.
    return 0;
}

// Returns true when this subtable settles the pair, even with an amount of 0, and false to let the
// next subtable try.
bool GposKerning::pairAmount(uint32_t subtable, uint16_t left, uint16_t right, int& amount) const {
    const uint16_t format = u16(subtable);
    const int coverage = coverageIndex(subtable + u16(subtable + 2), left);
    if (coverage < 0) return false;
    const uint16_t format1 = u16(subtable + 4);
    const uint16_t format2 = u16(subtable + 6);
    const int size1 = valueRecordSize(format1);
    const int size2 = valueRecordSize(format2);
    if (format == 1) {
        const uint16_t setCount = u16(subtable + 8);
        if (coverage >= setCount) return false;
        const uint32_t pairSet = subtable + u16(subtable + 10 + coverage * 2u);
        const uint16_t pairCount = u16(pairSet);
        // The right glyph's value is never used, but its size counts in the step from one record
        // to the next, along with 2 bytes for the glyph id.
        const uint32_t recordSize = 2 + size1 + size2;
        for (uint16_t i = 0; i < pairCount; ++i) {
            const uint32_t record = pairSet + 2 + i * recordSize;
            if (u16(record) != right) continue;
            amount =
                (format1 & kXAdvance) ? static_cast<int16_t>(u16(record + 2 + xAdvanceOffset(format1))) : 0;
            return true;
        }
        return false;
    }
    if (format == 2) {
        const int class1 = glyphClass(subtable + u16(subtable + 8), left);
        const int class2 = glyphClass(subtable + u16(subtable + 10), right);
        const uint16_t class1Count = u16(subtable + 12);
        const uint16_t class2Count = u16(subtable + 14);
        if (class1 >= class1Count || class2 >= class2Count) return false;
        // The records form a grid with one row per left class. With 5 right classes, left class 2
        // and right class 3 pick record 2 * 5 + 3 = 13.
        const uint32_t record =
            subtable + 16 + (static_cast<uint32_t>(class1) * class2Count + class2) * (size1 + size2);
        amount = (format1 & kXAdvance) ? static_cast<int16_t>(u16(record + xAdvanceOffset(format1))) : 0;
        return true;
    }
    return false;
}

int GposKerning::amount(uint16_t left, uint16_t right) const {
    int total = 0;
    for (const auto& lookup : lookups_) {
        for (uint32_t subtable : lookup) {
            int value = 0;
            if (pairAmount(subtable, left, right, value)) {
                total += value;
                break; // the first subtable that covers the pair decides within a lookup
            }
        }
    }
    return total;
}
