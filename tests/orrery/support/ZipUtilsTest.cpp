/*
 * Checks the loaders and inflaters for plain, gzip, zlib and CCZ data, from files and from memory.
 * Each test packs a predictable byte pattern, sometimes damages the result, inflates it, and
 * compares length and content. The file, gzip and CCZ functions report failure as -1 and the
 * general inflate functions as 0; the tests expect a null output pointer with a refused stream. On
 * success the caller owns the output and releases it with free.
 */
#include "orrery/support/ZipUtils.h"

#include "foundation/Log.h"
#include "support/CompressedData.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using Bytes = CompressedData::Bytes;

// Multiplying by 7 alone would repeat after 256 bytes. The i / 251 term shifts the sequence, so
// byte 256 is 1 where byte 0 is 0, and a chunk written at the wrong place shows up in the
// comparison.
Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

using CompressedData::ccz;
using CompressedData::gzip;
using CompressedData::zlib;

// Frees the inflated data on scope exit, including when an ASSERT returns early; a null pointer is
// fine for free. Don't copy it, since both copies would free the same block.
struct Buffer {
    unsigned char* data = nullptr;
    ~Buffer() { std::free(data); }
};
} // namespace

TEST(ZipUtilsTest, LoadsWholeFilesAndFailsWithoutThem) {
    TemporaryFolder folder;
    Bytes content = pattern(1000);
    Buffer buffer;
    EXPECT_EQ(ccLoadFileIntoMemory(folder.write("a.bin", content).c_str(), &buffer.data), 1000);
    ASSERT_NE(buffer.data, nullptr);
    EXPECT_EQ(std::memcmp(buffer.data, content.data(), content.size()), 0);

    Buffer missing;
    EXPECT_EQ(ccLoadFileIntoMemory("/nonexistent/file.bin", &missing.data), -1);
    EXPECT_EQ(missing.data, nullptr);
}

TEST(ZipUtilsTest, GZipFilesOfEverySizeAroundTheFirstChunk) {
    TemporaryFolder folder;
    // Exactly 512 KB needs a second read that yields nothing after the buffer grew.
    for (std::size_t size : {std::size_t(0), std::size_t(10), std::size_t(512 * 1024),
                             std::size_t(512 * 1024 + 1), std::size_t(3 * 1024 * 1024)}) {
        Bytes content = pattern(size);
        Buffer buffer;
        int length = ccInflateGZipFile(folder.write("f.gz", gzip(content)).c_str(), &buffer.data);
        // Size 0 must give length 0 with a non-null buffer, which is how an empty file differs
        // from a failure.
        ASSERT_EQ(length, int(size)) << size;
        ASSERT_NE(buffer.data, nullptr);
        if (size > 0) {
            EXPECT_EQ(std::memcmp(buffer.data, content.data(), size), 0) << size;
        }
    }
}

TEST(ZipUtilsTest, GZipStreamCutShortIsALoggedFailure) {
    TemporaryFolder folder;
    Bytes packed = gzip(pattern(100000));
    // Half the packed bytes leave a valid header but no end of stream. The part that could be
    // unpacked must not be handed out, so the pointer stays null.
    packed.resize(packed.size() / 2);
    LogCapture capture;
    Buffer buffer;
    EXPECT_EQ(ccInflateGZipFile(folder.write("cut.gz", packed).c_str(), &buffer.data), -1);
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_TRUE(capture.contains("ccInflateGZipFile")) << capture.text();
}

