/*
 * Checks the enciphered property list format and the readers built on it. A file is an 8-byte
 * header holding the plain length as zero-terminated decimal text, then a Blowfish body in whole
 * 8-byte blocks; after deciphering, the length in the header cuts off the padding. The tests build
 * files with encipher() and also by hand, to get headers and bodies of other shapes. Input that
 * cannot be read must give nothing and be named in the log without showing a key, while a missing
 * file stays silent.
 */
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/data/BlowfishContext.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "support/LogCapture.h"

#include <cstring>
#include <filesystem>

using namespace pello;

namespace {
constexpr const char* kKey = "K7QX_PLUM_88_ZEBRA_NOV";

// A hand-built file: header text, then the body enciphered as given.
Data handBuilt(const std::string& header, Data body, const char* key = kKey) {
    // The zero fill terminates a short header. A text of eight characters or more leaves no
    // terminator, which one of the refused cases relies on.
    Data file(8, 0);
    std::memcpy(file.data(), header.data(), std::min<std::size_t>(header.size(), 8));
    // The cipher refuses a body that is not whole blocks, so such a body goes into the file as it
    // is.
    if (body.size() % 8 == 0) {
        BlowfishContext context;
        context.setKey(key);
        context.encrypt(body.data(), body.size());
    }
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Data bytesOf(const std::string& text) {
    return Data(text.begin(), text.end());
}
} // namespace

using EncipheredPropertyListTest = ShellTest;

TEST_F(EncipheredPropertyListTest, BodyAlwaysGetsOneToEightPaddingBytes) {
    struct Case {
        // The body is (plainLength / 8 + 1) * 8 bytes: 7 gives 8, 8 gives 16 and 17 gives 24. A
        // length that is already a multiple of 8 gets a full extra block.
        std::size_t plainLength, bodyLength;
    } cases[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {16, 24}, {17, 24}};
    for (const Case& c : cases) {
        std::optional<Data> file = EncipheredPropertyList::encipher(Data(c.plainLength, 'a'), kKey);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->size(), 8 + c.bodyLength) << c.plainLength;
        // A string built from a char pointer stops at the first zero byte, so this reads the
        // header text up to its terminator.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->data())), std::to_string(c.plainLength));
        std::optional<Data> plain = EncipheredPropertyList::decipher(file->data(), file->size(), kKey, "t");
        ASSERT_TRUE(plain);
        EXPECT_EQ(*plain, Data(c.plainLength, 'a'));
    }
}

TEST_F(EncipheredPropertyListTest, HeaderLengthDecidesWhereTheListEnds) {
    std::string xml = "<plist version=\"1.0\"><array><integer>7</integer></array></plist>";
    Data body = bytesOf(xml);
    // Padding of any value: garbage that would break the parse if it were read.
    std::size_t padded = body.size() - body.size() % 8 + 8;
    // The list is 64 bytes long, already a multiple of 8, so eight '<' follow it and the body is
    // 72 bytes; the header still says 64.
    body.resize(padded, '<');
    Data file = handBuilt(std::to_string(xml.size()), body);
    std::string path = bundlePath("padded.plist");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, file));
    Ref<Array> table = Decrypt::arrayByDecryptingFile(path, kKey);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->count(), 1u);
    EXPECT_EQ(table->at(0).intValue(), 7);
}

TEST_F(EncipheredPropertyListTest, UntrustedHeadersGiveNothingAndALogLine) {
    Data block16(16, 'x');
    // 17 is one more than the 16 bytes of the body, the nearest length that must be refused.
    // 12345678 takes up the whole header and leaves no zero byte.
    struct Case {
        const char* what;
        Data file;
    } cases[] = {
        {"negative length", handBuilt("-5", block16)},
        {"length beyond the body", handBuilt("17", block16)},
        {"huge length", handBuilt("9999999", block16)},
        {"body not whole blocks", handBuilt("3", Data(13, 'x'))},
        {"shorter than header and block", Data{'4', 0, 0, 0}},
        {"header only", handBuilt("0", Data())},
        {"no terminator in the header", handBuilt("12345678", block16)},
    };
    for (const Case& c : cases) {
        // A new capture per row, so one row's log line cannot satisfy the check of the next.
        LogCapture capture;
        EXPECT_FALSE(EncipheredPropertyList::read(c.file.data(), c.file.size(), kKey, "case")) << c.what;
        EXPECT_TRUE(capture.contains("case")) << c.what;
    }
}

