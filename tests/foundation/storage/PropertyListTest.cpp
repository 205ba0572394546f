/*
 * Writes value trees as property lists in XML and binary form, reads them back, and feeds the
 * reader damaged or oversized input. One sample tree drives the round trips and also supplies the
 * valid bytes that the damage test then spoils. Small assemblers build binary lists byte by byte
 * where a test needs an exact shape, such as a cycle, a wild length, deep nesting or a shared
 * object. A refused list has to give no value and leave a log line, so the log is captured around
 * those reads.
 */
#include "foundation/storage/PropertyList.h"
#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyListValidator.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {
using Format = PropertyList::Format;

// Every kind of value, with look-alikes that must stay apart (1 and true, 1 and 1.0, "1" and 1).
Ref<Dictionary> sample() {
    auto inner = Array::create({Value(int64_t{1}), Value(true), Value(1.0), Value("1"), Value(Data{})});
    // The keys are not in alphabetical order, so a writer or reader that sorted them would be
    // noticed.
    auto nested = Dictionary::create({{"zebra", 1}, {"apple", 2}, {"mango", 3}});
    // The big integer is 2^53 + 1, which a double cannot hold: passed through one, it would come
    // back as 9007199254740992. The date lies one hour before the reference date.
    return Dictionary::create({
        {"zero", 0},
        {"negative", int64_t{-5}},
        {"big", int64_t{9007199254740993}},
        {"smallest", std::numeric_limits<int64_t>::min()},
        {"real", 0.1},
        {"huge", 1e300},
        {"no", false},
        {"yes", true},
        {"text", "a<&>\"é 日本"},
        {"empty", ""},
        {"date", Date{-3600}},
        {"bytes", Data{0, 1, 2, 254, 255}},
        {"mixed", inner},
        {"order", nested},
        {"deep", Array::create({Value(Array::create({Value(Dictionary::create({{"k", "v"}}))}))})},
    });
}

Value roundTrip(const Value& value, Format format) {
    std::optional<Data> bytes = PropertyList::write(value, format);
    EXPECT_TRUE(bytes);
    // An EXPECT only records the failure and goes on, and an ASSERT cannot be used in a function
    // that returns a value, so this return guards the dereference below.
    if (!bytes) return {};
    std::optional<Value> back = PropertyList::read(*bytes);
    EXPECT_TRUE(back);
    return back.value_or(Value());
}
} // namespace

class PropertyListFormatTest : public ::testing::TestWithParam<Format> {};

TEST_P(PropertyListFormatTest, RoundTripKeepsValuesTypesAndOrder) {
    Value original(sample());
    Value back = roundTrip(original, GetParam());
    EXPECT_EQ(back, original) << back.description();
    Dictionary* d = back.dictionary();
    ASSERT_NE(d, nullptr);
    // Order is compared through keys(), so the test does not depend on whether equality of
    // dictionaries looks at it.
    EXPECT_EQ(d->keys(), original.dictionary()->keys());
    EXPECT_EQ(d->dictionaryForKey("order")->keys(), (std::vector<std::string>{"zebra", "apple", "mango"}));
    Array* mixed = d->arrayForKey("mixed");
    ASSERT_NE(mixed, nullptr);
    // Types are checked one by one, so that 1, true and 1.0 stay distinct even if equality were to
    // treat them alike.
    EXPECT_EQ(mixed->at(0).type(), Value::Type::Integer);
    EXPECT_EQ(mixed->at(1).type(), Value::Type::Bool);
    EXPECT_EQ(mixed->at(2).type(), Value::Type::Real);
    EXPECT_EQ(mixed->at(3).type(), Value::Type::String);
    EXPECT_EQ(mixed->at(4).type(), Value::Type::Bytes);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, PropertyListFormatTest, ::testing::Values(Format::XML, Format::Binary),
                         [](const auto& testInfo) {
                             // The name becomes part of the test's name, where only letters,
                             // digits and underscores may stand.
                             return testInfo.param == Format::XML ? "XML" : "Binary";
                         });

