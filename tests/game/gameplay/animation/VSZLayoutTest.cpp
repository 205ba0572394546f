/*
 * These tests build small layouts with squares(), turn them into bytes with writeVSZData and read
 * them back, so the writer and the reader are checked against each other. The in-memory reader
 * answers a bad input with a null pointer and a reason in the error string. The file reader
 * answers with an empty layout and a log line, so its callers need no null check. Damage is done
 * either to the layout before writing or to the bytes afterwards.
 */
#include "game/gameplay/animation/VSZLayout.h"
#include "AnimationTestSupport.h"
#include "foundation/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include <cstring>
#include <functional>
#include <memory>

using namespace pello;
using namespace animation_test;

namespace {

struct LayoutDeleter {
    void operator()(vsz_layout* layout) const { delete layout; }
};
using LayoutPtr = std::unique_ptr<vsz_layout, LayoutDeleter>;

// Takes ownership of the raw pointer from the reader, so a refused input shows up as a false
// LayoutPtr. When the caller passes no error string, a local one takes its place and the reader
// still has somewhere to write its reason.
LayoutPtr readBytes(const std::vector<uint8_t>& bytes, float scale = 1.0f, std::string* error = nullptr) {
    std::string ignored;
    return LayoutPtr(readVSZData(bytes.data(), bytes.size(), scale, error ? error : &ignored));
}

// Overwrites four bytes in place, lowest byte first: 6 becomes 06 00 00 00. There is no bounds
// check, so at + 3 must lie inside the vector.
void putWord(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(value >> (8 * i));
}

} // namespace

TEST(VSZLayout, ThreeKeysOfOneObjectAreThreeFramesEachWithItsOwnWindow) {
    vsz_layout source = squares(1, 3);
    LayoutPtr layout = readBytes(writeVSZData(source));
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->object_count(), 1u);
    EXPECT_EQ(layout->totalFrames(), 3u);
    for (uint32_t f = 0; f < 3; ++f) {
        const VSZFrameKey& key = layout->objects[0].keys[f];
        // first_vertex counts floats, not points. A square has four corners of two floats, so
        // frame 2 starts at 16.
        EXPECT_EQ(key.first_vertex, 8 * f);
        // The first x differs from frame to frame (0, 10, 20), so a window that landed on the
        // wrong frame would be noticed.
        EXPECT_FLOAT_EQ(layout->vertices[key.first_vertex], 10.0f * float(f));
    }
    EXPECT_EQ(layout->indices, source.indices);
    EXPECT_EQ(layout->texcoords, source.texcoords);
}

TEST(VSZLayout, PositionsAreScaledOnReadAndCoordinatesAreNot) {
    vsz_layout source = squares(1, 2);
    source.texcoords = {0.25f, 0.5f, 1, 1, 0, 0, 0.75f, 0.125f};
    const std::vector<uint8_t> bytes = writeVSZData(source);
    LayoutPtr phone = readBytes(bytes, 0.46875f);
    LayoutPtr tablet = readBytes(bytes, 1.0f);
    ASSERT_TRUE(phone && tablet);
    // The loop below indexes both vectors by the source's size, so a short result has to stop the
    // test here.
    ASSERT_EQ(phone->vertices.size(), source.vertices.size());
    for (std::size_t i = 0; i < source.vertices.size(); ++i) {
        // A position of 10 becomes 4.6875 at this scale.
        EXPECT_FLOAT_EQ(phone->vertices[i], source.vertices[i] * 0.46875f);
        EXPECT_FLOAT_EQ(tablet->vertices[i], source.vertices[i]);
    }
    EXPECT_EQ(phone->texcoords, source.texcoords);
}

TEST(VSZLayout, NamesEndAtTheirFirstNulWhetherOrNotTheFileStoresOne) {
    vsz_layout source = squares(1, 1);
    source.objects[0].name = "abcdef";
    std::vector<uint8_t> bytes = writeVSZData(source);
    // The writer stores the name with its NUL: length 7.
    uint32_t stored = 0;
    // The object count fills bytes 0 to 3, so the first name's length is at 4 and its characters
    // start at 8.
    std::memcpy(&stored, bytes.data() + 4, 4);
    EXPECT_EQ(stored, 7u);
    LayoutPtr layout = readBytes(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->objects[0].name, "abcdef");

    // The same name stored as six bytes without a NUL.
    bytes.erase(bytes.begin() + 8 + 6);
    // The length has to drop together with the erased byte at 14. Left at 7, it would take the
    // first byte of the key count into the name.
    putWord(bytes, 4, 6);
    layout = readBytes(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->objects[0].name, "abcdef");
}

TEST(VSZLayout, EveryTruncationOfAValidFileIsRefused) {
    const std::vector<uint8_t> bytes = writeVSZData(squares(2, 3));
    // Runs from the empty file up to one byte short, so a cut inside a count, a name, a key or the
    // final array is tried.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
        std::string error;
        EXPECT_FALSE(readBytes(cut, 1.0f, &error)) << "a file cut to " << size << " bytes was accepted";
        EXPECT_FALSE(error.empty());
    }
    // The uncut bytes are accepted, which shows that the refusals above come from the cut alone.
    EXPECT_TRUE(readBytes(bytes));
}