TEST(ZipUtilsTest, GZipFilesReadAsZlibsFileReaderReadsThem) {
    Bytes first = pattern(3000), second = pattern(700);
    Bytes both = first;
    both.insert(both.end(), second.begin(), second.end());
    // Two complete gzip streams joined end to end must unpack to both contents in order, 3000 +
    // 700 = 3700 bytes.
    Bytes twoMembers = gzip(first), second_member = gzip(second);
    twoMembers.insert(twoMembers.end(), second_member.begin(), second_member.end());
    Bytes trailing = gzip(first);
    for (unsigned char c : std::string("trailing junk"))
        trailing.push_back(c);
    Bytes plain(first.begin(), first.begin() + 100);
    plain[0] = 0x1F; // half a gzip signature is still plain content
    // The length is the expected return value, with -1 for refusal; content is compared only when
    // the length is above 0.
    struct Case {
        const char* what;
        Bytes file;
        int length;
        Bytes content;
    } cases[] = {
        {"members one after another", twoMembers, int(both.size()), both},
        {"junk after the last member is ignored", trailing, int(first.size()), first},
        {"bytes without a gzip header are the content", plain, int(plain.size()), plain},
        {"an empty file", {}, 0, {}},
        {"a signature alone", {0x1F, 0x8B}, -1, {}},
    };
    TemporaryFolder folder("gzip");
    for (const Case& c : cases) {
        LogCapture capture;
        Buffer fromFile, fromMemory;
        EXPECT_EQ(ccInflateGZipFile(folder.write("f.gz", c.file).c_str(), &fromFile.data), c.length)
            << c.what;
        // The in-memory reader must report the same length as the file reader for the same bytes.
        EXPECT_EQ(ccInflateGZipBuffer(c.file.data(), c.file.size(), &fromMemory.data), c.length) << c.what;
        if (c.length < 0) {
            EXPECT_EQ(fromFile.data, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(fromFile.data, nullptr) << c.what;
        if (c.length > 0) {
            EXPECT_EQ(std::memcmp(fromFile.data, c.content.data(), c.content.size()), 0) << c.what;
        }
    }
}

TEST(ZipUtilsTest, CCZHeaderChecks) {
    Bytes content = pattern(5000);
    // The claimed field is the unpacked size written into the header, which may differ from the
    // 5000 bytes really packed. The expected field is the return value. Versions 0 and 2 with
    // method 0 pass; version 3 or method 1 is refused. The claim has to match exactly: 6000 and
    // 4000 both fail against a stream of 5000.
    struct Case {
        const char* what;
        uint16_t method, version;
        uint32_t claimed;
        int expected;
    } cases[] = {
        {"version 2, method 0", 0, 2, 5000, 5000},
        {"version 0", 0, 0, 5000, 5000},
        {"version 3", 0, 3, 5000, -1},
        {"method 1", 1, 2, 5000, -1},
        {"claims more than the stream holds", 0, 2, 6000, -1},
        {"claims less than the stream holds", 0, 2, 4000, -1},
        {"claims an absurd size", 0, 2, 0xFFFFFFF0u, -1},
        // Below the size limit, but more than these few packed bytes can unpack to.
    };
    for (const Case& c : cases) {
        Bytes file = ccz(content, c.method, c.version, c.claimed);
        Buffer buffer;
        EXPECT_EQ(ccInflateCCZBuffer(file.data(), file.size(), &buffer.data), c.expected) << c.what;
        // The pointer must be set exactly when the call succeeds.
        EXPECT_EQ(buffer.data != nullptr, c.expected >= 0) << c.what;
        if (c.expected > 0) {
            EXPECT_EQ(std::memcmp(buffer.data, content.data(), content.size()), 0) << c.what;
        }
    }
    {
        // A claim below the size limit that the packed bytes cannot reach is refused before the
        // reader allocates for it.
        LogCapture capture;
        // The claim is 60 * 1048576 = 62914560 bytes. Deflate expands by roughly 1032 to 1 at
        // best, so about 5000 packed bytes could reach only some 5 MB.
        Bytes file = ccz(content, 0, 2, 60u << 20);
        Buffer buffer;
        EXPECT_EQ(ccInflateCCZBuffer(file.data(), file.size(), &buffer.data), -1);
        EXPECT_TRUE(capture.contains("packed bytes can hold")) << capture.text();
    }
    Buffer shortBuffer;
    // The signature is right, but eight bytes are too few for a header, so the length has to be
    // checked before the later fields are read.
    const unsigned char tooShort[] = {'C', 'C', 'Z', '!', 0, 0, 0, 2};
    EXPECT_EQ(ccInflateCCZBuffer(tooShort, sizeof tooShort, &shortBuffer.data), -1);
    Bytes cut = ccz(content, 0, 2, 5000);
    // The header stays intact and claims the true size; only the end of the packed data is
    // missing, so the inflater itself must notice.
    cut.resize(cut.size() - 10);
    Buffer cutBuffer;
    EXPECT_EQ(ccInflateCCZBuffer(cut.data(), cut.size(), &cutBuffer.data), -1);
}

TEST(ZipUtilsTest, CCZFileReadsThroughTheSameChecks) {
    TemporaryFolder folder;
    Bytes content = pattern(300);
    Buffer buffer;
    EXPECT_EQ(ccInflateCCZFile(folder.write("a.ccz", ccz(content, 0, 1, 300)).c_str(), &buffer.data), 300);
    Buffer missing;
    // Adding "x" to the written path names a file that doesn't exist, so this tests a missing file
    // and not the empty one.
    EXPECT_EQ(ccInflateCCZFile((folder.write("b.ccz", Bytes{}) + "x").c_str(), &missing.data), -1);
}

TEST(ZipUtilsTest, InflatesZlibAndGzipStreamsGrowingPastTheHint) {
    Bytes content = pattern(100000);
    // The same call takes both wrappers, so it must recognise the format from the data.
    for (const Bytes& packed : {zlib(content), gzip(content)}) {
        Buffer buffer;
        // A hint of 16 bytes for 100000 bytes of output forces the buffer to grow; the hint is a
        // starting size and not a limit.
        unsigned length = ccInflateBufferWithHint(packed.data(), unsigned(packed.size()), &buffer.data, 16);
        ASSERT_EQ(length, content.size());
        EXPECT_EQ(std::memcmp(buffer.data, content.data(), content.size()), 0);
        Buffer defaultHint;
        EXPECT_EQ(ccInflateBuffer(packed.data(), unsigned(packed.size()), &defaultHint.data), content.size());
    }
}

TEST(ZipUtilsTest, InflateRefusesDamagedAndUnfinishedStreams) {
    Bytes packed = zlib(pattern(100000));
    // The first third keeps a valid zlib header but lacks the end of the stream. The garbage
    // starts with bytes 0 and 7, which is neither a zlib nor a gzip header, so the two inputs fail
    // at different stages.
    Bytes cut(packed.begin(), packed.begin() + long(packed.size() / 3));
    Bytes garbage = pattern(64);
    for (const Bytes* input : {&cut, &garbage}) {
        LogCapture capture;
        Buffer buffer;
        EXPECT_EQ(ccInflateBufferWithHint(input->data(), unsigned(input->size()), &buffer.data, 16), 0u);
        EXPECT_EQ(buffer.data, nullptr);
        EXPECT_TRUE(capture.contains("ccInflateBuffer")) << capture.text();
    }
}

TEST(ZipUtilsTest, InflateStopsAtTheSizeLimit) {
    // 65 MB of zeros pack into a small stream: the inflater must stop at the limit, not grow on.
    Bytes zeros(1024 * 1024, 0);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    // The output pointer is set once, so this buffer has to hold the whole packed stream. Zeros
    // pack so tightly that one megabyte is enough.
    Bytes packed(1024 * 1024);
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    // The comparison includes equality, so the loop feeds one block more than is needed to reach
    // the limit and the total always exceeds it.
    for (std::size_t written = 0; written <= kZipMaximumInflatedLength; written += zeros.size()) {
        stream.next_in = zeros.data();
        stream.avail_in = uInt(zeros.size());
        deflate(&stream, Z_NO_FLUSH);
    }
    // Finishing writes the last block and checksum. The stream is then complete and valid, so its
    // unpacked size is the only reason to refuse it.
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    Buffer buffer;
    EXPECT_EQ(ccInflateBuffer(packed.data(), unsigned(packed.size()), &buffer.data), 0u);
    EXPECT_EQ(buffer.data, nullptr);
}