TEST(PropertyListTest, BinaryKeepsFractionalDatesOnBothSidesOfTheReferenceDate) {
    // XML dates carry whole seconds by the format's definition; binary ones keep the fraction.
    for (double t : {1234.25, -100.5, -86400.75, 0.0}) {
        // Negative times lie before the reference date, where cutting toward zero and rounding
        // down differ: -100.5 could turn into -100 or -101 if the fraction were handled apart.
        Value back = roundTrip(Value(Date{t}), Format::Binary);
        ASSERT_NE(back.date(), nullptr);
        EXPECT_DOUBLE_EQ(back.date()->secondsSinceReferenceDate, t);
    }
}

TEST(PropertyListTest, ValuesWithoutPropertyListFormAreRefusedAndLogged) {
    auto holdsObject = Array::create({Value(makeRef<Object>())});
    auto holdsItself = Array::create();
    // The array now holds a reference to itself, so a writer that merely walked down the tree
    // would never come to an end.
    holdsItself->add(Value(holdsItself.get()));
    for (const Value& value :
         {Value(), Value(holdsObject), Value(holdsItself), Value(std::string("a\0b", 3))}) {
        LogCapture log;
        EXPECT_FALSE(PropertyList::write(value, Format::Binary));
        EXPECT_FALSE(log.text().empty());
    }
    holdsItself->removeAll(); // break the cycle
}

TEST(PropertyListTest, AnEntryTheFormatCannotHoldIsLeftOutAndTheRestWritten) {
    // The length is given because a text built from the bare literal would end at the NUL and hold
    // only "on".
    const std::string nul("on\0off", 6);
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Value bad;
        std::string badKey; // when not empty, the entry's key is the bad part
        bool xmlOnly;       // the binary form holds it
        const char* says;   // why, as unstorable() answers
    } cases[] = {
        {"a NUL in a text", Value(nul), "", false, "a text holding a NUL character"},
        {"bytes that are not UTF-8", Value(std::string("caf\xE9")), "", false,
         "a text that is not valid UTF-8"},
        {"a lone surrogate", Value(std::string("\xED\xA0\x80")), "", false, "a text that is not valid UTF-8"},
        {"a date beyond the format", Value(Date{1e12}), "", false, "a date out of the writable range"},
        {"a NUL in a key", Value(1), nul, false, "a key that is a text holding a NUL character"},
        {"an escape character", Value("\x1B[2J"), "", true, "a text holding a control character"},
        {"a noncharacter", Value("\xEF\xBF\xBF"), "", true, "a text holding a noncharacter"},
        {"an infinite number", Value(infinity), "", true, "a number that is not finite"},
        {"not a number", Value(std::nan("")), "", true, "a number that is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the case of a bad key the value is a plain 1, and the fault lies in the key alone.
        std::string key = c.badKey.empty() ? "Session" : c.badKey;
        Ref<Dictionary> inner = Dictionary::create({{"coinCount", 12355}});
        inner->set(key, c.bad);
        Ref<Dictionary> root = Dictionary::create({{"kept", "yes"}, {"inner", inner}});
        // The bad value stands between two good ones, so leaving it out must close the gap and
        // keep both neighbours: 3 entries become 2.
        root->set("list", Array::create({Value(1), c.bad, Value(3)}));
        // The answer does not depend on a format: it also names values that the binary form could
        // hold.
        EXPECT_EQ(PropertyList::unstorable(Value(root)), c.says);
        for (Format format : {Format::Binary, Format::XML}) {
            SCOPED_TRACE(format == Format::XML ? "XML" : "binary");
            LogCapture log;
            std::optional<Data> bytes = PropertyList::write(Value(root), format);
            ASSERT_TRUE(bytes) << "one bad entry never blocks the rest";
            std::optional<Value> back = PropertyList::read(*bytes);
            ASSERT_TRUE(back) << "what was written reads back";
            Dictionary* read = back->dictionary();
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->valueForKey("kept"), Value("yes"));
            EXPECT_EQ(read->dictionaryForKey("inner")->valueForKey("coinCount"), Value(12355));
            // XML leaves out every bad entry in the table. Binary leaves out only those not marked
            // xmlOnly, so an infinite number stays in a binary list: inner then counts 2 entries
            // and nothing is logged as left out.
            bool leftOut = format == Format::XML || !c.xmlOnly;
            EXPECT_EQ(read->dictionaryForKey("inner")->count(), leftOut ? 1u : 2u);
            // With a bad key the list holds three plain values and loses none, so its count is
            // checked only when the value is the bad part.
            if (c.badKey.empty()) {
                EXPECT_EQ(read->arrayForKey("list")->count(), leftOut ? 2u : 3u);
            }
            EXPECT_EQ(log.contains("left out"), leftOut) << log.text();
        }
    }
    // Plain values and containers of them are storable.
    EXPECT_EQ(PropertyList::unstorable(Value(sample())), "");
    // Tab and newline are control characters too, but XML allows them, so they must not be
    // refused.
    EXPECT_EQ(PropertyList::unstorableText("tab\there\nand there"), "");
}