// Damages one valid two-object, three-frame file; each case must be refused with its reason.
struct Damage {
    // Label printed when the case fails; it plays no part in the check.
    const char* what;
    std::function<void(vsz_layout&)> onLayout;          // applied before writing
    std::function<void(std::vector<uint8_t>&)> onBytes; // applied after writing
    // Text that has to occur somewhere in the reader's error.
    const char* reason;
};

// A key takes 24 bytes, which gives the offsets below: 18 + 3 * 24 = 90. The layout edits make
// references overrun their arrays. For "positions", the window starts 6 floats before the end
// while four corners need 8; for "index value", 9 lies past corners 0 to 3. A change to the format
// or to squares() moves the byte offsets.
TEST(VSZLayout, DamagedFilesAreRefusedWithTheirReason) {
    // Offsets in the bytes of squares(2, 3): object 0's name "part0" (6 bytes) at 8, key count at
    // 14, keys from 18; object 1 from 90; layout type at 176, vertex count at 180.
    const std::vector<Damage> cases = {
        {"object count", {}, [](auto& b) { putWord(b, 0, 0xFFFFFFFFu); }, "object count"},
        {"name length", {}, [](auto& b) { putWord(b, 4, 0x7FFFFFFFu); }, "name length"},
        {"key count", {}, [](auto& b) { putWord(b, 14, 0x10000000u); }, "key count"},
        {"vertex count", {}, [](auto& b) { putWord(b, 180, 0x40000000u); }, "vertex count"},
        {"trailing bytes", {}, [](auto& b) { b.push_back(0); }, "follow the data"},
        {"layout type 2", [](vsz_layout& l) { l.layout_type = 2; }, {}, "layout type 2"},
        {"index window",
         [](vsz_layout& l) { l.objects[1].keys[2].first_index = 1; },
         {},
         "beyond the indices"},
        {"triangles",
         [](vsz_layout& l) { l.objects[0].keys[0].triangle_count = 3; },
         {},
         "beyond the indices"},
        {"positions",
         [](vsz_layout& l) { l.objects[1].keys[2].first_vertex = l.vertex_count() * 2 - 6; },
         {},
         "beyond the positions"},
        {"coordinates",
         [](vsz_layout& l) { l.objects[0].keys[1].first_texcoord = 2; },
         {},
         "beyond the coordinates"},
        {"index value", [](vsz_layout& l) { l.indices[4] = 9; }, {}, "beyond the"},
        {"fewer keys", [](vsz_layout& l) { l.objects[1].keys.pop_back(); }, {}, "keys for 3 frames"},
        {"no frames", [](vsz_layout& l) { l.objects[0].keys.clear(); }, {}, "no keys"},
    };
    for (const Damage& damage : cases) {
        vsz_layout layout = squares(2, 3);
        // A case leaves one of its two steps as {}, and calling an empty std::function would
        // throw.
        if (damage.onLayout) damage.onLayout(layout);
        std::vector<uint8_t> bytes = writeVSZData(layout);
        if (damage.onBytes) damage.onBytes(bytes);
        std::string error;
        EXPECT_FALSE(readBytes(bytes, 1.0f, &error)) << damage.what;
        // Being refused is not enough: a refusal for some other reason fails here.
        EXPECT_NE(error.find(damage.reason), std::string::npos) << damage.what << ": " << error;
    }
}

TEST(VSZLayout, ARefusedOrMissingFileIsAnEmptyLayoutAndALogLine) {
    TemporaryFolder folder("vsz");
    vsz_layout damaged = squares(1, 2);
    // The square has four corners, so index 200 is well formed as bytes but refused on reading.
    damaged.indices[0] = 200;
    const std::string files[] = {folder.write("damaged.vsz", writeVSZData(damaged)),
                                 folder.write("empty.vsz", std::vector<uint8_t>()),
                                 folder.file("missing.vsz")};
    for (const std::string& path : files) {
        // A new capture for each path keeps an earlier file's log line from satisfying this one.
        LogCapture capture;
        vsz_layout* layout = readVSZFile(path.c_str(), 1.0f);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->object_count(), 0u);
        EXPECT_TRUE(layout->vertices.empty() && layout->indices.empty() && layout->texcoords.empty());
        EXPECT_TRUE(capture.contains(path)) << path;
        freeVSZLayout(layout);
    }
}

TEST(VSZLayout, AGoodFileIsReadWhole) {
    TemporaryFolder folder("vsz");
    const std::string path = folder.write("good.vsz", writeVSZData(squares(3, 4)));
    vsz_layout* layout = readVSZFile(path.c_str(), 1.0f);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->object_count(), 3u);
    EXPECT_EQ(layout->totalFrames(), 4u);
    // Parts are numbered from 0, so the third and last object is "part2". Finding it shows that
    // reading went on past the first objects.
    EXPECT_EQ(layout->objects[2].name, "part2");
    freeVSZLayout(layout);
}