TEST_F(EncipheredPropertyListTest, DecryptGivesNothingForMissingEmptyOrForeignFiles) {
    Ref<Dictionary> table = Dictionary::create({{"skipCost", 12}});
    writeEnciphered(bundlePath("good.plist"), Value(table), kKey);
    // The same table under another key: the header and the block count are well formed, but kKey
    // does not decipher the body to a property list.
    writeEnciphered(bundlePath("foreign.plist"), Value(table), "quartzlemonpy");
    ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath("empty.plist"), Data()));

    Ref<Dictionary> good = Decrypt::dictionaryByDecryptingFile(bundlePath("good.plist"), kKey);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->intForKey("skipCost"), 12);
    // The root kind must match the operation.
    EXPECT_FALSE(Decrypt::arrayByDecryptingFile(bundlePath("good.plist"), kKey));

    // Started after the reads above, and the silent missing file comes before the damaged ones,
    // because the capture gathers lines from here on.
    LogCapture capture;
    EXPECT_FALSE(Decrypt::dictionaryByDecryptingFile(bundlePath("missing.plist"), kKey));
    EXPECT_EQ(capture.text(), "") << "a missing file is no news";
    // One that is there but empty is a damaged table: named.
    EXPECT_FALSE(Decrypt::dictionaryByDecryptingFile(bundlePath("empty.plist"), kKey));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "empty.plist")) << capture.text();
    EXPECT_FALSE(Decrypt::dictionaryByDecryptingFile(bundlePath("foreign.plist"), kKey));
    EXPECT_TRUE(capture.contains("foreign.plist"));
}

// Files in the home may be of any size: one beyond what the header can describe is refused unread,
// like the achievements file of the documents folder read through the "_b" route.
TEST_F(EncipheredPropertyListTest, FilesLargerThanAHeaderCanDescribeAreNotRead) {
    ASSERT_TRUE(Paths::createDirectories(Paths::documents()));
    const std::string path = Paths::join(Paths::documents(), "achievement.plist_b_b");
    writeEnciphered(path, Value(Dictionary::create({{"lastPlayer", "me"}})), CipherKeys::kDocumentsKey);
    // Zeros after the body are whole blocks the header's length leaves out: the file stays readable.
    std::filesystem::resize_file(path, EncipheredPropertyList::kMaximumFileSize);
    ASSERT_TRUE(Utils::dictionaryWithContentsOfFile(path, 1)) << "at the limit";

    // Eight more bytes keep the body in whole blocks, so the size limit alone is what refuses the
    // file.
    std::filesystem::resize_file(path, EncipheredPropertyList::kMaximumFileSize + 8);
    LogCapture capture;
    EXPECT_FALSE(EncipheredPropertyList::readFile(path, CipherKeys::kDocumentsKey));
    EXPECT_FALSE(Utils::dictionaryWithContentsOfFile(path, 1));
    EXPECT_TRUE(capture.contains("more than such a file may hold")) << capture.text();
}

TEST_F(EncipheredPropertyListTest, KeysNeverAppearInLogLines) {
    // The three reads below fail in different ways: a length of 99 over a 16-byte body, a body
    // under another key, and 13 bytes, which leave 5 after the header, less than one block.
    Data bad = handBuilt("99", Data(16, 'x'));
    Data foreign = *EncipheredPropertyList::encipher(bytesOf("<plist><true/></plist>"), "another key");
    LogCapture capture;
    EncipheredPropertyList::read(bad.data(), bad.size(), CipherKeys::kTableKey, "bad");
    EncipheredPropertyList::read(foreign.data(), foreign.size(), CipherKeys::kDocumentsKey, "foreign");
    EncipheredPropertyList::read(foreign.data(), 13, CipherKeys::kSavegameKey, "short");
    // Without a logged line the key checks below would pass on nothing.
    ASSERT_FALSE(capture.text().empty());
    for (const char* key : {CipherKeys::kTableKey, CipherKeys::kSavegameKey, CipherKeys::kDocumentsKey})
        EXPECT_FALSE(capture.contains(key));
}