TEST(PropertyListTest, FilesAreWrittenAndReadBack) {
    TemporaryFolder folder;
    std::string path = folder.file("sub/list.plist");
    Value original(sample());
    ASSERT_TRUE(PropertyList::writeFile(original, path, Format::XML));
    std::optional<Value> back = PropertyList::readFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original);
    EXPECT_FALSE(PropertyList::readFile(folder.file("missing.plist")));
}

// A list file of any size may turn up where one is read whole: past the bound it is refused
// unread, with a line naming it, even when its own bytes parse.
TEST(PropertyListTest, AFileBeyondTheBoundIsRefusedUnreadWithALineNamingIt) {
    TemporaryFolder folder;
    std::string path = folder.file("padded.plist");
    ASSERT_TRUE(PropertyList::writeFile(Value(sample()), path, Format::XML));
    std::filesystem::resize_file(path, PropertyList::kMaximumFileSize); // zeros after the list
    LogCapture log;
    EXPECT_TRUE(PropertyList::readFile(path)) << "at the bound it is read";
    // One byte more than the size just accepted. The bound is 16777216 bytes, so the log line has
    // to name 16777217.
    std::filesystem::resize_file(path, PropertyList::kMaximumFileSize + 1);
    EXPECT_FALSE(PropertyList::readFile(path));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"" + path + "\" is 16777217 bytes")) << log.text();
}

namespace {
// Hand-assembled binary lists: header, objects, offset table (1-byte offsets), trailer.
Data binaryList(const Data& objects, const std::vector<uint8_t>& offsets, uint8_t refSize, uint64_t top = 0) {
    Data bytes = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    bytes.insert(bytes.end(), objects.begin(), objects.end());
    // Offsets count from the start of the file, so the first object is always at 8. For the
    // objects A1 01 10 07 the array is at 8, the integer 7 at 10 and the table at 12.
    uint64_t tableOffset = bytes.size();
    bytes.insert(bytes.end(), offsets.begin(), offsets.end());
    Data trailer(32, 0);
    // Bytes 6 and 7 of the trailer give the width of an offset and of a reference. Offsets are one
    // byte wide here, so no object may start beyond 255.
    trailer[6] = 1;
    trailer[7] = refSize;
    // Three big-endian 64-bit numbers: the object count, the index of the top object and the
    // position of the offset table. The shift runs from 56 down to 0, so the highest byte comes
    // first.
    for (int i = 0; i < 8; ++i) {
        trailer[8 + i] = static_cast<uint8_t>(offsets.size() >> (56 - 8 * i));
        trailer[16 + i] = static_cast<uint8_t>(top >> (56 - 8 * i));
        trailer[24 + i] = static_cast<uint8_t>(tableOffset >> (56 - 8 * i));
    }
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

Data nestedBinaryArrays(int depth) {
    // Array i holds array i + 1; two-byte references, offsets reach past 255 so use a chain of
    // small arrays where every object is 3 bytes and offsets are written with 2 bytes.
    Data bytes = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<uint64_t> offsets;
    for (int i = 0; i < depth; ++i) {
        // Object i starts at 8 + 3 * i. That passes 255 at i = 83, which gives 257, hence the
        // two-byte offsets.
        offsets.push_back(bytes.size());
        // A1 is an array with one entry, followed by its two-byte reference. The innermost array
        // is A0, empty, so no reference points past the last object.
        if (i + 1 < depth) {
            bytes.insert(bytes.end(),
                         {0xA1, static_cast<uint8_t>((i + 1) >> 8), static_cast<uint8_t>(i + 1)});
        } else {
            bytes.push_back(0xA0);
        }
    }
    uint64_t tableOffset = bytes.size();
    for (uint64_t offset : offsets)
        bytes.insert(bytes.end(), {uint8_t(offset >> 8), uint8_t(offset)});
    // Bytes 16 to 23 stay zero, which makes object 0, the outermost array, the top one.
    Data trailer(32, 0);
    trailer[6] = 2;
    trailer[7] = 2;
    for (int i = 0; i < 8; ++i) {
        trailer[8 + i] = static_cast<uint8_t>(static_cast<uint64_t>(depth) >> (56 - 8 * i));
        trailer[24 + i] = static_cast<uint8_t>(tableOffset >> (56 - 8 * i));
    }
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

Data text(const std::string& s) {
    return Data(s.begin(), s.end());
}

std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}
} // namespace

TEST(PropertyListTest, HandAssembledListsParse) {
    // Guards the assembler below: the same layout, undamaged, is accepted.
    std::optional<Value> array = PropertyList::read(binaryList({0xA1, 0x01, 0x10, 0x07}, {8, 10}, 1));
    ASSERT_TRUE(array);
    ASSERT_NE(array->array(), nullptr);
    EXPECT_EQ(array->array()->at(0), Value(7));
    // One level below the limit must still be read. The damage test goes 10 levels beyond it, and
    // the two together hold the limit in place from both sides.
    std::optional<Value> deep = PropertyList::read(nestedBinaryArrays(PropertyListValidator::kMaxDepth - 1));
    EXPECT_TRUE(deep);
}

TEST(PropertyListTest, DamagedListsAreLoggedAndGiveNothing) {
    Data valid = *PropertyList::write(Value(sample()), Format::Binary);
    Data truncated(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2));
    Data wrongMagic = valid;
    // The last character of the header "bplist00", part of its version digits.
    wrongMagic[7] = '9';
    Data offsetsPastEnd = valid;
    // The last two bytes of the trailer are the low end of the table's position, which becomes
    // 65535, far behind the end of this short list.
    offsetsPastEnd[offsetsPastEnd.size() - 1] = 0xFF; // offset table offset
    offsetsPastEnd[offsetsPastEnd.size() - 2] = 0xFF;
    Data topOutOfRange = valid;
    // Nine bytes from the end is byte 23 of the trailer, the lowest byte of the top object's
    // index. The index becomes 238, more than the sample has objects.
    topOutOfRange[topOutOfRange.size() - 9] = 0xEE;
    Data tooManyObjects = valid;
    // Twenty bytes from the end is byte 12 of the trailer, inside the object count. 0x7F there
    // stands for 0x7F000000, about 2.1 billion objects.
    tooManyObjects[tooManyObjects.size() - 20] = 0x7F;
    Data xmlValid = *PropertyList::write(Value(sample()), Format::XML);

    // The hand-built rows each break one rule. A list whose only object claims to start at 200 is
    // just 42 bytes long. In the cycle, object 0 holds object 1 and object 1 holds object 0. The
    // lengths 4F 12 and AF 12 announce a four-byte size, 2147483647, with a single byte behind it.
    // In the row with a NUL in a key, the dictionary is at 8, its key at 11 and its value at 15.
    struct Case {
        const char* name;
        Data bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated binary", truncated},
        {"truncated XML", Data(xmlValid.begin(), xmlValid.begin() + static_cast<long>(xmlValid.size() / 2))},
        {"wrong magic", wrongMagic},
        {"offset table past the end", offsetsPastEnd},
        {"top object out of range", topOutOfRange},
        {"object count past the table", tooManyObjects},
        {"object offset past the end", binaryList({0xA0}, {200}, 1)},
        {"reference out of range", binaryList({0xA1, 0x05}, {8}, 1)},
        {"cycle", binaryList({0xA1, 0x01, 0xA1, 0x00}, {8, 10}, 1)},
        {"self reference", binaryList({0xA1, 0x00}, {8}, 1)},
        {"2 GB data length", binaryList({0x4F, 0x12, 0x7F, 0xFF, 0xFF, 0xFF, 0x00}, {8}, 1)},
        {"2 GB array length", binaryList({0xAF, 0x12, 0x7F, 0xFF, 0xFF, 0xFF, 0x00}, {8}, 1)},
        {"dictionary key not a string", binaryList({0xD1, 0x01, 0x01, 0x10, 0x01}, {8, 11}, 1)},
        {"NUL in a key", binaryList({0xD1, 0x01, 0x02, 0x53, 'a', 0x00, 'b', 0x10, 0x01}, {8, 11, 15}, 1)},
        {"unpaired surrogate", binaryList({0x61, 0xD8, 0x00}, {8}, 1)},
        {"binary nested too deeply", nestedBinaryArrays(PropertyListValidator::kMaxDepth + 10)},
        {"XML nested too deeply", text("<plist>" + repeat("<array>", 100000) + "</plist>")},
        {"XML unbalanced", text("<plist><dict><key>a</key></plist>")},
        {"XML garbage", text("<<<>>>&&&")},
        {"not a list at all", text("hello")},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a line logged for an earlier one cannot satisfy
        // the check.
        LogCapture log;
        EXPECT_FALSE(PropertyList::read(c.bytes)) << c.name;
        EXPECT_TRUE(log.contains("PropertyList")) << c.name;
    }
}

TEST(PropertyListTest, SharedObjectsThatExpandTooFarAreRefused) {
    // Each array holds the next twice: 60 objects, 2^60 nodes once expanded.
    Data objects;
    std::vector<uint8_t> offsets;
    const int count = 60;
    for (int i = 0; i < count; ++i) {
        // Each array but the last takes 3 bytes, so the last one starts at 8 + 59 * 3 = 185 and
        // every offset still fits in one byte.
        offsets.push_back(static_cast<uint8_t>(8 + objects.size()));
        if (i + 1 < count) {
            // Both references go to the next object, so there is no cycle: what has to stop this
            // list is the size it would expand to.
            objects.insert(objects.end(), {0xA2, uint8_t(i + 1), uint8_t(i + 1)});
        } else {
            objects.push_back(0xA0);
        }
    }
    LogCapture log;
    EXPECT_FALSE(PropertyList::read(binaryList(objects, offsets, 1)));
    EXPECT_TRUE(log.contains("expand"));
}

namespace {
// Arrays 0 .. depth - 1, each holding `width` references to the next; the last holds the leaf.
Data fanOut(int width, int depth, const Data& leaf) {
    Data objects;
    std::vector<uint8_t> offsets;
    for (int i = 0; i < depth; ++i) {
        offsets.push_back(static_cast<uint8_t>(8 + objects.size()));
        // The low four bits hold the count up to 14. The value 15 means that an integer with the
        // real count follows, so a width of 15 is written as AF 10 0F.
        if (width < 15) {
            objects.push_back(static_cast<uint8_t>(0xA0 | width));
        } else {
            objects.insert(objects.end(), {0xAF, 0x10, static_cast<uint8_t>(width)}); // length as an integer
        }
        // Every reference in array i names object i + 1. For the last array that is index depth,
        // which is the leaf added after the loop.
        objects.insert(objects.end(), static_cast<std::size_t>(width), static_cast<uint8_t>(i + 1));
    }
    // Offsets are cut to one byte, so width and depth have to stay small. With 15 and 5 each array
    // takes 18 bytes and the leaf starts at 8 + 90 = 98.
    offsets.push_back(static_cast<uint8_t>(8 + objects.size()));
    objects.insert(objects.end(), leaf.begin(), leaf.end());
    return binaryList(objects, offsets, 1);
}

// One array holding `count` references (two bytes each) to a single string of `length` bytes.
Data sharedString(int count, int length) {
    Data bytes = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    uint64_t arrayOffset = bytes.size();
    // 11 marks a two-byte integer, so a count of 1000 is written as AF 11 03 E8. Neither count nor
    // length may exceed 65535.
    bytes.insert(bytes.end(), {0xAF, 0x11, uint8_t(count >> 8), uint8_t(count)});
    for (int i = 0; i < count; ++i)
        bytes.insert(bytes.end(), {0x00, 0x01});
    uint64_t stringOffset = bytes.size();
    bytes.insert(bytes.end(), {0x5F, 0x11, uint8_t(length >> 8), uint8_t(length)});
    bytes.insert(bytes.end(), static_cast<std::size_t>(length), 'a');
    uint64_t tableOffset = bytes.size();
    // Four-byte offsets leave room for the long array in front of the string: with 1000 references
    // the string starts at 8 + 4 + 2000 = 2012.
    for (uint64_t offset : {arrayOffset, stringOffset})
        bytes.insert(bytes.end(),
                     {uint8_t(offset >> 24), uint8_t(offset >> 16), uint8_t(offset >> 8), uint8_t(offset)});
    Data trailer(32, 0);
    trailer[6] = 4;
    trailer[7] = 2;
    trailer[15] = 2; // two objects, the top is the array
    for (int i = 0; i < 8; ++i)
        trailer[24 + i] = static_cast<uint8_t>(tableOffset >> (56 - 8 * i));
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}
} // namespace

TEST(PropertyListTest, BinaryListsExpandToAtMostASmallMultipleOfTheirSize) {
    struct Case {
        const char* name;
        Data bytes;
        bool reads;
    } cases[] = {
        // About 150 bytes that would become 15^5 = 759,375 strings.
        {"fan-out to most of a million values", fanOut(15, 5, {0x51, 'x'}), false},
        // 2 KB of references to one 4 KB string: 4 MB of text once read.
        {"a long string shared a thousand times", sharedString(1000, 4096), false},
        // Shared keys and values, as writers emit them, stay well inside the bounds.
        {"a short string shared a thousand times", sharedString(1000, 24), true},
        {"a small fan-out", fanOut(3, 3, {0x51, 'x'}), true},
    };
    // The accepted rows share objects as well, only less: 3 levels of 3 give 27 strings, and 1000
    // uses of 24 characters make 24,000 from a file of about 2 KB.
    for (const Case& c : cases) {
        LogCapture log;
        std::optional<Value> value = PropertyList::read(c.bytes);
        EXPECT_EQ(value.has_value(), c.reads) << c.name << " (" << c.bytes.size() << " bytes)\n"
                                              << log.text();
        if (!c.reads) {
            // The word in the log shows that the list was refused for its expanded size and not
            // for some slip in the assembled bytes.
            EXPECT_TRUE(log.contains("expand")) << c.name;
        }
    }
}

TEST(PropertyListTest, ListsFromAnotherWriterRead) {
    // The seed corpus's valid lists come from a different writer (compact integer sizes, its own
    // offset layout); both forms must give the same values.
    std::string corpus = std::string(PELLO_SOURCE_DIR) + "/tests/fuzz/corpus/property_list/";
    std::optional<Value> binary = PropertyList::readFile(corpus + "valid.bplist");
    std::optional<Value> xml = PropertyList::readFile(corpus + "valid.xml");
    ASSERT_TRUE(binary);
    ASSERT_TRUE(xml);
    // Comparing the two forms with each other comes first. The single values checked below on the
    // binary one then hold for the XML one too.
    EXPECT_EQ(*binary, *xml);
    Dictionary* d = binary->dictionary();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->valueForKey("coins"), Value(1234));
    EXPECT_EQ(d->valueForKey("negative"), Value(-7));
    EXPECT_EQ(d->valueForKey("off"), Value(false));
    EXPECT_EQ(d->valueForKey("unicode"), Value("日本 é"));
    ASSERT_NE(d->valueForKey("when").date(), nullptr);
    // unixTime counts from 1970, while the date itself is kept in seconds from the reference date,
    // so this also checks the conversion between them.
    EXPECT_EQ(d->valueForKey("when").date()->unixTime(), 1330837567.0); // 2012-03-04 05:06:07 UTC
}
